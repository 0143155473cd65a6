#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the scripted walks of scripts/window-shots/ in a real window under Xvfb (or, with
# --headless, offscreen at full speed) and keeps each walk's shots and log in OUTDIR/WALK/.
#   scripts/window-shots.sh [--headless] [--jobs N] [--bin PATH] [--assets DIR] OUTDIR [WALK...]
# e.g. scripts/window-shots.sh /tmp/shots 'match-*-pt'. Exits 1 if any walk fails or logs an
# error line.
set -uo pipefail
cd "$(dirname "$0")/.."

headless=0
jobs=3
bin=build/release/pipoca
assets=()  # default: the assets next to the binary
while [ $# -gt 0 ]; do
  case "$1" in
    --headless) headless=1; shift ;;
    --jobs) jobs=$2; shift 2 ;;
    --bin) bin=$2; shift 2 ;;
    --assets) assets=(--assets "$2"); shift 2 ;;
    *) break ;;
  esac
done
[ $# -ge 1 ] || { echo "usage: $0 [--headless] [--jobs N] [--bin PATH] [--assets DIR] OUTDIR [WALK...]" >&2; exit 2; }
out=$1
shift
[ $# -gt 0 ] || set -- '*'
[ -x "$bin" ] || { echo "no game binary at $bin (build the release preset first)" >&2; exit 1; }

walks=()
for pattern in "$@"; do
  for f in scripts/window-shots/$pattern.txt; do
    [ -e "$f" ] || continue
    # A walk named twice would run twice into one folder at once.
    case " ${walks[*]-} " in *" $f "*) ;; *) walks+=("$f") ;; esac
  done
done
[ ${#walks[@]} -gt 0 ] || { echo "no walk matches $*" >&2; exit 2; }

one() {
  local walk=$1 name dir seed start rc
  name=$(basename "$walk" .txt)
  dir=$out/$name
  rm -rf "$dir" && mkdir -p "$dir"
  seed=$(sed -n 's/^# seed \([0-9]*\).*/\1/p' "$walk" | head -1)
  start=$(date +%s.%N)
  if [ "$headless" = 1 ]; then
    local data
    data=$(mktemp -d)
    "$bin" --headless "${assets[@]}" --script "$walk" --seed "${seed:-1}" --data-dir "$data" --shots "$dir" \
      --log "$dir/log.txt" >"$dir/output.txt" 2>&1
    rc=$?
    rm -rf "$data"
  else
    scripts/screenshot-window.sh --bin "$bin" -- "${assets[@]}" --script "$walk" --seed "${seed:-1}" --shots "$dir" \
      --log "$dir/log.txt" >"$dir/output.txt" 2>&1
    rc=$?
  fi
  local secs
  secs=$(echo "$(date +%s.%N) - $start" | bc)
  if [ "$rc" -eq 0 ] && grep -q '^\[error\]' "$dir/log.txt"; then
    printf 'FAILED %-26s (error lines in its log:)\n' "$name"
    grep '^\[error\]' "$dir/log.txt" | head -5 | sed 's/^/         /'
    return 1
  elif [ "$rc" -eq 0 ]; then
    printf 'ok     %-26s %6.1f s\n' "$name" "$secs"
  else
    printf 'FAILED %-26s (exit %s; see %s/output.txt)\n' "$name" "$rc" "$dir"
    return 1
  fi
}

failed=0
running=0
for walk in "${walks[@]}"; do
  one "$walk" &
  running=$((running + 1))
  # A moment between starts, so each window's virtual display is taken before the next looks.
  [ "$headless" = 1 ] || sleep 1
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
