#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints the digest of every seeded run's match record, in the form of
# tests/match/records.sha256: the fixture that keeps a change of the code's
# shape from changing what the game does. With a folder as the second
# argument it also keeps the records themselves there, for a diff.
#   scripts/record-digests.sh build/tricktable > tests/match/records.sha256
set -euo pipefail
program=${1:?usage: record-digests.sh PROGRAM [RECORD_FOLDER]}
keep=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for screen in 1920x1080 1280x720 1024x768 2532x1170; do
  for seed in $(seq 1 25); do
    name="s$seed-$screen"
    "$program" --headless --autoplay --matches 4 --seed "$seed" --window "$screen" --record "$work/$name" 2>/dev/null
    (cd "$work" && sha256sum "$name")
    [ -z "$keep" ] || cp "$work/$name" "$keep/$name.jsonl"
  done
done
