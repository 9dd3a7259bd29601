#!/bin/sh
# Starts the program from the folder that holds zvuky/, on the desktop's
# display (or under Xvfb when there is none, saving a screenshot).
set -eu
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -x "$root/$build/app/sonimira" ]; then
  cd "$root"
  exec "$root/$build/app/sonimira"
fi
# Until the program exists: the window layer's demo window, else the
# drawing layer's demo.
if [ -x "$root/$build/tools/user_demo/user_demo" ]; then
  exec "$root/$build/tools/user_demo/user_demo"
fi
exec "$root/$build/tools/gdi_demo/gdi_demo" "$root/$build/gdi-demo.png"
