#!/usr/bin/env bash
# A screenshot of the program in a virtual X server, for people to look at (not run by CI).
# Bare Xvfb has no window manager: windows show without title bars, their menu bars inside them.
# Usage: tools/screenshot.sh [output.png] [settings file to start with] [keys typed into the program...]
#   e.g. tools/screenshot.sh month.png "" Return Return Return   (Agree, the quick start's Ok, Calculate)
# The texts are in the language of the environment: LANGUAGE=es tools/screenshot.sh disclaimer_es.png
set -euo pipefail
out="$(realpath -m "${1:-screenshot.png}")"
settings="${2:-}"
shift $(( $# < 2 ? $# : 2 ))
keys="$*"
cd "$(dirname "$0")/.."
source tools/deps.sh
cyclora_install_packages "${CYCLORA_SCREENSHOT_PACKAGES[@]}"
profile="$(mktemp -d)"  # a fresh preferences folder unless a settings file is given
if [ -n "$settings" ]; then cp "$settings" "$profile/"; fi
xvfb-run -a -s "-screen 0 1024x768x24" sh -c "
  QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME='$profile' ./build/src/cyclora & app=\$!
  sleep 3
  if [ -n '$keys' ]; then
    xdotool search --name 'Cyclora Calculator' windowfocus --sync key --delay 300 $keys
    sleep 1
  fi
  import -window root '$out'
  kill \$app"
echo "$out"
