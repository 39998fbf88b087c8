#!/usr/bin/env bash
# An installed copy (cmake --install to a prefix) runs from any directory: it finds its application
# directory from its own location, shows its window and quits cleanly on SIGTERM.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/zorbinth share/zorbinth/global/config.xml share/zorbinth/icons/256.png \
            share/zorbinth/art/OSAppLoader_LCOLOR.svg share/applications/zorbinth.desktop \
            share/icons/hicolor/48x48/apps/zorbinth.png share/icons/hicolor/scalable/apps/zorbinth.svg; do
  [ -e "$prefix/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done
mkdir -p "$work/elsewhere"
cd "$work/elsewhere"

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$0" --window 800x600 --storage "$1/storage" >"$1/run.log" 2>&1 & pid=$!
  for attempt in $(seq 300); do
    if xwininfo -root -tree | grep -q "\"Zorbinth\".*800x600"; then
      sleep 5
      kill -TERM "$pid"
      wait "$pid"
      exit $?
    fi
    sleep 0.1
  done
  echo "no window appeared" >&2
  kill -KILL "$pid"
  exit 1
' "$prefix/bin/zorbinth" "$work" || { cat "$work/run.log"; exit 1; }
if grep -E "no art class \"OSAppLoader|no such file|no font folder" "$work/run.log"; then
  echo "the installed copy did not find its data" >&2
  exit 1
fi
[ -s "$work/storage/Brackenfold_Zorbinth" ] || { echo "no save written" >&2; exit 1; }
echo "installed copy ran from another directory"
