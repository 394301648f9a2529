#!/usr/bin/env bash
# Usage: tools/fuzz/run.sh [SECONDS [READER...]]
# Fuzzes each reader (default: all, for ten minutes) under the sanitizers, three at a time. Logs,
# corpora and failing inputs stay in build/fuzz/runs; `build/fuzz/bin/fuzz_READER FILE` replays one.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
seconds=${1:-600}
readers=${*:2}
runs=build/fuzz/runs

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

seed() {
    local corpus=$runs/$1/corpus sample count=0
    mkdir -p "$corpus"
    for sample in "${@:2}"; do printf %s "$sample" >"$corpus/seed$((++count))"; done
}
quoted() { sed 's/[\\"]/\\&/g; s/.*/"&"/' <<<"$1"; }
pair() { echo "{\"k\":\"$1\",\"v\":$(quoted "$2")}"; }

item='{"b":2,"id":1,"r":0,"l":3,"q":1}'
tree=[$({
    pair 0.0 -25; pair 0.1 0.3; pair 0.2 9000000000; pair 0.3 True; pair 0.4 name
    pair 0.5 '2/29/2020 1:05:07 PM'; pair 0.6 '[1,8]'; pair 0.7 "$item"
    pair 0.8.0 "[$item]"; pair 0.8.1 1; pair 0.8.2 '[4]'; pair 0.9.0 5e11; pair 0.9.1 30
    pair 0.10.0 2; pair 0.10.1 298000000; pair 0.11.0 '6/15/2026 12:00:00 PM'; pair 0.11.2 60
} | paste -sd,)]

seed table && find assets/tables -name '*.csv' -exec cp -t $runs/table/corpus {} +
seed config && find assets/config -name '*.json' -exec cp -t $runs/config/corpus {} +
seed rich_text '<b>Zoë</b> <color=#FF8000>wins <size=120%>20</size></color>' \
    $'<size=+8><color="red">a long line\nand more'
seed backup "[$(pair main "$tree"),$(pair other '')]"
seed sav_file "$tree" && printf 'ZSV1\2\0\0\0\x29\xbb\x4c\x0d[]' >$runs/sav_file/corpus/record
seed server_reply '12/18/2026 13:05:07' '12/18/2026 01:05:07 PM +07:00' 'e30.AQID._-8' \
    '<meta charset="utf-8">{"a":{"message":"m"},"result":"ok","value":"1.5"}'

fuzz() {
    local run=$runs/$1 verdict=clean
    TMPDIR=/dev/shm nice -n 19 "build/fuzz/bin/fuzz_$1" "$run/corpus" -artifact_prefix="$run/" \
        -max_total_time="$seconds" -max_len=8192 -timeout=60 -print_final_stats=1 \
        >"$run/log" 2>&1 || verdict="FINDING, see $run/log"
    echo "$1: $(awk '/executed_units/ { print $2 }' "$run/log") executions, $verdict"
    [[ $verdict == clean ]]
}
export -f fuzz
export runs seconds
xargs -P 3 -n 1 bash -c 'fuzz "$0"' <<<"${readers:-$(ls $runs)}"
