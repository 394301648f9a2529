#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. `./run.sh demo` starts the framework's
# demonstration instead. Other arguments go to the program.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/scripts/packages.sh"

program=emberveil
if [[ ${1:-} == demo ]]; then
    program=emberveil-demo
    shift
fi

install_missing "${build_packages[@]}"
[[ -f $root/build/release/build.ninja ]] || cmake -S "$root" --preset release
cmake --build "$root/build/release" --target "$program"
exec "$root/build/release/bin/$program" "$@"
