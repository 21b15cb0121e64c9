#!/usr/bin/env bash
# Runs clang-tidy over the programs' sources.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh build lint
cmake --preset release >/dev/null
find "${@:-src}" -name '*.cpp' -print0 | xargs -0 -P "$(nproc)" -n 4 clang-tidy -p build/release --quiet
