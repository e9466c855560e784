#!/usr/bin/env bash
# Checks the Debian package on a fresh Debian 12 (bookworm) system, as a school's technician,
# a pupil and a teacher would meet it:
#   - `apt install ./<package>.deb` pulls in everything the programs need;
#   - the three programs start under a virtual screen from their desktop entries' Exec
#     lines, as an ordinary user who is not root;
#   - a pupil signs in to Drillo and runs an exercise, which is recorded in the report;
#   - a member of the teachers' group saves a list with Listwright, a pupil may not;
#   - `apt remove` leaves the data folder, `apt purge` leaves nothing but student records;
# and before all that, that lintian finds no error in the package (installed when missing).
#
#   sudo tools/check_package.sh [<package>.deb] [mirror]
#
# The package is the argument, else the newest .deb in build/. The clean system is the
# debootstrap base of tools/check_clean_debian.sh (kept in $DRILL_CLEAN_CACHE, default
# /var/cache/drill-clean-debian, made here when missing) under an overlay, so every check
# starts from the pristine base. The demo-student tool of the build (build/tools/
# stage_demo_student) stands in for a teacher making a student folder in Rostrix.
set -euo pipefail
{
export LC_ALL=C
repo="$(cd "$(dirname "$0")/.." && pwd)"
suite=bookworm
cache="${DRILL_CLEAN_CACHE:-/var/cache/drill-clean-debian}"
base="$cache/base-$suite-minbase"
work="$cache/package-check"
root="$work/root"

step() { echo "== $*"; }
fail() { echo "FAILED: $*" >&2; exit 1; }

if [ "$(id -u)" -ne 0 ]; then
  echo "Run as root (chroot and mount need it): sudo $0 $*" >&2
  exit 2
fi
deb="${1:-$(ls -t "$repo"/build/*.deb 2>/dev/null | head -n 1 || true)}"
if [ -z "$deb" ] || [ ! -f "$deb" ]; then
  echo "No package: build it with 'cmake --build build --target package' or name the .deb" >&2
  exit 2
fi
deb="$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")"
demo_tool="$repo/build/tools/stage_demo_student"
[ -x "$demo_tool" ] || { echo "Missing $demo_tool (cmake --build build --target stage_demo_student)" >&2; exit 2; }
package="$(dpkg-deb -f "$deb" Package)"

step lintian
if ! command -v lintian >/dev/null 2>&1; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends lintian >/dev/null
fi
lintian --fail-on error -I --pedantic "$deb" || fail "lintian found errors"

mirror="${2:-${DRILL_DEBIAN_MIRROR:-}}"
if [ -z "$mirror" ]; then
  mirror="$(grep -h '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null \
    | sed 's/\[[^]]*\] *//' | awk -v s="$suite" '$3 == s { print $2; exit }' || true)"
fi
if [ -z "$mirror" ]; then
  mirror="$(grep -h '^URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '{ print $2; exit }' || true)"
fi
[ -n "$mirror" ] || { echo "No Debian mirror: give one as the second argument" >&2; exit 2; }

mounts=()
cleanup() {
  local i
  # Whatever this check started inside the system (the screen, programs left running).
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && kill "${p#/proc/}" 2>/dev/null || true
  done
  sleep 1
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" 2>/dev/null || true
  done
  if [ "${DRILL_CLEAN_KEEP:-0}" != 1 ] && ! grep -q " $work[/ ]" /proc/self/mounts; then
    rm -rf "$work"
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM
mount_into() {
  local target="$root$1"
  shift
  mkdir -p "$target"
  mount "$@" "$target"
  mounts+=("$target")
}

if [ ! -f "$base/.complete" ]; then
  echo "Making the $suite base system from $mirror"
  command -v debootstrap >/dev/null || apt-get install -y -qq --no-install-recommends debootstrap >/dev/null
  rm -rf "$base"
  mkdir -p "$cache"
  debootstrap --variant=minbase "$suite" "$base" "$mirror" >"$cache/debootstrap.log" 2>&1 \
    || { tail -n 30 "$cache/debootstrap.log"; exit 1; }
  touch "$base/.complete"
fi
if grep -q " $work[/ ]" /proc/self/mounts; then
  echo "Something is still mounted under $work; unmount it first" >&2
  exit 1
fi
rm -rf "$work"
mkdir -p "$work/upper" "$work/overlay-work" "$root"
if mount -t overlay overlay -o "lowerdir=$base,upperdir=$work/upper,workdir=$work/overlay-work" "$root" 2>/dev/null; then
  mounts+=("$root")
else
  cp -a "$base/." "$root/"
fi
rm -f "$root/.complete"
mount_into /proc --bind /proc
mount_into /sys --bind /sys
mount_into /dev --bind /dev
mount_into /dev/pts --bind /dev/pts
mkdir -p "$cache/apt-archives/partial"
mount_into /var/cache/apt/archives --bind "$cache/apt-archives"
cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
printf 'deb %s %s main\ndeb %s %s-updates main\n' "$mirror" "$suite" "$mirror" "$suite" >"$root/etc/apt/sources.list"

# Runs a shell line in the system, as root or (with -u <user>) as that user with their own
# runtime folder and the virtual screen.
in_system() {
  local user=root
  if [ "$1" = -u ]; then user="$2"; shift 2; fi
  if [ "$user" = root ]; then
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin /bin/bash -c "$1"
  else
    local uid
    uid="$(chroot "$root" id -u "$user")"
    chroot "$root" /usr/sbin/runuser -u "$user" -- /usr/bin/env -i HOME="/home/$user" USER="$user" LANG=C.UTF-8 \
      PATH=/usr/local/bin:/usr/bin:/bin XDG_RUNTIME_DIR="/run/user/$uid" DISPLAY=:7 /bin/bash -c "$1"
  fi
}

step "Preparing the clean system: the screen and input tools, a pupil and a teacher"
in_system "apt-get update -qq && apt-get install -y -qq --no-install-recommends xvfb xauth xdotool procps >/dev/null"
for user in pupil teacher; do
  in_system "useradd -m -s /bin/bash $user && install -d -o $user -m 0700 /run/user/\$(id -u $user)"
done
snapshot() { # every file outside the users' homes and apt's and dpkg's own records
  in_system "find / -xdev \\( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /tmp -o -path /home \
    -o -path /root -o -path /var/cache -o -path /var/log -o -path /var/lib/apt -o -path /var/lib/dpkg \\) -prune \
    -o -print | LC_ALL=C sort"
}
snapshot >"$work/before.txt"

step "apt install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_system "apt-get install -y -q --no-install-recommends /tmp/$(basename "$deb")" >"$work/install.log" 2>&1 \
  || { tail -n 40 "$work/install.log"; fail "the package did not install"; }
grep -E '^(Setting up|Unpacking) ' "$work/install.log" | grep -c '^Setting up' | xargs echo "packages set up:"
prefix="/opt/$package"
in_system "for f in $prefix/Drillo $prefix/Listwright $prefix/COMMON/Rostrix; do ldd \$f | grep 'not found' && exit 1; done; true" \
  || fail "a library is missing"
for program in Drillo Listwright COMMON/Rostrix; do
  in_system -u pupil "$prefix/$program --version" || fail "$program --version"
done
in_system "ls -l /var/lib/$package; grep -E '^(StoreType|StorePath|KWVERFLAG|BUILD000B)=' /var/lib/$package/TANDORIX.INI"
in_system "! grep -q XXXXX $prefix/DrilloIndex.htm" || fail "the help page is not stamped"

step "The programs start from their desktop entries, as the pupil"
in_system "Xvfb :7 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & echo \$! >/tmp/xvfb.pid; sleep 2"
xvfb_pid="$(cat "$root/tmp/xvfb.pid")"
for entry in Drillo Listwright Rostrix; do
  exec_line="$(sed -n 's/^Exec=//p' "$root/usr/share/applications/com.quorvane.$entry.desktop")"
  [ -n "$exec_line" ] || fail "no desktop entry for $entry"
  in_system -u pupil "($exec_line >/tmp/$entry.log 2>&1 &) ; sleep 8; pgrep -u pupil -x ${entry} >/dev/null" \
    || { cat "$root/tmp/$entry.log"; fail "$entry did not keep running"; }
  windows="$(in_system -u pupil "xdotool search --onlyvisible --pid \$(pgrep -u pupil -x $entry) 2>/dev/null | wc -l")"
  [ "$windows" -gt 0 ] || fail "$entry shows no window"
  echo "$entry started from '$exec_line': $windows window(s)"
  in_system -u pupil "pkill -u pupil -x $entry; sleep 1; true"
done

step "A teacher of the group ${package}-teachers makes a student and saves a list"
in_system "usermod -aG ${package}-teachers teacher"
cp "$demo_tool" "$root/usr/local/bin/"
in_system -u teacher "stage_demo_student $prefix PUPIL 'Pat Pupil'" || fail "the teacher could not make a student"
# Rostrix leaves the report to the trainer's first sign-in, which starts it as the pupil's
# own file; the demo tool starts it at once, so that step is undone here.
report="/var/lib/$package/records/PUPIL/REPORT.000"
in_system "rm $report; ls -la /var/lib/$package/records/PUPIL"
printf 'Week One\nharbour\nlantern\nmeadow\n' >"$root/tmp/weekone.txt"
if refusal="$(in_system -u pupil "$prefix/Listwright --import /tmp/weekone.txt" 2>&1)"; then
  fail "a pupil changed the lists"
fi
echo "a pupil may not save lists: $refusal"
in_system -u teacher "$prefix/Listwright --import /tmp/weekone.txt" || fail "the teacher could not save a list"
in_system "ls -l /var/lib/$package/WORDS"

step "The pupil signs in to Drillo and runs an exercise"
# The pupil's clicks, on the 1024 x 768 screen: the welcome panel's OK (it shows at a first
# start; the marker of the start above is removed so that it shows again), the password,
# "List", the last group in the list (the teacher's), its first list, OK, and Go.
in_system -u pupil "rm -f ~/.local/share/Quorvane/Drillo/welcome-shown"
drillo_exec="$(sed -n 's/^Exec=//p' "$root/usr/share/applications/com.quorvane.Drillo.desktop")"
in_system -u pupil "($drillo_exec >/tmp/drillo-run.log 2>&1 &); sleep 8
  xdotool mousemove 607 373 click 1; sleep 1
  xdotool type PUPIL; xdotool key Return; sleep 3
  xdotool mousemove 608 119 click 1; sleep 2
  xdotool mousemove 608 56 click 1; sleep 1; xdotool key End Return; sleep 1
  xdotool mousemove 400 81 click 1; sleep 1
  xdotool mousemove 330 653 click 1; sleep 2
  xdotool mousemove 607 533 click 1"
for _ in $(seq 1 45); do
  sleep 2
  [ "$(in_system "stat -c %s $report 2>/dev/null || echo 0")" -gt 18 ] && break
done
# A report begins with an 18-byte header; every session adds a record.
size_after="$(in_system "stat -c %s $report 2>/dev/null || echo 0")"
echo "report: $size_after bytes after the exercise"
in_system "ls -la /var/lib/$package/records/PUPIL"
[ "$size_after" -gt 18 ] || { cat "$root/tmp/drillo-run.log"; fail "the exercise was not recorded"; }
in_system -u pupil "pkill -u pupil -x Drillo; sleep 1; true"

step "apt remove: the programs go, the school's data stays"
in_system "apt-get remove -y -q $package" >/dev/null
in_system "[ ! -e $prefix ] && [ -f /var/lib/$package/TANDORIX.INI ] && [ -d /var/lib/$package/WORDS ] && [ -f $report ]" \
  || fail "remove took away the data or left the programs"
step "apt purge: nothing but the student records is left"
in_system "apt-get purge -y -q $package" >/dev/null
rm -f "$root/usr/local/bin/stage_demo_student"
snapshot >"$work/after.txt"
# New files that no installed package owns (dpkg names some by their paths before /usr was
# merged: /lib/... for /usr/lib/...), apart from what the dependencies' own scripts and
# triggers generate (the MIME database, font configuration links, loader caches).
in_system "cat /var/lib/dpkg/info/*.list" | awk '{ print } /^\/(lib|lib64|bin|sbin)\// { print "/usr" $0 }' \
  | sort -u >"$work/owned.txt"
comm -13 "$work/before.txt" "$work/after.txt" | comm -23 - "$work/owned.txt" \
  | grep -v -E '^/etc/(group|gshadow|passwd|shadow|subgid|subuid)-$' \
  | grep -v -E '^(/usr/share/mime(/.*)?|/etc/fonts/conf\.d/.*|/usr/local/share/fonts|/usr/lib/x86_64-linux-gnu/gdk-pixbuf-2\.0/.*/loaders\.cache)$' \
  >"$work/left.txt" || true
# Anything still named after the package or its programs, wherever it is, but in the users'
# homes and runtime folders (the pupil's work folder is there until the pupil logs out).
in_system "find / -xdev \\( -path /proc -o -path /sys -o -path /dev -o -path /home -o -path /tmp -o -path /run -o -path /var/cache \\) -prune \
  -o -iregex '.*\\(drill\\|drillo\\|listwright\\|rostrix\\|quorvane\\|tandorix\\).*' -print" >>"$work/left.txt"
sort -u -o "$work/left.txt" "$work/left.txt"
echo "left after purge:"
sed 's/^/  /' "$work/left.txt"
grep -v -E "^/var/lib/$package(/records(/.*)?)?$" "$work/left.txt" && fail "purge left more than the student records"
[ -f "$root$report" ] || fail "purge took the student records"
echo "Package check passed"
exit 0
}
