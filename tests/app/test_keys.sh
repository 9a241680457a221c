#!/usr/bin/env bash
# The keys people reach for, in the real program under a window manager: Ctrl+C on a piece
# of a summary line selected with the mouse copies that piece; Return and the keypad's
# Enter on a focused Print press it; in a narrow window a line stops at the window's edge
# (where it ends in "…") and a screen reader still reads it whole.
#   test_keys.sh <ferrolin executable> <folder with the shipped files>
set -euo pipefail
if ! command -v xclip >/dev/null; then
    echo "SKIP: xclip is not installed (package xclip; scripts/test installs it)"
    exit 77
fi
source "$(dirname "$0")/x_session.sh" "$0" "$@"
source "$(dirname "$0")/accessibility.sh"
start_window_manager
executable=$1
dist=$2

folder=$(program_folder program FERROLIN.TXT FERROLIN.INI)
"$folder/ferrolin" &
pid=$!
FERROLIN_PID=$pid
window=$(wait_window $pid)
[ -n "$window" ] || fail "no window"
click_cell 9 9
whole=$(summary_lines)
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }

# 1. A piece of the size line, dragged over with the mouse from its start.
read -r x y _ height < <(probe extents 1)
printf 'none' | xclip -i -selection clipboard
xdotool mousemove $((x + 1)) $((y + height / 2)) mousedown 1 sleep 0.2 \
    mousemove $((x + 60)) $((y + height / 2)) sleep 0.2 mouseup 1
press_keys "$window" ctrl+c
for _ in $(seq 50); do [ "$(clipboard)" != none ] && break; sleep 0.2; done
piece=$(clipboard)
size_line=${whole%%$'\n'*}
if [ -n "$piece" ] && [ "${#piece}" -lt "${#size_line}" ] && [ "${size_line#"$piece"}" != "$size_line" ]; then
    pass "Ctrl+C copies the piece of the line selected with the mouse ('$piece')"
else
    fail "Ctrl+C on a selected piece copied '$piece'"
fi

# 2. Tab from the table to Print: the material, Quit, Print; then Return, and the keypad's
# Enter. Print asks (no printer) or shows its dialog: a second window either way.
press_on_print() {  # key
    click_cell 9 9
    press_keys "$window" Tab Tab Tab "$1"
    local count=1
    for _ in $(seq 25); do
        count=$(windows_of $pid | wc -l)
        [ "$count" -gt 1 ] && break
        sleep 0.2
    done
    if [ "$count" -gt 1 ]; then pass "$1 on a focused Print presses it"; else
        fail "$1 on a focused Print opened nothing"; fi
    xdotool key Escape
    for _ in $(seq 25); do [ "$(windows_of $pid | wc -l)" -eq 1 ] && break; sleep 0.2; done
}
press_on_print Return
press_on_print KP_Enter

# 3. A narrow window: the lines stop at its edge (ended by "…"), and read whole.
xdotool windowsize --sync "$window" 520 600
line_ends() { probe extents 1 | awk '{print $1 + $3}'; }
read -r window_x _ window_width _ < <(geometry "$window")
for _ in $(seq 50); do [ "$(line_ends)" -le $((window_x + window_width)) ] && break; sleep 0.2; done
[ "$(summary_lines)" = "$whole" ] && pass "a screen reader reads both lines whole" ||
    fail "narrow, the lines read '$(summary_lines)'"
for line in 1 2; do
    read -r x _ width _ < <(probe extents $line)
    [ $((x + width)) -le $((window_x + window_width)) ] &&
        pass "line $line ends within the narrow window" ||
        fail "line $line runs to $((x + width)), past the window's edge at $((window_x + window_width))"
done

kill $pid
finish
