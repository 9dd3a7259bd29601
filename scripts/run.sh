#!/bin/sh
# `make run`: starts the program from the repository root, which holds
# zvuky/, on the desktop's display. Without a desktop (no DISPLAY and no
# WAYLAND_DISPLAY) it says so and exits with 1; set SONIMIRA_XVFB=1 to run
# it instead on a private Xvfb screen (nothing is shown; useful to check
# that it starts).
set -eu
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
program=$root/$build/app/sonimira
if [ ! -x "$program" ]; then
  echo "run: $program is missing; build it first (make build)" >&2
  exit 1
fi
cd "$root"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi
if [ -z "${SONIMIRA_XVFB:-}" ]; then
  echo "run: there is no desktop display (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "run: start Sonimira from a graphical session, or set SONIMIRA_XVFB=1 to run it under Xvfb." >&2
  exit 1
fi
command -v xvfb-run >/dev/null || { echo "run: xvfb-run is not installed" >&2; exit 1; }
exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$program"
