#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Pomavert developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The score server under wrk: list pages and uploads a second with p50/p99
# latency, on SQLite and on PostgreSQL, at 16 and 64 connections, each beside
# the same HTTP layer answering a fixed text; then the same while slowhttptest
# holds 500 slow connections; and uploads that bring the replays of real
# games, each checked by playing it through. Needs wrk and slowhttptest.
#   bench/server/run.sh [BUILD_DIR] [SECONDS] [ENTRIES]
# OLD=path/to/an-older/pomavert-scores adds its rows beside (the server as it
# was on cpp-httplib, for one), on stores of its own filled by OLDSEED
# (default: the scores_seed built beside it), since an older server refuses
# a newer schema.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(realpath "${1:-build/bench}")"
seconds="${2:-10}"
entries="${3:-100000}"
source "$here/scratch.sh"

# start NAME COMMAND...: runs a server that prints "listening on URL"; sets $url.
start() {
  local name="$1"; shift
  "$@" > "$work/$name.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 200); do grep -q listening "$work/$name.log" && break; sleep 0.05; done
  url="$(grep -o 'http://127.0.0.1:[0-9]*' "$work/$name.log")"
}

# measure LABEL URL [wrk script]: one row of the table, 16 connections
# (CONNECTIONS=1 measure ... for one client at a time; NOWARMUP=1 when the
# caller has warmed the server up itself). Two seconds of the
# same load go first and are not counted: a fresh server opens its database
# connections on the first requests (PostgreSQL's p99 over those two seconds
# was 815 ms), and the table is of a server that has been up a while.
measure() {
  local out
  [ -n "${NOWARMUP:-}" ] || wrk -t"$(( ${CONNECTIONS:-16} > 1 ? 2 : 1 ))" -c"${CONNECTIONS:-16}" -d2s --timeout 5s ${3:+-s "$3"} "$2" >/dev/null
  out="$(wrk -t"$(( ${CONNECTIONS:-16} > 1 ? 2 : 1 ))" -c"${CONNECTIONS:-16}" -d"${seconds}s" --timeout 5s --latency \
    ${3:+-s "$3"} "$2")"
  local rate p50 p99 errors
  rate="$(awk '/Requests\/sec/ {print $2}' <<<"$out")"
  p50="$(awk '$1 == "50%" {print $2}' <<<"$out")"
  p99="$(awk '$1 == "99%" {print $2}' <<<"$out")"
  errors="$(grep -E 'Non-2xx|Socket errors' <<<"$out" | tr '\n' ' ' || true)"
  printf '| %s | %s | %s | %s | %s | %s |\n' "$1" "${CONNECTIONS:-16}" "$rate" "$p50" "$p99" "${errors:-none}"
}

# stored URL: the uploads the server at URL stored and found stored already,
# from its metrics.
stored() {
  curl -s "$1/metrics" | awk -F'[{}" ]+' '/^pomavert_uploads_total/ {printf "%s %s ", $3, $4}'
}

# verified LABEL URL: uploads with replays; the two uncounted seconds send
# other uploads than the counted run, so that every counted one is new.
verified() {
  local before
  before="$(stored "$2")"
  UPLOADS="$work/uploads.bin" SKIP=0 wrk -t2 -c16 -d2s --timeout 5s -s "$here/verified-upload.lua" "$2" >/dev/null
  UPLOADS="$work/uploads.bin" SKIP=$warmups NOWARMUP=1 measure "$1" "$2" "$here/verified-upload.lua"
  echo "  (server's upload counts before: ${before:-none}; after: $(stored "$2"))"
}

# attacked LABEL URL [wrk script]: measure while slowhttptest holds 500 slow
# connections (slow headers, 200 new a second) against the same server.
attacked() {
  local base="${2%%/pomavert*}"
  slowhttptest -H -c 500 -r 200 -i 1 -x 8 -l $((seconds + 12)) -u "$base/pomavert/toplist.asp" -v 0 >/dev/null 2>&1 &
  local attacker=$!
  sleep 4
  measure "$1, 500 slow clients" "$2" "${3:-}"
  kill "$attacker" 2>/dev/null || true
  wait "$attacker" 2>/dev/null || true
}

start_postgres 100

echo "Writing uploads with replays..."
# The two uncounted seconds take at most $warmups, the counted run the rest.
warmups=20000
"$build/bench/server/scores_replay_uploads" "$work/uploads.bin" $((warmups + 10000 * seconds))

echo "Seeding $entries entries into each store (every other one verified)..."
"$build/bench/server/scores_seed" "sqlite:$work/scores.sqlite" "$entries"
PGOPTIONS="-c synchronous_commit=off" "$build/bench/server/scores_seed" "$postgres" "$entries"
if [ -n "${OLD:-}" ]; then
  oldseed="${OLDSEED:-$(dirname "$OLD")/../bench/server/scores_seed}"
  as_postgres "$pgbin/psql" -q -h "$work" -p "$port" -U postgres -c "CREATE DATABASE old" postgres
  oldpostgres="postgresql:///old?host=$work&port=$port&user=postgres"
  "$oldseed" "sqlite:$work/old.sqlite" "$entries"
  PGOPTIONS="-c synchronous_commit=off" "$oldseed" "$oldpostgres" "$entries"
fi

# The attacker and wrk come from the same address: the per-address cap is
# lifted so the slow connections all reach the server.
open=(--uploads-per-minute 0 --connections-per-address 100000)
start fixed "$build/bench/server/scores_fixed_text_server"; fixed="$url"
start fixedworkers "$build/bench/server/scores_fixed_text_server" --on-workers; fixedworkers="$url"
start sqlite "$build/server/pomavert-scores" --db "sqlite:$work/scores.sqlite" --listen 127.0.0.1:0 "${open[@]}"
sqlite="$url"
start postgres "$build/server/pomavert-scores" --db "$postgres" --listen 127.0.0.1:0 "${open[@]}"; pg="$url"
if [ -n "${OLD:-}" ]; then
  start oldfixed "$build/bench/server/scores_fixed_text_server_httplib"; oldfixed="$url"
  start oldsqlite "$OLD" --db "sqlite:$work/old.sqlite" --listen 127.0.0.1:0 --uploads-per-minute 0; oldsqlite="$url"
  start oldpostgres "$OLD" --db "$oldpostgres" --listen 127.0.0.1:0 --uploads-per-minute 0; oldpg="$url"
fi

echo
echo "wrk -t2 -d${seconds}s, $entries entries stored before the first run; load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo '| what | connections | requests/s | p50 | p99 | errors |'
echo '|---|---|---|---|---|---|'
list="/pomavert/toplist.asp?level=1"
for c in 16 64; do
  export CONNECTIONS=$c
  measure "fixed text (list address)" "$fixed$list"
  measure "fixed text, through a worker" "$fixedworkers$list"
  measure "list page, SQLite" "$sqlite$list"
  measure "list page, PostgreSQL" "$pg$list"
  measure "list page, all entries, SQLite" "$sqlite$list&show=all"
  measure "list page, all entries, PostgreSQL" "$pg$list&show=all"
  for period in month week day; do
    measure "list page $period, SQLite" "$sqlite$list&period=$period"
    measure "list page $period, PostgreSQL" "$pg$list&period=$period"
  done
  if [ -n "${OLD:-}" ]; then
    measure "old: fixed text, cpp-httplib" "$oldfixed$list"
    measure "old: list page, SQLite" "$oldsqlite$list"
    measure "old: list page, PostgreSQL" "$oldpg$list"
  fi
done
export CONNECTIONS=16
measure "fixed text (upload)" "$fixed" "$here/upload.lua"
measure "upload, SQLite" "$sqlite" "$here/upload.lua"
measure "upload, PostgreSQL" "$pg" "$here/upload.lua"
[ -n "${OLD:-}" ] && measure "old: upload, SQLite" "$oldsqlite" "$here/upload.lua"
verified "verified upload, SQLite" "$sqlite"
verified "verified upload, PostgreSQL" "$pg"
for c in 16 64; do
  export CONNECTIONS=$c
  attacked "fixed text" "$fixed$list"
  attacked "list page, SQLite" "$sqlite$list"
  attacked "list page, PostgreSQL" "$pg$list"
  attacked "upload, SQLite" "$sqlite" "$here/upload.lua"
  if [ -n "${OLD:-}" ]; then
    attacked "old: fixed text, cpp-httplib" "$oldfixed$list"
    attacked "old: list page, SQLite" "$oldsqlite$list"
  fi
done
echo
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
