#!/usr/bin/env bash
# Builds and runs the tests that are too long for ./test.sh, such as the tutorials on twenty seeds,
# two frame rates and three window shapes. A test joins them by a suite name that begins with
# DISABLED_Soak. BIN names a folder of test programs to use as they are, without a build.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

if [[ -z ${BIN:-} ]]; then
    source scripts/packages.sh
    install_missing "${build_packages[@]}" "${test_packages[@]}"
    cmake --preset release
    cmake --build --preset release
    BIN=build/release/bin
fi

soak=(--gtest_also_run_disabled_tests --gtest_filter='DISABLED_Soak*')
for program in "$BIN"/*_tests; do
    if [[ $("$program" "${soak[@]}" --gtest_list_tests) == *DISABLED_Soak* ]]; then
        "$program" "${soak[@]}"
    fi
done
