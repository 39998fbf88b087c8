#!/usr/bin/env bash
# With no display the program exits 1 at once with one line that says what to set, instead of running
# unseen; --help, --version and a bad command line answer before any window is tried; the offscreen
# video driver, chosen on purpose, still runs the game.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No display of any kind. An empty runtime folder keeps the Wayland client library from adding a
# complaint of its own about a missing one, as a desktop session or an SSH login would have one.
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

fail() { echo "zorbinth $1" >&2; echo "--- stdout" >&2; cat "$work/out" >&2; echo "--- stderr" >&2; cat "$work/err" >&2; exit 1; }

# run STATUS ARGUMENTS...: the program must end within 5 s with that exit status.
run() {
    local expected=$1 status=0
    shift
    timeout 5 "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
    [[ $status == "$expected" ]] || fail "${*:-(no arguments)}: exit status $status, expected $expected"
}

run 1
[[ $(cat "$work/err") == "zorbinth: no display to open the window on (SDL found only its \"offscreen\" video driver); set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland)" ]] ||
    fail "(no arguments): not the one line that names the missing display"
[[ ! -s $work/out ]] || fail "(no arguments): wrote to standard output"

run 0 --help
[[ $(head -n 1 "$work/out") == "Usage: zorbinth [OPTION]... [NAME=VALUE]..." && ! -s $work/err ]] ||
    fail "--help: no usage text on standard output alone"

run 0 --version
[[ $(cat "$work/out") =~ ^zorbinth\ [0-9]+\.[0-9]+\.[0-9]+$ && ! -s $work/err ]] || fail "--version: no version"

run 2 --window 0x0
[[ $(head -n 1 "$work/err") == "zorbinth: --window needs a size WxH of 1 to 16384 pixels a side, not \"0x0\"" &&
   $(sed -n 2p "$work/err") == "Usage: zorbinth [OPTION]... [NAME=VALUE]..." && ! -s $work/out ]] ||
    fail "--window 0x0: not what is wrong and the usage line on standard error"

# Chosen on purpose, the offscreen driver runs the game until it is asked to close.
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$program" >"$work/out" 2>"$work/err" & pid=$!
sleep 1
kill -0 "$pid" 2>/dev/null || { wait "$pid" || true; fail "with SDL_VIDEODRIVER=offscreen: ended by itself"; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[[ $status == 0 ]] || fail "with SDL_VIDEODRIVER=offscreen: exit status $status after SIGTERM"
! grep -q "no display" "$work/err" || fail "with SDL_VIDEODRIVER=offscreen: reported no display"
echo "no display: one line and status 1; --help, --version and a bad option answer at once; offscreen runs"
