# Sourced by the project's scripts: the Debian 12 packages that each job needs, and how to get them.

PROGRAM_PACKAGES=(g++ cmake ninja-build libgl-dev qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-svg-dev
    qt6-qpa-plugins qt6-translations-l10n fonts-liberation)
TEST_PACKAGES=(libgtest-dev libgmock-dev poppler-utils xvfb xauth dbus-daemon at-spi2-core)
DISPLAY_PACKAGES=(xvfb xauth xdotool)

fail() {
    echo "tremio: $*" >&2
    exit 1
}

# Installs those of the named packages that are missing. TREMIO_SKIP_PACKAGES=1 leaves them to the user.
require_packages() {
    [[ -z ${TREMIO_SKIP_PACKAGES:-} ]] || return 0
    local by_hand="and run this again with TREMIO_SKIP_PACKAGES=1"
    command -v dpkg-query >/dev/null && command -v apt-get >/dev/null ||
        fail "this is not a Debian system. Install its equivalents of these packages, $by_hand: $*"

    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "sudo is not available. As root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq || echo "tremio: the package lists could not be refreshed" >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        fail "the installation failed. Install these packages or their equivalents, $by_hand: ${missing[*]}"
}

# Runs a command on an empty 1366 x 768 display of its own.
on_virtual_display() {
    QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum --server-args='-screen 0 1366x768x24' "$@"
}
