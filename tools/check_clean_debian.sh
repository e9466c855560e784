#!/usr/bin/env bash
# Checks that ./test.sh and ./run.sh work on a fresh Debian 12 (bookworm) system: makes a
# clean debootstrap system, clones the committed HEAD of this repository into it and runs
# both scripts there, as root, without a display; then starts the staged Drillo once under
# a virtual screen.
#
#   sudo tools/check_clean_debian.sh [mirror]
#
# The mirror is the argument, else $DRILL_DEBIAN_MIRROR, else the first one this computer's
# apt sources name for bookworm; without any of them the check stops. The debootstrap base and the
# downloaded packages are kept in $DRILL_CLEAN_CACHE (default /var/cache/drill-clean-debian),
# so a second check skips the base and the downloads; every check starts from the pristine
# base all the same (an overlay over it, or a copy where overlays cannot be mounted).
# $DRILL_CLEAN_VARIANT picks the debootstrap variant (default minbase, the smallest system).
# $DRILL_CLEAN_KEEP=1 leaves the checked system in the cache for a look afterwards.
set -euo pipefail
# One block, read whole before it runs: editing this file during a check cannot upset it.
{
repo="$(cd "$(dirname "$0")/.." && pwd)"
suite=bookworm
cache="${DRILL_CLEAN_CACHE:-/var/cache/drill-clean-debian}"
variant="${DRILL_CLEAN_VARIANT:-minbase}"
base="$cache/base-$suite-$variant"
work="$cache/check"
root="$work/root"
log="$cache/check.log"

if [ "$(id -u)" -ne 0 ]; then
  echo "Run as root (debootstrap, chroot and mount need it): sudo $0 $*" >&2
  exit 2
fi

# The mirror serving the plain suite (not -updates or -security), from the apt sources of
# this computer in either format.
host_mirror() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk -v s="$suite" '$1 == "deb" { sub(/\[[^]]*\] */, ""); if ($3 == s) { print $2; exit } }' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk -v s="$suite" '
      function flush() { if (deb && match(" " suites " ", " " s " ")) { split(uris, u, " "); print u[1]; found = 1 } deb = 0; uris = ""; suites = "" }
      /^[[:space:]]*$/ { flush(); if (found) exit; next }
      /^Types:/ { deb = ($0 ~ /[[:space:]]deb([[:space:]]|$)/) }
      /^URIs:/ { sub(/^URIs:[[:space:]]*/, ""); uris = $0 }
      /^Suites:/ { sub(/^Suites:[[:space:]]*/, ""); suites = $0 }
      END { if (!found) flush() }' "$f"
  done
}
mirror="${1:-${DRILL_DEBIAN_MIRROR:-$(host_mirror | head -n 1)}}"
if [ -z "$mirror" ]; then
  echo "No Debian mirror found in this computer's apt sources: give one as the argument or in \$DRILL_DEBIAN_MIRROR" >&2
  exit 2
fi

heavy=(nice -n 19)
command -v ionice >/dev/null 2>&1 && heavy+=(ionice -c3)

mounts=()
cleanup() {
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" 2>/dev/null || true
  done
  # Never remove the folder while anything is still mounted in it (the bound /dev).
  if [ "${DRILL_CLEAN_KEEP:-0}" != 1 ] && ! grep -q " $work[/ ]" /proc/self/mounts; then
    rm -rf "$work"
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mount_into() { # mount_into <target inside the system> <mount arguments...>
  local target="$root$1"
  shift
  mkdir -p "$target"
  mount "$@" "$target"
  mounts+=("$target")
}

elapsed() { local s=$(($(date +%s) - $1)); printf '%dm%02ds' $((s / 60)) $((s % 60)); }

mkdir -p "$cache"
started=$(date +%s)

if ! command -v debootstrap >/dev/null 2>&1; then
  echo "Installing debootstrap"
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y -qq --no-install-recommends debootstrap >/dev/null 2>&1 \
    || { apt-get update -qq && apt-get install -y -qq --no-install-recommends debootstrap >/dev/null; }
fi

if [ ! -f "$base/.complete" ]; then
  echo "Making the $suite base system ($variant) from $mirror"
  rm -rf "$base"
  t=$(date +%s)
  "${heavy[@]}" debootstrap --variant="$variant" "$suite" "$base" "$mirror" >"$cache/debootstrap.log" 2>&1 \
    || { tail -n 30 "$cache/debootstrap.log"; echo "debootstrap failed" >&2; exit 1; }
  touch "$base/.complete"
  echo "Base system made in $(elapsed "$t")"
else
  echo "Using the base system in $base"
fi

# A fresh system over the pristine base.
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
[ -d /dev/shm ] && mount_into /dev/shm --bind /dev/shm
mkdir -p "$cache/apt-archives/partial"
mount_into /var/cache/apt/archives --bind "$cache/apt-archives"
cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

# The system's own apt sources: the mirror and the suite's updates and security fixes.
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror $suite main
deb $mirror $suite-updates main
EOF
security="$(printf '%s\n' /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null \
  | xargs -r grep -ho 'http[^ ]*debian-security' 2>/dev/null | head -n 1 || true)"
[ -n "$security" ] && echo "deb $security $suite-security main" >>"$root/etc/apt/sources.list"

echo "Cloning $(git -C "$repo" rev-parse --short HEAD) into the fresh system"
git clone -q --no-hardlinks "$repo" "$root/src/drill"

# Only what a fresh login would have: no display, no inherited build settings.
in_system() {
  "${heavy[@]}" chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
    /bin/bash -c "cd /src/drill && $1"
}

: >"$log"
# The staged trainer must also come up on a screen: under a virtual one it is still running
# (waiting at its title or sign-in) when the time is up.
starts='xvfb-run -a -s "-screen 0 1024x768x24" timeout 15 stage/Drillo; [ $? -eq 124 ]'
result=0
for step in ./test.sh ./run.sh "$starts"; do
  name="$step"
  [ "$step" = "$starts" ] && name="the staged Drillo under Xvfb"
  echo "Running $name (output in $log)"
  t=$(date +%s)
  if in_system "$step" >>"$log" 2>&1; then
    echo "$name passed in $(elapsed "$t")"
  else
    echo "$name FAILED after $(elapsed "$t"); the end of its output:" >&2
    tail -n 60 "$log" >&2
    result=1
    break
  fi
done

if [ "$result" -eq 0 ]; then
  grep -E '^(100% tests passed|[0-9]+% tests passed).*' "$log" | tail -n 1 || true
  echo "Clean $suite check passed in $(elapsed "$started")"
else
  echo "Clean $suite check failed after $(elapsed "$started")" >&2
fi
exit "$result"
}
