#!/usr/bin/env bash
# Builds the benchmark and runs it on a virtual display. Run it on an otherwise idle machine.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/packages.sh

require_packages "${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}"
cmake --preset release --log-level=WARNING >/dev/null
cmake --build --preset release --target tremio_bench
on_virtual_display build/release/tremio_bench
