#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Pomavert developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds of the score server side by side, in alternating rounds, so
# that a difference can be told from the run-to-run spread: each round
# measures every row on build A and on build B (the order swapped from one
# round to the next), each server on stores of its own seeded alike.
#   bench/server/compare.sh BUILD_A BUILD_B [SECONDS] [ROUNDS] [ENTRIES]
# Prints, per row and build, the median requests a second over the rounds
# with the lowest and highest, and the median p99.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
a="$(realpath "$1")"
b="$(realpath "$2")"
seconds="${3:-3}"
rounds="${4:-3}"
entries="${5:-100000}"
source "$here/scratch.sh"

start() {
  local name="$1"; shift
  "$@" > "$work/$name.out" 2> "$work/$name.err" &
  pids+=($!)
  for _ in $(seq 200); do grep -q listening "$work/$name.out" "$work/$name.err" 2>/dev/null && break; sleep 0.05; done
  grep -ho 'http://127.0.0.1:[0-9]*' "$work/$name.out" "$work/$name.err" | head -1
}

start_postgres 100
pg() { echo "postgresql:///$1?host=$work&port=$port&user=postgres"; }

declare -A url
open=(--listen 127.0.0.1:0 --uploads-per-minute 0 --connections-per-address 100000)
for side in a b; do
  build="${!side}"
  as_postgres "$pgbin/psql" -q -h "$work" -p "$port" -U postgres -c "CREATE DATABASE $side" postgres
  "$build/bench/server/scores_seed" "sqlite:$work/$side.sqlite" "$entries" >/dev/null
  PGOPTIONS="-c synchronous_commit=off" "$build/bench/server/scores_seed" "$(pg "$side")" "$entries" >/dev/null
  url[$side,fixed]="$(start "$side-fixed" "$build/bench/server/scores_fixed_text_server" --on-workers)"
  url[$side,sqlite]="$(start "$side-sqlite" "$build/server/pomavert-scores" --db "sqlite:$work/$side.sqlite" "${open[@]}")"
  url[$side,pg]="$(start "$side-pg" "$build/server/pomavert-scores" --db "$(pg "$side")" "${open[@]}")"
done

list="/pomavert/toplist.asp?level=1"
rows=("fixed text, through a worker|fixed|$list|"
      "list page, SQLite|sqlite|$list|"
      "list page, PostgreSQL|pg|$list|"
      "list page month, SQLite|sqlite|$list&period=month|"
      "upload, SQLite|sqlite||$here/upload.lua"
      "upload, PostgreSQL|pg||$here/upload.lua")

# one SIDE ROW: "rate p99" of one wrk run after two uncounted seconds.
one() {
  local label server path script out
  IFS='|' read -r label server path script <<<"$2"
  local target="${url[$1,$server]}$path"
  wrk -t2 -c16 -d2s --timeout 5s ${script:+-s "$script"} "$target" >/dev/null
  out="$(wrk -t2 -c16 -d"${seconds}s" --timeout 5s --latency ${script:+-s "$script"} "$target")"
  echo "$(awk '/Requests\/sec/ {print $2}' <<<"$out") $(awk '$1 == "99%" {print $2}' <<<"$out")"
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)" >&2
for round in $(seq "$rounds"); do
  order=(a b); [ $((round % 2)) -eq 0 ] && order=(b a)
  for i in "${!rows[@]}"; do
    for side in "${order[@]}"; do
      echo "$i $side $(one "$side" "${rows[$i]}")" >> "$work/results"
    done
  done
  echo "round $round done, load average $(cut -d' ' -f1-3 /proc/loadavg)" >&2
done

echo "| what | A: median req/s (low-high) | A: p99 | B: median req/s (low-high) | B: p99 | B against A |"
echo "|---|---|---|---|---|---|"
for i in "${!rows[@]}"; do
  IFS='|' read -r label _ <<<"${rows[$i]}"
  line="| $label"
  declare -A median=()
  for side in a b; do
    mapfile -t rates < <(awk -v i="$i" -v s="$side" '$1 == i && $2 == s {print $3}' "$work/results" | sort -g)
    mapfile -t p99s < <(awk -v i="$i" -v s="$side" '$1 == i && $2 == s {print $4}' "$work/results" |
      sed -E 's/([0-9.]+)us/\1 0.001/; s/([0-9.]+)ms/\1 1/; s/([0-9.]+)s$/\1 1000/' | awk '{printf "%.2f\n", $1 * $2}' | sort -g)
    n=${#rates[@]}
    median[$side]="${rates[$((n / 2))]}"
    line+=" | ${rates[$((n / 2))]} (${rates[0]}-${rates[$((n - 1))]}) | ${p99s[$((n / 2))]} ms"
  done
  change="$(awk -v a="${median[a]}" -v b="${median[b]}" 'BEGIN {printf "%+.0f %%", (b / a - 1) * 100}')"
  echo "$line | $change |"
done
