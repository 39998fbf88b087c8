#!/usr/bin/env bash
# Two programs on one storage folder: the second says so in one line and ends with status 1, touching
# nothing; once the first is killed, its lock is no one's and the next program plays on the save.
set -euo pipefail
program=$1
save=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
storage=$work/storage
mkdir "$storage"
cp "$save" "$storage/Brackenfold_Zorbinth"

fail() { echo "$1" >&2; cat "$work"/*.log >&2; exit 1; }

# start NAME: the program on the folder, in the background ($pid), once its start is done.
start() {
  "$program" --storage "$storage" >"$work/$1.log" 2>&1 & pid=$!
  for attempt in $(seq 300); do
    grep -q game_loaded "$work/$1.log" && return
    kill -0 "$pid" 2>/dev/null || fail "$1: ended at its start"
    sleep 0.1
  done
  fail "$1: did not start"
}

start first
first=$pid
cp "$storage/Brackenfold_Zorbinth" "$work/while-the-first-runs"
status=0
timeout 10 "$program" --storage "$storage" >"$work/second.out" 2>"$work/second.err" || status=$?
[ "$status" -eq 1 ] || fail "second: exit status $status, expected 1"
[ "$(cat "$work/second.err")" == "zorbinth: the storage folder $storage is in use by another program (process $first)" ] ||
  fail "second: not the one line that names the folder and the first program: $(cat "$work/second.err")"
[ ! -s "$work/second.out" ] || fail "second: wrote to standard output"
cmp "$work/while-the-first-runs" "$storage/Brackenfold_Zorbinth" || fail "second: the save changed"

kill -KILL "$first"
wait "$first" 2>/dev/null || true
start third
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "third: exit status $status"
! grep -q "cannot be read" "$work/third.log" || fail "third: the save was no longer readable"
echo "a second program on the folder: one line, status 1, nothing touched; a killed program's lock taken over"
