#!/usr/bin/env bash
# Runs all fuzzers side by side: tests/fuzz/run.sh [seconds]
# What they find is left in tests/fuzz/findings/, where it fails the tests until it is mended.
set -euo pipefail
cd "$(dirname "$0")/../.."

scripts/install-packages.sh build fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

for fuzzer in build/fuzz/tests/fuzz/*_fuzzer; do
    name=$(basename "$fuzzer" _fuzzer)
    mkdir -p "build/fuzz/corpus/$name" "tests/fuzz/findings/$name"
    "$fuzzer" -max_total_time="${1:-600}" -timeout=25 -rss_limit_mb=4096 -max_len=16384 \
        -artifact_prefix="tests/fuzz/findings/$name/" "build/fuzz/corpus/$name" 2>"build/fuzz/$name.log" &
done

status=0
for job in $(jobs -p); do wait "$job" || status=1; done
tail -n 1 build/fuzz/*.log
exit $status
