#!/usr/bin/env bash
# The real program read the way a screen reader reads it, through AT-SPI: a click on 2"
# Sch 40 of the shipped data, and both summary lines read back.
#   test_screen_reader.sh <ferrolin executable> <folder with the shipped files>
set -euo pipefail
source "$(dirname "$0")/x_session.sh" "$0" "$@"
source "$(dirname "$0")/accessibility.sh"
start_window_manager
executable=$1
dist=$2

folder=$(program_folder program FERROLIN.TXT FERROLIN.INI)
"$folder/ferrolin" &
pid=$!
FERROLIN_PID=$pid
[ -n "$(wait_window $pid)" ] || fail "no window"

before=$(summary_lines)
[ "$before" = $'Not available.\nNot available.' ] && pass "both lines read 'Not available.'" ||
    fail "at start the lines read '$before'"

click_cell 9 9
expected='2" Sch 40     Wall, 3.91     Nom. Bore, 50 mm    OD, 60.30 mm    ID, 52.48 mm    Rad, 26.24 mm   < using, Carbon steel >
Weight, 5.44 kg/m   CSA, 692.67 mm2    OD.CSA, 2855.78 mm2    ID.CSA, 2163.10 mm2    Z 9.18E+3 mm3    I 2.77E+5 mm4    r 2.00E+1 mm'
prints "$expected" summary_lines
read=$printed
[ "$read" = "$expected" ] && pass "the worked example reads back" ||
    fail "after the click the lines read '$read'"

kill $pid
finish
