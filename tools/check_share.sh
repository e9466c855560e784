#!/usr/bin/env bash
# Tries the programs the way a school runs them: student records in a Samba share that two
# classroom computers mount through the FUSE client smbnetfs at the same path. Samba serves
# a temporary folder on 127.0.0.1 only, with a configuration, account and state folders of
# its own; each computer is a mount namespace with a host name of its own (unshare), its own
# smbnetfs mount bound at the records path, and its own staged installation set to network
# storage with `Rostrix --set-location NETWORK`. The trainer of each installation is played
# by build/tools/sharerun (the real program code on an off-screen display). Checked:
#   1. the same student signs in on both computers: the second is asked whether to go on
#   2. both make a new own list and save it: both lists survive
#   3. both append report records at once: every record survives, the report stays whole
#   4. the server stopped: sign-in says the records folder cannot be reached, within seconds
#   5. the server hung (SIGSTOP) during a run: the same within the time limit while the
#      window keeps drawing; after SIGCONT, and after a restart, sign-in works again
#   6. the share unmounted: sign-in says the folder is not on a mounted network share
#   7. an outage in the middle of a write: no temporary file is left after the next sign-in
#
#   tools/check_share.sh [build folder]
#
# Needs root (mounts, namespaces, a Samba server), samba and smbnetfs (installed when
# missing), and the build's installation and sharerun (cmake --build build --target
# drill_stage sharerun). Not part of the default test run: it takes about two minutes and
# waits for network time-outs in real time. Prints PASS or FAIL for each step.
set -uo pipefail
cd "$(dirname "$0")/.."
build="$(cd "${1:-build}" && pwd)"
sharerun="$build/tools/sharerun"
[ "$(id -u)" -eq 0 ] || { echo "Run as root: the rig mounts file systems and starts a server." >&2; exit 2; }
[ -x "$sharerun" ] || { echo "Build first: cmake --build ${1:-build} --target drill_stage sharerun" >&2; exit 2; }

need=()
for p in samba smbnetfs; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

records=/mnt/drill-records # where every classroom computer mounts the share
port=4450                  # the rig's own Samba port, on 127.0.0.1 only
account=drillrig
secret="$(head -c 18 /dev/urandom | base64 | tr -d "/+=")" # made anew for each run
work="$(mktemp -d /tmp/check-share.XXXXXX)"
made_records=""
made_account=""
computers=()     # the process holding each computer's namespaces
failed=0

smbd_pids() { # the server and every process it started
  local top; top="$(cat "$work/samba/pid/smbd.pid" 2>/dev/null)" || return 0
  [ -n "$top" ] && kill -0 "$top" 2>/dev/null || return 0
  echo "$top"
  local queue=("$top")
  while [ ${#queue[@]} -gt 0 ]; do
    local p="${queue[0]}"; queue=("${queue[@]:1}")
    for c in $(pgrep -P "$p"); do echo "$c"; queue+=("$c"); done
  done
}
stop_server() {
  local pids; pids="$(smbd_pids)"
  [ -z "$pids" ] && return 0
  kill -CONT $pids 2>/dev/null; kill -TERM $pids 2>/dev/null
  for _ in $(seq 50); do kill -0 $pids 2>/dev/null || break; sleep 0.1; done
  kill -KILL $pids 2>/dev/null || true
  rm -f "$work/samba/pid/smbd.pid"
}
start_server() {
  # A session of its own: smbd ends its whole process group when it stops.
  setsid smbd -s "$work/samba/smb.conf" -D
  for _ in $(seq 50); do
    smbclient -p "$port" "//127.0.0.1/records" -U "$account%$secret" -c 'ls' >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  echo "Samba did not start: see $work/samba/log" >&2
  return 1
}
cleanup() {
  kill -CONT $(smbd_pids) 2>/dev/null
  for c in 1 2; do
    local pid="${computers[$c]:-}"
    [ -n "$pid" ] || continue
    # Unmounting ends the computer's smbnetfs; whatever still runs in its namespace is ended
    # by its process id.
    unmount_share "$c" 2>/dev/null
    local ns; ns="$(readlink "/proc/$pid/ns/mnt")"
    [ -n "$ns" ] || continue
    for p in /proc/[0-9]*; do
      [ "$(readlink "$p/ns/mnt" 2>/dev/null)" = "$ns" ] && kill "${p#/proc/}" 2>/dev/null
    done
  done
  stop_server
  [ -n "$made_records" ] && rmdir "$records" 2>/dev/null
  [ -n "$made_account" ] && userdel "$account" 2>/dev/null
  [ -n "${KEEP:-}" ] && { echo "Kept $work"; return; }
  rm -rf "$work"
}
trap cleanup EXIT

result() { # step name, 0 or 1, detail
  if [ "$2" -eq 0 ]; then echo "PASS $1${3:+: $3}"; else echo "FAIL $1${3:+: $3}"; failed=1; fi
}

# --- The server: a folder of its own, served on 127.0.0.1 only ---
chmod 755 "$work" # the share's account must reach its folder
mkdir -p "$work"/samba/{private,lock,state,cache,pid,log,ncalrpc} "$work/share"
[ -d "$records" ] || { mkdir -p "$records" && made_records=1; }
id "$account" >/dev/null 2>&1 || { useradd -M -s /usr/sbin/nologin "$account" && made_account=1; }
chown "$account" "$work/share"
cat >"$work/samba/smb.conf" <<EOF
[global]
  workgroup = DRILL
  server role = standalone server
  interfaces = 127.0.0.1
  bind interfaces only = yes
  smb ports = $port
  disable netbios = yes
  private dir = $work/samba/private
  lock directory = $work/samba/lock
  state directory = $work/samba/state
  cache directory = $work/samba/cache
  pid directory = $work/samba/pid
  ncalrpc dir = $work/samba/ncalrpc
  log file = $work/samba/log/smbd.log
  passdb backend = tdbsam:$work/samba/private/passdb.tdb
  load printers = no
  printcap name = /dev/null
  disable spoolss = yes
  map to guest = never
[records]
  path = $work/share
  read only = no
EOF
printf '%s\n%s\n' "$secret" "$secret" | smbpasswd -c "$work/samba/smb.conf" -s -a "$account" >/dev/null
start_server || exit 1

# --- Two computers ---
# smbnetfs shows a server's shares under <mount>/<server>/; a port other than 445 is named
# with the server as "127.0.0.1:<port>".
share_dir() { echo "$work/pc$1/net/127.0.0.1:$port/records"; }
on() { local c="$1"; shift; nsenter -t "${computers[$c]}" -m -u -- "$@"; }
mount_share() { # computer
  local c="$1" home="$work/pc$1/home"
  mkdir -p "$work/pc$c/net" "$home/.smb"
  printf '[global]\n  workgroup = DRILL\n  client min protocol = SMB2\n  disable netbios = yes\n' >"$home/.smb/smb.conf"
  printf 'auth "%s" "%s"\nsmb_query_browsers "false"\nuse_libsecret "false"\nlog_file "%s"\n' \
    "$account" "$secret" "$work/pc$c/smbnetfs.log" >"$home/.smb/smbnetfs.conf"
  chmod 600 "$home/.smb/smbnetfs.conf"
  on "$c" env HOME="$home" smbnetfs "$work/pc$c/net" -o "config=$home/.smb/smbnetfs.conf" || return 1
  for _ in $(seq 50); do on "$c" test -d "$(share_dir "$c")" && break; sleep 0.2; done
  on "$c" mount --bind "$(share_dir "$c")" "$records"
}
unmount_share() { # computer
  local c="$1"
  on "$c" umount "$records"
  if command -v fusermount >/dev/null; then on "$c" fusermount -u "$work/pc$c/net"; else on "$c" umount "$work/pc$c/net"; fi
}
for c in 1 2; do
  unshare -m -u --propagation private -- sh -c "hostname room4-0$c; exec sleep infinity" &
  computers[$c]=$!
  for _ in $(seq 20); do [ "$(on "$c" hostname 2>/dev/null)" = "room4-0$c" ] && break; sleep 0.1; done
  mount_share "$c" || { echo "Computer $c could not mount the share" >&2; exit 1; }
  cmake --install "$build" --prefix "$work/pc$c/install" >/dev/null
  on "$c" env QT_QPA_PLATFORM=offscreen "$work/pc$c/install/COMMON/Rostrix" --set-location NETWORK "$records" \
    || { echo "Computer $c: Rostrix refused the share" >&2; exit 1; }
done
export QT_QPA_PLATFORM=offscreen
on 1 "$sharerun" --make-student "$work/pc1/install" PAT "Pat Smith" >"$work/make.log" || { cat "$work/make.log"; exit 1; }
student="$(sed -n 's/^student made //p' "$work/make.log")"
student_on_server="$work/share/${student#"$records"/}"
echo "Records: $records (server folder $work/share), student folder $student"

run() { # computer, log name, steps...: the trainer of that computer in the background
  local c="$1" log="$work/$2.log"; shift 2
  on "$c" "$sharerun" "$work/pc$c/install" PAT "$@" >"$log" 2>"$log.err" &
}
line() { grep -m1 "^$2" "$work/$1.log" | sed "s/^$2 //"; } # log name, prefix
flag() { echo "$work/flags/$1"; }
mkdir -p "$work/flags"
marker_host() { cut -f1 "$student_on_server/.session" 2>/dev/null; }

# --- 1 and 2: the same student on both computers, each making a new list ---
run 1 one  signin touch "$(flag a-in)" wait "$(flag b-in)" \
           new "Alpha" touch "$(flag a-new)" wait "$(flag b-new)" \
           save touch "$(flag a-saved)" wait "$(flag b-saved)" signout
a=$!
for _ in $(seq 200); do [ -e "$(flag a-in)" ] && break; sleep 0.1; done
host_first="$(marker_host)"
run 2 two  signin touch "$(flag b-in)" wait "$(flag a-new)" \
           new "Beta" touch "$(flag b-new)" wait "$(flag a-saved)" save touch "$(flag b-saved)" signout
b=$!
for _ in $(seq 200); do [ -e "$(flag b-in)" ] && break; sleep 0.1; done
host_second="$(marker_host)"
wait "$a" "$b"
question="$(line two question)"
r=1; [[ "$question" =~ ^Pat\ Smith\ is\ already\ signed\ in\ on\ room4-01\ since\ .+\.\ Go\ on\ anyway\?$ ]] \
  && [ -z "$(line one question)" ] && [ "$(line two signin | cut -d' ' -f2)" = signed-in ] && r=0
result "1 second sign-in of one student is asked" $r "\"$question\""
r=1; [ "$host_first" = room4-01 ] && [ "$host_second" = room4-02 ] && [ ! -e "$student_on_server/.session" ] && r=0
result "1 session marker: room4-01, then room4-02, none after both signed out" $r \
  "marker hosts $host_first, $host_second; after sign-out: $( [ -e "$student_on_server/.session" ] && echo present || echo none)"

"$sharerun" --inspect "$student_on_server" >"$work/inspect2.log"
alpha="$(sed -n 's/^inspect list \([0-9]*\) Alpha$/\1/p' "$work/inspect2.log")"
beta="$(sed -n 's/^inspect list \([0-9]*\) Beta$/\1/p' "$work/inspect2.log")"
taken="$(grep '^message List .* was made on another computer just now. Choose another number.$' "$work/two.log" | sed 's/^message //')"
r=1; [ -n "$alpha" ] && [ -n "$beta" ] && [ "$alpha" != "$beta" ] && r=0
result "2 both new lists survive" $r "Alpha is list ${alpha:-missing}, Beta list ${beta:-missing}; offered: $(line one new) and $(line two new)${taken:+; second told \"$taken\"}"

# --- 3: both computers append report records at the same time ---
before="$(grep -o 'records [0-9]*' "$work/inspect2.log" | cut -d' ' -f2)"
count=60
run 1 three-a signin touch "$(flag a3)" wait "$(flag go3)" append 1 "$count" signout
a=$!
for _ in $(seq 200); do [ -e "$(flag a3)" ] && break; sleep 0.1; done
run 2 three-b signin touch "$(flag b3)" wait "$(flag go3)" append 2 "$count" signout
b=$!
for _ in $(seq 200); do [ -e "$(flag b3)" ] && break; sleep 0.1; done
touch "$(flag go3)"
wait "$a" "$b"
"$sharerun" --inspect "$student_on_server" >"$work/inspect3.log"
seconds="$(line inspect3 'inspect seconds')"
missing=0
for n in $(seq "$count"); do
  for tag in 1 2; do
    [ "$(tr ' ' '\n' <<<"$seconds" | grep -cx "$((tag * 1000 + n))")" -eq 1 ] || missing=$((missing + 1))
  done
done
report="$(line inspect3 'inspect report')"
r=1; [ "$missing" -eq 0 ] && [[ "$report" == *"records $((before + 2 * count)) whole yes name Pat Smith"* ]] && r=0
result "3 every report record of both computers survives" $r \
  "appended $(line three-a append) and $(line three-b append); report: $report; records missing or doubled: $missing"

# --- 4: the server stopped ---
stop_server
run 2 four signin
wait $!
msg="$(line four message)"; sign="$(line four signin)"; ms="${sign%% *}"
r=1; [ "$msg" = "The student records folder cannot be reached. Ask your teacher." ] && [[ "$sign" == *refused* ]] && [ "$ms" -le 6000 ] && r=0
result "4 server stopped: sign-in refused within seconds" $r "\"$msg\" after $ms ms"
start_server || exit 1

# --- 5: the server hung during a run, then continued, then restarted ---
run 1 five-a signin touch "$(flag a5)" append 1 400 signout
a=$!
for _ in $(seq 200); do [ -e "$(flag a5)" ] && break; sleep 0.1; done
sleep 1
pids="$(smbd_pids)"
kill -STOP $pids
run 2 five-b signin
wait $!
msg="$(line five-b message)"; sign="$(line five-b signin)"; ms="${sign%% *}"; paints="${sign##* }"
r=1; [ "$msg" = "The student records folder cannot be reached. Ask your teacher." ] && [[ "$sign" == *refused* ]] \
  && [ "$ms" -le 7000 ] && [ "$paints" -ge $((ms / 100)) ] && r=0
result "5 server hung: sign-in refused within the limit, window drawing" $r "\"$msg\" after $ms ms, $paints paints meanwhile"
kill -CONT $pids
wait "$a"
# smbnetfs answers a share that just failed from its negative cache for a few seconds, so
# the pupil tries again: sign-in must work within 30 seconds.
until_signed_in() { # log name; prints the attempts and seconds taken
  local start=$SECONDS tries=0
  while :; do
    tries=$((tries + 1))
    run 2 "$1" signin signout
    wait $!
    [[ "$(line "$1" signin)" == *signed-in* ]] && { echo "signed in at attempt $tries after $((SECONDS - start)) s"; return 0; }
    [ $((SECONDS - start)) -ge 30 ] && { echo "still refused after $tries attempts: $(line "$1" message)"; return 1; }
    sleep 2
  done
}
detail="$(until_signed_in five-c)"; r=$?
result "5 after SIGCONT sign-in works again" $r "$detail; the run on computer 1: $(line five-a append)$(grep -m1 '^message' "$work/five-a.log" | sed 's/^message / (told: "/; s/$/")/')"
stop_server; start_server || exit 1
detail="$(until_signed_in five-d)"; r=$?
result "5 after a restart of the server sign-in works again" $r "$detail"
"$sharerun" --inspect "$student_on_server" >"$work/inspect5.log"
r=1; [[ "$(line inspect5 'inspect report')" == *"whole yes"* ]] && r=0
result "5 the report stays whole after the hang" $r "$(line inspect5 'inspect report')"

# --- 6: the share unmounted on one computer ---
unmount_share 2
run 2 six signin
wait $!
msg="$(line six message)"
r=1; [ "$msg" = "The student records folder is not on a mounted network share. Ask your teacher." ] \
  && [[ "$(line six signin)" == *refused* ]] && [ -z "$(ls -A "$records")" ] && r=0
result "6 share not mounted: sign-in refused, nothing made under the mount point" $r "\"$msg\""
mount_share 2

# --- 7: an outage in the middle of a write ---
# Computer 1 saves a new list while the server hangs, and the server is then killed.
run 1 seven-a signin new "Gamma" touch "$(flag a7)" wait "$(flag go7)" save signout
a=$!
for _ in $(seq 200); do [ -e "$(flag a7)" ] && break; sleep 0.1; done
pids="$(smbd_pids)"
kill -STOP $pids
touch "$(flag go7)"
sleep 3
kill -KILL $pids
rm -f "$work/samba/pid/smbd.pid"
wait "$a"
start_server || exit 1
ours='^(KLXW\.DAT|kwopts\.dat|Student\.ini|REPORT\.000|REPORT|\.session)\.[A-Za-z0-9]{6}$'
left="$(ls -A "$student_on_server" | grep -E "$ours" | tr '\n' ' ')"
# The next sign-in comes later: what the outage left is aged past the five minutes, and a
# leftover of each of the trainer's files is put beside it, with one that is still fresh.
for f in KLXW.DAT kwopts.dat Student.ini REPORT.000; do : >"$student_on_server/$f.Xq3z9A"; done
for f in $(ls -A "$student_on_server" | grep -E "$ours"); do touch -d '10 minutes ago' "$student_on_server/$f"; done
: >"$student_on_server/KLXW.DAT.fresh1"
run 2 seven-b signin signout
wait $!
after="$(ls -A "$student_on_server" | grep -E "$ours" | tr '\n' ' ')"
others="$(ls -A "$student_on_server" | grep -vE "$ours" | grep -vxE 'CALCDIR|KLXW\.DAT|kwopts\.dat|Student\.ini|REPORT\.000|REPORT' | tr '\n' ' ')"
r=1; [[ "$(line seven-b signin)" == *signed-in* ]] && [ "$after" = "KLXW.DAT.fresh1 " ] && r=0
result "7 no temporary file left after the next sign-in" $r \
  "save during the outage: $(line seven-a save)$(grep -m1 '^message' "$work/seven-a.log" | sed 's/^message / (told: "/; s/$/")/'); left by the outage: ${left:-none}; after sign-in: ${after:-none} (the fresh one stays); other files in the folder: ${others:-none}"

if [ "$failed" -ne 0 ]; then
  echo "Share check failed (logs in $work when run with KEEP=1)"
  exit 1
fi
echo "Share check passed"
