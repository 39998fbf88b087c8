#!/usr/bin/env bash
# More Games on a real X server (Xvfb) with the machine's own network interfaces: the build has no
# content-placement network, so the press opens the game's own more-games window, from the main menu
# and from the results dialog after the first level (snapshots go to the artefacts folder). A machine
# without an active network interface skips the test (exit code 77): it would take the offline way.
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
  source "$here/x-session.sh"
  log="$work/run.log"
  windows() { grep -c "ad_showed type=moregames" "$log" || true; }

  "$program" --window 1024x768 --storage "$work/storage" >"$log" 2>&1 & pid=$!
  id=$(window)
  to_main_menu
  design 297 412 2                         # More Games on the main menu
  active=$(grep -c "^\[Network Info\] .* true$" "$log" || true)
  loopback=$(grep -c "^\[Network Info\] lo .* true$" "$log" || true)
  if [ "$active" -le "$loopback" ]; then
    echo "no active network interface on this machine: the online way cannot be tried"; kill "$pid"; exit 77
  fi
  [ "$(windows)" -eq 1 ] || { echo "More Games on the main menu opened no window" >&2; cat "$log" >&2; exit 1; }
  snapshot desktop-more-games-from-menu.png
  xdotool key --window "$id" Escape; sleep 1

  design 400 315 2                         # Play
  design 400 540 2                         # Close on the instructions
  sleep 12                                 # the connection, then the level-start banner
  design 300 300 1                         # the goal banner goes, the play starts
  find_all "$work/places"
  sleep 1
  design 300 300 5                         # to the results, revealed row by row up to its buttons
  design 580 540 2                         # More Games on the results dialog
  [ "$(windows)" -eq 2 ] || { echo "More Games on the results dialog opened no window" >&2; cat "$log" >&2; exit 1; }
  snapshot desktop-more-games-from-results.png
  kill -TERM "$pid"
  wait "$pid" || true
' bash "$program" "$work" "$artefacts" "$here"
echo "online, More Games opened the game's own window from the main menu and from the results dialog"
