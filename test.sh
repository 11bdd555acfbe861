#!/usr/bin/env bash
# Installs what is missing, builds Tremio and runs all its tests. It needs no display.
# Usage: ./test.sh [release | debug | sanitize]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/packages.sh
preset=${1:-release}

require_packages "${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
