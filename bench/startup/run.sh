#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Pomavert developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game against an empty frameless 530 x 390 Qt window, alternately,
# under a private Xvfb: time to the window, resident memory, idle CPU.
#
#   bench/startup/run.sh [BUILD_DIR] [music|silent] [RUNS] [IDLE_SECONDS]
#
# BUILD_DIR is a build with the benchmarks (default build/bench); "music"
# plays the default settings (music and sound on), "silent" turns both off.
set -euo pipefail
build=${1:-build/bench}
mode=${2:-music}
runs=${3:-8}
idle=${4:-0}

folder=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$folder"' EXIT
cp -r "$build/install/." "$folder/"
if [ "$mode" = music ]; then
  printf '[Settings]\nGameLevel=1\nBackgroundMusic=True\nSound=True\nAutoSave=True\n' > "$folder/data/set.ini"
else
  printf '[Settings]\nGameLevel=1\nBackgroundMusic=False\nSound=False\nAutoSave=True\n' > "$folder/data/set.ini"
fi

exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
xvfb=$!
read -r display <&3
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
# A sound device that takes the samples at the real rate, as a sound card does.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null

# GAME names another executable of the game, to compare builds.
"$build/bench/startup/pomavert-window-timer" --runs "$runs" --idle "$idle" \
  -- "${GAME:-$build/install/pomavert}" --folder "$folder" \
  -- "$build/bench/startup/pomavert-empty-window"
