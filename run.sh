#!/usr/bin/env bash
# Installs what is missing, builds Cyclora Calculator and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
cyclora_install_packages "${CYCLORA_BUILD_PACKAGES[@]}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCYCLORA_TESTS=OFF
cmake --build build -j"$(nproc)"
exec ./build/src/cyclora "$@"
