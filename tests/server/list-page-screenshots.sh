#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Pomavert developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the online list page in headless Chromium, to look at:
# level 1 with 50 rows (of 60 stored) and an empty level, and level 1 as a
# German and a Japanese browser see it. Needs curl and chromium (apt-get
# install chromium).
#   tests/server/list-page-screenshots.sh [SERVER_BINARY] [OUT_FOLDER]
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
server="${1:-$here/build/test/server/pomavert-scores}"
out="$(realpath -m "${2:-$here/build/screenshots}")"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

"$server" --db "sqlite:$work/scores.sqlite" --listen 127.0.0.1:0 --uploads-per-minute 0 > "$work/log" &
pid=$!
for _ in $(seq 100); do grep -q listening "$work/log" && break; sleep 0.05; done
base="$(grep -o 'http://127.0.0.1:[0-9]*' "$work/log")"

names=(Ann Bo Chen Dana Émile Farah Gus Hana Ivo "Jo & Kim" Kai Lena Miko Noor "O'Neil" Pia Quinn Rosa
       Sven Tao "<Ulla>" Vera Wim Xenia Yuki Zoë)
for i in $(seq 0 59); do
  name="${names[i % ${#names[@]}]}"
  [ "$i" -ge "${#names[@]}" ] && name="$name $((i / ${#names[@]} + 1))"
  score=$(( 4200 - i * 61 - (i % 7) * 13 ))
  seconds=$(( 300 + (i * 977) % 5000 ))
  curl -s -o /dev/null -X POST --get \
    --data-urlencode "level=1" --data-urlencode "playername=$name" --data-urlencode "upscore=$score" \
    --data-urlencode "update=2026-12-$(printf %02d $(( 1 + i % 16 )))" \
    --data-urlencode "uptime=$((seconds / 3600))h$((seconds % 3600 / 60))m$((seconds % 60))s" \
    --data-urlencode "address=player$i@example.org" "$base/pomavert/upload.asp"
done

shot() {  # shot FILE WIDTH,HEIGHT URL [ACCEPT_LANGUAGE]
  chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$work/chromium-$(basename "$1")" --hide-scrollbars --accept-lang="${4:-en-US,en}" \
    --window-size="$2" --screenshot="$1" "$3" 2>/dev/null
}
shot "$out/list-level1.png" 800,2300 "$base/pomavert/toplist.asp?level=1"
shot "$out/list-level1-phone.png" 390,900 "$base/pomavert/toplist.asp?level=1"
shot "$out/list-level4-empty.png" 800,500 "$base/pomavert/toplist.asp?level=4"
shot "$out/list-level1-de.png" 800,900 "$base/pomavert/toplist.asp?level=1&show=all" de-DE,de
shot "$out/list-level1-ja.png" 800,900 "$base/pomavert/toplist.asp?level=1&show=all" ja
ls -l "$out"/list-*.png
