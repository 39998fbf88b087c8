#!/usr/bin/env bash
# The real program on a real X server (Xvfb) with a large window, timed pass by pass: the program writes
# the time of every pass that presents a frame (ZORBINTH_PASS_TIMES, rt/SdlHost.h). A name is entered,
# the main menu left alone (its idle CPU measured), level 1 opened, its picture zoomed in with the wheel
# and dragged about, then zoomed in and out notch by notch. Prints, for the drag and for the zoom, the
# median, 90th percentile and longest pass with the median share of presenting; the longest pass of
# the screen changes up to the level; the idle CPU in the main menu; the peak resident memory.
#   times-its-passes.sh PROGRAM [WxH (3840x2160)]
set -euo pipefail
program=$1
size=${2:-3840x2160}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
  set -euo pipefail
  program=$1 size=$2 work=$3
  width=${size%x*} height=${size#*x}
  # The 800 x 600 design screen: scaled to fill the height (or the width when narrower), centred.
  read scale left top < <(awk -v w="$width" -v h="$height" "BEGIN {
    s = w * 600 <= h * 800 ? w / 800 : h / 600
    printf \"%f %d %d\\n\", s, int((w - int(800 * s + 0.5)) / 2), int((h - int(600 * s + 0.5)) / 2) }")
  at() { awk -v x="$1" -v y="$2" -v s="$scale" -v l="$left" -v t="$top" "BEGIN { printf \"%d %d\", l + x * s, t + y * s }"; }
  design() { xdotool mousemove --window "$id" $(at "$1" "$2") click 1; sleep "${3:-1}"; }
  passes="$work/passes.txt"
  ZORBINTH_PASS_TIMES="$passes" "$program" --window "$size" --storage "$work/storage" >"$work/run.log" 2>&1 & pid=$!
  for attempt in $(seq 300); do
    id=$(xdotool search --name "^Zorbinth$" 2>/dev/null | head -1) && [ -n "$id" ] && break
    sleep 0.1
  done
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
  mark() { wc -l <"$passes"; }
  # stats FROM TO NAME: the passes between two marks.
  stats() {
    sed -n "$(($1 + 1)),$2p" "$passes" >"$work/range.txt"
    n=$(wc -l <"$work/range.txt")
    [ "$n" -gt 0 ] || { echo "$3: no frames"; return; }
    nth() { awk "{ print \$$1 }" "$work/range.txt" | sort -g | sed -n "$2p"; }
    printf "%s: %d frames, median %.2f ms (present %.2f ms), 90%% %.2f ms, longest %.2f ms\n" "$3" "$n" \
      "$(nth 2 $(((n + 1) / 2)))" "$(nth 4 $(((n + 1) / 2)))" "$(nth 2 $(((n * 9 + 5) / 10)))" "$(nth 2 "$n")"
  }
  sleep 6                                  # the logo, then the first name entry
  design 400 315
  xdotool type --window "$id" "Ann"; xdotool key --window "$id" Return; sleep 3
  ticks() { awk "{ print \$14 + \$15 }" "/proc/$pid/stat"; }
  before=$(ticks); sleep 10; after=$(ticks)
  awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" "BEGIN { printf \"idle CPU in the main menu: %.2f%% of one core\\n\", 100 * t / hz / 10 }"
  changes=$(mark)
  design 400 315 2                         # Play on the main menu
  design 400 540 2                         # Close on the instructions
  sleep 12                                 # the connection, then the level-start banner
  design 300 300 2                         # the goal banner goes, the play starts
  stats "$changes" "$(mark)" "screen changes from the main menu to the play"
  xdotool mousemove --window "$id" $(at 300 300)
  for notch in 1 2 3; do xdotool click 4; sleep 0.2; done
  sleep 1
  from=$(mark)
  xdotool mousedown 1
  for round in 1 2 3; do
    for step in $(seq 30); do xdotool mousemove_relative -- 12 6; sleep 0.016; done
    for step in $(seq 30); do xdotool mousemove_relative -- -12 -6; sleep 0.016; done
  done
  xdotool mouseup 1; sleep 0.5
  stats "$from" "$(mark)" "drag"
  from=$(mark)
  for round in 1 2; do
    for notch in $(seq 6); do xdotool click 5; sleep 0.05; done
    for notch in $(seq 6); do xdotool click 4; sleep 0.05; done
  done
  sleep 0.5
  stats "$from" "$(mark)" "zoom"
  kill -0 "$pid" 2>/dev/null || { echo "the program ended during the level" >&2; cat "$work/run.log" >&2; exit 1; }
  awk "/^VmHWM:/ { printf \"peak resident memory while the level was played: %d MB\\n\", \$2 / 1024 }" "/proc/$pid/status"
  kill -TERM "$pid"
  wait "$pid" || true
' times "$program" "$size" "$work"
