#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A still menu in the page, this tree against the page of an earlier commit
# (built beside it in build-before/web/, kept while the commit stays the same).
#
#   bench/web/still.sh --before COMMIT [--seconds N] [--rounds N]
#
# Needs the desktop build's icons (make build) and the browser build's cache
# (make web-build once).
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
before="" seconds=20 rounds=3
while [ $# -gt 0 ]; do
  case "$1" in
    --before) before=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    *) echo "usage: $0 --before COMMIT [--seconds N] [--rounds N]" >&2; exit 2 ;;
  esac
done
[ -n "$before" ] || { echo "usage: $0 --before COMMIT [--seconds N] [--rounds N]" >&2; exit 2; }

export TT_ICONS="$here/build/icons"
bash "$here/scripts/web.sh" build >/dev/null
src="$here/build-before/web"
if [ ! -f "$src/commit" ] || [ "$(cat "$src/commit")" != "$before" ]; then
  rm -rf "$src" && mkdir -p "$src"
  git -C "$here" archive "$before" | tar -x -C "$src"
  echo "$before" >"$src/commit"
fi
bash "$src/scripts/web.sh" build >/dev/null
cache="${TT_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tricktable-web}"
NODE_PATH="$cache/client/node_modules" node "$here/bench/web/still.js" "$here" "$here/build-web/page" \
  "$src/build-web/page" "$seconds" "$rounds"
