#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the release game, checks an install of it in a staging folder (scripts/check-install.sh),
# then makes the .deb with CPack and checks it with lintian.
#   scripts/package.sh            -> build/release/pipoca_VERSION_amd64.deb
#   scripts/package.sh --install  -> also installs it with apt and starts the installed game
set -euo pipefail
cd "$(dirname "$0")/.."
install_it=0
[ "${1:-}" = "--install" ] && install_it=1
bash scripts/install-deps.sh lintian dpkg-dev
cmake --preset release
cmake --build --preset release

bash scripts/check-install.sh build/release build/release/stage

(cd build/release && cpack -G DEB >/dev/null)
deb=$(ls build/release/pipoca_*_amd64.deb | head -1)
echo "package: $deb ($(du -h "$deb" | cut -f1))"
dpkg-deb --info "$deb" | sed -n '/Depends/p'
lintian --fail-on error "$deb"

if [ $install_it -eq 1 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get install -y -qq "./$deb"
  /usr/bin/pipoca --version
  smoke=$(mktemp -d)
  printf 'wait 3.0\nquit\n' > "$smoke/script.txt"
  /usr/bin/pipoca --headless --script "$smoke/script.txt" --data-dir "$smoke/data" \
    --log "$smoke/log.txt" >/dev/null 2>&1
  grep -q "Loaded scene menuscreen" "$smoke/log.txt"
  rm -rf "$smoke"
  echo "package: installed and started from /usr/bin/pipoca"
fi
