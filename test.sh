#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: ./test.sh [release|sanitize]...
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh build test
scripts/format.sh --check
for preset in "${@:-release}"; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
