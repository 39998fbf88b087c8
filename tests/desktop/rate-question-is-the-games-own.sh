#!/usr/bin/env bash
# Rate Us on a real X server (Xvfb) with only the server's built-in fonts and without zenity, where no
# message box of the system could show: the game asks its own question (snapshot to the artefacts
# folder), a tap on "No thank you" answers it, and the lock ends, so that Rate Us takes the next tap;
# Back answers the next question "later" without opening the exit question. The save keeps the answer.
set -euo pipefail
program=$1
artefacts=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$artefacts" "$work/bin"
# A zenity first on the PATH that notes any use and fails, as a desktop without one.
printf '#!/bin/sh\ntouch "%s/zenity-used"\nexit 127\n' "$work" >"$work/bin/zenity"
chmod +x "$work/bin/zenity"

PATH="$work/bin:$PATH" xvfb-run -a -s "-screen 0 1280x1024x24 -fp built-ins" bash -c '
  set -euo pipefail
  program=$1 work=$2 artefacts=$3 here=$4
  save="$work/storage/Brackenfold_Zorbinth"
  source "$here/x-session.sh"
  log="$work/run.log"
  count() { grep -c "$1" "$log" || true; }
  expect() {  # expect TEXT COUNT WHAT
    [ "$(count "$1")" -eq "$2" ] || { echo "$3" >&2; cat "$log" >&2; exit 1; }
  }

  "$program" --window 1024x768 --storage "$work/storage" >"$log" 2>&1 & pid=$!
  id=$(window)
  to_main_menu

  design 502 412 2                         # Rate Us: the question comes 500 ms later
  expect "\[NativeAlert\] shows \"Rate Vandrel Numbers?\"" 1 "no question of the game showed"
  snapshot desktop-rate-question.png
  design 400 324 1                         # "No thank you"
  expect "click_rate type=cancel" 1 "the tap on No thank you gave no answer"
  snapshot desktop-rate-answered.png

  design 502 412 2                         # Rate Us takes the tap: the lock has ended
  expect "rate_in_mainmenu" 2 "Rate Us took no tap after the answer: the lock stayed"
  expect "\[NativeAlert\] shows" 2 "the second question did not show"
  xdotool key --window "$id" Escape; sleep 1
  expect "click_rate type=skip" 1 "Back did not answer later"
  design 502 412 2                         # the menu, with no exit question above it, takes the tap
  expect "rate_in_mainmenu" 3 "the main menu took no tap after Back: the exit question or the lock is up"
  xdotool key --window "$id" Escape; sleep 1

  kill -TERM "$pid"
  status=0; wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { echo "exit code $status after SIGTERM" >&2; cat "$log" >&2; exit 1; }
  grep -aq "rateStatus" "$save" || { echo "the save keeps no rate answer" >&2; exit 1; }
  [ ! -e "$work/zenity-used" ] || { echo "zenity was called" >&2; exit 1; }
' bash "$program" "$work" "$artefacts" "$here"
echo "Rate Us asked the game's own question; a tap and Back answered it, and the lock ended each time"
