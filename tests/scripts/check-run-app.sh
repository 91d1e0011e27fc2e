#!/usr/bin/env bash
# Runs scripts/run-app.sh as `make run` does without a display, with a short journey instead of
# the tour, and fails unless: the reference service answered on the app's default address for
# the run (its log shows the app's questions answered), its first lines are the ones the
# README promises, and nothing serves that address any more once it has ended.
#
#   check-run-app.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
if [ "$#" -ne 2 ]; then
    echo "usage: check-run-app.sh SOURCE_DIR BUILD_DIR" >&2
    exit 2
fi
source_dir=$(realpath -e "$1")
build_dir=$(realpath -e "$2")
run_dir="$build_dir/check-run-app"

serving() { (exec 3<>/dev/tcp/127.0.0.1/8443) 2>/dev/null; }
if serving; then
    echo "check-run-app.sh: something already listens on 127.0.0.1:8443" >&2
    exit 1
fi

status=0
out=$(env -u DISPLAY -u WAYLAND_DISPLAY FAJOVIA_RUN_DIR="$run_dir" \
    FAJOVIA_TOUR="$source_dir/tests/scripts/run-app-check.journey" \
    "$source_dir/scripts/run-app.sh" "$build_dir" 2>&1) || status=$?
printf '%s\n' "$out"
if [ "$status" -ne 0 ]; then
    echo "check-run-app.sh: the run failed with status $status" >&2
    exit 1
fi

failed=0
expect_line() { # number prefix
    local line
    line=$(printf '%s\n' "$out" | sed -n "${1}p")
    if [[ "$line" != "$2"* ]]; then
        echo "check-run-app.sh: line $1 is '$line', not '$2...'" >&2
        failed=1
    fi
}
expect_line 1 "Catalogue service: https://127.0.0.1:8443 for this run"
expect_line 2 "No display: running the headless tour"
expect_line 3 "scene: SplashScreen"
# The README quotes the same lines.
for promised in "Catalogue service: https://127.0.0.1:8443 for this run" \
    "No display: running the headless tour" "scene: SplashScreen"; do
    if ! grep -qF "\`$promised" "$source_dir/README.md"; then
        echo "check-run-app.sh: the README does not quote '$promised'" >&2
        failed=1
    fi
done
for asked in "GET /Fajovia/isCompatibleVersioniOS/40 200" "GET /Fajovia/getActiveBills 200"; do
    if ! grep -qF "$asked" "$run_dir/service.log"; then
        echo "check-run-app.sh: the service's log lacks '$asked'" >&2
        failed=1
    fi
done
if serving; then
    echo "check-run-app.sh: the catalogue service still runs after the run" >&2
    failed=1
fi
exit "$failed"
