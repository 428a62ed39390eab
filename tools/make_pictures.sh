#!/usr/bin/env bash
# Draws the program's pictures into resources/. They are committed: run this after changing the drawing.
# Extra arguments go to the tool, e.g. --sheet /tmp/sheet.png for a contact sheet of all of them.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
cyclora_install_packages "${CYCLORA_BUILD_PACKAGES[@]}"
cmake -S . -B build-tools -G Ninja -DCMAKE_BUILD_TYPE=Release -DCYCLORA_TESTS=OFF -DCYCLORA_TOOLS=ON \
  -DCYCLORA_WERROR=ON >/dev/null
cmake --build build-tools --target make_pictures -j8
QT_QPA_PLATFORM=offscreen ./build-tools/tools/make_pictures/make_pictures resources "$@"
