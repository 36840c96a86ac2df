#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The server under load on this machine: tricktable-server processes and
# simulated people in client processes of up to 2,500 rooms each, all on
# 127.0.0.1. Prints each client process's figures, and each server's CPU time
# and resident memory (before the people came and at the peak) with its
# growth per room.
#
#   bench/server/load.sh [--rooms 4995] [--servers 1] [--think-ms 1000] [--seconds 60] [--warmup 15]
#                        [--people 4] [--level easy|normal|hard] [--build build]
#
# --warmup: the moves of the first seconds, while the crowd arrives, are not
# counted. --people 1 to 3 seats that many people in each room and makes the
# rest computer seats at --level.
#
# A process may hold as many sockets as its limit of open files allows
# (ulimit -n, raised to the hard limit here): a server needs one per person,
# four per room, and a few files of its own. With --servers N the rooms are
# shared out among N processes, as behind a proxy that routes by room.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
rooms=4995
servers=1
think=1000
seconds=60
warmup=15
people=4
level=()
build="$here/build"
while [ $# -gt 0 ]; do
  case "$1" in
    --rooms) rooms=$2; shift 2 ;;
    --servers) servers=$2; shift 2 ;;
    --think-ms) think=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --warmup) warmup=$2; shift 2 ;;
    --people) people=$2; shift 2 ;;
    --level) level=(--level "$2"); shift 2 ;;
    --build) build=$2; shift 2 ;;
    *) echo "usage: $0 [--rooms N] [--servers N] [--think-ms MS] [--seconds S] [--warmup S] [--people N] [--level L] [--build DIR]" >&2; exit 2 ;;
  esac
done
ulimit -n "$(ulimit -Hn)"
need=$(((rooms + servers - 1) / servers * 4 + 16))
if [ "$(ulimit -n)" -lt "$need" ]; then
  echo "load: $rooms rooms on $servers server(s) need $need open files in each; this shell allows $(ulimit -n)" >&2
  exit 2
fi
work=$(mktemp -d)
pids=()
ports=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
for ((s = 0; s < servers; s++)); do
  port=$((20000 + RANDOM % 20000))
  "$build/tricktable-server" --listen "127.0.0.1:$port" --db "$work/rooms-$s.sqlite" \
    --connections-per-address 1000000 --messages-per-address 10000000 >"$work/server-$s.log" 2>&1 &
  pids+=($!)
  ports+=("$port")
done
sleep 0.5
rss() { awk '/VmRSS/ {print $2}' "/proc/$1/status"; }
declare -a before peak
for ((s = 0; s < servers; s++)); do
  before[s]=$(rss "${pids[s]}")
  peak[s]=0
done
# Each server's rooms, in client processes of up to 2,500 rooms.
clients=()
for ((s = 0; s < servers; s++)); do
  left=$(((rooms + s) / servers))
  while [ "$left" -gt 0 ]; do
    n=$((left < 2500 ? left : 2500))
    "$build/server-load-clients" --port "${ports[s]}" --rooms "$n" --think-ms "$think" --seconds "$seconds" \
      --warmup-seconds "$warmup" --people "$people" "${level[@]}" &
    clients+=($!)
    left=$((left - n))
  done
done
for ((i = 0; i < seconds; i++)); do
  sleep 1
  for ((s = 0; s < servers; s++)); do
    now=$(rss "${pids[s]}")
    [ "$now" -gt "${peak[s]}" ] && peak[s]=$now
  done
done
status=0
for c in "${clients[@]}"; do wait "$c" || status=1; done
ticks=$(getconf CLK_TCK)
for ((s = 0; s < servers; s++)); do
  cpu=$(awk -v t="$ticks" '{printf "%.1f", ($14 + $15) / t}' "/proc/${pids[s]}/stat")
  mine=$(((rooms + s) / servers))
  echo "server $s: $mine rooms; ${cpu} s of CPU over the run; resident ${before[s]} KiB before," \
    "${peak[s]} KiB at the peak: $(((peak[s] - before[s]) / mine)) KiB per room;" \
    "database and its log $(cat "$work"/rooms-"$s".sqlite* | wc -c) bytes"
done
exit $status
