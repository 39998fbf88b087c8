#!/usr/bin/env bash
# More Games on a real X server (Xvfb), offline (a network namespace of its own holds only loopback),
# with every request going through a hostile ad server as its HTTP proxy: 200 games whose pictures
# decode to 16 MiB each. After the cache update the window shows its icons within a second, the
# program stays within its memory and still ends at once on SIGTERM. Needs unprivileged namespaces:
# without them the test is skipped (exit 77).
set -euo pipefail
program=$1
artefacts=$2
memory_budget_mb=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$artefacts"
unshare -rn ip link set lo up 2>/dev/null || { echo "no network namespace for an offline run: skipped"; exit 77; }

unshare -rn bash -c '
  set -euo pipefail
  program=$1 work=$2 artefacts=$3 here=$4 budget=$5
  ip link set lo up
  python3 "$here/heavy-ad-server.py" 18080 "$work/requests.log" & server=$!
  trap "kill $server" EXIT
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '\''
    set -euo pipefail
    program=$1 work=$2 artefacts=$3 here=$4 budget=$5
    source "$here/x-session.sh"
    http_proxy=http://127.0.0.1:18080 "$program" --window 1024x768 --storage "$work/storage" >"$work/run.log" 2>&1 &
    pid=$!
    fail() { echo "$1" >&2; tail -20 "$work/run.log" >&2; kill -KILL "$pid" 2>/dev/null; exit 1; }
    id=$(window)
    xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
    sleep 6                                      # the logo, then the first name entry
    xdotool type --window "$id" "Ann"; xdotool key --window "$id" Return; sleep 2
    for attempt in $(seq 300); do                # the update: 64 games of the 200, two pictures each
      grep -q "\[AD\] Cache updated" "$work/run.log" && break
      sleep 0.1
    done
    grep -q "\[AD\] Cache updated" "$work/run.log" || fail "the cache was not updated within 30 s"
    sleep 1                                      # the list read again from the cache
    design 297 412 1                             # More Games, then one second
    snapshot desktop-more-games-heavy-ad-server-1024x768.png
    xwd -silent -id "$id" >"$work/shot.xwd"
    icons=$(python3 - "$here/xwd-to-png.py" "$work/shot.xwd" <<PY
import importlib.util, sys
spec = importlib.util.spec_from_file_location("xwd", sys.argv[1])
xwd = importlib.util.module_from_spec(spec); spec.loader.exec_module(xwd)
width, height, rows = xwd.read_xwd(open(sys.argv[2], "rb").read())
print(sum(row.count(bytes((0x30, 0x90, 0xE0))) for row in rows))
PY
)
    [ "$icons" -ge 10000 ] || fail "no icons one second after More Games ($icons icon pixels)"
    peak=$(awk "/VmHWM/ { print int(\$2 / 1024) }" /proc/$pid/status)
    [ "$peak" -le "$budget" ] || fail "the program took $peak MB, over $budget MB"
    kill -TERM "$pid"
    for attempt in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && fail "still running 5 s after SIGTERM"
    echo "icons shown ($icons pixels), peak $peak MB"
  '\'' bash "$program" "$work" "$artefacts" "$here" "$budget"
' bash "$program" "$work" "$artefacts" "$here" "$memory_budget_mb"
