#!/usr/bin/env bash
# Runs one journey: the whole app headless through a script, in a fresh working folder.
#
#   run-journey.sh FAJOVIA SCRIPT WORKDIR [OPTION...]
#
# OPTIONs go to the program after the script's own (e.g. --screen 720x1280, to run one journey at
# several screen sizes). A first line "#! WORDS" adds program options (words split at spaces, never evaluated), e.g.
# "#! --fast --platform android --host https://127.0.0.1:9". The word "service" among them starts
# the reference catalogue service (beside FAJOVIA in the build tree, on a free port, with the
# test certificates of FAJOVIA_TEST_CERT_DIR or BUILD/test-certs, serving FAJOVIA_JOURNEY_CATALOGUE
# or the shipped bills.json) and points the app at it; a word "service:ARG" passes ARG on to the
# service (e.g. "service:--min-version-ios service:41", "service:--fault
# service:isCompatibleVersion=delay:3000"). The journey fails when the program does,
# or when it runs longer than FAJOVIA_JOURNEY_TIMEOUT seconds (default 300).
set -euo pipefail

if [ "$#" -lt 3 ]; then
    echo "usage: run-journey.sh FAJOVIA SCRIPT WORKDIR [OPTION...]" >&2
    exit 2
fi
fajovia=$(realpath -e "$1")
script=$(realpath -e "$2")
workdir=$3
shift 3
extra_options=("$@")
case "$workdir" in
"" | "/" | ".")
    echo "run-journey.sh: refusing to use '$workdir' as the working folder" >&2
    exit 2
    ;;
esac
build_dir=$(dirname "$fajovia")
time_limit=${FAJOVIA_JOURNEY_TIMEOUT:-300}

rm -rf -- "$workdir"
mkdir -p -- "$workdir/data"
workdir=$(realpath -e "$workdir")

options=()
service_options=()
with_service=false
first_line=$(head -n 1 -- "$script")
if [[ "$first_line" == '#! '* ]]; then
    read -r -a words <<<"${first_line#'#! '}"
    for word in "${words[@]}"; do
        if [ "$word" = service ]; then
            with_service=true
        elif [[ "$word" == service:* ]]; then
            service_options+=("${word#service:}")
        else
            options+=("$word")
        fi
    done
fi

service_pid=""
stop_service() {
    if [ -n "$service_pid" ]; then
        kill "$service_pid" 2>/dev/null || true
        wait "$service_pid" 2>/dev/null || true
        service_pid=""
    fi
}
trap stop_service EXIT

options+=(${extra_options[@]+"${extra_options[@]}"})

if [ "$with_service" = true ]; then
    service="$build_dir/tools/catalogue-service/fajovia-catalogue-service"
    certs=${FAJOVIA_TEST_CERT_DIR:-$build_dir/test-certs}
    catalogue=${FAJOVIA_JOURNEY_CATALOGUE:-$build_dir/assets/bills.json}
    for needed in "$service" "$certs/ca.crt" "$certs/server.crt" "$certs/server.key" "$catalogue"; do
        if [ ! -e "$needed" ]; then
            echo "run-journey.sh: missing $needed (build the service and the test certificates)" >&2
            exit 1
        fi
    done
    # The service ends by itself after the journey's time limit, should the trap never run.
    "$service" --catalogue "$catalogue" --cert "$certs/server.crt" --key "$certs/server.key" \
        --host 127.0.0.1 --port 0 --max-seconds "$((time_limit + 30))" \
        ${service_options[@]+"${service_options[@]}"} \
        >"$workdir/service.out" 2>"$workdir/service.log" &
    service_pid=$!
    listening=""
    for _ in $(seq 100); do
        listening=$(grep -m 1 '^listening on ' "$workdir/service.out" || true)
        if [ -n "$listening" ]; then
            break
        fi
        if ! kill -0 "$service_pid" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
    if [ -z "$listening" ]; then
        echo "run-journey.sh: the catalogue service did not start; its log:" >&2
        cat "$workdir/service.log" >&2
        exit 1
    fi
    port=${listening##*:}
    # After the script's own options, so that they point at this service.
    options+=(--host "https://127.0.0.1:$port" --ca-file "$certs/ca.crt")
fi

status=0
(cd "$workdir" && timeout --kill-after=10 "$time_limit" \
    "$fajovia" --headless --script "$script" --data-dir "$workdir/data" ${options[@]+"${options[@]}"}) ||
    status=$?
if [ "$status" -eq 124 ]; then
    echo "run-journey.sh: $(basename "$script") ran longer than $time_limit s" >&2
elif [ "$status" -ne 0 ]; then
    echo "run-journey.sh: $(basename "$script") failed with status $status (folder: $workdir)" >&2
fi
exit "$status"
