#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Pomavert developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Install what is missing, build the score server and start it on SQLite in
# server-data/. Extra arguments go to pomavert-scores (see --help); set
# POMAVERT_LISTEN to listen elsewhere than 127.0.0.1:8080.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release --target pomavert-scores
mkdir -p server-data

listen="${POMAVERT_LISTEN:-127.0.0.1:8080}"
host="${listen%:*}"
case "$host" in
  0.0.0.0|"[::]"|"") shown="$(hostname -f 2>/dev/null || hostname):${listen##*:}" ;;
  *) shown="$listen" ;;
esac
echo
echo "Put this line in the [Installation] section of the game's pomavert.ini:"
echo "  ScoreServer=http://$shown"
echo "The online list: http://$shown/pomavert/toplist.asp?level=1"
echo
exec build/release/server/pomavert-scores --db sqlite:server-data/scores.sqlite --listen "$listen" "$@"
