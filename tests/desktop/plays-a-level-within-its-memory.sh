#!/usr/bin/env bash
# The peak resident memory of the program while a player plays the first level on a real X server (Xvfb),
# with real X mouse and keyboard input: a name is entered, Play pressed, the instructions closed, the goal
# tapped away, then the picture zoomed with the wheel, dragged about and tapped. Prints the peak (VmHWM of
# /proc/PID/status) and fails above the limit.
#   plays-a-level-within-its-memory.sh PROGRAM [MOST MEGABYTES (150)]
set -euo pipefail
program=$1
limit=${2:-150}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  program=$1 limit=$2 work=$3 here=$4
  source "$here/x-session.sh"

  "$program" --window 1024x768 --storage "$work/storage" >"$work/run.log" 2>&1 & pid=$!
  id=$(window)
  to_first_level
  design 300 300 1                         # the goal banner goes, the play starts
  for round in 1 2 3; do
    xdotool mousemove --window "$id" 500 380
    for notch in 1 2 3; do xdotool click 4; sleep 0.2; done           # zoomed in
    xdotool mousedown 1
    for step in $(seq 20); do xdotool mousemove_relative -- 10 6; sleep 0.03; done
    for step in $(seq 20); do xdotool mousemove_relative -- -12 -8; sleep 0.03; done
    xdotool mouseup 1; sleep 0.6
    for notch in 1 2 3; do xdotool click 5; sleep 0.2; done           # and out again
    design 200 200 0.6                     # a tap on the picture
  done
  kill -0 "$pid" 2>/dev/null || { echo "the program ended during the level" >&2; cat "$work/run.log" >&2; exit 1; }
  peak=$(awk "/^VmHWM:/ { print int(\$2 / 1024) }" "/proc/$pid/status")
  kill -TERM "$pid"
  wait "$pid" || true
  echo "peak resident memory while a level is played: $peak MB (at most $limit MB)"
  [ "$peak" -le "$limit" ]
' memory "$program" "$limit" "$work" "$here"
