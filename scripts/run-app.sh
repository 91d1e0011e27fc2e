#!/usr/bin/env bash
# Runs the app from a build folder (default build/release): in a window when there is a display,
# otherwise the headless tour, with a fresh data folder, writing its screenshots to a folder it
# names. For the length of the run the reference catalogue service answers on the app's default
# address (https://127.0.0.1:8443, with the build's test certificate and the shipped catalogue),
# so the run goes through the real HTTPS path and the app's web pages open; it is stopped
# afterwards. Options after the build folder go to the app (e.g. --verbose: print the debug lines
# that otherwise only go to the log file in its data folder). FAJOVIA_TOUR names another script
# for the headless run, FAJOVIA_RUN_DIR another folder for the run's files.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build_dir=$(realpath -e "${1:-build/release}")
shift || true
fajovia="$build_dir/fajovia"
if [ ! -x "$fajovia" ]; then
    echo "run-app.sh: no program at $fajovia (build it first: make build)" >&2
    exit 1
fi
tour=$(realpath -e "${FAJOVIA_TOUR:-$here/tour.journey}")

run_dir=${FAJOVIA_RUN_DIR:-$build_dir/run}
rm -rf -- "$run_dir"
mkdir -p -- "$run_dir"

# --- The catalogue service, on the address the app asks by default.
service="$build_dir/tools/catalogue-service/fajovia-catalogue-service"
certs="$build_dir/test-certs"
catalogue="$build_dir/assets/bills.json"
service_pid=""
stop_service() {
    if [ -n "$service_pid" ]; then
        kill "$service_pid" 2>/dev/null || true
        wait "$service_pid" 2>/dev/null || true
        service_pid=""
    fi
}
trap stop_service EXIT
trap 'exit 130' INT TERM

app_options=()
listening=""
if [ -x "$service" ] && [ -e "$certs/server.crt" ] && [ -e "$catalogue" ]; then
    "$service" --catalogue "$catalogue" --cert "$certs/server.crt" --key "$certs/server.key" \
        --host 127.0.0.1 --port 8443 >"$run_dir/service.out" 2>"$run_dir/service.log" &
    service_pid=$!
    for _ in $(seq 50); do
        listening=$(grep -m 1 '^listening on ' "$run_dir/service.out" || true)
        if [ -n "$listening" ] || ! kill -0 "$service_pid" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
fi
if [ -n "$listening" ]; then
    echo "Catalogue service: ${listening#listening on } for this run (its log: $run_dir/service.log)"
    app_options+=(--ca-file "$certs/ca.crt")
else
    stop_service
    echo "Catalogue service not started (see $run_dir/service.log): the app uses its shipped catalogue"
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    status=0
    "$fajovia" ${app_options[@]+"${app_options[@]}"} "$@" || status=$?
    exit "$status"
fi

shots=${FAJOVIA_RUN_DIR:+$run_dir/tour-screenshots}
shots=${shots:-$build_dir/tour-screenshots}
rm -rf -- "$shots"
mkdir -p -- "$shots/data"
echo "No display: running the headless tour; screenshots go to $shots"
status=0
(cd "$shots" &&
    "$fajovia" --headless --fast --script "$tour" --data-dir "$shots/data" \
        ${app_options[@]+"${app_options[@]}"} "$@") ||
    status=$?
echo "The app's log: $shots/data/fajovia.log"
exit "$status"
