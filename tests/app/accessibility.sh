# Shared by the tests that read the real program through AT-SPI, the way a screen reader
# does: a session bus and the accessibility bus for the X session of x_session.sh. Source
# it after x_session.sh; it exits 77 (skipped) when the tools are missing.
#   source accessibility.sh
probe="$(dirname "${BASH_SOURCE[0]}")/atspi_probe.py"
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

# Clicks table cell (column $2, row $3) of the window of process $1.
click_cell() {
    local position
    position=$(/usr/bin/python3 "$probe" cell "$3" "$2") || return 1
    # shellcheck disable=SC2086 # "x y"
    xdotool mousemove $position click 1
    sleep 0.5
}

# Clicks the button (or radio button) named $1.
click_button() {
    local position
    position=$(/usr/bin/python3 "$probe" button "$1") || return 1
    # shellcheck disable=SC2086 # "x y"
    xdotool mousemove $position click 1
    sleep 0.5
}

# The two summary lines as a screen reader reads them.
summary_lines() { /usr/bin/python3 "$probe" lines; }
