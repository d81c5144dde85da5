#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Pomavert developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu entry and the software-centre description in every language the
# game speaks, in the formats' own translated fields, and both still valid.
#   check-desktop-languages.sh DESKTOP_FILE METAINFO_FILE LANGUAGE...
# The languages are the build's list of the game's translations.
set -euo pipefail
desktop=$1
metainfo=$2
shift 2
languages=("$@")
fail=0
problem() { echo "PROBLEM: $*" >&2; fail=1; }
[ ${#languages[@]} -gt 0 ] || problem "no languages given"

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
