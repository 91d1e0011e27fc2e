#!/usr/bin/env bash
# Runs the app from a build folder: in a window when there is a display, otherwise the shipped
# headless tour, whose screenshots go to a folder it names.
set -euo pipefail
build_dir="$1"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$build_dir/fajovia"
fi
shots="$build_dir/tour-screenshots"
mkdir -p "$shots"
echo "No display: running the headless tour; screenshots go to $shots"
cd "$shots"
exec "$OLDPWD/$build_dir/fajovia" --headless --script "$OLDPWD/scripts/tour.journey"
