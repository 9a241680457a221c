#!/usr/bin/env bash
# Copy in the real program, read back from the X clipboard as another program would: the
# 22 report lines of 2" Sch 40, again after the other material is chosen, and a "-" cell
# that leaves the clipboard as it was.
#   test_clipboard.sh <ferrolin executable> <folder with the shipped files>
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
"$folder/ferrolin" 2>"$work/stderr" &
pid=$!
FERROLIN_PID=$pid
window=$(wait_window $pid)
[ -n "$window" ] || fail "no window"

clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
# Ctrl+C, then the clipboard once it holds the file $1 (at most ten seconds on), into $2.
copy() {
    press_keys "$window" ctrl+c
    prints "$(cat "$1")" clipboard
    clipboard >"$2"
}

report() {  # the report of 2" Sch 40 for material $1 at $2 kg/m, with its final line feed
    cat <<REPORT
    Ferrolin by Tadwick, version 1.1.23

    Output

    Pipe Size             = 2" Sch 40
    Wall thickness        =     3.91 mm
    Nominal Bore, NB.     =       50 mm
    Outside Diameter, OD  =    60.30 mm
    Inside Diameter,  ID  =    52.48 mm
    Internal Radius       =    26.24 mm
    Material              = $1

    Weight                =     $2 kg/m
    Cross Sectional Area  =   692.67 mm2
    OD. C.S.A.            =  2855.78 mm2
    ID. C.S.A.            =  2163.10 mm2

    Section Modulus,    Z =  9.18E+3 mm3
    Moment of Inertia,  I =  2.77E+5 mm4
    Radius of Gyration, r =  2.00E+1 mm

    End of data.
REPORT
}

click_cell 9 9
report "Carbon steel" 5.44 >"$work/expected"
copy "$work/expected" "$work/copied"
cmp -s "$work/expected" "$work/copied" && pass "Ctrl+C copies the 22 report lines" ||
    fail "the clipboard holds: $(cat "$work/copied")"
selection=$(xclip -o -selection primary 2>/dev/null || true)
[ "$selection" = "$(cat "$work/expected")" ] && pass "and the selection holds them too" ||
    fail "the selection holds '$selection'"

click_button "Stainless steel"
report "Stainless steel" 5.77 >"$work/expected"
copy "$work/expected" "$work/copied"
cmp -s "$work/expected" "$work/copied" && pass "after the other material, its report" ||
    fail "after the other material the clipboard holds: $(cat "$work/copied")"

printf 'kept' | xclip -i -selection clipboard
prints kept clipboard
click_cell 4 1  # "-"
press_keys "$window" ctrl+c
# A key that changes nothing leaves no state to wait for: a moment for the program to take it.
sleep 0.5
[ "$(clipboard)" = kept ] && pass "a \"-\" cell leaves the clipboard as it was" ||
    fail "after a \"-\" cell the clipboard holds '$(clipboard)'"

kill $pid
wait $pid 2>/dev/null || true
grep -v '^QStandardPaths: XDG_RUNTIME_DIR' "$work/stderr" | grep -q . &&
    fail "the program wrote: $(cat "$work/stderr")" || pass "the terminal stays quiet"
finish
