#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a configured build tree into a staging folder, as a desktop would have it, and checks
# what landed: a stripped program that knows its version and finds its content in share/pipoca,
# a valid menu entry and AppStream file, the icons and the man page.
#   scripts/check-install.sh BUILD_DIR [STAGE_DIR]
set -euo pipefail
build=$1
stage=${2:-$(mktemp -d)}
rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
bin="$stage/usr/bin/pipoca"
if file "$bin" | grep -q 'not stripped'; then
  echo "check-install: $bin is not stripped" >&2
  exit 1
fi
desktop-file-validate "$stage/usr/share/applications/pipoca.desktop"
appstreamcli validate --no-net --no-color "$stage/usr/share/metainfo/app.pipoca.Pipoca.metainfo.xml" >/dev/null
for size in 48 64 128 256 512; do
  test -s "$stage/usr/share/icons/hicolor/${size}x${size}/apps/pipoca.png"
done
test -s "$stage/usr/share/man/man6/pipoca.6.gz"
test ! -e "$stage/usr/share/pipoca/assets/contact"
"$bin" --version | grep -q '^pipoca [0-9]'
# The installed game finds its pictures and sounds beside bin/ and reaches the menu.
smoke="$stage/smoke"
mkdir -p "$smoke"
printf 'wait 3.0\nshot menu.png\nquit\n' > "$smoke/script.txt"
"$bin" --headless --script "$smoke/script.txt" --data-dir "$smoke/data" --shots "$smoke" \
  --log "$smoke/log.txt" >/dev/null 2>&1
grep -q "Loaded scene menuscreen" "$smoke/log.txt"
if grep -q '^\[error\]' "$smoke/log.txt"; then
  echo "check-install: the installed game logged errors:" >&2
  grep '^\[error\]' "$smoke/log.txt" >&2
  exit 1
fi
test -s "$smoke/menu.png"
echo "check-install: $stage holds a working install"
