#!/usr/bin/env bash
# The real program against broken files, one case a row: it starts and stays usable (a
# click in the table, then Quit), answering any error box it shows, never crashes, and
# leaves the settings file changed in its frame keys at most.
#   test_bad_input.sh <ferrolin executable> <folder with the shipped files>
set -euo pipefail
source "$(dirname "$0")/x_session.sh" "$0" "$@"
executable=$1
dist=$2

settings=$(cat "$dist/FERROLIN.INI")
without_key() { printf '%s\n' "$settings" | sed "s/^$1=.*/$1=/"; }
replace_key() { printf '%s\n' "$settings" | sed "s/^$1=.*/$1=$2/"; }

data_random() { awk 'BEGIN { srand(20261215); for (i = 0; i < 1048576; i++) printf "%c", int(rand() * 255) + 1 }'; }
data_nuls() { head -c 1048576 /dev/zero; }
data_lines() { yes '2"/50/60.3/3.91/-/' | head -n 40000 || true; }  # yes ends on SIGPIPE
data_long_line() { head -c 1048576 /dev/zero | tr '\0' '/'; }
data_shipped() { cat "$dist/FERROLIN.TXT"; }

# name | how to make the data file | how to make the settings file
cases=(
    "random data bytes|data_random|printf '%s\n' \"\$settings\""
    "NUL data bytes|data_nuls|printf '%s\n' \"\$settings\""
    "40 000 data lines|data_lines|printf '%s\n' \"\$settings\""
    "one 1 MB data line|data_long_line|printf '%s\n' \"\$settings\""
    "empty CarbonSteel|data_shipped|without_key CarbonSteel"
    "empty StainlessSteel|data_shipped|without_key StainlessSteel"
    "empty Columns|data_shipped|without_key Columns"
    "empty FrameLeft|data_shipped|without_key FrameLeft"
    "empty FrameWidth|data_shipped|without_key FrameWidth"
    "empty FrameTop|data_shipped|without_key FrameTop"
    "empty FrameHeight|data_shipped|without_key FrameHeight"
    "Columns=0|data_shipped|replace_key Columns 0"
    "Columns=99999999|data_shipped|replace_key Columns 99999999"
    "FrameWidth=-5|data_shipped|replace_key FrameWidth -5"
    "CarbonSteel=1e39|data_shipped|replace_key CarbonSteel 1e39"
    "StainlessSteel=abc|data_shipped|replace_key StainlessSteel abc"
    "duplicated keys and sections|data_shipped|printf '%s\n[Options]\nColumns=5\n[Frame]\nFrameLeft=9\nFrameLeft=8\n' \"\$settings\""
    "byte-order mark|data_shipped|printf '\xef\xbb\xbf%s\n' \"\$settings\""
)

# Answers error boxes (small windows) until the main window shows; prints its id.
main_window() {
    local height
    for _ in $(seq 150); do
        for id in $(windows_of "$1"); do
            height=$(height_of "$id" 2>/dev/null || true)
            [ -n "$height" ] || continue  # gone again, or not mapped yet
            if [ "$height" -lt 200 ]; then
                xdotool windowfocus "$id" key Return 2>/dev/null || true
            else
                echo "$id"
                return 0
            fi
        done
        sleep 0.2
    done
    return 1
}

answer_boxes() {
    local height
    for id in $(windows_of "$1"); do
        height=$(height_of "$id" 2>/dev/null || true)
        if [ -n "$height" ] && [ "$height" -lt 200 ]; then
            xdotool windowfocus "$id" key Return 2>/dev/null || true
        fi
    done
}

index=0
for row in "${cases[@]}"; do
    IFS='|' read -r name make_data make_settings <<<"$row"
    index=$((index + 1))
    folder="$work/case$index"
    mkdir -p "$folder"
    cp "$executable" "$folder/ferrolin"
    $make_data >"$folder/FERROLIN.TXT"
    eval "$make_settings" >"$folder/FERROLIN.INI"
    cp "$folder/FERROLIN.INI" "$folder/settings-before"

    "$folder/ferrolin" 2>"$folder/stderr" &
    pid=$!
    if ! window=$(main_window $pid); then
        if kill -0 $pid 2>/dev/null; then
            state="still running, windows: $(for id in $(windows_of $pid); do geometry "$id"; done | paste -sd,)"
            kill $pid
        else
            status=0; wait $pid || status=$?
            state="ended with status $status"
        fi
        fail "$name: no main window; $state; $(tail -3 "$folder/stderr")"
        continue
    fi
    xdotool mousemove --window "$window" 200 150 click 1
    sleep 0.5
    answer_boxes $pid
    sleep 0.3
    if ! kill -0 $pid 2>/dev/null; then
        fail "$name: the program died after a click"
        continue
    fi
    click_quit "$window"
    status=124
    for attempt in $(seq 50); do
        answer_boxes $pid
        if ! kill -0 $pid 2>/dev/null; then
            status=0; wait $pid || status=$?
            break
        fi
        # A box that came up late, on a busy machine, took the first click.
        if [ $((attempt % 10)) -eq 0 ]; then click_quit "$window" 2>/dev/null || true; fi
        sleep 0.2
    done
    [ $status -eq 124 ] && kill $pid
    # Whatever changed in the settings file is a frame key or the frame section.
    frame='^(\[Frame\]|Frame(Left|Width|Top|Height)=.*)$'
    if [ $status -ne 0 ]; then
        fail "$name: ended with status $status"
    elif ! diff <(grep -avE "$frame" "$folder/settings-before") \
                <(grep -avE "$frame" "$folder/FERROLIN.INI") >/dev/null; then
        fail "$name: the settings file changed beyond its frame"
    else
        pass "$name"
    fi
done

finish
