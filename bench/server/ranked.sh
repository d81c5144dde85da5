#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Pomavert developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Ranked moves dealt a second under wrk, on SQLite and on PostgreSQL, 16
# connections, each playing whole dealt games move by move (every answer a
# new move played, written and committed), with p50/p99; then the database's
# bytes per dealt game and the server's memory before and after.
#   [CONNECTIONS=N] bench/server/ranked.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(realpath "${1:-build/bench}")"
seconds="${2:-10}"
connections="${CONNECTIONS:-16}"  # CONNECTIONS=1: one player alone, the wait they see
source "$here/scratch.sh"

start_postgres 200

rss() { awk '/VmRSS/ {print $2 " kB"}' "/proc/$1/status"; }

# run NAME DATABASE: one row of the table for the server on DATABASE.
run() {
  local name="$1" database="$2" moves="$work/$1" out rate p50 p99 errors before
  mkdir -p "$moves"
  # Enough moves for the counted run at 5,000 a second, and the warm-up.
  "$build/bench/server/scores_ranked_moves" "$database" "$moves" "$connections" \
    $(( (seconds + 3) * 5000 / connections )) >/dev/null
  "$build/server/pomavert-scores" --db "$database" --listen 127.0.0.1:0 --connections-per-address 1000 \
    > "$work/$name.log" 2>&1 &
  local pid=$!
  pids+=($pid)
  for _ in $(seq 200); do grep -q listening "$work/$name.log" && break; sleep 0.05; done
  local url
  url="$(grep -o 'http://127.0.0.1:[0-9]*' "$work/$name.log")"
  before="$(rss $pid)"
  MOVES="$moves" wrk -t$connections -c$connections -d2s --timeout 5s -s "$here/ranked-move.lua" "$url" >/dev/null
  out="$(MOVES="$moves" wrk -t$connections -c$connections -d"${seconds}s" --timeout 5s --latency \
    -s "$here/ranked-move.lua" "$url")"
  rate="$(awk '/Requests\/sec/ {print $2}' <<<"$out")"
  p50="$(awk '$1 == "50%" {print $2}' <<<"$out")"
  p99="$(awk '$1 == "99%" {print $2}' <<<"$out")"
  errors="$(grep -E 'Non-2xx|Socket errors' <<<"$out" | tr '\n' ' ' || true)"
  printf '| ranked move, %s | %s | %s | %s | %s | %s | %s -> %s |\n' "$name" "$connections" "$rate" "$p50" "$p99" \
    "${errors:-none}" "$before" "$(rss $pid)"
  statuses+="  $name: $(grep -o '" [0-9][0-9][0-9] ' "$work/$name.log" | sort | uniq -c | tr -s ' ' | tr '\n' ',')"$'\n'
}
statuses=""

echo "wrk -t$connections -c$connections -d${seconds}s; load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo '| what | connections | moves/s | p50 | p99 | errors | server RSS before -> after |'
echo '|---|---|---|---|---|---|---|'
run SQLite "sqlite:$work/ranked.sqlite"
run PostgreSQL "$postgres"
echo
echo "Answers by status, warm-up included:"
printf '%s' "$statuses"
echo
echo "Bytes a dealt game keeps in the database (its events as a replay, in hex), SQLite:"
sqlite3 "$work/ranked.sqlite" "SELECT COUNT(*) || ' games, ' || SUM(over) || ' over, ' ||
  CAST(AVG(LENGTH(events)) / 2 AS INTEGER) || ' bytes of events a game on average' FROM ranked_games"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
