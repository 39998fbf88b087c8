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
  source "$here/x-session.sh"

  "$program" --window 1024x768 --storage "$work/storage" >"$work/run.log" 2>&1 & pid=$!
  id=$(window)
  to_first_level
  snapshot desktop-level1-goal.png
  design 300 300 1                         # the goal banner goes, the play starts
  find_all "$work/places"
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
