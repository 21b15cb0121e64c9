#!/usr/bin/env bash
# Builds and runs every benchmark, and prints each figure beside its bound. Use a quiet machine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh build test
cmake --preset release >/dev/null
cmake --build --preset release --target benchmarks >/dev/null

status=0
for benchmark in build/release/bench/*_bench; do
    "$benchmark" || status=1
done
exit $status
