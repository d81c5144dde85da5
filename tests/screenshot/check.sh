#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Pomavert developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the README's screenshot script on the build's installation and checks
# the picture: the whole 530 x 390 window, and a painted game rather than a
# blank or single-coloured capture.
#   check.sh INSTALLATION PICTURE
set -euo pipefail
"$(dirname "$0")/../../scripts/screenshot.sh" "$1" "$2"
read -r width height colours < <(identify -format '%w %h %k\n' "$2")
spread=$(convert "$2" -colorspace Gray -format '%[fx:standard_deviation]' info:)
echo "picture: ${width}x${height}, $colours colours, grey spread $spread"
[ "$width" -eq 530 ] && [ "$height" -eq 390 ] || { echo "expected the 530 x 390 window" >&2; exit 1; }
[ "$colours" -ge 500 ] || { echo "too few colours for the game's window" >&2; exit 1; }
awk -v s="$spread" 'BEGIN { exit !(s > 0.08) }' || { echo "the picture is nearly blank" >&2; exit 1; }
