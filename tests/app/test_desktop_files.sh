#!/usr/bin/env bash
# The files a package installs for the desktop, as their own validators read them: the
# desktop entry, the software centre's AppStream file, the icons and the window's manual page.
#   test_desktop_files.sh <source folder>
set -euo pipefail
source=$1
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

entry=$source/dist/org.ferrolin.Ferrolin.desktop
metainfo=$source/dist/org.ferrolin.Ferrolin.metainfo.xml
if output=$(desktop-file-validate "$entry" 2>&1) && [ -z "$output" ]; then
    echo "PASS: desktop-file-validate"
else
    fail "desktop-file-validate: $output"
fi
# No absolute paths: the package puts the program on the path and the icon in the theme.
grep -qx 'Exec=ferrolin' "$entry" && grep -qx 'Icon=org.ferrolin.Ferrolin' "$entry" ||
    fail "the entry names the program or its icon by a path"

if output=$(appstreamcli validate --no-net "$metainfo" 2>&1); then
    echo "PASS: appstreamcli validate"
else
    fail "appstreamcli validate: $output"
fi
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "the project's licence is not MIT"
grep -q '<launchable type="desktop-id">org.ferrolin.Ferrolin.desktop</launchable>' "$metainfo" ||
    fail "the AppStream file does not launch the desktop entry"

# The PNG's size stands in its header: width and height at bytes 16 to 23.
png=$source/dist/icons/48x48/org.ferrolin.Ferrolin.png
size=$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')
[ "$size" = "0000003000000030" ] && echo "PASS: a 48x48 PNG" || fail "the PNG is not 48x48 ($size)"
python3 -c 'import sys, xml.dom.minidom as m; m.parse(sys.argv[1])' \
    "$source/dist/icons/org.ferrolin.Ferrolin.svg" && echo "PASS: the SVG is XML" ||
    fail "the SVG does not parse"

# groff's warnings, as lintian asks for them.
if output=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$source/app/ferrolin.1" 2>&1 >/dev/null) &&
    [ -z "$output" ]; then
    echo "PASS: ferrolin.1"
else
    fail "ferrolin.1: $output"
fi
[ "$failures" -eq 0 ]
