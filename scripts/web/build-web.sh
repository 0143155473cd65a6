#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser version. The served files land alone in build/web/site, a folder for any
# web host: index.html (the page), pipoca.js, .wasm and .data (the code and what the menu
# needs), packages/ (each category's pictures and each language's voices) and the offline worker.
#   scripts/web/build-web.sh
# Installs what is missing (the desktop's content tools, fonttools, emscripten); the first run
# also builds SDL2 and its libraries for the browser from Debian's sources (about 4 minutes,
# cached in ~/.cache/pipoca/web-deps). Serve the result with scripts/web/serve-web.sh.
set -euo pipefail
REPO="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$REPO"
bash scripts/install-deps.sh
# fonttools cuts the emoji font; pngquant makes the page's pictures smaller.
need=()
for p in python3-fonttools pngquant; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" || {
    $SUDO apt-get update -qq
    $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"
  }
fi
cmake --preset web > /dev/null
cmake --build --preset web
echo "build-web: $(du -sh build/web/site | cut -f1) to serve in $REPO/build/web/site/"
