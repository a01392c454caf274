#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test with ctest:
# first the core tests under AddressSanitizer and UndefinedBehaviorSanitizer, then the whole suite.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=$(nproc)

scripts/install-deps.sh build test

echo "== Independent Jet reader for the old-backup tests"
scripts/install-mdb-reader.sh

echo "== Layers"
scripts/check-layers.sh

# Rebuilds on the same machine come from the compiler cache, wherever the checkout lies.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1

echo "== Core tests with sanitizers (build/asan)"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVRIN_BUILD_GUI=OFF \
    -DTAVRIN_SANITIZE=ON -DTAVRIN_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/asan -j "$jobs"
# The crash test kills its worker on purpose; it runs once, in the whole suite below.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/asan --output-on-failure -j "$jobs" -LE crash

echo "== All tests (build/main)"
cmake -S . -B build/main -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/main -j "$jobs"
ctest --test-dir build/main --output-on-failure -j "$jobs"
