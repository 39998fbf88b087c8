#!/usr/bin/env bash
# With no sound device the program says so in one trace line and plays on silently: its window opens on
# a real X server (Xvfb) and it exits 0 when asked to close. ALSA with an empty configuration has no
# device at all, on any machine.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: >"$work/alsa.conf"
export SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=$work/alsa.conf XDG_DATA_HOME=$work/data

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$0" --window 800x600 2>"$1" & pid=$!
  for attempt in $(seq 300); do
    if xwininfo -root -tree | grep -q "\"Zorbinth\".*800x600"; then
      sleep 0.5  # runs on after the sound output was settled at start
      kill -TERM "$pid"
      wait "$pid"
      exit $?
    fi
    sleep 0.1
  done
  echo "no 800x600 window named Zorbinth appeared" >&2
  kill -KILL "$pid"
  exit 1
' "$program" "$work/err" || { cat "$work/err"; exit 1; }

sound_lines=$(grep -i "sound\|alsa" "$work/err" || true)
if [[ $(grep -ci "sound\|alsa" "$work/err") != 1 || $sound_lines != "Sound: no audio device ("*"), playing silently" ]]; then
    echo "expected one trace line about the missing sound device, got:" >&2
    cat "$work/err" >&2
    exit 1
fi
echo "no sound device: one trace line, the game ran and closed cleanly"
