#!/usr/bin/env bash
# Installs what is missing, builds, stages a runnable installation with demo data under
# ./stage, and starts Drillo from it.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2
stage="$PWD/stage"
cmake --install build --prefix "$stage" >/dev/null
# Folder storage on this computer and one demo student (kept, with its report, on reruns).
build/tools/stage_demo_student "$stage" DEMO "Demo Student"
echo "Installation staged in $stage"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. Start one, for example:  Xvfb :1 -screen 0 1024x768x24 &  export DISPLAY=:1"
  echo "or run this script under:  xvfb-run -s '-screen 0 1024x768x24' ./run.sh"
  exit 0
fi
exec "$stage/Drillo" "$@"
