#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser version, tests the emoji font cutter, and plays the page in Debian's
# Chromium (scripts/web/e2e/game.test.mjs): the splash, the menu, a category, the canvas
# following the page, a language kept across a reload, a family's take recorded with Chromium's
# fake microphone and heard after a reload (voice.test.mjs). Screenshots and the measured sizes,
# times and memory go to build/web/shots/.
#   scripts/web/test-web.sh
# Installs chromium with apt and playwright-core with npm when they are missing.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
bash "$HERE/build-web.sh"
/usr/bin/python3 -m unittest discover -s "$HERE" -p 'test_*.py'
if ! dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed"; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends chromium
fi
cd "$HERE/e2e"
[ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund
node --test game.test.mjs
# The family's voice through Chromium's fake microphone.
node --test voice.test.mjs
