#!/usr/bin/env bash
# Installs what is missing, checks the formatting and the layering, then builds and runs every test
# twice: optimised, and under the address and undefined-behaviour sanitizers.
# The job timer's tests run once more, under the thread sanitizer.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/packages.sh

install_missing "${build_packages[@]}" "${test_packages[@]}"

find app bench engine framework game tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 100 -P "$(nproc)" clang-format-19 --dry-run --Werror
scripts/check_layers.sh

for preset in release sanitize; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done

cmake --build --preset release --target threads
