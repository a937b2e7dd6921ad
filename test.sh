#!/usr/bin/env bash
# Installs what is missing, builds a debug build and runs every test, then runs
# the core tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -uo pipefail
cd "$(dirname "$0")"
scripts/deps.sh || exit 1

jobs=${TORVI_JOBS:-$(nproc)}
status=0

echo "=== Debug build: all tests"
cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTORVI_WERROR=ON || exit 1
cmake --build build/debug -j "$jobs" || exit 1
ctest --test-dir build/debug --output-on-failure -j "$jobs" || status=1

echo "=== Sanitizer build: core tests"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTORVI_WERROR=ON \
    -DTORVI_CORE_ONLY=ON -DTORVI_SANITIZE=ON -DTORVI_BENCH=OFF || exit 1
cmake --build build/asan -j "$jobs" || exit 1
# An allocation larger than any test needs fails the test: a count read from
# a file must be bounded before anything is sized by it.
ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0:max_allocation_size_mb=256 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build/asan --output-on-failure -j "$jobs" || status=1

exit $status
