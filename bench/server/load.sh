#!/usr/bin/env bash
# The server under load on this machine: one tricktable-server process and
# simulated people in client processes of up to 2,500 rooms each, all on
# 127.0.0.1. Prints each client process's figures and the server's memory
# (resident, before the people came and at the end) with its growth per room.
#
#   bench/server/load.sh [--rooms 4995] [--think-ms 1000] [--seconds 60] [--build build]
#
# A process may hold as many sockets as its limit of open files allows
# (ulimit -n, raised to the hard limit here): the server needs one per
# person, four per room, and a few files of its own.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
rooms=4995
think=1000
seconds=60
build="$here/build"
while [ $# -gt 0 ]; do
  case "$1" in
    --rooms) rooms=$2; shift 2 ;;
    --think-ms) think=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    *) echo "usage: $0 [--rooms N] [--think-ms MS] [--seconds S] [--build DIR]" >&2; exit 2 ;;
  esac
done
ulimit -n "$(ulimit -Hn)"
need=$((rooms * 4 + 16))
if [ "$(ulimit -n)" -lt "$need" ]; then
  echo "load: $rooms rooms need $need open files in the server; this shell allows $(ulimit -n)" >&2
  exit 2
fi
work=$(mktemp -d)
port=$((20000 + RANDOM % 20000))
"$build/tricktable-server" --listen "127.0.0.1:$port" --db "$work/rooms.sqlite" \
  --connections-per-address 1000000 --messages-per-address 10000000 >"$work/server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true; wait $server 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 0.5
rss() { awk '/VmRSS/ {print $2}' "/proc/$server/status"; }
before=$(rss)
clients=()
left=$rooms
while [ "$left" -gt 0 ]; do
  n=$((left < 2500 ? left : 2500))
  "$build/server-load-clients" --port "$port" --rooms "$n" --think-ms "$think" --seconds "$seconds" &
  clients+=($!)
  left=$((left - n))
done
peak=0
for ((i = 0; i < seconds; i++)); do
  sleep 1
  now=$(rss)
  [ "$now" -gt "$peak" ] && peak=$now
done
status=0
for c in "${clients[@]}"; do wait "$c" || status=1; done
ticks=$(getconf CLK_TCK)
cpu=$(awk -v t="$ticks" '{printf "%.1f", ($14 + $15) / t}' "/proc/$server/stat")
echo "server: ${cpu} s of CPU over the run; resident ${before} KiB before, ${peak} KiB at the peak; $(( (peak - before) / rooms )) KiB per room; database and its log $(cat "$work"/rooms.sqlite* | wc -c) bytes"
exit $status
