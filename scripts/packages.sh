# Installs the Debian packages named as arguments that are not installed yet.
# Sourced by the other scripts; needs root or sudo only when something is missing.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# What every build needs.
BUILD_PACKAGES=(cmake g++ make qt6-base-dev libxcb1-dev libbenchmark-dev fonts-liberation)
# What the tests need beyond that: a virtual X server to start the real program in, a
# window manager and the tools to drive it and read its windows, PDF tools to read printed
# pages back, a printing system with a PDF printer, the accessibility buses and the Python
# client that reads the window as a screen reader does, the locales for a comma-decimal
# run, a Wayland compositor with Qt's Wayland platform for a native Wayland run, and xwd
# (x11-apps) to read the colours the window draws; the validators of the desktop entry and
# the AppStream file, and man for the manual pages' warnings.
TEST_PACKAGES=(xvfb xauth xdotool openbox wmctrl x11-utils poppler-utils cups
               printer-driver-cups-pdf dbus-x11 at-spi2-core python3-pyatspi locales
               desktop-file-utils xclip weston qt6-wayland x11-apps appstream man-db)
# The Debian package: dpkg-shlibdeps finds its Depends (file tells it the programs), lintian
# checks it.
PACKAGE_PACKAGES=(dpkg-dev lintian file)
# The fuzz targets are built with Clang and its libFuzzer runtime.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# What the maintainers' tools need beyond the tests' packages, installed by the tools that
# use them: ImageMagick's convert for tools/screenshot.sh.
TOOL_PACKAGES=(xvfb xauth xdotool x11-apps imagemagick)

# Generates the named locale (as de_DE.UTF-8) where it is not there yet.
ensure_locale() {
    local wanted=${1%%.*}
    locale -a 2>/dev/null | grep -qix "$wanted.utf-\?8" && return 0
    echo "Generating the locale $1"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" localedef -i "$wanted" -c -f UTF-8 "$1"
}

# Configures the default build and builds the named targets, or all of them.
configure_and_build() {
    cmake --preset default >/dev/null
    cmake --build --preset default -j"$(nproc)" ${1:+--target "$@"}
}
