#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays every activity of every category in English and Portuguese headless, as a child who
# cannot read would (scripts/listen-walk/make-walks.py writes the walks), keeping each walk's
# shots, log and sound (OUTDIR/NAME/) and, where ImageMagick's montage is installed, one
# contact sheet per activity with both languages (OUTDIR/sheets/). Needs the release build.
#   scripts/listen-walk.sh OUTDIR [JOBS]
set -euo pipefail
REPO="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="$(realpath -m "${1:?usage: listen-walk.sh OUTDIR [JOBS]}")"
JOBS="${2:-3}"
BIN="$REPO/build/release/pipoca"
[ -x "$BIN" ] || { echo "listen-walk: build the release preset first" >&2; exit 2; }
mkdir -p "$OUT/walks"
/usr/bin/python3 "$REPO/scripts/listen-walk/make-walks.py" "$OUT/walks"
walk() {
  local name=$1 extra=()
  [[ $name == hindi-* ]] && extra=(--set hindi_enabled=on)
  rm -rf "$OUT/$name" "$OUT/data/$name"
  mkdir -p "$OUT/$name" "$OUT/data/$name"
  if "$BIN" --headless "${extra[@]}" --script "$OUT/walks/$name.txt" --seed 3 \
      --data-dir "$OUT/data/$name" --shots "$OUT/$name" --log "$OUT/$name/log.txt" \
      --audio-out "$OUT/$name/audio.wav" >"$OUT/$name/stdout.txt" 2>&1; then
    echo "ok   $name"
  else
    echo "FAIL $name: $(grep -m1 -i error "$OUT/$name/stdout.txt" || true)"
  fi
}
export -f walk
export OUT BIN
ls "$OUT/walks" | sed 's/\.txt$//' | sort | xargs -P "$JOBS" -I{} bash -c 'walk {}' | sort | tee "$OUT/results.txt"
if command -v montage >/dev/null; then
  mkdir -p "$OUT/sheets"
  for en in "$OUT"/*-en; do
    base=$(basename "$en" -en)
    montage "$en"/*.png "$OUT/$base-pt"/*.png -geometry 426x240+4+4 -tile 4x "$OUT/sheets/$base.png"
  done
fi
! grep -q '^FAIL' "$OUT/results.txt"
