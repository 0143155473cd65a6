#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Pipoca needs to build, test and play.
# Idempotent: only missing packages are installed. Uses sudo when not root.
# Extra package names given as arguments are installed too (the packaging script's tools).
# The group `peers` installs the peer programs that scripts/measure-play.sh compares the game
# with (Debian's tuxpaint); neither the play nor the test command needs it.
set -euo pipefail

extra=()
for a in "$@"; do
  case "$a" in
    peers) extra+=(tuxpaint) ;;
    *) extra+=("$a") ;;
  esac
done

PKGS=(
  # build and tests
  cmake ninja-build g++ pkg-config clang-format
  # the fuzz targets (libFuzzer and the sanitizers' runtimes)
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # the SDL2 backend
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  # Ogg Vorbis (music, effects: stb_vorbis) and Ogg Opus (voices: opusfile) decoding, and Ogg
  # Opus writing for the family's takes (libopus's encoder, libogg)
  libstb-dev libopusfile-dev libopus-dev libogg-dev nlohmann-json3-dev
  # content tools: voices, sounds, pictures, tracing strokes
  espeak-ng flite festival festvox-us-slt-hts sox libsox-fmt-all vorbis-tools opus-tools python3
  python3-pil python3-numpy
  python3-scipy
  fonts-quicksand fonts-noto-color-emoji fonts-comic-neue hershey-fonts-data fonts-dejavu-core
  fonts-sil-andika
  # windowed checks and screenshots without a display
  xvfb xauth x11-utils imagemagick xdotool
  # checks of the desktop install
  appstream desktop-file-utils file
  # licence and copyright of every file (reuse lint)
  reuse
  ${extra[@]+"${extra[@]}"}
)

missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
