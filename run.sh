#!/usr/bin/env bash
# Installs what is missing, builds Tremio and starts it.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/packages.sh

require_packages "${PROGRAM_PACKAGES[@]}"
cmake --preset release --log-level=WARNING >/dev/null
cmake --build --preset release --target tremio

[[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]] ||
    fail "the program is built, but there is no display to show it on. Run this from a graphical desktop."
exec build/release/tremio
