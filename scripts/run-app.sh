#!/usr/bin/env bash
# Runs the app from a build folder (default build/release): in a window when there is a display,
# otherwise the headless tour, with a fresh data folder, writing its screenshots to a folder it
# names. Options after the build folder go to the app (e.g. --verbose: print the debug lines that
# otherwise only go to the log file in its data folder).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build_dir=$(realpath -e "${1:-build/release}")
shift || true
fajovia="$build_dir/fajovia"
if [ ! -x "$fajovia" ]; then
    echo "run-app.sh: no program at $fajovia (build it first: make build)" >&2
    exit 1
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$fajovia" "$@"
fi

shots="$build_dir/tour-screenshots"
rm -rf -- "$shots"
mkdir -p -- "$shots/data"
echo "No display: running the headless tour; screenshots go to $shots"
status=0
(cd "$shots" &&
    "$fajovia" --headless --fast --script "$here/tour.journey" --data-dir "$shots/data" "$@") ||
    status=$?
echo "The app's log: $shots/data/fajovia.log"
exit "$status"
