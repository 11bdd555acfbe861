#!/usr/bin/env bash
# Starts the real program on a virtual display and waits for its splash and then its main menu.
set -euo pipefail
script=$(readlink -f "$0")
cd "$(dirname "$script")/.."
source scripts/packages.sh

if [[ ${1:-} != --on-display ]]; then
    require_packages "${DISPLAY_PACKAGES[@]}"
    on_virtual_display bash "$script" --on-display
    exit
fi

build/release/tremio &
program=$!
trap 'kill $program 2>/dev/null || true' EXIT
for title in '^Tremio$' '^Tremio .* Principal$'; do
    timeout 30 xdotool search --sync --onlyvisible --name "$title" >/dev/null || fail "no window matches $title"
done
echo "The program starts and shows its main menu."
