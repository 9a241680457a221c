# Shared by the tests that start the real program under a virtual X server, with a window
# manager where they start one (start_window_manager). Source it first thing: it restarts
# the calling script under xvfb-run.
#   source x_session.sh "$0" "$@"
# Without the virtual X server or the tool that presses keys there is nothing to run: the
# script exits 77, which ctest counts as skipped, and names the package that brings the tool.
#   require_tools tool:package ...
require_tools() {
    local pair
    for pair in "$@"; do
        if ! command -v "${pair%%:*}" >/dev/null; then
            echo "SKIP: ${pair%%:*} is not installed (package ${pair#*:}; scripts/test installs it)"
            exit 77
        fi
    done
}
require_tools xvfb-run:xvfb xdotool:xdotool
if [ -z "${FERROLIN_UNDER_XVFB:-}" ]; then
    export FERROLIN_UNDER_XVFB=1
    # -noreset: the server would otherwise reset whenever its last client leaves, and
    # refuse the program that connects next while it does.
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$@"
fi
unset QT_QPA_PLATFORM
# A fatal error of the C library is written to standard error, where a test can read it.
export LIBC_FATAL_STDERR_=1

# A scratch folder for the script, gone at its end with any program it left running; the
# programs run with the current directory elsewhere than their own folder.
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cd /

passes=0
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; passes=$((passes + 1)); }
finish() {
    echo "$passes passed, $failures failed"
    [ "$failures" -eq 0 ]
}

# Starts openbox on the virtual display and waits for it, as a user's desktop would have
# a window manager; exits 77 (skipped) when openbox or wmctrl is missing.
start_window_manager() {
    require_tools openbox:openbox wmctrl:wmctrl
    openbox --sm-disable >/dev/null 2>&1 &
    for _ in $(seq 50); do wmctrl -m >/dev/null 2>&1 && return 0; sleep 0.2; done
    echo "FAIL: the window manager did not start"
    exit 1
}

# A fresh program folder $work/$1 with the program ($executable) and the named files of
# the shipped ones ($dist); prints its path.
program_folder() {
    local folder="$work/$1"
    shift
    mkdir -p "$folder"
    cp "$executable" "$folder/ferrolin"
    for file in "$@"; do cp "$dist/$file" "$folder/"; done
    echo "$folder"
}

# Waits up to ten seconds for command "$@" to print $1, and is true if it did: a test waits
# for the state it needs, never for a time it guesses. What the command printed last is in
# $printed, for the message of a failure.
prints() {
    local want=$1
    shift
    for _ in $(seq 50); do
        printed=$("$@" 2>/dev/null || true)
        [ "$printed" = "$want" ] && return 0
        sleep 0.2
    done
    return 1
}

# Presses keys as a keyboard does: window $1 is made the active window (given the focus where
# no window manager runs), then the keys go to whatever has the focus, as the X server sends
# a keyboard's. A key sent to a window of its own choosing would reach the program even where
# the focus has moved on, which no keyboard does.
press_keys() {
    local window=$1
    shift
    if wmctrl -m >/dev/null 2>&1; then
        xdotool windowactivate --sync "$window"
    else
        xdotool windowfocus --sync "$window"
    fi
    xdotool key "$@"
}

# The program's visible windows, all of which carry its title.
windows_of() { xdotool search --pid "$1" --onlyvisible --name "Ferrolin by Tadwick" 2>/dev/null || true; }
width_of() { xdotool getwindowgeometry --shell "$1" | sed -n 's/^WIDTH=//p'; }
height_of() { xdotool getwindowgeometry --shell "$1" | sed -n 's/^HEIGHT=//p'; }
geometry() {  # window id -> "x y width height"
    xdotool getwindowgeometry --shell "$1" | awk -F= '
        /^X=/ {x=$2} /^Y=/ {y=$2} /^WIDTH=/ {w=$2} /^HEIGHT=/ {h=$2}
        END {print x, y, w, h}'
}

# The first window of process $1, waiting up to ten seconds; empty when none came.
wait_window() {
    local id=""
    for _ in $(seq 50); do
        id=$(windows_of "$1" | head -1)
        [ -n "$id" ] && break
        sleep 0.2
    done
    echo "$id"
}

# Waits up to ten seconds for process $1 to end: its exit status, or 124 and a kill.
wait_exit() {
    for _ in $(seq 50); do
        if ! kill -0 "$1" 2>/dev/null; then
            wait "$1" && return 0 || return $?
        fi
        sleep 0.2
    done
    kill "$1"
    return 124
}

# Presses the Quit button, at the bottom right of a window without a frame.
click_quit() {
    local width height
    width=$(width_of "$1")
    height=$(height_of "$1")
    xdotool mousemove --window "$1" $((width - 7 - 37)) $((height - 19 - 20)) click 1
}
