#!/usr/bin/env bash
# The Debian package as a user meets it: what it holds, lintian's word on it, its desktop
# files by their validators, and its programs unpacked into a root nobody may write, run by
# a user of their own under a German locale: the table program reads the shipped files, the
# window computes a click and keeps its frame in the user's ~/.config, never in the package.
#   test_package.sh <ferrolin_*.deb>
set -euo pipefail
deb=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
for path in usr/bin/ferrolin usr/bin/ferrolin-table usr/share/ferrolin/FERROLIN.TXT \
    usr/share/ferrolin/FERROLIN-EN10220.TXT usr/share/ferrolin/FERROLIN.INI \
    usr/share/ferrolin/make_pipe_data.py usr/share/ferrolin/pipe-schedules.tsv \
    usr/share/ferrolin/en10220-series1.tsv usr/share/applications/org.ferrolin.Ferrolin.desktop \
    usr/share/icons/hicolor/48x48/apps/org.ferrolin.Ferrolin.png \
    usr/share/icons/hicolor/scalable/apps/org.ferrolin.Ferrolin.svg \
    usr/share/metainfo/org.ferrolin.Ferrolin.metainfo.xml usr/share/man/man1/ferrolin.1.gz \
    usr/share/man/man1/ferrolin-table.1.gz usr/share/doc/ferrolin/copyright \
    usr/share/doc/ferrolin/changelog.gz; do
    grep -qx "./$path" <<<"$contents" || fail "the package lacks /$path"
done
grep -q 'ferrolin/FERROLIN.INI$' <<<"$(grep '^./usr/bin/' <<<"$contents")" &&
    fail "a settings file beside the programs would make them portable"
[ "$failures" -eq 0 ] && echo "PASS: dpkg-deb --contents"

# The copyright file's patterns name paths of the source tree, as DEP-5 has them, each
# matching a file: one that matched nothing would leave its files under "*".
source_dir=$(realpath "$(dirname "$0")/../..")
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/ferrolin/copyright)
mapfile -t patterns < <(sed -n 's/^Files: //p' <<<"$copyright" | tr ' ' '\n')
for pattern in "${patterns[@]}"; do
    [ "$pattern" = "*" ] && continue
    compgen -G "$source_dir/$pattern" >/dev/null ||
        fail "the copyright file's pattern $pattern names no file of the source tree"
done

# Lintian as root says so first; every error or warning left fails.
if findings=$(lintian "$deb" 2>&1 | grep -E '^[EW]: '); then
    fail "lintian: $findings"
else
    echo "PASS: lintian, no error or warning"
fi

root=$work/root
dpkg -x "$deb" "$root"

# Hardened as Debian builds its packages: full RELRO with BIND_NOW, a position-independent
# program, the stack protector and fortified calls.
for program in ferrolin ferrolin-table; do
    elf=$root/usr/bin/$program
    symbols=$(readelf --dyn-syms -W "$elf")
    if readelf -d "$elf" | grep -q 'FLAGS_1.*NOW.*PIE' && readelf -l "$elf" | grep -q GNU_RELRO &&
        grep -q '__stack_chk_fail' <<<"$symbols" && grep -Eq '__[a-z]+_chk@' <<<"$symbols"; then
        echo "PASS: $program is built hardened"
    else
        fail "$program lacks a hardening option: $(readelf -d "$elf" | grep FLAGS)"
    fi
done
chmod 755 "$work" "$root"
desktop-file-validate "$root/usr/share/applications/org.ferrolin.Ferrolin.desktop" &&
    appstreamcli validate --no-net "$root/usr/share/metainfo/org.ferrolin.Ferrolin.metainfo.xml" \
        >/dev/null && echo "PASS: the installed desktop files validate" ||
    fail "the installed desktop files do not validate"

# A user of its own, with a home folder of its own, who cannot write the unpacked root.
home=$work/home
mkdir "$home"
chown nobody:nogroup "$home"
touch "$work/before"
as_user() {
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env -i HOME="$home" PATH=/usr/bin:/bin LC_ALL=de_DE.UTF-8 "$@"
}
if record=$(as_user "$root/usr/bin/ferrolin-table" | grep '^"2""",Sch 40,50,Carbon steel,'); then
    grep -q '"3,91","60,30"' <<<"$record" && echo "PASS: ferrolin-table reads the shipped files" ||
        fail "ferrolin-table: $record"
else
    fail "ferrolin-table wrote no record of 2\" Sch 40"
fi

# The shipped files read with a point however they are named, the settings given with --ini
# too; a user's settings written under C read under de_DE.
share=$root/usr/share/ferrolin
for options in "--data=$share/FERROLIN.TXT" "--data=$root/usr/bin/../share/ferrolin/FERROLIN.TXT" \
    "--ini=$share/FERROLIN.INI"; do
    record=$(as_user "$root/usr/bin/ferrolin-table" "$options" 2>&1 | grep '^"2""",Sch 40,50,' || true)
    grep -q '"3,91","60,30"' <<<"$record" && echo "PASS: ferrolin-table $options" ||
        fail "ferrolin-table $options: $(as_user "$root/usr/bin/ferrolin-table" "$options" 2>&1 | head -3)"
done
record=$(as_user "$root/usr/bin/ferrolin-table" "--data=$share/FERROLIN-EN10220.TXT" 2>&1)
grep -q '"1,60","21,30"' <<<"$record" && ! grep -q 'not a valid' <<<"$record" &&
    echo "PASS: ferrolin-table reads the shipped EN 10220 file" ||
    fail "ferrolin-table --data=FERROLIN-EN10220.TXT: $(head -3 <<<"$record")"
mkdir -p "$home/.config/ferrolin"
printf '[Options]\nCarbonSteel=0.0000079\n' >"$home/.config/ferrolin/FERROLIN.INI"
chown -R nobody:nogroup "$home/.config"
record=$(as_user "$root/usr/bin/ferrolin-table" 2>&1 | grep '^"2""",Sch 40,50,Carbon steel,' || true)
grep -q '"5,47"' <<<"$record" && echo "PASS: a user's density written with a point reads under de_DE" ||
    fail "a user's CarbonSteel=0.0000079 under de_DE: $(as_user "$root/usr/bin/ferrolin-table" 2>&1 | head -2)"
rm -rf "$home/.config"

# The window: 2" Sch 40 clicked (column 9, row 9 of the shipped table) and its report
# copied, resized to the size given after the program (none: left as it opened), then closed
# with Quit.
run_window() {
    as_user xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    "$1" & pid=$!
    for _ in $(seq 50); do
        window=$(xdotool search --pid $pid --onlyvisible --name "Ferrolin by" 2>/dev/null | head -1)
        [ -n "$window" ] && break
        sleep 0.2
    done
    # Clicked and copied as a hand does, the window given the focus first, until the
    # clipboard holds a report: the first click may come before the table is drawn.
    for _ in $(seq 20); do
        xdotool mousemove --window "$window" 475 190 click 1
        xdotool windowfocus --sync "$window" key ctrl+c
        xclip -o -selection clipboard 2>/dev/null | grep -q "Weight" && break
        sleep 0.5
    done
    xclip -o -selection clipboard
    [ -z "$2" ] || xdotool windowsize --sync "$window" $2
    # Quit, at the bottom right of the window without a frame.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $((WIDTH - 44)) $((HEIGHT - 39)) click 1
    for _ in $(seq 50); do
        kill -0 $pid 2>/dev/null || break
        sleep 0.2
    done
    kill $pid 2>/dev/null
    wait $pid' _ "$root/usr/bin/ferrolin" "$@" 2>/dev/null
}
copied=$(run_window) || true
grep -q '5,44' <<<"$copied" && echo "PASS: a click computes under de_DE" ||
    fail "the window's report: $copied"
settings=$home/.config/ferrolin/FERROLIN.INI
# Closed where it opened, the window leaves the user's file without a frame: a new version's
# default frame reaches the user.
if [ "$(stat -c %a "$home/.config/ferrolin")" = 700 ] &&
    ! grep -qs '^Frame' "$settings"; then
    echo "PASS: a frame the user never changed is not kept"
else
    fail "the user's settings hold a frame the user never chose: $(cat "$settings")"
fi
run_window "900 700" >/dev/null || true
if grep -q '^FrameWidth=900$' "$settings" && grep -q '^FrameHeight=700$' "$settings"; then
    echo "PASS: the frame is kept in the user's own settings"
else
    fail "no frame in $settings: $(cat "$settings" 2>&1)"
fi
[ -z "$(find "$root" -newer "$work/before")" ] || fail "something was written in the package"
[ "$failures" -eq 0 ]
