#!/usr/bin/env bash
# Fails unless `make run` builds only the programs and their content: the build command it runs
# names its targets, and building those from nothing compiles no test or benchmark.
#
#   check-run-builds-programs.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
if [ "$#" -ne 2 ]; then
    echo "usage: check-run-builds-programs.sh SOURCE_DIR BUILD_DIR" >&2
    exit 2
fi
source_dir=$(realpath -e "$1")
build_dir=$(realpath -e "$2")
preset=$(basename "$build_dir")

build_line=$(make -s -n -C "$source_dir" run PRESET="$preset" | grep -m 1 'cmake --build' || true)
if [[ "$build_line" != *"--target "* ]]; then
    echo "check-run-builds-programs.sh: make run builds everything: '$build_line'" >&2
    exit 1
fi
read -r -a targets <<<"${build_line##*--target }"
commands=$(ninja -C "$build_dir" -t commands "${targets[@]}")
if [ -z "$commands" ]; then
    echo "check-run-builds-programs.sh: no build commands for ${targets[*]}" >&2
    exit 1
fi
extra=$(printf '%s\n' "$commands" | grep -E "$source_dir/(tests|bench|fuzz)/" || true)
if [ -n "$extra" ]; then
    echo "check-run-builds-programs.sh: make run would also build tests or benchmarks:" >&2
    printf '%s\n' "$extra" | cut -c1-200 | head -5 >&2
    exit 1
fi
echo "make run builds ${targets[*]}: $(printf '%s\n' "$commands" | wc -l) commands, no test"
