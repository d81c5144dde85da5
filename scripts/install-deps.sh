#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Pomavert developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, playing and testing Pomavert
# and its score server need.
# As root it installs what is missing; otherwise it prints the one command to run.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl1-mesa-dev qt6-l10n-tools qt6-translations-l10n python3
  libsdl2-mixer-dev timgm6mb-soundfont fonts-liberation fonts-wqy-microhei
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick libxcb1-dev
  dpkg-dev file lintian desktop-file-utils appstream
  libboost-dev libcpp-httplib-dev libsqlite3-dev libpq-dev libssl-dev postgresql
  slowhttptest nginx openssl python3-prometheus-client
  clang libclang-rt-14-dev
  reuse
)

# One query for all of them: this runs before every game.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null |
            awk '/ install ok installed$/ { print $1 }' || true)
missing=()
for p in "${PACKAGES[@]}"; do
  grep -qxF "$p" <<<"$installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y "${PACKAGES[@]}"
else
  echo "Pomavert needs these packages. Run:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${PACKAGES[*]}" >&2
  exit 1
fi
