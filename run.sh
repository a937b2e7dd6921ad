#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the program.
# Usage: ./run.sh [inputfile]
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVI_TESTS=OFF -DTORVI_BENCH=OFF
cmake --build build/release --target torvi
exec build/release/src/torvi "$@"
