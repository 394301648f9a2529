#!/usr/bin/env bash
# Builds and runs every benchmark. Leave the machine otherwise idle; it takes a few minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target bench

run() { build/release/bin/bench --benchmark_filter="$1" "${@:2}" 2>/dev/null | grep -v '^-'; }

# These depend on what the process has done before, so each gets one of its own.
alone=(Launch/ SceneChange/ FirstUse/ QuietFrames/ ResidentMemory/)
run "-$(IFS='|'; echo "${alone[*]}")" --benchmark_repetitions=3 --benchmark_report_aggregates_only |
    grep _median
for name in "${alone[@]}"; do run "$name" | tail -n 1; done

echo "With the driver's shader cache off, as on the very first start:"
for name in Launch/ SceneChange/ FirstUse/; do
    MESA_SHADER_CACHE_DISABLE=true run "$name" | tail -n 1
done
