#!/usr/bin/env bash
# Counts the file-system calls that a sign-in and the report page make on the records
# folder, as a records folder on a network share would see them (each one a round trip).
#   bench/count_filecalls.sh [build folder]
set -euo pipefail
build="${1:-build}"
trace="$(mktemp)"
trap 'rm -f "$trace"' EXIT
strace -f -y -qq -s 512 -e trace=%file,read,write,pread64,pwrite64,openat,newfstatat -o "$trace" "$build/bench/bench_filecalls" 2>/dev/null
store="$(grep -o '@@ store [^"]*' "$trace" | head -1 | sed 's/^@@ store //; s/\\n$//')"
count() {
  awk -v from="@@ begin $1" -v to="@@ end $1" -v store="$store" '
    index($0, from) { on = 1; next }
    index($0, to) { on = 0 }
    on && index($0, store) && !index($0, "@@ ") { n++ }
    END { print n + 0 }' "$trace"
}
echo "records folder: $store"
echo "sign-in:     $(count sign-in) calls on the records folder"
echo "report page: $(count report) calls on the records folder"
