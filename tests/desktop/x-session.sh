# Sourced by the desktop scripts inside their X session: the program's window, snapshots of it, design
# points of the 1024 x 768 window, a player's way from the first start to level 1's goal banner, and the
# taps that find every number of a level.
# Uses $id once window has found it, $work for scratch files and, for snapshots, $here and $artefacts.

# Prints the id of the window named Zorbinth once it shows, within 30 s.
window() {
  for attempt in $(seq 300); do
    id=$(xdotool search --name "^Zorbinth$" 2>/dev/null | head -1) && [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  echo "no window named Zorbinth appeared" >&2; return 1
}

# snapshot NAME: the window as a PNG in the artefacts folder.
snapshot() { xwd -silent -id "$id" >"$work/shot.xwd" && python3 "$here/xwd-to-png.py" "$work/shot.xwd" "$artefacts/$1"; }

# design X Y [SECONDS]: a click at a point of the 800 x 600 design screen, which the 1024 x 768 window
# shows at 1.28 pixels a unit, then a wait (1 s).
design() { xdotool mousemove --window "$id" $(($1 * 128 / 100)) $(($2 * 128 / 100)) click 1; sleep "${3:-1}"; }

# From a fresh start to the main menu: the logo, then a name typed into the first name entry.
to_main_menu() {
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
  sleep 6                                  # the logo, then the first name entry
  design 400 315                           # its name field
  xdotool type --window "$id" "Ann"; xdotool key --window "$id" Return; sleep 2
}

# From a fresh start to level 1's goal banner: the main menu, Play, the instructions closed, the
# connection attempt.
to_first_level() {
  to_main_menu
  design 400 315 2                         # Play on the main menu
  design 400 540 2                         # Close on the instructions
  sleep 12                                 # the connection, then the level-start banner
}

# find_all PLACES: a tap, pressed and released a few pixels apart, on each "x y" of the file in turn.
# A found number's pop flies off its place for a number of frames, and a tap on a pop is a miss: a tap
# near the one before it waits until that pop has surely flown, however slowly the frames come.
find_all() {
  local last_x=-1000 last_y=-1000
  while read -r x y; do
    if [ $(( (x - last_x) ** 2 + (y - last_y) ** 2 )) -lt $(( 200 ** 2 )) ]; then sleep 1.5; fi
    xdotool mousemove --window "$id" "$x" "$y" mousedown 1
    sleep 0.05
    xdotool mousemove --window "$id" $((x + 3)) $((y + 2)) mouseup 1
    sleep 0.45
    last_x=$x last_y=$y
  done <"$1"
}
