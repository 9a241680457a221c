#!/usr/bin/env bash
# Builds the fuzz targets (Clang, the "fuzz" preset) and runs each for a bounded time,
# starting from the committed seeds; new inputs go to build/fuzz/corpus, never to the
# seeds. Fails on any crash, leak or broken property.
#   tools/fuzz.sh [seconds per target, default $FERROLIN_FUZZ_SECONDS or 10]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-${FERROLIN_FUZZ_SECONDS:-10}}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"
passed=0
failed=0
for target in data_file numbers settings; do
    scratch=build/fuzz/corpus/$target
    mkdir -p "$scratch"
    log=build/fuzz/fuzz_$target.log
    if build/fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix=build/fuzz/ "$scratch" fuzz/corpus/$target \
        >"$log" 2>&1; then
        passed=$((passed + 1))
        stats=$(grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' "$log" | awk '{print $2}' | paste -sd' ')
        coverage=$(grep -E '#[0-9]+.*(DONE|pulse)' "$log" | tail -1 | grep -oE 'cov: [0-9]+ ft: [0-9]+' || true)
        echo "fuzz_$target: ok, runs and runs/s: $stats, $coverage"
    else
        failed=$((failed + 1))
        echo "fuzz_$target: FAILED"
        tail -40 "$log"
    fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
