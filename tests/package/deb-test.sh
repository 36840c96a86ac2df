#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package, as a player and lintian meet it: built from the build
# folder given, unpacked and started from there; as root also installed with
# apt, started as a new user, and removed, which must leave that user's record.
set -euo pipefail
build=${1:?usage: deb-test.sh BUILD_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/pkg/*.deb)
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
dpkg-deb -f "$deb" Depends

# Errors fail; warnings are listed.
lintian --fail-on error --tag-display-limit 0 "$deb" 2>&1 | grep -v 'root privileges' || true
lintian --fail-on error "$deb" > /dev/null 2>&1 || fail "lintian reports errors"
# Debian's hardening is asked of every packaged program, though lintian only mentions it.
hardening=$(lintian -I --tag-display-limit 0 "$deb" 2>&1 | grep -o 'hardening-[a-z-]*' || true)
[ -z "$hardening" ] || fail "the program misses Debian's hardening: $hardening"

is_png_of() {  # FILE WIDTH HEIGHT
  [ -s "$1" ] || return 1
  local header
  header=$(head -c 24 "$1" | od -An -tx1 | tr -d ' \n')
  [ "${header:0:16}" = 89504e470d0a1a0a ] || return 1
  [ $((16#${header:32:8})) -eq "$2" ] && [ $((16#${header:40:8})) -eq "$3" ]
}

shoot() {  # PROGRAM PICTURE [ARGS...]
  local program=$1 picture=$2
  shift 2
  SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
    timeout 120 "$program" --window 640x360 --screenshot "$picture" --screenshot-at 0.5 "$@"
}

dpkg-deb -x "$deb" "$work/root"
shoot "$work/root/usr/games/tricktable" "$work/unpacked.png" --prefs "$work/unpacked.prefs"
is_png_of "$work/unpacked.png" 640 360 || fail "the unpacked program drew no menu"
echo "unpacked: the menu is drawn"

if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: installing with apt needs root"
  exit 0
fi
if dpkg-query -W -f='${Status}' tricktable 2>/dev/null | grep -q "install ok installed"; then
  echo "skipped: tricktable is installed on this machine already; the test leaves it alone"
  exit 0
fi
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq -o DPkg::Lock::Timeout=300 "$deb" > "$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get install"; }
remove() { apt-get remove -y -qq -o DPkg::Lock::Timeout=300 tricktable > /dev/null 2>&1; }
trap 'remove; rm -rf "$work"' EXIT
[ -f /usr/share/applications/tricktable.desktop ] || fail "no menu entry"
[ -f /usr/share/icons/hicolor/48x48/apps/tricktable.png ] || fail "no icon"
mkdir -p "$work/home"
env -i PATH=/usr/games:/usr/bin:/bin HOME="$work/home" \
  SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
  timeout 120 tricktable --window 640x360 --screenshot "$work/installed.png" --screenshot-at 0.5
is_png_of "$work/installed.png" 640 360 || fail "the installed program drew no menu"
record="$work/home/.local/share/tricktable/prefs.txt"
[ -s "$record" ] || fail "the installed program kept no record in the new home"
remove
trap 'rm -rf "$work"' EXIT
[ ! -e /usr/games/tricktable ] || fail "the program is still there after removal"
[ -s "$record" ] || fail "removing the package took the record"
echo "installed, started as a new user, removed: the record stays"
