#!/usr/bin/env bash
# The real program under a real window manager (openbox on the virtual X server), as a
# user meets it: the frame from the settings file, maximize and restore, and the frame
# saved at close in the normal and the maximized state, also right after a maximize.
#   test_window_manager.sh <ferrolin executable> <folder with the shipped files>
set -euo pipefail
source "$(dirname "$0")/x_session.sh" "$0" "$@"
start_window_manager
executable=$1
dist=$2

folder=$(program_folder program FERROLIN.TXT FERROLIN.INI)

frame_keys() { grep -E '^Frame(Left|Width|Top|Height)=' "$folder/FERROLIN.INI" | tr '\n' ' '; }
state() { xprop -id "$1" _NET_WM_STATE; }
# The window's client rectangle as the X server has it: "x y width height".
client() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'; }
# Waits up to five seconds for the window's client rectangle to stop changing.
settle() {
    local last="" now
    for _ in $(seq 25); do
        sleep 0.2
        now=$(client "$1")
        [ "$now" = "$last" ] && break
        last=$now
    done
}
start() {
    "$folder/ferrolin" &
    pid=$!
    window=$(wait_window $pid)
    [ -n "$window" ] || { fail "no window"; finish; exit 1; }
    settle "$window"
}
close_window() {
    wmctrl -i -c "$window"
    wait_exit $pid || fail "the program did not end at close"
}

# 1. The frame of the settings file is the outer frame, and closing saves it unchanged.
start
before=$(frame_keys)
close_window
after=$(frame_keys)
[ "$after" = "$before" ] && pass "closed as it opened, it saves the frame it was given" ||
    fail "saved '$after' from '$before'"

# 2. Maximize, then restore, gives the size back, every time.
start
normal=$(client "$window")
for try in 1 2 3 4; do
    wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
    settle "$window"
    state "$window" | grep -q MAXIMIZED || fail "try $try: not maximized"
    wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
    settle "$window"
    now=$(client "$window")
    [ "$now" = "$normal" ] && pass "try $try: restored to $normal" ||
        fail "try $try: restored to '$now', not '$normal'"
done

close_window

# 3. Closed while maximized, it saves the maximized rectangle: the whole screen.
start
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
settle "$window"
sleep 0.5  # the X server has settled; give the program, slower under the sanitizers, time too
close_window
saved=$(frame_keys)
[ "$saved" = "FrameLeft=0 FrameWidth=1280 FrameTop=0 FrameHeight=1024 " ] &&
    pass "maximized, it saves the screen" || fail "maximized, it saved '$saved'"

# 4. Closed right after the maximize, before anything has settled, it saves the maximized
#    rectangle all the same: the frame is read from the window manager at close.
for try in 1 2 3 4 5; do
    start
    wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
    for _ in $(seq 50); do state "$window" | grep -q MAXIMIZED && break; sleep 0.02; done
    sleep 0.1
    close_window
    saved=$(frame_keys)
    [ "$saved" = "FrameLeft=0 FrameWidth=1280 FrameTop=0 FrameHeight=1024 " ] &&
        pass "try $try: closed at once after the maximize, it saves the screen" ||
        fail "try $try: closed at once after the maximize, it saved '$saved'"
done

finish
