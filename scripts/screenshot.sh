#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Pomavert developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's picture: starts the real game under a private virtual X
# server on a copy of an installation folder holding a game in progress, and
# captures its window.
#   scripts/screenshot.sh [INSTALLATION] [PICTURE]
# defaults: build/release/install and docs/screenshot.png
set -euo pipefail
cd "$(dirname "$0")/.."
install=$(realpath "${1:-build/release/install}")
picture=$(realpath -m "${2:-docs/screenshot.png}")

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
  return 0
}
trap cleanup EXIT

# The installation, with its own settings and saved game.
game="$work/game"
mkdir -p "$game/data"
cp -r "$install/Image" "$install/Sounds" "$install/help.html" "$install/pomavert.ini" "$game/"
cp "$install/data/toplist.txt" "$game/data/"
printf '[Settings]\nGameLevel=4\nBackgroundMusic=False\nSound=False\nAutoSave=True\n' > "$game/data/set.ini"

# The board, row by row from the top: '.' empty, 1-8 colour balls, a-h fixed
# balls, P and D the bombs, X the blocked cell.
rows=(
  "........."
  "..1....3."
  ".2221..3."
  "......3.."
  ".6..a...."
  "...4..P.."
  ".8....72."
  ".....55.."
  "4.....c.."
)
code_of() {
  case "$1" in
    .) echo 0 ;;
    [1-8]) echo "$1" ;;
    [a-h]) echo $(( $(printf '%d' "'$1") - 97 + 11 )) ;;
    P) echo 20 ;;
    D) echo 21 ;;
    X) echo 23 ;;
  esac
}
# 81 board bytes column by column, the score (16 bits) and the playing time
# in seconds (32 bits), little-endian.
bytes=""
for x in $(seq 0 8); do
  for y in $(seq 0 8); do
    bytes+=$(printf '\\x%02x' "$(code_of "${rows[$y]:$x:1}")")
  done
done
score=1265 seconds=754
bytes+=$(printf '\\x%02x\\x%02x' $((score & 255)) $((score >> 8)))
bytes+=$(printf '\\x%02x\\x%02x\\x00\\x00' $((seconds & 255)) $((seconds >> 8)))
printf '%b' "$bytes" > "$game/data/s.sav"
[ "$(stat -c %s "$game/data/s.sav")" -eq 87 ] || { echo "screenshot: saved game is not 87 bytes" >&2; exit 1; }

# A virtual X server on a free display.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "screenshot: the virtual X server did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy HOME="$work" XDG_DATA_HOME="$work/xdg" \
  "$install/pomavert" --folder "$game" &
game_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pomavert [0-9.]+$' | head -n 1)
# Let the eyes and the first paint settle, with the pointer on the board.
xdotool mousemove --window "$window" 300 200
sleep 1.5
mkdir -p "$(dirname "$picture")"
import -window "$window" "$picture"
echo "screenshot: $picture"
