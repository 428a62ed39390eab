#!/usr/bin/env bash
# Installs what is missing, builds everything with sanitizers and warnings as errors, runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
cyclora_install_packages "${CYCLORA_BUILD_PACKAGES[@]}" "${CYCLORA_TEST_PACKAGES[@]}"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCYCLORA_WERROR=ON -DCYCLORA_SANITIZE=ON \
  -DCYCLORA_BENCH=ON
cmake --build build-test -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
# Tests never touch the real home folder or runtime folder.
XDG_RUNTIME_DIR="$(mktemp -d)"; chmod 700 "$XDG_RUNTIME_DIR"; export XDG_RUNTIME_DIR
XDG_CONFIG_HOME="$(mktemp -d)"; export XDG_CONFIG_HOME
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-test --output-on-failure -j"$(nproc)"
