#!/usr/bin/env bash
# The install: one folder with the program, its two files, the desktop entry and the
# icon, that starts from wherever it lies and keeps a settings file already there.
#   test_install.sh <build folder>
set -euo pipefail
build=$1
# Starting the installed program needs a virtual X server and a way to find its window.
for tool in xvfb-run xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
passes=0
check() { if eval "$2"; then echo "PASS: $1"; passes=$((passes + 1)); else echo "FAIL: $1"; failures=$((failures + 1)); fi; }

cmake --install "$build" --prefix "$prefix/Ferrolin" >/dev/null
for file in ferrolin FERROLIN.TXT FERROLIN.INI ferrolin.desktop ferrolin.xpm; do
    check "$file installed" "[ -f '$prefix/Ferrolin/$file' ]"
done
check "the program is executable" "[ -x '$prefix/Ferrolin/ferrolin' ]"
check "the desktop entry is valid" "grep -q '^Exec=.*ferrolin' '$prefix/Ferrolin/ferrolin.desktop'"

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

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
