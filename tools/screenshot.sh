#!/usr/bin/env bash
# A screenshot of the program in a virtual X server, for people to look at (not run by CI).
# Bare Xvfb has no window manager: windows show without title bars, their menu bars inside them.
# Usage: tools/screenshot.sh [output.png] [settings file to start with]   (needs xvfb, xauth, imagemagick)
set -euo pipefail
out="$(realpath -m "${1:-screenshot.png}")"
settings="${2:-}"
cd "$(dirname "$0")/.."
profile="$(mktemp -d)"  # a fresh preferences folder unless a settings file is given
if [ -n "$settings" ]; then cp "$settings" "$profile/"; fi
xvfb-run -a -s "-screen 0 1024x768x24" sh -c "
  QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME='$profile' ./build/src/cyclora & app=\$!
  sleep 3
  import -window root '$out'
  kill \$app"
echo "$out"
