#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays every scene of the game, lap after lap (English, then Portuguese, and so on), in a real
# window on a virtual X display, and prints the game's resident memory once a minute.
#   scripts/measure-memory.sh [--bin PATH] [--minutes N] [--out FILE.tsv] [--screen WxH]
#                             [-- game options]
# Defaults: build/release/pipoca, 60 minutes, a 1280x720 screen. Each line: minutes, resident
# kB, peak resident kB so far. The walk (scripts/memory-walk/make-walk.py) takes about 17
# minutes a lap; the run stops after N minutes whatever lap it is in.
set -euo pipefail
cd "$(dirname "$0")/.."

bin=build/release/pipoca
minutes=60
out=/dev/null
screen=1280x720
while [ $# -gt 0 ]; do
  case "$1" in
    --bin) bin=$2; shift 2 ;;
    --minutes) minutes=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --screen) screen=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
. scripts/xvfb.sh
xvfb_need Xvfb xdpyinfo python3
[ -x "$bin" ] || { echo "no game binary at $bin (build it first)" >&2; exit 1; }

xvfb_start "$screen"
laps=$(( (minutes + 16) / 17 + 1 ))
python3 scripts/memory-walk/make-walk.py "$laps" 16 >"$xvfb_tmp/walk.txt"
mkdir -p "$xvfb_tmp/data"
DISPLAY=":$disp" SDL_AUDIODRIVER=dummy "$bin" --window "$screen" --data-dir "$xvfb_tmp/data" \
  --set hindi_enabled=1 --script "$xvfb_tmp/walk.txt" --seed 3 --log "$xvfb_tmp/log.txt" "$@" \
  >/dev/null 2>&1 &
game_pid=$!

rss() { awk '/^VmRSS/ {print $2}' "/proc/$game_pid/status" 2>/dev/null || echo 0; }
hwm() { awk '/^VmHWM/ {print $2}' "/proc/$game_pid/status" 2>/dev/null || echo 0; }
printf 'minute\trss_kb\tpeak_kb\n' | tee "$out"
start=$(date +%s)
for m in $(seq 0 "$minutes"); do
  while [ $(( $(date +%s) - start )) -lt $(( m * 60 )) ]; do
    kill -0 "$game_pid" 2>/dev/null || break 2
    sleep 1
  done
  kill -0 "$game_pid" 2>/dev/null || break
  printf '%s\t%s\t%s\n' "$m" "$(rss)" "$(hwm)" | tee -a "$out"
done
if ! kill -0 "$game_pid" 2>/dev/null; then
  wait "$game_pid" && rc=0 || rc=$?
  game_pid=""
  [ "$rc" -eq 0 ] || { echo "the walk failed (exit $rc):" >&2; grep -i error "$xvfb_tmp/log.txt" | head >&2; exit 1; }
fi
