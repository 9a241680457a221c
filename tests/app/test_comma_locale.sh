#!/usr/bin/env bash
# The real program under a locale whose decimal separator is the comma, with a data file
# and a settings file written with commas: 2" Sch 40 computes the worked example, written
# with commas, and read back through AT-SPI.
#   test_comma_locale.sh <ferrolin executable> <source folder>
set -euo pipefail
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
    echo "SKIP: the de_DE.UTF-8 locale is not installed"
    exit 77
fi
source "$(dirname "$0")/x_session.sh" "$0" "$@"
source "$(dirname "$0")/accessibility.sh"
start_window_manager
executable=$1
source_dir=$2

folder=$(program_folder program)
python3 "$source_dir/tools/make_pipe_data.py" --decimal-comma \
    "$source_dir/tools/pipe-schedules.tsv" >"$folder/FERROLIN.TXT"
sed 's/0\.00000785/0,00000785/; s/0\.00000833/0,00000833/' "$source_dir/dist/FERROLIN.INI" \
    >"$folder/FERROLIN.INI"
grep -q '^CarbonSteel=0,00000785$' "$folder/FERROLIN.INI" || fail "no comma in the settings"

LC_ALL=de_DE.UTF-8 "$folder/ferrolin" &
pid=$!
FERROLIN_PID=$pid
window=$(wait_window $pid)
[ -n "$window" ] && [ "$(height_of "$window")" -ge 300 ] && pass "starts without an error box" ||
    fail "no main window"

click_cell 9 9
expected='2" Sch 40     Wall, 3,91     Nom. Bore, 50 mm    OD, 60,30 mm    ID, 52,48 mm    Rad, 26,24 mm   < using, Carbon steel >
Weight, 5,44 kg/m   CSA, 692,67 mm2    OD.CSA, 2855,78 mm2    ID.CSA, 2163,10 mm2    Z 9,18E+3 mm3    I 2,77E+5 mm4    r 2,00E+1 mm'
prints "$expected" summary_lines
read=$printed
[ "$read" = "$expected" ] && pass "the worked example, with commas" ||
    fail "after the click the lines read '$read'"

kill $pid
finish
