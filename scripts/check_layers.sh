#!/usr/bin/env bash
# Fails when a file includes a header of a layer above its own.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

layers=(engine framework game/data game/battle game/screens game/scenes app tools tests)
status=0
for ((i = 0; i + 1 < ${#layers[@]}; ++i)); do
    above=$(IFS='|' && echo "${layers[*]:i+1}")
    if grep -rnE "^#include \"($above)/" "${layers[i]}"; then
        echo "These includes point up from ${layers[i]}." >&2
        status=1
    fi
done
exit $status
