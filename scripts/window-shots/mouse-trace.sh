#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Real mouse input through X, where the walks feed the engine directly: opens the print letters
# in a window under Xvfb, drags the mouse (xdotool) along the first stroke of the A for about
# 12 s and keeps shots and the frame report (frame work while the ink is drawn) in OUTDIR.
#   scripts/window-shots/mouse-trace.sh OUTDIR
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:?usage: $0 OUTDIR}
. scripts/xvfb.sh
xvfb_need Xvfb import xdotool
mkdir -p "$out"
xvfb_start 1280x720
data=$xvfb_tmp
export DISPLAY=":$disp"
SDL_AUDIODRIVER=dummy PIPOCA_REPORT_FIRST_FRAME=1 build/release/pipoca --window 1280x720 \
  --data-dir "$data" --log "$out/log.txt" 2>"$out/report.txt" &
game_pid=$!
wait_presses "$out/report.txt" menuscreen
# The print-letters tile, third in the English section's top row (screen pixels, y down).
xdotool mousemove 990 240 click 1
wait_presses "$out/report.txt" game5_alphabetwriting
import -window root "$out/01-letter.png"
# The A's first stroke runs from its apex (640, 210) to its foot (493, 588).
xdotool mousemove 640 210 mousedown 1
end=$((SECONDS + 12))
while [ $SECONDS -lt $end ]; do
  for i in $(seq 0 40) $(seq 40 -1 0); do
    xdotool mousemove $((640 - i * 147 / 40)) $((210 + i * 378 / 40))
    sleep 0.01
  done
done
import -window root "$out/02-ink.png"
xdotool mouseup 1
sleep 1
echo "dots reached: $(grep -c 'Dot Collided' "$out/log.txt" || true)"
grep 'frames in the last' "$out/report.txt" || true
