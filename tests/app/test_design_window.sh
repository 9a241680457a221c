#!/usr/bin/env bash
# The design checks in the real program under a window manager: Ctrl+E opens the design
# window, a case typed into its fields marks the table (a screen reader reads a marked
# cell's state, the lightest wall of a row is drawn bold on the deeper tint), a change of
# code marks it anew, a cleared pressure gives back the table as it was, and a span case
# marks the walls that reach the spacing and adds its rows to the property sheet, and Copy
# sheet puts the calculation sheet on the clipboard.
#   test_design_window.sh <ferrolin executable> <folder with the shipped files>
set -euo pipefail
source "$(dirname "$0")/x_session.sh" "$0" "$@"
source "$(dirname "$0")/accessibility.sh"
require_tools xwd:x11-apps  # reads the colours the window draws
start_window_manager
executable=$1
dist=$2
pixels="$(dirname "$0")/xwd_pixels.py"

folder=$(program_folder program FERROLIN.TXT FERROLIN.INI)
"$folder/ferrolin" &
pid=$!
FERROLIN_PID=$pid
window=$(wait_window $pid)
[ -n "$window" ] || fail "no window"

cell_name() { probe cellname "$1" "$2"; }
cell_box() { probe cellbox "$1" "$2"; }
screen() { xwd -root -silent; }
# The colour of a cell of the table two pixels in from its top right corner, past its
# text; and its dark pixels, its text's.
cell_pixels() {  # colour|dark, row, column
    local x y w h
    read -r x y w h < <(cell_box "$2" "$3")
    if [ "$1" = colour ]; then
        screen | /usr/bin/python3 "$pixels" colour $((x + w - 3)) $((y + 2))
    else
        screen | /usr/bin/python3 "$pixels" dark "$x" "$y" "$w" "$h"
    fi
}
cell_colour() { cell_pixels colour "$@"; }
cell_ink() { cell_pixels dark "$@"; }
code() { probe box "Code:"; }

# 6" is row 15 of the shipped data; Sch 10, Sch 40, Sch 40S and XS are columns 5, 9, 10, 15.
unmarked_colour=$(cell_colour 15 9)
click_cell 5 15
# Ctrl+E as a hand presses it: Ctrl let go first, and E held on past the keyboard's repeat
# delay, its repeats going to the design window that now has the focus. They choose nothing
# in its Code box.
xdotool windowactivate --sync "$window" keydown ctrl keydown e keyup ctrl sleep 1 keyup e
design=""
for _ in $(seq 50); do
    design=$(xdotool search --onlyvisible --name '^Design$' 2>/dev/null | head -1 || true)
    [ -n "$design" ] && break
    sleep 0.2
done
[ -n "$design" ] && pass "Ctrl+E opens the design window" || fail "no design window"
[ "$(code)" = "B31.3 (process piping)" ] &&
    pass "an E held on after Ctrl+E types nothing into the design window" ||
    fail "after a held E the Code box reads '$(code)'"
# Beside the table's left half, which the checks read.
xdotool windowmove --sync "$design" 900 0
prints "7.11" cell_name 15 9 && pass "without a case a cell reads as its text" ||
    fail "an unmarked cell reads '$printed'"

# Read aloud: each list box by its own name, a unit box by its field's ("Design pressure
# unit", not the unit it shows), no two alike; and no label of the window read without a
# text of its own (an empty label in a group would read as the group's title).
read_aloud=$(probe design)
boxes=$(echo "$read_aloud" | head -n -1)
[ "$(echo "$boxes" | sed -n 2,5p | tr '\n' '|')" = \
    "Design pressure unit|Allowable stress S unit|Stress at test temperature unit|Allowance unit|" ] &&
    [ "$(echo "$boxes" | sort | uniq -d)" = "" ] &&
    [ "$(echo "$boxes" | grep -c ' unit$')" -eq 19 ] &&
    pass "a screen reader reads each unit box by its field's name" ||
    fail "the list boxes read: $(echo "$boxes" | tr '\n' '|')"
[ "${read_aloud##*$'\n'}" = "empty labels: 0" ] && pass "no label is read without a text" ||
    fail "labels read without a text: ${read_aloud##*$'\n'}"

type_into "Design pressure" 5
type_into "Allowable stress S" 137.9
type_into "Allowance" 3
prints "7.11, lightest wall that holds the design pressure" cell_name 15 9 &&
    [ "$(cell_name 15 15)" = "10.97, holds the design pressure" ] &&
    [ "$(cell_name 15 5)" = "3.40, does not hold the design pressure" ] &&
    pass "a screen reader reads each marked cell's state after its text" ||
    fail "the marked cells read '$(cell_name 15 9)', '$(cell_name 15 15)', '$(cell_name 15 5)'"
# Off the selected row, which keeps its highlight: 8", Sch 40, STD and Sch 40S, row 16.
prints 7FBFFF cell_colour 16 9
lightest=$printed
holds=$(cell_colour 16 11)
[ "$lightest" = "7FBFFF" ] && [ "$holds" = "D6EBFF" ] &&
    pass "the lightest wall has the deeper tint, a wall that holds the pale one" ||
    fail "the tints are $lightest and $holds"
# Carbon pipe is not ordered by a stainless class: its wall, equal to Sch 40's, is not marked.
[ "$(cell_colour 16 10)" = "$unmarked_colour" ] && [ "$(cell_name 16 10)" = "8.18" ] &&
    pass "a stainless-only class is not marked for carbon steel" ||
    fail "8\" Sch 40S is $(cell_colour 16 10) and reads '$(cell_name 16 10)'"
# The same text, 8.18, bold in the lightest cell and plain in the next.
bold=$(cell_ink 16 9)
plain=$(cell_ink 16 10)
[ "$bold" -gt "$plain" ] && pass "the lightest wall's text is bold ($bold dark pixels, $plain)" ||
    fail "the lightest wall's text has $bold dark pixels against $plain"

# Barlow's codes use the nominal wall and 0.72 of SMYS: the marks follow the code, once its
# SMYS, a field of its own, is typed. Sch 80 (column 13) and XS have the same wall: the
# leftmost is the lightest.
press_keys "$design" alt+o Down Down
prints "Barlow (pipelines: B31.4, B31.8, 49 CFR 192, 195)" code
type_into "SMYS" 137.9
prints "7.11, does not hold the design pressure" cell_name 15 9 &&
    [ "$(cell_name 15 13)" = "10.97, lightest wall that holds the design pressure" ] &&
    [ "$(cell_name 15 15)" = "10.97, holds the design pressure" ] &&
    pass "a change of code marks the table anew" ||
    fail "under Barlow the cells read '$(cell_name 15 9)', '$(cell_name 15 13)', '$(cell_name 15 15)'"

type_into "Design pressure" ""
prints "10.97" cell_name 15 15 && [ "$(cell_colour 16 9)" = "$unmarked_colour" ] &&
    pass "a cleared pressure gives back the unmarked table" ||
    fail "after the pressure was cleared: $(cell_colour 16 9), '$(cell_name 15 15)'"

# The supports: a span case marked by the span, then the sheet's five rows read as a screen
# reader reads them, for 2" Sch 40 (row 9, column 9); 2" Sch 80 (column 13) is the lightest
# wall whose span reaches 3.5 m. The window comes back on the screen to be typed into.
xdotool windowmove --sync "$design" 300 0
type_into "Allowable bending stress" 15.858
type_into "Sag limit" 2.54
type_into "Support spacing" 3.5
# Supports on, then Pressure off: a button's mnemonic clicks it a moment later, and the
# last box checked only clears once another is.
press_keys "$design" alt+s
prints yes probe checked Supports
press_keys "$design" alt+p
prints no probe checked Pressure
prints "5.54, lightest wall that reaches the support spacing" cell_name 9 13 &&
    [ "$(cell_name 9 9)" = "3.91, does not reach the support spacing" ] &&
    pass "marked by the span, a screen reader reads which walls reach the spacing" ||
    fail "marked by the span the cells read '$(cell_name 9 13)', '$(cell_name 9 9)'"
# The calculation sheet of the last cell, copied from the design window as a user files
# it: its title block as typed, and the span's summary and steps.
if command -v xclip >/dev/null; then
    type_into "Sheet project" "Refinery upgrade"
    type_into "Sheet line" "10-P-1001"
    click_button "Copy sheet"
    clipboard_title() { xclip -o -selection clipboard 2>/dev/null | head -1; }
    prints "Calculation sheet. Project: Refinery upgrade; Line: 10-P-1001; Revision: " \
        clipboard_title
    copied=$(xclip -o -selection clipboard 2>/dev/null || true)
    grep -q "^Calculation sheet. Project: Refinery upgrade; Line: 10-P-1001; Revision: $" \
        <<<"$copied" && grep -q "^  Supports  span [0-9.]* m against the support spacing 3.50 m: [A-Z]*$" \
        <<<"$copied" && grep -q "(Span by sag)$" <<<"$copied" &&
        pass "Copy sheet puts the sheet with its title block on the clipboard" ||
        fail "the copied sheet begins: $(head -4 <<<"$copied")"
else
    echo "SKIP: xclip is not installed (package xclip); the copied sheet is not read"
fi

xdotool windowmove --sync "$design" 900 0  # off the cell to click
click_cell 9 9
press_keys "$window" ctrl+d
sheet_rows() { probe sheet | tail -5; }
want=$(printf 'Load\t7.60\tkg/m\t5.11\tlb/ft\nSpan by stress\t3.95\tm\t12.97\tft\n')
want+=$(printf '\nSpan by sag\t3.48\tm\t11.42\tft\nSpan\t3.48\tm\t11.42\tft\nReaches\tno\t\tno\t')
prints "$want" sheet_rows
rows=$printed
[ "$rows" = "$want" ] && pass "the property sheet reads the span check's five rows" ||
    fail "the sheet's last rows read '$rows'"

kill $pid
finish
