#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What the game costs a battery, measured on one virtual X server: CPU of a
# still screen, of a paced match and of headless matches, the first frame's
# time and peak memory. With --before COMMIT it builds that commit beside this
# tree (in build-before/) and measures both, one after the other, round after
# round, so that a machine whose speed drifts shows in both alike.
#
#   bench/battery.sh [--before COMMIT] [--rounds N] [--only still|paced|headless|start|memory|levels|peers]
#
# --only levels plays the paced match at 1920x1080 against Normal and then
# against Hard, round after round, so that the frame times at the two levels
# are taken side by side. It runs only when asked for by name.
#
# --only peers measures, for comparison, two desktop card games from Debian
# (sol of the package aisleriot, and lskat) beside the game's window: time
# from fork to a mapped window, peak memory over 15 s and idle CPU. A peer
# that is not installed is said to be missing (with the package to install),
# and one whose window never appears gets no figures. It runs only when asked
# for by name: without --only it is left out.
#
# Figures are whole-process (user + sys of every thread) from /proc and
# /usr/bin/time; the game's own --stats gives the per-frame ones.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
before=""
rounds=3
only=""
while [ $# -gt 0 ]; do
  case "$1" in
    --before) before=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --only) only=$2; shift 2 ;;
    *) echo "usage: $0 [--before COMMIT] [--rounds N] [--only still|paced|headless|start|memory|levels|peers]" >&2; exit 2 ;;
  esac
done

work=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

# shellcheck source=bench/before.sh
. "$here/bench/before.sh"
games=("$here/build/tricktable")
names=("this")
build_tree "$here" "$here/build"
if [ -n "$before" ]; then
  games+=("$(build_before "$here" "$before")")
  names+=("before ($before)")
fi

# One X server for every run, so its own work is never counted as the game's.
display=":$((70 + RANDOM % 200))"
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy

# CPU nanoseconds of every thread of a process so far.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {print s + 0}'; }

# still GAME SIZE [STEPS]: % of a core over 10 s, once the steps (a function
# given the game's window; none: the menu as it opens) have been taken and 3 s more have passed.
# cpu_percent PID SECONDS: the share of a core the process uses over the next SECONDS; then stops it.
cpu_percent() {
  local pid=$1 seconds=$2
  local a; a=$(cpu_ns "$pid")
  sleep "$seconds"
  local b; b=$(cpu_ns "$pid")
  kill -TERM "$pid"; wait "$pid" 2>/dev/null || true
  awk -v a="$a" -v b="$b" -v s="$seconds" 'BEGIN {print (b - a) / 1e7 / s}'
}

still() {
  local game=$1 size=$2 steps=${3:-} prefs="$work/prefs.$RANDOM"
  [ -n "${quiet:-}" ] && printf 'tricktable-preferences 1\nstr Music false\nstr Sound false\nend 2\n' >"$prefs"
  "$game" --prefs "$prefs" --window "$size" >/dev/null 2>&1 &
  local pid=$!
  sleep 1.5
  [ -n "$steps" ] && "$steps" "$(xdotool search --onlyvisible --pid $pid | head -1)"
  sleep 3
  printf "%.3f%% of a core" "$(cpu_percent $pid 10)"
}

# paced GAME SIZE [LEVEL]: a paced match (against the computer seats at that
# level; without one, the store's Normal), CPU over 60 s after 5 s, and --stats.
paced() {
  local game=$1 size=$2 out="$work/paced.$RANDOM" level=()
  [ -n "${3:-}" ] && level=(--level "$3")
  "$game" --prefs "$work/prefs.$RANDOM" --window "$size" --autoplay --paced --seed 3 --stats "${level[@]}" >"$out" 2>&1 &
  local pid=$!
  sleep 5
  printf "%.1f%% of a core; " "$(cpu_percent $pid 60)"
  # Stopped in a subshell, which cannot wait for it: its figures are written as it exits.
  wait "$pid" 2>/dev/null || true
  grep -E "^(frames|cpu per)" "$out" | tr '\n' ' '
}

# headless GAME: whole matches per CPU second.
headless() {
  local t="$work/time.$RANDOM"
  /usr/bin/time -f "%U %S" -o "$t" "$1" --headless --autoplay --matches 40 --seed 7 >/dev/null 2>&1
  awk '{printf "%.0f matches per CPU second", 40 / ($1 + $2)}' "$t"
}

# start GAME: when the first frame was presented, by the game's own clock.
start() {
  "$1" --prefs "$work/prefs.$RANDOM" --window 1920x1080 --screenshot "$work/s.png" --screenshot-at 0.5 --stats 2>&1 |
    grep "first frame" | sed 's/first frame presented: //'
}

# memory GAME: peak resident memory, 15 s on the menu at 1280x720 and a whole match at 1920x1080.
memory() {
  local t="$work/mem.$RANDOM"
  /usr/bin/time -f "%M" -o "$t" timeout -s TERM 15 "$1" --prefs "$work/prefs.$RANDOM" --window 1280x720 >/dev/null 2>&1 || true
  printf "menu 15 s 1280x720: %.1f MiB; " "$(awk 'END {print $1 / 1024}' "$t")"
  /usr/bin/time -f "%M" -o "$t" "$1" --prefs "$work/prefs.$RANDOM" --window 1920x1080 --autoplay --seed 3 >/dev/null 2>&1
  printf "whole match 1920x1080: %.1f MiB" "$(awk 'END {print $1 / 1024}' "$t")"
}

# mapped COMMAND...: milliseconds from fork to its first mapped window, its
# peak memory over 15 s and its CPU over the last 10 of them.
mapped() {
  local t="$work/peer.$RANDOM" start now found=""
  start=$(date +%s%N)
  /usr/bin/time -f "%M" -o "$t" timeout -s TERM 15 "$@" >/dev/null 2>&1 &
  local wrapper=$!
  while [ -z "$found" ] && kill -0 $wrapper 2>/dev/null; do
    for pid in $(pgrep -P "$(pgrep -P $wrapper)" 2>/dev/null) $(pgrep -P $wrapper 2>/dev/null); do
      xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1 && found=$pid && break
    done
    sleep 0.002
  done
  now=$(date +%s%N)
  if [ -z "$found" ]; then
    local status=0
    wait $wrapper 2>/dev/null || status=$?
    echo "no window appeared: it did not start (exit status $status), so no figures"
    return 0
  fi
  sleep 4
  local a; a=$(cpu_ns "$found")
  sleep 10
  local b; b=$(cpu_ns "$found")
  wait $wrapper 2>/dev/null || true
  awk -v ms="$(( (now - start) / 1000000 ))" -v a="$a" -v b="$b" -v kb="$(tail -1 "$t")" \
    'BEGIN {printf "window mapped after %d ms, peak %.1f MiB, idle %.3f%% of a core", ms, kb / 1024, (b - a) / 1e7 / 10}'
}

levels() {
  [ "$only" = levels ] || return 0
  for ((r = 1; r <= rounds; r++)); do
    for i in "${!games[@]}"; do
      for level in normal hard; do
        echo "paced match 1920x1080 at $level, ${names[$i]}, round $r: $(paced "${games[$i]}" 1920x1080 $level | tr -s ' ')"
      done
    done
  done
}

# peer PROGRAM PACKAGE: the peer's window figures, or that it is missing.
peer() {
  if [ ! -x "$1" ]; then
    echo "missing: $1 is not installed (apt-get install $2), so no figures"
    return 0
  fi
  mapped "$1"
}

peers() {
  [ "$only" = peers ] || return 0
  for ((r = 1; r <= rounds; r++)); do
    for i in "${!games[@]}"; do
      echo "window, ${names[$i]} 1920x1080, round $r: $(mapped "${games[$i]}" --prefs "$work/prefs.$RANDOM" --window 1920x1080)"
      echo "window, ${names[$i]} 1280x720, round $r: $(mapped "${games[$i]}" --prefs "$work/prefs.$RANDOM" --window 1280x720)"
    done
    echo "window, aisleriot (sol), round $r: $(peer /usr/games/sol aisleriot)"
    echo "window, lskat, round $r: $(peer /usr/games/lskat lskat)"
  done
}

measure() {  # measure WHAT LABEL FUNCTION ARGS...
  local what=$1 label=$2; shift 2
  [ -n "$only" ] && [ "$only" != "$what" ] && return 0
  for ((r = 1; r <= rounds; r++)); do
    for i in "${!games[@]}"; do
      echo "$label, ${names[$i]}, round $r: $("$@" "${games[$i]}" | tr -s ' ')"
    done
  done
}

# At 1280x720: Play opens the name dialog; a name and OK deal the first round,
# and the table waits for the player's bid.
name_dialog() { xdotool mousemove --window "$1" 640 333 click 1; }
bid_waiting() {
  name_dialog "$1"
  sleep 1
  xdotool type --window "$1" Ann
  xdotool mousemove --window "$1" 640 458 click 1
  sleep 10
}
run_still() { still "$1" 1280x720; }
run_still_1080() { still "$1" 1920x1080; }
# With the music and the sounds switched off nothing but input should wake it.
run_still_quiet() { quiet=1 still "$1" 1280x720; }
run_dialog() { still "$1" 1280x720 name_dialog; }
run_table() { still "$1" 1280x720 bid_waiting; }
run_paced_1080() { paced "$1" 1920x1080; }
run_paced_720() { paced "$1" 1280x720; }

measure still "still menu 1280x720" run_still
measure still "still menu 1920x1080" run_still_1080
measure still "still menu, music and sound off, 1280x720" run_still_quiet
measure still "name dialog 1280x720" run_dialog
measure still "table waiting for the bid 1280x720" run_table
measure start "first frame" start
measure paced "paced match 1920x1080" run_paced_1080
measure paced "paced match 1280x720" run_paced_720
measure headless "headless" headless
measure memory "peak memory" memory
levels
peers
