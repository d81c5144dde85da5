#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Pomavert developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages from a build folder, then checks what they hold,
# what the game depends on, its desktop entry, replay file type and metainfo, that the score
# server's service is not started by the installation, and lintian's verdict.
#   check-deb.sh BUILD_FOLDER
set -euo pipefail
build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail=0
problem() { echo "PROBLEM: $*" >&2; fail=1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/pomavert_*_*.deb)
scores=$(ls "$out"/pomavert-scores_*_*.deb)
dpkg-deb --info "$deb"
dpkg-deb --info "$scores"

expect_files() {  # package, list of paths
  local listed
  listed=$(dpkg-deb --contents "$1" | awk '{ print $6 }')
  while read -r path; do
    grep -qxF "./$path" <<<"$listed" || problem "$(basename "$1") lacks /$path"
  done < <(grep -v '^#' "$2")
}
expect_files "$deb" "$here/expected-files.txt"
expect_files "$scores" "$here/expected-files-scores.txt"
contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }')
if grep -E '/data/(s\.sav|toplist2\.txt)$' <<<"$contents"; then problem "a player's file is in the package"; fi
if grep -E 'en_XA' <<<"$contents"; then problem "the tests' pseudo-language is in the package"; fi

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for needed in libc6 libqt6widgets6 libqt6network6 libsdl2-mixer timgm6mb-soundfont fonts-liberation fonts-wqy-microhei; do
  grep -q "$needed" <<<"$depends" || problem "Depends lacks $needed"
done

dpkg-deb -x "$deb" "$out/root"
desktop-file-validate "$out/root/usr/share/applications/pomavert.desktop" || problem "desktop entry"
# The replay files' type: the desktop entry opens it, and the MIME database
# built from the package's file knows its glob.
grep -qx 'MimeType=application/x-pomavert-replay;' "$out/root/usr/share/applications/pomavert.desktop" ||
  problem "the desktop entry does not open replays"
mkdir -p "$out/mime/packages"
cp "$out/root/usr/share/mime/packages/pomavert.xml" "$out/mime/packages/"
update-mime-database "$out/mime" || problem "the replay MIME type does not build"
grep -qx 'application/x-pomavert-replay:\*\.pomavert-replay' "$out/mime/globs" ||
  problem "the MIME database does not know *.pomavert-replay"
appstreamcli validate --no-net --pedantic "$out/root/usr/share/metainfo/org.example.pomavert.metainfo.xml" ||
  problem "metainfo"

# No maintainer script: installing the server neither enables nor starts it.
dpkg-deb --control "$scores" "$out/scores-control"
for script in preinst postinst prerm postrm; do
  [ ! -e "$out/scores-control/$script" ] || problem "pomavert-scores has a $script"
done
dpkg-deb -x "$scores" "$out/scores-root"
unit="$out/scores-root/usr/lib/systemd/system/pomavert-scores.service"
grep -qx 'DynamicUser=yes' "$unit" || problem "the score server does not run as its own user"
grep -qx 'StateDirectory=pomavert-scores' "$unit" || problem "the score server's data is not in /var/lib/pomavert-scores"
# Exposure 2.0 at most ("OK"): the unit keeps the server to serving HTTP and its database.
systemd-analyze security --offline=yes --threshold=20 "$unit" >"$out/exposure.txt" 2>&1 ||
  { tail -1 "$out/exposure.txt"; problem "the score server's unit exposes more than 2.0"; }

lintian --fail-on error,warning "$deb" "$scores" || problem "lintian"
exit $fail
