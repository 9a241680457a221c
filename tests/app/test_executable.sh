#!/usr/bin/env bash
# The real program, started from a folder of its own with the current directory elsewhere,
# under a virtual X server without a window manager.
#   test_executable.sh <ferrolin executable> <folder with the shipped files>
set -euo pipefail
if [ -z "${FERROLIN_UNDER_XVFB:-}" ]; then
    export FERROLIN_UNDER_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
unset QT_QPA_PLATFORM
executable=$1
dist=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cd /

passes=0
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; passes=$((passes + 1)); }

# A fresh program folder with the executable and the named shipped files.
program_folder() {
    local folder="$work/$1"
    shift
    mkdir -p "$folder"
    cp "$executable" "$folder/ferrolin"
    for file in "$@"; do cp "$dist/$file" "$folder/"; done
    echo "$folder"
}

# The id of the first window of process $1 whose name matches $2, waiting up to ten seconds.
wait_window() {
    local id=""
    for _ in $(seq 50); do
        id=$(xdotool search --pid "$1" --onlyvisible --name "$2" 2>/dev/null | head -1 || true)
        [ -n "$id" ] && break
        sleep 0.2
    done
    echo "$id"
}

wait_exit() {  # pid -> the exit status, or 124 after ten seconds
    for _ in $(seq 50); do
        if ! kill -0 "$1" 2>/dev/null; then
            wait "$1" && return 0 || return $?
        fi
        sleep 0.2
    done
    kill "$1"
    return 124
}

geometry() {  # window id -> "x y width height"
    xdotool getwindowgeometry --shell "$1" | awk -F= '
        /^X=/ {x=$2} /^Y=/ {y=$2} /^WIDTH=/ {w=$2} /^HEIGHT=/ {h=$2}
        END {print x, y, w, h}'
}

# 1. Both files: the window comes up with its title and its frame from the settings file.
folder=$(program_folder both FERROLIN.TXT FERROLIN.INI)
"$folder/ferrolin" &
pid=$!
window=$(wait_window $pid "Ferrolin by Tadwick")
if [ -n "$window" ] && [ "$(geometry "$window")" = "50 50 1000 750" ]; then
    pass "the window shows at its settings frame"
else
    fail "no window at 50 50 1000 750 (got '${window:+$(geometry "$window")}')"
fi

# 2. Moved, resized and closed by Quit: the frame is written, and the next start has it.
xdotool windowmove "$window" 200 150 windowsize "$window" 800 600
sleep 0.5
xdotool mousemove --window "$window" $((800 - 7 - 37)) $((600 - 19 - 20)) click 1
if wait_exit $pid; then pass "Quit ends the program"; else fail "Quit did not end it ($?)"; fi
for key in FrameLeft=200 FrameWidth=800 FrameTop=150 FrameHeight=600; do
    grep -q "^$key\$" "$folder/FERROLIN.INI" || fail "settings file lacks $key"
done
grep -q '^CarbonSteel=0.00000785$' "$folder/FERROLIN.INI" || fail "the densities were lost"
"$folder/ferrolin" &
pid=$!
window=$(wait_window $pid "Ferrolin by Tadwick")
if [ "$(geometry "$window")" = "200 150 800 600" ]; then
    pass "the next start opens with the saved frame"
else
    fail "the next start opened at '$(geometry "$window")'"
fi
kill $pid; wait $pid 2>/dev/null || true

# 3. No settings file: an error box, then the end, and still no settings file.
folder=$(program_folder no-settings FERROLIN.TXT)
"$folder/ferrolin" &
pid=$!
box=$(wait_window $pid "Ferrolin by Tadwick")
[ -n "$box" ] || fail "no error box without the settings file"
xdotool windowfocus "$box" key Return
status=0; wait_exit $pid || status=$?
if [ $status -ne 0 ] && [ $status -ne 124 ]; then pass "ends with status $status"; else fail "status $status"; fi
[ ! -e "$folder/FERROLIN.INI" ] && pass "no settings file appeared" || fail "a settings file appeared"

# 4. No data file: an error box, then the end, and the settings file byte for byte as it was.
folder=$(program_folder no-data FERROLIN.INI)
cp "$folder/FERROLIN.INI" "$work/settings-before"
"$folder/ferrolin" &
pid=$!
box=$(wait_window $pid "Ferrolin by Tadwick")
[ -n "$box" ] || fail "no error box without the data file"
xdotool windowfocus "$box" key Return
status=0; wait_exit $pid || status=$?
if [ $status -ne 0 ] && [ $status -ne 124 ]; then pass "ends with status $status"; else fail "status $status"; fi
cmp -s "$work/settings-before" "$folder/FERROLIN.INI" && pass "settings file unchanged" ||
    fail "the settings file changed"

echo "$passes passed, $failures failed"
[ $failures -eq 0 ]
