#!/usr/bin/env bash
# The program on saves it cannot read, each in a real storage folder: a save of another owner that the
# player may not read (the program run as "nobody"), a sparse 100 GB file, a damaged save on a full
# disk and one in a read-only folder (small tmpfs mounts). Every run plays and quits with status 0, and
# afterwards the original save is there byte for byte: moved aside as ".bad" where the folder lets it,
# else left in its place with nothing saved. Needs root, for the other user and the mounts.
set -euo pipefail
program=$1
save=$2
[ "$(id -u)" -eq 0 ] || { echo "skipped: needs root for another user and tmpfs mounts"; exit 0; }
work=$(mktemp -d)
chmod 755 "$work"
mounts=()
cleanup() {
  for folder in "${mounts[@]}"; do umount "$folder" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
name=Brackenfold_Zorbinth

fail() { echo "$1" >&2; cat "$log" >&2; exit 1; }

# play FOLDER [PREFIX...]: the program (run through PREFIX) on that storage folder until its start is
# done (analytics report game_loaded), then SIGTERM, which must end it with status 0.
play() {
  local folder=$1 status=0
  shift
  log=$work/$(basename "$folder").log
  "$@" "$program" --storage "$folder" >"$log" 2>&1 & pid=$!
  for attempt in $(seq 300); do
    grep -q game_loaded "$log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  grep -q game_loaded "$log" || { kill -KILL "$pid" 2>/dev/null || true; fail "$folder: the game did not start"; }
  kill -TERM "$pid"
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "$folder: exit status $status"
}

# tmpfs FOLDER: a 1 MiB file system there, holding a damaged save (the real one cut in half); false
# where this machine lets no one mount one.
tmpfs() {
  mkdir -p "$1"
  mount -t tmpfs -o size=1m tmpfs "$1" 2>/dev/null || { echo "skipped ${1##*/}: no tmpfs can be mounted here"; return 1; }
  mounts+=("$1")
  head -c 400 "$save" >"$1/$name"
  cp "$1/$name" "$work/damaged"
}

other=$work/other
mkdir "$other"
cp "$save" "$other/$name"
chmod 600 "$other/$name"
chown nobody "$other"
play "$other" setpriv --reuid=nobody --regid=nogroup --clear-groups --
grep -q "Permission denied" "$log" || fail "another owner's save: no trace of why it cannot be read"
cmp "$save" "$other/$name.bad" || fail "another owner's save: not kept whole as $name.bad"
[ "$(stat -c %U "$other/$name")" == nobody ] || fail "another owner's save: no new save of the player's own"

sparse=$work/sparse
mkdir "$sparse"
truncate -s 100G "$sparse/$name"
before=$(stat -c "%i %s" "$sparse/$name")
play "$sparse"
[ "$(stat -c "%i %s" "$sparse/$name.bad")" == "$before" ] || fail "sparse 100 GB save: not moved aside as it was"
grep -q "larger than" "$log" || fail "sparse 100 GB save: no trace of why it cannot be read"

full=$work/full
if tmpfs "$full"; then
  dd if=/dev/zero of="$full/filler" bs=4k 2>/dev/null || true
  play "$full"
  cmp "$work/damaged" "$full/$name.bad" || fail "full disk: the damaged save not kept whole as $name.bad"
  grep -q "Error in save File" "$log" || fail "full disk: no trace of the saves that failed"
fi

readonly=$work/readonly
if tmpfs "$readonly"; then
  mount -o remount,ro "$readonly"
  play "$readonly"
  cmp "$work/damaged" "$readonly/$name" || fail "read-only folder: the damaged save changed"
  grep -q "nothing is saved in this run" "$log" || fail "read-only folder: no trace that nothing is saved"
fi

echo "another owner's save, a sparse 100 GB one and one on a full disk kept as .bad; one in a read-only folder left as it was"
