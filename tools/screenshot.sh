#!/usr/bin/env bash
# Takes the README's screenshots under a virtual X server: the window after a click on 2",
# Sch 40, Print's context menu, the property sheet, and the design window with the table
# it marks. Needs a build (scripts/run or scripts/test) and the packages below.
#   tools/screenshot.sh [output.png [menu.png [sheet.png [design.png [marks.png]]]]]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${TOOL_PACKAGES[@]}"
output=$(realpath -m "${1:-docs/screenshot.png}")
menu=$(realpath -m "${2:-docs/print-menu.png}")
sheet=$(realpath -m "${3:-docs/property-sheet.png}")
design=$(realpath -m "${4:-docs/design-window.png}")
marks=$(realpath -m "${5:-docs/design-marks.png}")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp build/default/bin/ferrolin dist/FERROLIN.TXT dist/FERROLIN.INI "$folder/"
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash -c '
    "$1/ferrolin" & pid=$!
    sleep 2
    window=$(xdotool search --pid $pid --onlyvisible --name "Ferrolin by" | head -1)
    # Column 9 (Sch 40) and row 9 (2") of the 1100 x 750 window: 50-pixel columns, 15-pixel
    # rows below the 46-pixel top panel and the heading row; then the pointer rests on the
    # status bar, which shows no hint.
    xdotool mousemove --window "$window" 475 190 click 1 mousemove --window "$window" 500 740
    sleep 1
    xwd -root -silent | convert xwd:- -crop 1100x750+50+50 +repage "$2"
    # A right click on Print, 92 pixels in from the right edge and 8 from the top of the
    # 40-pixel panel above the 19-pixel status bar.
    xdotool mousemove --window "$window" 970 711 click 3
    sleep 1
    xwd -root -silent | convert xwd:- -crop 650x230+630+640 +repage "$3"
    # Details: the sheet is a window of its own, taken by itself.
    xdotool key Escape key --window "$window" ctrl+d
    sheet=$(timeout 10 xdotool search --sync --pid $pid --onlyvisible --name "Sch 40, Carbon steel" | tail -1)
    sleep 1
    xwd -id "$sheet" -silent | convert xwd:- "$4"
    # Design: 5 MPa, 137.9 MPa and 3 mm of allowance typed into its fields, the code first
    # in its tab order; then the design window moved off the table for the marks.
    # With no window manager to give it, the focus is set by hand; the sheet is moved off
    # the table.
    xdotool windowmove "$sheet" 1280 500
    # Without a window manager a key may reach the window before its focus does: Ctrl+E
    # is pressed again until the design window is mapped.
    design=
    for attempt in 1 2 3 4 5; do
        xdotool windowfocus --sync "$window" key ctrl+e
        design=$(timeout 2 xdotool search --sync --onlyvisible --name "^Design$" | tail -1)
        [ -n "$design" ] && break
    done
    sleep 1
    xdotool windowfocus --sync "$design" key Tab type 5
    xdotool key Tab Tab type 137.9
    xdotool key Tab Tab Tab Tab Tab Tab Tab ctrl+a type 3
    xdotool key Tab
    sleep 1
    xwd -id "$design" -silent | convert xwd:- "$5"
    xdotool windowmove "$design" 1280 0
    sleep 1
    xwd -root -silent | convert xwd:- -crop 1100x750+50+50 +repage "$6"
    kill $pid' _ "$folder" "$output" "$menu" "$sheet" "$design" "$marks"
echo "wrote $output, $menu, $sheet, $design and $marks"
