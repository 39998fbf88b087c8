#!/usr/bin/env bash
# A player's first level on a real X server (Xvfb), with real X mouse and keyboard input: a name is
# entered, Play pressed, the instructions closed, the goal tapped away, and every hidden number of the
# first picture pressed, dragged a little and released at its place on screen; the level completes,
# its results dialog shows (snapshots go to the artefacts folder), and SIGTERM quits with exit code 0
# having written the save with the player's finished level.
set -euo pipefail
program=$1
data=$2
artefacts=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$artefacts"
python3 "$here/item-places.py" "$data/art/OEmbedsLevels_MasksLevel1.svg" 1024 768 >"$work/places"

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  program=$1 work=$2 artefacts=$3 here=$4
  save="$work/storage/Brackenfold_Zorbinth"
  window() {
    for attempt in $(seq 300); do
      id=$(xdotool search --name "^Zorbinth$" 2>/dev/null | head -1) && [ -n "$id" ] && { echo "$id"; return; }
      sleep 0.1
    done
    echo "no window named Zorbinth appeared" >&2; return 1
  }
  snapshot() { xwd -silent -id "$id" >"$work/shot.xwd" && python3 "$here/xwd-to-png.py" "$work/shot.xwd" "$artefacts/$1"; }
  # A design point of the 800 x 600 screen; the 1024 x 768 window shows it at 1.28 pixels a unit.
  press() { xdotool mousemove --window "$id" "$1" "$2" click 1; sleep "${3:-1}"; }
  design() { press $(($1 * 128 / 100)) $(($2 * 128 / 100)) "${3:-1}"; }

  "$program" --window 1024x768 --storage "$work/storage" >"$work/run.log" 2>&1 & pid=$!
  id=$(window)
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
  sleep 6                                  # the logo, then the first name entry
  design 400 315                           # its name field
  xdotool type --window "$id" "Ann"; xdotool key --window "$id" Return; sleep 2
  design 400 315 2                         # Play on the main menu
  design 400 540 2                         # Close on the instructions
  sleep 12                                 # the connection, then the level-start banner
  snapshot desktop-level1-goal.png
  design 300 300 1                         # the goal banner goes, the play starts
  while read -r x y; do
    xdotool mousemove --window "$id" "$x" "$y" mousedown 1
    sleep 0.05
    xdotool mousemove --window "$id" $((x + 3)) $((y + 2)) mouseup 1
    sleep 0.45
  done <"$work/places"
  sleep 1
  snapshot desktop-level1-complete.png
  design 300 300 4                         # to the results, revealed row by row
  snapshot desktop-level1-results.png
  kill -TERM "$pid"
  status=0; wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { echo "exit code $status after SIGTERM" >&2; cat "$work/run.log" >&2; exit 1; }
  [ -s "$save" ] || { echo "no save written on SIGTERM" >&2; exit 1; }
  grep -qi "Ann" "$save" || { echo "the save has no player Ann" >&2; exit 1; }
' bash "$program" "$work" "$artefacts" "$here"
echo "the first level played to its results through the window; the save written on SIGTERM"
