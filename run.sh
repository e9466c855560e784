#!/usr/bin/env bash
# Installs what is missing, builds the programs, stages a runnable installation with demo
# data under ./stage, and starts Drillo from it; the script ends when Drillo is closed.
# Tests are built and run by ./test.sh.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Only what the installation and its staging need (the target lists them).
cmake --build build -j2 --target drill_stage
stage="$PWD/stage"
cmake --install build --prefix "$stage" >/dev/null
# Folder storage on this computer and one demo student. On a rerun the storage settings
# already in TANDORIX.INI and the demo student's folder are kept.
build/tools/stage_demo_student "$stage" DEMO "Demo Student"
echo "Installation staged in $stage"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. Start one, for example:  Xvfb :1 -screen 0 1024x768x24 &  export DISPLAY=:1"
  echo "or run this script under:  xvfb-run -s '-screen 0 1024x768x24' ./run.sh"
  exit 0
fi
exec "$stage/Drillo" "$@"
