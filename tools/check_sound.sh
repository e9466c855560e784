#!/usr/bin/env bash
# Listens to the trainer's sounds as a pupil would hear them: plays a Recite and a written
# Spelling exercise with Speak YES over three spoken words into a private PulseAudio
# server with a null sink, records the sink's monitor, and checks that every word and
# signal was heard exactly once and whole (its sounding length within 30 ms of the file's).
#
#   tools/check_sound.sh [build folder]       (default: build)
#
# Needs pulseaudio, pulseaudio-utils, sox and espeak-ng (installed when missing) and the
# soundrun program of the build (cmake --build build --target soundrun). Not part of the
# default test run: it plays real time, about 40 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
soundrun="$build/bench/soundrun"
[ -x "$soundrun" ] || { echo "Build the sound runner first: cmake --build $build --target soundrun" >&2; exit 2; }

need=()
for p in pulseaudio pulseaudio-utils sox espeak-ng; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

work="$(mktemp -d)"
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

rate=22050
# Recordings with names in mixed case, as archives made on other systems hold them.
espeak-ng -w "$work/1.wav" "elephant"
espeak-ng -w "$work/2.WAV" "butterfly"
espeak-ng -w "$work/3.Wav" "crocodile"
sox -n -r "$rate" -b 16 -c 1 "$work/BEEP.wav" synth 0.15 sine 880

export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export PULSE_SERVER="unix:$work/native"
pulseaudio --daemonize=no --exit-idle-time=-1 -n \
  -L "module-null-sink sink_name=cap" \
  -L "module-native-protocol-unix auth-anonymous=1 socket=$work/native" >"$work/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done

# Sounding stretches of a mono 16-bit raw file, in 10 ms windows: a window sounds when a
# sample in it exceeds 1% of full scale; gaps shorter than 150 ms belong to one stretch.
stretches() {
  sox -t raw -r "$rate" -e signed -b 16 -c 1 "$1" -t dat - | awk -v win=$((rate / 100)) '
    /^;/ { next }
    { v = $2 < 0 ? -$2 : $2; if (v > m) m = v; if (++n == win) { loud[w++] = (m > 0.01); n = 0; m = 0 } }
    END {
      start = -1; last = -1
      for (i = 0; i < w; i++) {
        if (!loud[i]) continue
        if (start >= 0 && i - last > 15) { printf "%d\n", last - start + 1; start = -1 }
        if (start < 0) start = i
        last = i
      }
      if (start >= 0) printf "%d\n", last - start + 1
    }'
}
length_of() { # sounding length of a wave file, in windows
  sox "$1" -r "$rate" -c 1 -b 16 -e signed -t raw "$work/src.raw"
  stretches "$work/src.raw" | head -n 1
}

failed=0
check() { # name, activity, expected files in order...
  local name="$1" activity="$2"; shift 2
  parec -d cap.monitor --latency-msec=20 --format=s16le --rate="$rate" --channels=1 >"$work/$name.raw" &
  local rec=$!
  sleep 1
  QT_QPA_PLATFORM=offscreen "$soundrun" "$work" "$activity" 1 3 3 3 >"$work/$name.log"
  sleep 1
  kill -INT "$rec"; wait "$rec" 2>/dev/null || true
  mapfile -t heard < <(stretches "$work/$name.raw")
  echo "$name: heard ${#heard[@]} sounds (${heard[*]}) x 10 ms; expected $# ($*)"
  if [ "${#heard[@]}" -ne "$#" ]; then
    echo "  FAIL: a sound was missing or heard more than once"; failed=1; return
  fi
  local i=0
  for f in "$@"; do
    local want; want="$(length_of "$work/$f")"
    local diff=$(( heard[i] - want )); diff=${diff#-}
    if [ "$diff" -gt 3 ]; then
      echo "  FAIL: $f sounded ${heard[i]}0 ms, the file ${want}0 ms"; failed=1
    fi
    i=$((i + 1))
  done
}

check recite recite 1.wav 2.WAV 3.Wav
check spelling spelling BEEP.wav 1.wav BEEP.wav 2.WAV BEEP.wav 3.Wav
if [ "$failed" -ne 0 ]; then
  echo "Sound check failed"; exit 1
fi
echo "Sound check passed: every sound heard once and whole"
