# SPDX-FileCopyrightText: The Pomavert developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the server benchmarks: a scratch folder ($work) that is removed
# at exit with every process whose pid is in $pids, and a private PostgreSQL
# in it on a unix socket only.
pgbin=/usr/lib/postgresql/15/bin
work="$(mktemp -d)"
pids=()
as_postgres() { if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi; }
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  [ -d "$work/pg" ] && as_postgres "$pgbin/pg_ctl" -D "$work/pg" -m fast -w stop >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

# start_postgres MAX_CONNECTIONS: PostgreSQL in $work/pg; sets $port (which
# names the socket; no TCP port is opened) and $postgres, its database's address.
start_postgres() {
  if [ "$(id -u)" -eq 0 ]; then chown postgres "$work"; fi
  as_postgres "$pgbin/initdb" -D "$work/pg" -U postgres --auth=trust -E UTF8 >/dev/null
  port=$((20000 + RANDOM % 20000))
  as_postgres "$pgbin/pg_ctl" -D "$work/pg" -l "$work/pg.log" -w \
    -o "-c listen_addresses='' -k $work -p $port -c max_connections=$1" start >/dev/null
  postgres="postgresql:///postgres?host=$work&port=$port&user=postgres"
}
