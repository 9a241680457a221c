# Shared by the tests that read the real program through AT-SPI, the way a screen reader
# does: a session bus and the accessibility bus for the X session of x_session.sh. Source
# it after x_session.sh; it exits 77 (skipped) when the tools are missing.
#   source accessibility.sh
probe_script="$(dirname "${BASH_SOURCE[0]}")/atspi_probe.py"
if ! command -v dbus-launch >/dev/null || [ ! -x /usr/libexec/at-spi-bus-launcher ] ||
    ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "SKIP: dbus-launch, at-spi-bus-launcher or python3-pyatspi is missing"
    exit 77
fi
eval "$(dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
# The bus daemon is no job of this shell: end it by its id with the rest.
trap 'kill $(jobs -p) "$DBUS_SESSION_BUS_PID" 2>/dev/null || true; rm -rf "$work"' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# The probe reads the program whose process id FERROLIN_PID holds: a test sets it once it
# has started the program.
#   FERROLIN_PID=$pid
#   probe COMMAND ...
probe() { FERROLIN_PID=${FERROLIN_PID:?} /usr/bin/python3 "$probe_script" "$@"; }

# Clicks table cell (column $1, row $2) and waits for it to be selected.
click_cell() {
    local position
    position=$(probe cell "$2" "$1") || return 1
    # shellcheck disable=SC2086 # "x y"
    xdotool mousemove $position click 1
    prints yes probe selected "$2" "$1"
}

# Clicks the button (or radio button) named $1.
click_button() {
    local position
    position=$(probe button "$1") || return 1
    # shellcheck disable=SC2086 # "x y"
    xdotool mousemove $position click 1
}

# Clicks the field named $1, selects its text and types $2 in its place, as a user does, then
# reads the field back: under load the X server can lose a typed letter, which is typed anew.
type_into() {
    local position
    position=$(probe field "$1") || return 1
    for _ in 1 2 3; do
        # shellcheck disable=SC2086 # "x y"
        xdotool mousemove $position click 1 key ctrl+a BackSpace
        [ -z "$2" ] || xdotool type "$2"
        prints "$2" probe text "$1" && return 0
    done
    echo "the field $1 holds '$printed', not '$2'"
    return 1
}

# The two summary lines as a screen reader reads them.
summary_lines() { probe lines; }
