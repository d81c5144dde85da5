#!/usr/bin/env bash
# Install what is missing, build, and run the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPOMAVERT_BUILD_TESTS=ON -DPOMAVERT_BUILD_BENCH=ON
cmake --build build/test
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir build/test --output-on-failure -j2 "$@"
