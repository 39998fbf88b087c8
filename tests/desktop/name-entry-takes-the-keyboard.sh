#!/usr/bin/env bash
# The first name entry on a real X server (Xvfb), typed on the keyboard as a player would: text,
# Backspace and Return make the player "AB1C", the main menu follows (snapshot in the artefacts
# folder), and the save written on SIGTERM holds the player.
set -euo pipefail
program=$1
artefacts=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$artefacts"

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  program=$1 work=$2 artefacts=$3 here=$4
  save="$work/storage/Brackenfold_Zorbinth"
  source "$here/x-session.sh"
  "$program" --window 1024x768 --storage "$work/storage" >"$work/run.log" 2>&1 & pid=$!
  id=$(window)
  sleep 6  # the logo, then the first name entry
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
  xdotool type --window "$id" --delay 60 "ab 1-cx"
  xdotool key --window "$id" BackSpace
  sleep 0.3
  xdotool key --window "$id" Return
  sleep 1.5
  snapshot desktop-menu-after-name-entry-1024x768.png
  kill -TERM "$pid"
  status=0; wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { echo "exit code $status after SIGTERM" >&2; cat "$work/run.log" >&2; exit 1; }
  grep -q "AB1C" "$save" || { echo "the save holds no player AB1C" >&2; cat "$work/run.log" >&2; exit 1; }
  if grep -q "AB1CX" "$save"; then echo "Backspace did not erase" >&2; exit 1; fi
' bash "$program" "$work" "$artefacts" "$here"
echo "the typed name became the player AB1C"
