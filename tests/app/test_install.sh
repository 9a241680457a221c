#!/usr/bin/env bash
# The install: one folder with the program, its two files, the desktop entry and the
# icon, that starts from wherever it lies and keeps a settings file already there.
#   test_install.sh <build folder>
set -euo pipefail
build=$1
# Starting the installed program needs a virtual X server and a way to find its window.
for pair in xvfb-run:xvfb xdotool:xdotool; do
    if ! command -v "${pair%%:*}" >/dev/null; then
        echo "SKIP: ${pair%%:*} is not installed (package ${pair#*:}; scripts/test installs it)"
        exit 77
    fi
done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
passes=0
check() { if eval "$2"; then echo "PASS: $1"; passes=$((passes + 1)); else echo "FAIL: $1"; failures=$((failures + 1)); fi; }

cmake --install "$build" --prefix "$prefix/Ferrolin" >/dev/null
for file in ferrolin ferrolin-table FERROLIN.TXT FERROLIN.INI ferrolin.desktop ferrolin.xpm add-to-menu.sh share/man/man1/ferrolin-table.1 make_pipe_data.py pipe-schedules.tsv FERROLIN-EN10220.TXT en10220-series1.tsv; do
    check "$file installed" "[ -f '$prefix/Ferrolin/$file' ]"
done
check "the data tool in the folder makes its data file" \
    "(cd '$prefix/Ferrolin' && ./make_pipe_data.py pipe-schedules.tsv | cmp -s - FERROLIN.TXT)"
if command -v man >/dev/null; then
    check "man -l shows the installed page" \
        "MANWIDTH=80 man -l '$prefix/Ferrolin/share/man/man1/ferrolin-table.1' 2>/dev/null | grep -q 'EXIT STATUS'"
fi
check "the program is executable" "[ -x '$prefix/Ferrolin/ferrolin' ]"

# A desktop entry's program and icon, by the paths it names.
entry_program() { sed -n 's/^Exec="\(.*\)"$/\1/p' "$1"; }
entry_icon() { sed -n 's/^Icon=//p' "$1"; }
entry_works() {  # the entry at $1 names the program and the icon of folder $2
    [ "$(entry_program "$1")" = "$2/ferrolin" ] && [ -x "$(entry_program "$1")" ] &&
        [ "$(entry_icon "$1")" = "$2/ferrolin.xpm" ] && [ -f "$(entry_icon "$1")" ]
}
if command -v desktop-file-validate >/dev/null; then
    check "the desktop entry passes desktop-file-validate" \
        "desktop-file-validate '$prefix/Ferrolin/ferrolin.desktop'"
fi
mkdir -p "$prefix/applications"
cp "$prefix/Ferrolin/ferrolin.desktop" "$prefix/applications/"
check "a copy of the entry elsewhere names the installed program and icon" \
    "entry_works '$prefix/applications/ferrolin.desktop' '$prefix/Ferrolin'"

echo "FrameLeft=77" >> "$prefix/Ferrolin/FERROLIN.INI"
cmake --install "$build" --prefix "$prefix/Ferrolin" >/dev/null
check "a second install keeps the settings file" "grep -q '^FrameLeft=77$' '$prefix/Ferrolin/FERROLIN.INI'"

# Moved elsewhere and started from another directory, it finds both files: its main
# window comes up (an error box would be far smaller).
mv "$prefix/Ferrolin" "$prefix/moved"
shown=$(cd / && env -u QT_QPA_PLATFORM xvfb-run -a sh -c '
    "$1" & pid=$!
    for i in $(seq 50); do
        id=$(xdotool search --pid $pid --onlyvisible --name Ferrolin 2>/dev/null | head -1)
        [ -n "$id" ] && break
        sleep 0.2
    done
    [ -n "$id" ] && xdotool getwindowgeometry --shell "$id" | sed -n "s/^HEIGHT=//p"
    kill $pid' _ "$prefix/moved/ferrolin" 2>/dev/null || true)
check "the moved folder starts with its data" "[ '${shown:-0}' -ge 300 ]"

# The moved folder adds itself to the user's menu.
XDG_DATA_HOME="$prefix/data" "$prefix/moved/add-to-menu.sh" >/dev/null
check "add-to-menu.sh writes an entry for the folder it lies in" \
    "entry_works '$prefix/data/applications/ferrolin.desktop' '$prefix/moved'"
mkdir "$prefix/a\$b"
cp -r "$prefix/moved/." "$prefix/a\$b/"
check "a folder name the entry cannot carry is refused" \
    "! XDG_DATA_HOME='$prefix/refused' '$prefix/a\$b/add-to-menu.sh' 2>/dev/null && [ ! -e '$prefix/refused' ]"

# The archive holds the same folder, less the entry that only an install can write.
(cd "$build" && cpack -B "$prefix/package" >/dev/null)
contents=$(tar -tzf "$prefix"/package/ferrolin-*-linux.tar.gz)
for file in ferrolin ferrolin-table FERROLIN.TXT FERROLIN.INI ferrolin.xpm add-to-menu.sh ferrolin.desktop.in share/man/man1/ferrolin-table.1 make_pipe_data.py pipe-schedules.tsv FERROLIN-EN10220.TXT en10220-series1.tsv; do
    check "the archive holds $file" "printf '%s\n' \"\$contents\" | grep -q '/$file\$'"
done
check "the archive holds no desktop entry" "! printf '%s\n' \"\$contents\" | grep -q '/ferrolin.desktop\$'"

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
