#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Headless whole matches per CPU second: this tree against the build of an
# earlier commit, taken in turn round after round, so that a machine whose
# speed drifts shows in both alike. Each round plays the same seeded matches
# in both and checks that their records are the same, byte for byte.
#
#   bench/headless.sh --before COMMIT [--rounds N] [--matches N]
#
# Figures are whole-process (user + sys) from /usr/bin/time; the last line is
# the median of the rounds' ratios, this tree's figure over the earlier one's.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
before=""
rounds=7
matches=40
while [ $# -gt 0 ]; do
  case "$1" in
    --before) before=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --matches) matches=$2; shift 2 ;;
    *) echo "usage: $0 --before COMMIT [--rounds N] [--matches N]" >&2; exit 2 ;;
  esac
done
[ -n "$before" ] || { echo "usage: $0 --before COMMIT [--rounds N] [--matches N]" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=bench/before.sh
. "$here/bench/before.sh"
build_tree "$here" "$here/build"
this="$here/build/tricktable"
earlier=$(build_before "$here" "$before")

# rate GAME RECORD: matches per CPU second of one run, its record kept in RECORD.
rate() {
  /usr/bin/time -f "%U %S" -o "$work/time" "$1" --headless --autoplay --matches "$matches" --seed 7 \
    --record "$2" >/dev/null 2>&1
  awk -v n="$matches" '{printf "%.1f", n / ($1 + $2)}' "$work/time"
}

ratios=()
for ((r = 1; r <= rounds; r++)); do
  a=$(rate "$this" "$work/this.jsonl")
  b=$(rate "$earlier" "$work/before.jsonl")
  cmp -s "$work/this.jsonl" "$work/before.jsonl" || { echo "round $r: the records differ" >&2; exit 1; }
  ratio=$(awk -v a="$a" -v b="$b" 'BEGIN {printf "%.2f", a / b}')
  ratios+=("$ratio")
  echo "round $r: this $a, before ($before) $b matches per CPU second; ratio $ratio"
done
printf '%s\n' "${ratios[@]}" | sort -n | awk '{v[NR] = $1} END {printf "median ratio %.2f over %d rounds\n", v[int((NR + 1) / 2)], NR}'
