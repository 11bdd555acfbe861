#!/usr/bin/env bash
# Retakes the README's pictures.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/packages.sh

require_packages "${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake --preset release --log-level=WARNING >/dev/null
cmake --build --preset release --target tremio_snapshot

snapshot=build/release/tremio_snapshot
$snapshot APrincipal docs/menu.png
$snapshot GI_MRP example docs/mrp.png
$snapshot TeoriaColas example Resolver docs/queue.png
$snapshot ControlCal_V example Resolver docs/control-chart.png
