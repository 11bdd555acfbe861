#!/usr/bin/env bash
# Runs a command on a virtual display of its own, with a session bus and the accessibility bus that a screen reader
# listens on, as on a desktop where one runs.
set -euo pipefail
exec xvfb-run --auto-servernum --server-args='-screen 0 1366x768x24' dbus-run-session -- bash -c '
    for launcher in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
        [[ -x $launcher ]] && break
    done
    "$launcher" --launch-immediately >/dev/null 2>&1 &
    bus=$!
    status=0
    QT_QPA_PLATFORM=xcb "$@" || status=$?
    kill "$bus" 2>/dev/null || true
    exit "$status"' bash "$@"
