#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the engine and the game with Debian's emscripten (clang 14, libc++ 13, exceptions
# off), so that code outside what both compilers share fails here rather than in the browser
# build. Nothing is linked and no dependency is built: with the dependency cache of
# scripts/build-web-deps.sh already there, the SDL backend and main.cpp are compiled against
# it too; without it, the engine and game libraries alone, with the emscripten package's own
# files.
#   scripts/web/compile-check.sh [BUILD_DIR]      (default build-web-check)
# Installs emscripten with apt when it is missing.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
REPO="$(cd "$HERE/../.." && pwd)"
BUILD="$(realpath -m "${1:-$REPO/build-web-check}")"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

need=()
for p in emscripten nodejs node-acorn cmake ninja-build nlohmann-json3-dev libstb-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  echo "compile-check: installing ${need[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

# A folder configured from another checkout, or with the other toolchain, starts afresh.
fresh() {
  local want="$REPO $1"
  if [ "$(cat "$BUILD/.compile-check" 2>/dev/null)" != "$want" ]; then
    rm -rf "$BUILD"
    mkdir -p "$BUILD"
    echo "$want" > "$BUILD/.compile-check"
  fi
}

common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DPIPOCA_TESTS=OFF -DPIPOCA_BENCH=OFF -DPIPOCA_ASSETS=OFF)
if PREFIX="$(bash "$REPO/scripts/build-web-deps.sh" --print-prefix)"; then
  echo "compile-check: engine, game and SDL backend, against $PREFIX"
  fresh "$PREFIX"
  cmake -S "$REPO" -B "$BUILD" "${common[@]}" -DPIPOCA_SDL=ON \
    -DCMAKE_TOOLCHAIN_FILE="$REPO/scripts/web/toolchain.cmake" -DPIPOCA_WEB_DEPS_PREFIX="$PREFIX" > /dev/null
  targets=(pipoca_platform pipoca_game pipoca_sdl CMakeFiles/pipoca.dir/src/main.cpp.o)
else
  echo "compile-check: engine and game (no dependency cache, so not the SDL backend)"
  export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3
  fresh debian-emscripten
  cmake -S "$REPO" -B "$BUILD" "${common[@]}" -DPIPOCA_SDL=OFF \
    -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake > /dev/null
  targets=(pipoca_platform pipoca_game)
fi
# Static libraries are archives, not links: compiling is all this checks.
cmake --build "$BUILD" --target "${targets[@]}"
echo "compile-check: ok"
