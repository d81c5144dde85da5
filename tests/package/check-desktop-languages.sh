#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Pomavert developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu entry and the software-centre description in every language the
# game speaks, in the formats' own translated fields, and both still valid.
#   check-desktop-languages.sh DESKTOP_FILE METAINFO_FILE [TRANSLATIONS_FOLDER]
set -euo pipefail
desktop=$1
metainfo=$2
translations=${3:-}
languages=(de fr es it pt_BR pl ru uk zh_CN ja)
fail=0
problem() { echo "PROBLEM: $*" >&2; fail=1; }

# A language the game has a translation for and these files lack.
if [ -n "$translations" ] && [ -d "$translations" ]; then
  for ts in "$translations"/pomavert_*.ts; do
    [ -e "$ts" ] || continue
    language=$(basename "$ts" .ts)
    language=${language#pomavert_}
    [[ " ${languages[*]} " == *" $language "* ]] || problem "the game speaks $language; the desktop files do not"
  done
fi

desktop-file-validate "$desktop" || problem "desktop entry"
appstreamcli validate --no-net --pedantic "$metainfo" || problem "metainfo"

for language in "${languages[@]}"; do
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$desktop" || problem "the desktop entry has no $key[$language]"
  done
  grep -q "<summary xml:lang=\"$language\">" "$metainfo" || problem "the metainfo has no $language summary"
  paragraphs=$(grep -c "<p xml:lang=\"$language\">" "$metainfo" || true)
  english=$(grep -c "^ *<p>" "$metainfo" || true)
  [ "$paragraphs" -ge "$english" ] || problem "the $language description has $paragraphs of $english paragraphs"
  grep -q "<caption xml:lang=\"$language\">" "$metainfo" || problem "the metainfo has no $language screenshot caption"
done
# The name is the game's own and stays as it is in every language.
if grep -q '^Name\[' "$desktop" || grep -q '<name xml:lang=' "$metainfo"; then problem "the name is translated"; fi
exit $fail
