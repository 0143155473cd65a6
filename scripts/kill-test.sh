#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The kill test: the release game killed with SIGKILL at random moments while it saves, hundreds
# of times on one data folder, then while it saves a family's recordings (scripts/kill_test.py
# says what it checks).
#   scripts/kill-test.sh [KILLS (default 300)] [SEED] [TAKE_KILLS (default 100)]
# Uses the pictures and sounds of an existing build when there is one (the test is about saves).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
assets=""
for d in build/release/assets build/debug/assets; do
  if [ -f "$d/catalogue/manifest.json" ]; then assets=$d; break; fi
done
if [ -z "$assets" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release
  assets=build/release/assets
  game=build/release/pipoca
else
  # The release game alone, without generating the content again.
  cmake -S . -B build/kill -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIPOCA_TESTS=OFF \
    -DPIPOCA_BENCH=OFF -DPIPOCA_ASSETS=OFF >/dev/null
  cmake --build build/kill --target pipoca
  game=build/kill/pipoca
fi
python3 scripts/kill_test.py "$game" "$assets" "${1:-300}" "${2:-17}" "${3:-100}"
