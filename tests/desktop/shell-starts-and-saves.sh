#!/usr/bin/env bash
# The program on a real X server (Xvfb), driven by real X input: it shows its logo and then its first
# screen (snapshots go to the artefacts folder), quits with exit code 0 on SIGTERM having written its
# save, and quits the same way when Escape (the Back key) is held down past the exit countdown.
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

  "$program" --window 1024x768 --storage "$work/storage" >"$work/run1.log" 2>&1 & pid=$!
  id=$(window)
  sleep 1.5
  snapshot desktop-logo-1024x768.png
  sleep 4.5
  snapshot desktop-first-screen-1024x768.png
  rm -f "$save"
  kill -TERM "$pid"
  status=0; wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { echo "exit code $status after SIGTERM" >&2; cat "$work/run1.log" >&2; exit 1; }
  [ -s "$save" ] || { echo "no save written on SIGTERM" >&2; exit 1; }

  "$program" --window 1024x768 --storage "$work/storage" >"$work/run2.log" 2>&1 & pid=$!
  id=$(window)
  sleep 6
  rm -f "$save"
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
  xdotool keydown --window "$id" Escape
  for second in $(seq 20); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 1
  done
  xdotool keyup --window "$id" Escape || true
  if kill -0 "$pid" 2>/dev/null; then
    echo "holding Escape did not quit" >&2; kill -KILL "$pid"; cat "$work/run2.log" >&2; exit 1
  fi
  status=0; wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { echo "exit code $status after the held Back key" >&2; exit 1; }
  [ -s "$save" ] || { echo "no save written when the held Back key quit" >&2; exit 1; }
' bash "$program" "$work" "$artefacts" "$here"
echo "logo and first screen shown; SIGTERM and the held Back key quit cleanly after saving"
