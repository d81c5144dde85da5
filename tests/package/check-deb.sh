#!/usr/bin/env bash
# Builds the Debian package from a build folder, then checks what it holds,
# what it depends on, its desktop entry and metainfo, and lintian's verdict.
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
dpkg-deb --info "$deb"

contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }')
while read -r path; do
  grep -qxF "./$path" <<<"$contents" || problem "the package lacks /$path"
done < <(grep -v '^#' "$here/expected-files.txt")
if grep -E '/data/(s\.sav|toplist2\.txt)$' <<<"$contents"; then problem "a player's file is in the package"; fi

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for needed in libc6 libqt6widgets6 libsdl2-mixer timgm6mb-soundfont fonts-liberation; do
  grep -q "$needed" <<<"$depends" || problem "Depends lacks $needed"
done

dpkg-deb -x "$deb" "$out/root"
desktop-file-validate "$out/root/usr/share/applications/pomavert.desktop" || problem "desktop entry"
appstreamcli validate --no-net --pedantic "$out/root/usr/share/metainfo/org.example.pomavert.metainfo.xml" ||
  problem "metainfo"

lintian --fail-on error,warning "$deb" || problem "lintian"
exit $fail
