#!/usr/bin/env bash
# The real program, started from a folder of its own with the current directory elsewhere,
# under a virtual X server without a window manager.
#   test_executable.sh <ferrolin executable> <folder with the shipped files>
set -euo pipefail
source "$(dirname "$0")/x_session.sh" "$0" "$@"
executable=$1
dist=$2

# Starts the program in $1 and expects an error box, then the end of the program with a
# failure status, once the box is answered.
expect_fatal_end() {
    "$1/ferrolin" &
    local pid=$!
    local box
    box=$(wait_window $pid)
    [ -n "$box" ] || fail "no error box ($2)"
    xdotool windowfocus "$box" key Return
    local status=0
    wait_exit $pid || status=$?
    if [ $status -ne 0 ] && [ $status -ne 124 ]; then pass "$2: ends with status $status"; else
        fail "$2: ended with status $status"; fi
}

# 1. Both files: the window comes up with its title and its frame from the settings file.
folder=$(program_folder both FERROLIN.TXT FERROLIN.INI)
"$folder/ferrolin" &
pid=$!
window=$(wait_window $pid)
if [ -n "$window" ] && [ "$(geometry "$window")" = "50 50 1100 750" ]; then
    pass "the window shows at its settings frame"
else
    fail "no window at 50 50 1100 750 (got '${window:+$(geometry "$window")}')"
fi

# A dock groups the window with its launcher by the class the desktop entries name.
entry_class=$(sed -n 's/^StartupWMClass=//p' "$dist/org.ferrolin.Ferrolin.desktop")
[ -n "$entry_class" ] && [ "$(sed -n 's/^StartupWMClass=//p' "$dist/ferrolin.desktop.in")" = "$entry_class" ] &&
    xprop -id "$window" WM_CLASS | grep -q "\"$entry_class\"\$" &&
    pass "the window's class is the desktop entries' StartupWMClass ($entry_class)" ||
    fail "the window's $(xprop -id "$window" WM_CLASS), the entries' class '$entry_class'"

# 2. Moved, resized and closed by Quit: the frame is written, and the next start has it.
xdotool windowmove --sync "$window" 200 150 windowsize --sync "$window" 800 600
click_quit "$window"
if wait_exit $pid; then pass "Quit ends the program"; else fail "Quit did not end it ($?)"; fi
for key in FrameLeft=200 FrameWidth=800 FrameTop=150 FrameHeight=600; do
    grep -q "^$key\$" "$folder/FERROLIN.INI" || fail "settings file lacks $key"
done
grep -q '^CarbonSteel=0.00000785$' "$folder/FERROLIN.INI" || fail "the densities were lost"
"$folder/ferrolin" &
pid=$!
window=$(wait_window $pid)
if [ "$(geometry "$window")" = "200 150 800 600" ]; then
    pass "the next start opens with the saved frame"
else
    fail "the next start opened at '$(geometry "$window")'"
fi
kill $pid; wait $pid 2>/dev/null || true

# 3. No settings file: an error box, then the end, and still no settings file.
folder=$(program_folder no-settings FERROLIN.TXT)
expect_fatal_end "$folder" "no settings file"
[ ! -e "$folder/FERROLIN.INI" ] && pass "no settings file appeared" || fail "a settings file appeared"

# 4. No data file: an error box, then the end, and the settings file byte for byte as it was.
folder=$(program_folder no-data FERROLIN.INI)
cp "$folder/FERROLIN.INI" "$work/settings-before"
expect_fatal_end "$folder" "no data file"
cmp -s "$work/settings-before" "$folder/FERROLIN.INI" && pass "settings file unchanged" ||
    fail "the settings file changed"

# 5. No display at all: a plain message and status 1, from the program and from
# scripts/run alike (which says so before it builds anything), never a core dump.
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
folder=$(program_folder no-display FERROLIN.TXT FERROLIN.INI)
for command in "$folder/ferrolin" "$source_dir/scripts/run"; do
    status=0
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$command" 2>&1 >/dev/null) ||
        status=$?
    if [ $status -eq 1 ] && [ "${said%%$'\n'*}" = "ferrolin needs a graphical display: set DISPLAY or WAYLAND_DISPLAY" ]; then
        pass "$(basename "$command") without a display says so and ends with status 1"
    else
        fail "$(basename "$command") without a display: status $status, '$said'"
    fi
done

# An empty variable names no display either.
status=0
said=$(DISPLAY= WAYLAND_DISPLAY= env -u QT_QPA_PLATFORM "$folder/ferrolin" 2>&1 >/dev/null) ||
    status=$?
[ $status -eq 1 ] && [ "${said%%$'\n'*}" = "ferrolin needs a graphical display: set DISPLAY or WAYLAND_DISPLAY" ] &&
    pass "an empty DISPLAY is no display" || fail "with DISPLAY empty: status $status, '$said'"

# --version and --help answer and end, with a display and without one, opening no window.
for display in with without; do
    for option in --version --help; do
        status=0
        if [ $display = with ]; then
            said=$(timeout 10 "$folder/ferrolin" $option 2>&1) || status=$?
        else
            said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 \
                "$folder/ferrolin" $option 2>&1) || status=$?
        fi
        case $option in
        --version) want='^ferrolin [0-9]+\.[0-9]+\.[0-9]+$' ;;
        --help) want='^Usage: ferrolin \[OPTION\]\.\.\.' ;;
        esac
        [ $status -eq 0 ] && grep -Eq "$want" <<<"${said%%$'\n'*}" &&
            pass "ferrolin $option $display a display" ||
            fail "ferrolin $option $display a display: status $status, '${said%%$'\n'*}'"
    done
done

# 6. A logout or a kill: SIGTERM and SIGHUP end the program as a close does, its frame saved
# and status 0; SIGINT ends it by the signal, as ever, nothing saved; a SIGTERM ignored at
# start stays ignored.
for signal in TERM HUP; do
    folder=$(program_folder "sig$signal" FERROLIN.TXT FERROLIN.INI)
    "$folder/ferrolin" &
    pid=$!
    window=$(wait_window $pid)
    xdotool windowmove --sync "$window" 240 160
    kill -$signal $pid
    status=0
    wait_exit $pid || status=$?
    if [ $status -eq 0 ] && grep -q '^FrameLeft=240$' "$folder/FERROLIN.INI" &&
        grep -q '^FrameTop=160$' "$folder/FERROLIN.INI"; then
        pass "SIG$signal ends the program as a close does: status 0, the frame saved"
    else
        fail "SIG$signal: status $status, $(grep '^Frame' "$folder/FERROLIN.INI" | tr '\n' ' ')"
    fi
done
folder=$(program_folder sigint FERROLIN.TXT FERROLIN.INI)
cp "$folder/FERROLIN.INI" "$work/settings-before"
# A script's background job starts with SIGINT ignored; a terminal's program does not.
env --default-signal=INT "$folder/ferrolin" &
pid=$!
window=$(wait_window $pid)
xdotool windowmove --sync "$window" 240 160
kill -INT $pid
status=0
wait_exit $pid || status=$?
[ $status -eq 130 ] && cmp -s "$work/settings-before" "$folder/FERROLIN.INI" &&
    pass "SIGINT ends the program by the signal, nothing saved" ||
    fail "SIGINT: status $status"
folder=$(program_folder sigterm-ignored FERROLIN.TXT FERROLIN.INI)
(trap '' TERM; exec "$folder/ferrolin") &
pid=$!
window=$(wait_window $pid)
kill -TERM $pid
sleep 1
if kill -0 $pid 2>/dev/null; then pass "a SIGTERM ignored at start stays ignored"; else
    fail "a SIGTERM ignored at start ended the program"; fi
kill -HUP $pid
wait_exit $pid && pass "then SIGHUP ends it as a close does" || fail "SIGHUP did not end it"

finish
