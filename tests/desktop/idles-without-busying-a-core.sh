#!/usr/bin/env bash
# The program left alone in its main menu on a real X server (Xvfb) uses next to no CPU: it draws and
# presents nothing while nothing changes and sleeps between its passes. A new player is entered with
# the keyboard after the logo show; then the menu is left alone. Prints the share of one core it used
# and fails above the limit.
#   idles-without-busying-a-core.sh PROGRAM [SECONDS (10)] [MOST PERCENT OF ONE CORE (2)] [PROGRAM ARGUMENTS...]
set -euo pipefail
program=$1
seconds=${2:-10}
limit=${3:-2}
shift $(( $# < 3 ? $# : 3 ))
work=$(mktemp -d)
log="$work/run.log"
trap 'rm -rf "$work"' EXIT

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  program=$1 seconds=$2 limit=$3 work=$4; shift 4
  "$program" --window 1280x800 --storage "$work/storage" "$@" >"$work/run.log" 2>&1 & pid=$!
  for attempt in $(seq 300); do
    xwininfo -root -tree | grep -q "\"Zorbinth\".*1280x800" && break
    sleep 0.1
  done
  sleep 8  # past the logo show, to the name entry
  id=$(xdotool search --name "^Zorbinth$" | head -1)
  xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
  xdotool type --delay 50 IDLE
  xdotool key Return
  sleep 3  # the main menu has come in
  # Fields 14 and 15 of /proc/PID/stat: user and system time in clock ticks.
  ticks() { awk "{ print \$14 + \$15 }" "/proc/$pid/stat"; }
  before=$(ticks)
  sleep "$seconds"
  after=$(ticks)
  kill -TERM "$pid"
  wait "$pid" || true
  percent=$(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" "BEGIN { printf \"%.2f\", 100 * t / hz / s }")
  echo "idle CPU: $percent% of one core over $seconds s (at most $limit%)"
  awk -v p="$percent" -v l="$limit" "BEGIN { exit !(p <= l) }"
' idle "$program" "$seconds" "$limit" "$work" "$@" || { cat "$log"; exit 1; }
grep -q "IDLE" "$work/storage/Brackenfold_Zorbinth" 2>/dev/null || { echo "the main menu was not reached" >&2; exit 1; }
