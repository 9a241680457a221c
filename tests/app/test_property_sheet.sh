#!/usr/bin/env bash
# The property sheet of the real program, read the way a screen reader reads it: a click on
# 2" Sch 40 of the shipped data, Ctrl+D, and each row against ferrolin-table's record for
# that cell in SI and US units; a change of material, a refused cell, Ctrl+C and Esc.
#   test_property_sheet.sh <ferrolin executable> <folder with the shipped files> <ferrolin-table>
set -euo pipefail
source "$(dirname "$0")/x_session.sh" "$0" "$@"
source "$(dirname "$0")/accessibility.sh"
start_window_manager
executable=$1
dist=$2
table=$3

folder=$(program_folder program FERROLIN.TXT FERROLIN.INI)
"$folder/ferrolin" &
pid=$!
FERROLIN_PID=$pid
window=$(wait_window $pid)
[ -n "$window" ] || fail "no window"
sheet() { probe sheet; }
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }

# The sheet's rows as ferrolin-table writes the cell: name, SI value and unit, US value and
# unit, in the sheet's order.
expected_sheet() {  # material
    local si us
    si=$("$table" --data "$dist/FERROLIN.TXT" --ini "$dist/FERROLIN.INI" --material "$1" |
        grep -a '^"2""",Sch 40,' | tr -d '\r')
    us=$("$table" --data "$dist/FERROLIN.TXT" --ini "$dist/FERROLIN.INI" --material "$1" \
        --units us | grep -a '^"2""",Sch 40,' | tr -d '\r')
    paste -d, <(echo "$si" | cut -d, -f5-18 | tr , '\n') <(echo "$us" | cut -d, -f5-18 | tr , '\n') |
        paste -d, - <(printf '%s\n' Wall,mm,in OD,mm,in ID,mm,in Radius,mm,in Mass,kg/m,lb/ft \
            CSA,mm2,in2 "OD area,mm2,in2" "ID area,mm2,in2" Z,mm3,in3 I,mm4,in4 r,mm,in \
            "Water-filled mass,kg/m,lb/ft" Surface,m2/m,ft2/ft Volume,L/m,gal/ft) |
        awk -F, '{ row[$3] = $3 "\t" $1 "\t" $4 "\t" $2 "\t" $5 }
            END { split("Wall,OD,ID,Radius,Mass,Water-filled mass,CSA,OD area,ID area,Z,I,r,Surface,Volume", order, ",")
                  for (i = 1; i <= 14; i++) print row[order[i]] }'
}

click_cell 9 9
press_keys "$window" ctrl+d
want=$(expected_sheet carbon)
prints "$want" sheet
read=$printed
[ "$(echo "$read" | wc -l)" -eq 14 ] && [ "$read" = "$want" ] &&
    pass "the sheet's fourteen rows read as ferrolin-table writes the cell" ||
    fail "the sheet reads '$read', not '$want'"

press_keys "$(xdotool search --onlyvisible --name 'Sch 40, Carbon steel' | head -1)" ctrl+c
copied_want=$(printf 'Quantity\tSI\tSI unit\tUS\tUS unit\n%s' "$want")
prints "$copied_want" clipboard
copied=$printed
[ "$copied" = "$copied_want" ] &&
    pass "Ctrl+C in the sheet copies its rows, a heading first" ||
    fail "Ctrl+C in the sheet copied '$copied'"

click_button "Stainless steel"
prints "$(expected_sheet stainless)" sheet
read=$printed
[ "$read" = "$(expected_sheet stainless)" ] && pass "a change of material updates the sheet" ||
    fail "after stainless steel the sheet reads '$read'"

click_cell 1 9
sheet_first() { sheet | cut -f1; }
prints "Not available." sheet_first
read=$printed
[ "$read" = "Not available." ] &&
    pass "a refused selection shows 'Not available.'" || fail "after a refused cell: '$read'"

sheet_window=$(xdotool search --onlyvisible --name 'Sch 40, Stainless steel' | head -1)
press_keys "$sheet_window" Escape
prints closed sheet
[ "$(sheet)" = "closed" ] && pass "Esc closes the sheet" || fail "the sheet stayed open after Esc"

kill $pid
finish
