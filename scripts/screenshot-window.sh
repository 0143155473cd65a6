#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens the game in a real window on a virtual X display and grabs the screen, for looking at.
#   scripts/screenshot-window.sh [--bin PATH] [--out FILE.png] [--after SECONDS] [--screen WxH] [-- game options]
# Defaults: build/release/pipoca, window.png, 2 s, a 1280x720 screen; the game fills it.
# With --script among the game options the game runs the script in the window in real time,
# takes the script's own shots and exits; the script here waits for it (at most 10 minutes).
set -euo pipefail
cd "$(dirname "$0")/.."

bin=build/release/pipoca
out=window.png
after=2
screen=1280x720
while [ $# -gt 0 ]; do
  case "$1" in
    --bin) bin=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --after) after=$2; shift 2 ;;
    --screen) screen=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
. scripts/xvfb.sh
xvfb_need Xvfb import xdpyinfo
[ -x "$bin" ] || { echo "no game binary at $bin (build it first)" >&2; exit 1; }

xvfb_start "$screen"
data=$xvfb_tmp

w=${screen%x*}
h=${screen#*x}
DISPLAY=":$disp" SDL_AUDIODRIVER=dummy "$bin" --window "${w}x${h}" --data-dir "$data" "$@" &
game_pid=$!
for a in "$@"; do
  if [ "$a" = "--script" ]; then
    rc=0
    timeout 600 tail --pid="$game_pid" -f /dev/null || rc=$?
    wait "$game_pid" || rc=$?
    game_pid=""
    [ "$rc" -eq 0 ] || { echo "the scripted run failed (exit $rc)" >&2; exit 1; }
    exit 0
  fi
done
sleep "$after"
kill -0 "$game_pid" 2>/dev/null || { echo "the game exited early" >&2; exit 1; }
DISPLAY=":$disp" import -window root "$out"
echo "wrote $out"
