#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Pomavert developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Install what is missing, build, and run the whole test suite headless; then
# the same suite under AddressSanitizer and UndefinedBehaviorSanitizer, and a
# bounded run of every fuzz target over its seeds.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPOMAVERT_BUILD_TESTS=ON -DPOMAVERT_BUILD_BENCH=ON
cmake --build build/test
ctest --test-dir build/test --output-on-failure -j2 "$@"

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPOMAVERT_SANITIZE=ON -DPOMAVERT_BUILD_BENCH=OFF -DPOMAVERT_UNITY_BUILD=OFF
cmake --build build/sanitize
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
  ctest --test-dir build/sanitize --output-on-failure -j2 "$@"

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DPOMAVERT_FUZZ=ON -DPOMAVERT_BUILD_TESTS=OFF -DPOMAVERT_BUILD_BENCH=OFF
cmake --build build/fuzz --target fuzz
ctest --test-dir build/fuzz --output-on-failure -j2
