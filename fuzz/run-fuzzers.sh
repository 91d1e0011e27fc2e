#!/usr/bin/env bash
# Runs every fuzzer of a fuzz build for SECONDS each (default 60) on its corpus below
# BUILD/corpus, seeded from the shipped content that the build CONTENT drew (default: the
# release build beside BUILD), the catalogue tool's samples and the journeys. Prints each
# fuzzer's executions and coverage; exits non-zero when one found a crash (the input is kept
# below BUILD/findings).
#
#   run-fuzzers.sh BUILD [SECONDS [CONTENT]]
set -euo pipefail

if [ "$#" -lt 1 ] || [ "$#" -gt 3 ]; then
    echo "usage: run-fuzzers.sh BUILD [SECONDS [CONTENT]]" >&2
    exit 2
fi
build=$(realpath -e "$1")
seconds=${2:-60}
drawn=$(realpath -e "${3:-$build/../release}")
source_dir=$(realpath -e "$(dirname "$0")/..")
case "$seconds" in
'' | *[!0-9]*)
    echo "run-fuzzers.sh: SECONDS must be a whole number" >&2
    exit 2
    ;;
esac

# Seeds, copied into the corpus afresh on every run (what the fuzzer found before stays).
seed() {
    local corpus="$build/corpus/$1"
    shift
    mkdir -p -- "$corpus"
    for file in "$@"; do
        [ -f "$file" ] && cp -- "$file" "$corpus/seed-$(basename "$file")"
    done
    return 0
}
content="$drawn/assets"
resources="$drawn/resources"
if [ ! -f "$content/bills.json" ]; then
    echo "run-fuzzers.sh: no shipped content in $drawn (build it first)" >&2
    exit 2
fi
testdata="$source_dir/tools/catalogue-tool/testdata"
seed catalogue_reader "$content/bills.json" "$testdata"/*.json
mkdir -p -- "$build/corpus/catalogue_merge"
# A merge input is the stored document, a NUL byte and the new one.
{ cat "$testdata/stored.json"; printf '\0'; cat "$testdata/new.json"; } \
    >"$build/corpus/catalogue_merge/seed-stored-new"
{ cat "$content/bills.json"; printf '\0'; cat "$testdata/new.json"; } \
    >"$build/corpus/catalogue_merge/seed-shipped-new"
seed gif_decoder "$content"/AnimatedElements/*.gif
# The smaller pictures (icons, marks), and the smallest note picture for JPEG.
mapfile -t pictures < <(find "$resources" -name '*.png' -size -20k | sort | head -n 30)
mapfile -t photos < <(find "$resources" -name '*.jpg' -printf '%s %p\n' | sort -n | head -n 2 |
    cut -d' ' -f2-)
seed picture_loaders "${pictures[@]}" "${photos[@]}"
mkdir -p -- "$build/corpus/preferences_reader"
printf '%s' '{"fajoviaPreferences":1,"values":{"AcceptContract":1,"TutorialSeen":0,"dateUpdated":"1768435200000","actualizado":1}}' \
    >"$build/corpus/preferences_reader/seed-preferences.json"
seed script_parser "$source_dir"/tests/journeys/*.journey

mkdir -p -- "$build/findings"
failed=()
for program in "$build"/fuzz/fuzz_*; do
    [ -x "$program" ] || continue
    name=$(basename "$program")
    name=${name#fuzz_}
    log="$build/findings/$name.log"
    # Pictures are cut to their first bytes: decoding whole notes would leave few runs.
    limits=()
    case "$name" in
    gif_decoder | picture_loaders) limits=(-max_len=24576) ;;
    esac
    status=0
    "$program" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 -print_final_stats=1 \
        ${limits[@]+"${limits[@]}"} \
        -artifact_prefix="$build/findings/$name-" "$build/corpus/$name" >"$log" 2>&1 || status=$?
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
    coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1 || true)
    echo "fuzz $name: ${runs:-?} executions in ${seconds} s, ${coverage:-no coverage figure}"
    if [ "$status" -ne 0 ]; then
        failed+=("$name")
        echo "fuzz $name FAILED (status $status); the end of its log:" >&2
        tail -n 40 "$log" >&2
    fi
done
if [ "${#failed[@]}" -ne 0 ]; then
    echo "fuzzers that found a fault: ${failed[*]} (inputs in $build/findings)" >&2
    exit 1
fi
