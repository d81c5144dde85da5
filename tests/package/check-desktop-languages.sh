#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Pomavert developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu entry, the software-centre description and the replay file type in
# every language the game speaks, in the formats' own translated fields, all
# still valid, and each translated line of the description a whole sentence
# or more: a line break inside one shows as a stray space in a Chinese or
# Japanese software centre.
#   check-desktop-languages.sh DESKTOP_FILE METAINFO_FILE MIME_FILE LANGUAGE...
# The languages are the build's list of the game's translations.
set -euo pipefail
desktop=$1
metainfo=$2
mime=$3
shift 3
languages=("$@")
fail=0
problem() { echo "PROBLEM: $*" >&2; fail=1; }
[ ${#languages[@]} -gt 0 ] || problem "no languages given"

desktop-file-validate "$desktop" || problem "desktop entry"
appstreamcli validate --no-net --pedantic "$metainfo" || problem "metainfo"
xmllint --noout "$mime" || problem "replay file type"
# Every translated element of the description on one line.
if grep -q 'xml:lang="[^"]*">[^<]*$' "$metainfo"; then problem "a translated text of the metainfo runs over two lines"; fi

for language in "${languages[@]}"; do
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$desktop" || problem "the desktop entry has no $key[$language]"
  done
  grep -q "<summary xml:lang=\"$language\">" "$metainfo" || problem "the metainfo has no $language summary"
  paragraphs=$(grep -c "<p xml:lang=\"$language\">" "$metainfo" || true)
  english=$(grep -c "^ *<p>" "$metainfo" || true)
  [ "$paragraphs" -ge "$english" ] || problem "the $language description has $paragraphs of $english paragraphs"
  grep -q "<caption xml:lang=\"$language\">" "$metainfo" || problem "the metainfo has no $language screenshot caption"
  grep -q "<comment xml:lang=\"$language\">" "$mime" || problem "the replay file type has no $language comment"
done
# The name is the game's own and stays as it is in every language.
if grep -q '^Name\[' "$desktop" || grep -q '<name xml:lang=' "$metainfo"; then problem "the name is translated"; fi
exit $fail
