#!/usr/bin/env bash
# The program opens its window on a real X server (Xvfb) at the size asked for, and exits 0 when it is
# asked to close (SIGTERM reaches SDL as a quit request, as a window manager's close does).
set -euo pipefail
program=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$0" --window 1024x768 >"$1" 2>&1 & pid=$!
  for attempt in $(seq 300); do
    if xwininfo -root -tree | grep -q "\"Zorbinth\".*1024x768"; then
      kill -TERM "$pid"
      wait "$pid"
      exit $?
    fi
    sleep 0.1
  done
  echo "no 1024x768 window named Zorbinth appeared" >&2
  xwininfo -root -tree >&2
  kill -KILL "$pid"
  exit 1
' "$program" "$log" || { cat "$log"; exit 1; }
echo "window shown and closed cleanly"
