#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the smoke page and checks it in Chromium, from nothing:
#   scripts/web/e2e/run-smoke.sh [BUILD_DIR]      (default build-web-smoke)
# Installs chromium with apt and playwright-core with npm when missing.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
REPO="$(cd "$HERE/../../.." && pwd)"
BUILD="$(realpath -m "${1:-$REPO/build-web-smoke}")"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if ! dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed"; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends chromium
fi
PREFIX="$(bash "$REPO/scripts/build-web-deps.sh")"
cmake -S "$REPO/scripts/web/smoke" -B "$BUILD" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$REPO/scripts/web/toolchain.cmake" -DPIPOCA_WEB_DEPS_PREFIX="$PREFIX" > /dev/null
cmake --build "$BUILD"
cd "$HERE"
[ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund
PIPOCA_SMOKE_DIR="$BUILD" node --test smoke.test.mjs
