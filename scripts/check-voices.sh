#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The voice check: builds the release preset's voices, then hears every English clip with
# pocketsphinx (open vocabulary and closed set), reviews every Portuguese clip's phonemes
# against the pronunciation table, and measures loudness and lengths. Exits 1 when a goal is
# not met. Extra arguments go to tools/voices/check_voices.py (e.g. --quiet, --json FILE).
#
#   scripts/check-voices.sh [--quiet] [--json FILE]
set -euo pipefail
cd "$(dirname "$0")/.."
# The recogniser is for this check only, so the build does not install it.
bash scripts/install-deps.sh pocketsphinx pocketsphinx-en-us
cmake --preset release >/dev/null
cmake --build --preset release --target pipoca_voices
exec /usr/bin/python3 tools/voices/check_voices.py --assets assets --out build/release/assets \
  --work build/release/voice-check --strict "$@"
