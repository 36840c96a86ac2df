#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Two game servers behind Debian's nginx on 127.0.0.1, as a large audience
# would run them: nginx (unprivileged, in a temporary folder) routes
# /play?room=CODE by a consistent hash of the room code to one of two
# tricktable-server processes, each with its own database, and serves the
# page. Simulated people make rooms and join them by code through nginx; the
# script shows that the four people of every room reached one process, kills
# that process (SIGKILL, mid-match), starts it again on its database, and
# shows every seat of its rooms taken back through nginx. About half a minute.
#
#   bench/server/fleet.sh [--rooms 6] [--build build] [--keep]
#
# A connection with no room in its address (a quick match, a new room) goes to
# either process; each server is told the ring (--ring) and makes only codes
# that the hash leads back to itself, so every later connection, which
# carries the code, reaches the process that made the room. nginx is
# installed (scripts/install-deps.sh nginx) when it is missing.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
rooms=6
build="$here/build"
keep=0
while [ $# -gt 0 ]; do
  case "$1" in
    --rooms) rooms=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    *) echo "usage: $0 [--rooms N] [--build DIR] [--keep]" >&2; exit 2 ;;
  esac
done
for tool in tricktable-server server-load-clients; do
  if [ ! -x "$build/$tool" ]; then
    echo "fleet: $build/$tool is missing; make build makes it" >&2
    exit 2
  fi
done
nginx=$(command -v nginx || echo /usr/sbin/nginx)
if [ ! -x "$nginx" ]; then
  bash "$here/scripts/install-deps.sh" nginx
  nginx=/usr/sbin/nginx
fi

work=$(mktemp -d)
chmod 711 "$work"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  if [ "$keep" = 1 ]; then echo "fleet: kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

# Three free ports of 127.0.0.1: nginx's and the two servers'.
read -r proxy port0 port1 < <(python3 -c '
import socket
s = [socket.socket() for _ in range(3)]
for x in s: x.bind(("127.0.0.1", 0))
print(*[x.getsockname()[1] for x in s])')
backends=("127.0.0.1:$port0" "127.0.0.1:$port1")
ring="${backends[0]},${backends[1]}"
page=()
[ -f "$here/build-web/page/index.html" ] && page=(--page "$here/build-web/page")

server_pid=()
start_server() {
  "$build/tricktable-server" --listen "${backends[$1]}" --ring "$ring" --db "$work/rooms-$1.sqlite" \
    --connections-per-address 100000 --messages-per-address 1000000 "${page[@]}" >>"$work/server-$1.log" 2>&1 &
  server_pid[$1]=$!
  pids+=($!)
}
wait_port() {
  for _ in $(seq 100); do
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0
    sleep 0.05
  done
  echo "fleet: nothing answers on 127.0.0.1:$1" >&2
  exit 1
}

mkdir -p "$work/nginx/tmp"
cat >"$work/nginx/nginx.conf" <<EOF
daemon off;
worker_processes 1;
pid nginx.pid;
error_log error.log warn;
events { worker_connections 4096; }
http {
    log_format fleet '\$uri \$arg_room \$upstream_addr \$status';
    access_log access.log fleet;
    client_body_temp_path tmp/body;
    proxy_temp_path tmp/proxy;
    fastcgi_temp_path tmp/fastcgi;
    uwsgi_temp_path tmp/uwsgi;
    scgi_temp_path tmp/scgi;
    map \$http_upgrade \$connection_upgrade { default upgrade; "" close; }

    # A room's process: never another one in its place, which would not know
    # the room; while it is down its people's connections fail and retry.
    upstream rooms {
        hash \$arg_room consistent;
        server ${backends[0]} max_fails=0;
        server ${backends[1]} max_fails=0;
    }
    # Anything with no room yet, and the page: whichever process is up.
    upstream anyone {
        server ${backends[0]};
        server ${backends[1]};
    }

    server {
        listen 127.0.0.1:$proxy;
        location = /play {
            if (\$arg_room = "") { rewrite ^ /play-new last; }
            proxy_pass http://rooms;
            proxy_next_upstream off;
            proxy_http_version 1.1;
            proxy_set_header Upgrade \$http_upgrade;
            proxy_set_header Connection \$connection_upgrade;
            proxy_read_timeout 300s;
        }
        location = /play-new {
            internal;
            proxy_pass http://anyone/play;
            proxy_http_version 1.1;
            proxy_set_header Upgrade \$http_upgrade;
            proxy_set_header Connection \$connection_upgrade;
            proxy_read_timeout 300s;
        }
        location / {
            proxy_pass http://anyone;
            proxy_http_version 1.1;
        }
    }
}
EOF
# nginx runs as nobody when the script runs as root: it needs no privilege on a high port.
as=()
if [ "$(id -u)" = 0 ]; then
  chown -R nobody:nogroup "$work/nginx"
  as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

start_server 0
start_server 1
"${as[@]}" "$nginx" -p "$work/nginx" -c nginx.conf -e error.log &
pids+=($!)
wait_port "$port0"
wait_port "$port1"
wait_port "$proxy"
echo "fleet: nginx on 127.0.0.1:$proxy in front of server 0 (${backends[0]}) and server 1 (${backends[1]})"

echo "fleet: $rooms rooms of four people, made and joined by code through nginx"
"$build/server-load-clients" --port "$proxy" --rooms "$rooms" --think-ms 100 --seconds 6 --warmup-seconds 0 \
  --room-in-address --tickets "$work/tickets.txt"

# Where each room went: the databases hold the rooms each process made, and
# nginx's log the process each friend's connection reached.
where() {
  python3 - "$work" "$1" "${backends[@]}" <<'EOF'
import collections, sqlite3, sys
work, stage, backends = sys.argv[1], sys.argv[2], sys.argv[3:]
held = {}
for s in range(2):
    db = sqlite3.connect(f"{work}/rooms-{s}.sqlite")
    for (code,) in db.execute("SELECT code FROM rooms"):
        held[code] = s
reached = collections.defaultdict(list)
for line in open(f"{work}/nginx/access.log"):
    uri, room, upstream, status = (line.split() + ["", "", "", ""])[:4]
    if uri == "/play" and room:
        reached[room].append(upstream)
tickets = collections.defaultdict(int)
for line in open(f"{work}/tickets.txt"):
    tickets[line.split()[0]] += 1
wrong = 0
for code in sorted(tickets):
    s = held.get(code)
    ups = reached.get(code, [])
    good = s is not None and ups and all(u == backends[s] for u in ups)
    wrong += not good
    if stage == "after":
        continue
    print(f"  room {code}: {tickets[code]} people; made by server {s}; "
          f"{len(ups)} connections with the code, all to {', '.join(sorted(set(ups))) or 'nowhere'}")
counts = collections.Counter(held.get(c) for c in tickets)
if stage == "before":
    print(f"  server 0 holds {counts[0]} rooms, server 1 {counts[1]}")
else:
    print(f"  every connection with a room's code reached the process holding it: {'yes' if not wrong else 'NO'}")
if wrong:
    sys.exit(1)
print(held[sorted(tickets)[0]] if stage == "before" else "", file=open(f"{work}/first-room-server", "w"))
EOF
}
where before
seats=$(wc -l <"$work/tickets.txt")
[ "$seats" -eq $((rooms * 4)) ] || { echo "fleet: only $seats of $((rooms * 4)) people were seated" >&2; exit 1; }

victim=$(tr -d ' \n' <"$work/first-room-server")
mine=$(python3 -c "import sqlite3,sys; print(sqlite3.connect(sys.argv[1]).execute('SELECT count(*) FROM rooms').fetchone()[0])" \
  "$work/rooms-$victim.sqlite")
echo "fleet: server $victim (the first room's) killed with SIGKILL mid-match, $mine rooms in its database"
kill -KILL "${server_pid[$victim]}"
wait "${server_pid[$victim]}" 2>/dev/null || true
start_server "$victim"
wait_port "${backends[$victim]#*:}"
echo "fleet: server $victim started again on its database; every person takes his seat back through nginx"
resume=$("$build/server-load-clients" --port "$proxy" --resume "$work/tickets.txt" --think-ms 100 --seconds 4 \
  --warmup-seconds 0)
echo "$resume"
where after
resumed=$(sed -n 's/.* resumed \([0-9]*\) .*/\1/p' <<<"$resume")
if [ "$resumed" != "$seats" ]; then
  echo "fleet: only $resumed of $seats seats were taken back" >&2
  exit 1
fi
echo "fleet: all $seats seats taken back, on both processes; the restarted one's rooms play on"
