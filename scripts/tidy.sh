#!/usr/bin/env bash
# Installs what is missing, then runs clang-tidy over the given files and folders (named from the
# project's root), or over the whole tree. It takes seconds a file, so ./test.sh leaves it out.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/packages.sh

install_missing "${build_packages[@]}" "${test_packages[@]}"

# The compile commands name the precompiled header, so it has to exist.
cmake --preset release
cmake --build --preset release --target precompiled

(($#)) || set -- app bench engine framework game tests tools
find "$@" -name '*.cpp' -print0 |
    xargs -0 -r -n 1 -P "${JOBS:-$(nproc)}" clang-tidy-19 -p build/release --quiet
echo "clang-tidy found nothing."
