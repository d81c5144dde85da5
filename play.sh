#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Pomavert developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Install what is missing, build the game (not its tests or benchmarks) and
# start it. A second run with nothing to rebuild starts the game at once.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
# Configured once; after that the build itself notices a changed CMakeLists.
if ! grep -qsx 'POMAVERT_BUILD_TESTS:BOOL=OFF' build/release/CMakeCache.txt; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DPOMAVERT_BUILD_TESTS=OFF -DPOMAVERT_BUILD_BENCH=OFF
fi
cmake --build build/release --target pomavert
exec build/release/install/pomavert "$@"
