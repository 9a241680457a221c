#!/usr/bin/env bash
# Runs the Wayland window test and the real program under weston's headless back end, with
# a runtime folder of their own: the test drives the window from inside; the program must
# start, stay up and end when asked.
#   test_wayland.sh <test_window_wayland> <ferrolin executable> <folder with the shipped files>
set -euo pipefail
test_program=$1
executable=$2
dist=$3
plugin_dir=$(find /usr/lib -path '*qt6/plugins/platforms' -type d 2>/dev/null | head -1)
if ! command -v weston >/dev/null || ! ls "$plugin_dir"/libqwayland-*.so >/dev/null 2>&1; then
    echo "SKIP: weston or Qt's Wayland platform (qt6-wayland) is not installed"
    exit 77
fi
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
unset DISPLAY
weston --backend=headless-backend.so --socket=ferrolin-test --width=1280 --height=1024 \
    --idle-time=0 >"$work/weston.log" 2>&1 &
for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/ferrolin-test" ] && break; sleep 0.2; done
[ -S "$XDG_RUNTIME_DIR/ferrolin-test" ] || { echo "FAIL: weston did not start"; cat "$work/weston.log"; exit 1; }
export WAYLAND_DISPLAY=ferrolin-test QT_QPA_PLATFORM=wayland
# The Wayland client library and Qt's shell plugin, loaded and unloaded at run time, keep
# allocations to the end of the process that the leak checker cannot name to suppress
# them; the window's own leaks are checked by the offscreen tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

failures=0
"$test_program" || failures=$((failures + 1))

# The real program: up after two seconds, on the Wayland platform, and gone when ended.
mkdir "$work/program"
cp "$executable" "$dist/FERROLIN.TXT" "$dist/FERROLIN.INI" "$work/program/"
"$work/program/ferrolin" 2>"$work/stderr" &
pid=$!
sleep 2
if kill -0 $pid 2>/dev/null; then
    echo "PASS: the program runs on Wayland"
    kill $pid
else
    wait $pid || true
    echo "FAIL: the program ended on Wayland: $(cat "$work/stderr")"
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
