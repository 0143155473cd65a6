#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# SIGTERM and SIGINT end the game cleanly in every mode: a scripted run headless or in a
# window, and play in a window. The game stops between frames, saves, says so, and exits with
# 128 + the signal for an unfinished script, 0 for play.
#   tests/cli/stop_signal_test.sh PATH/TO/pipoca
set -uo pipefail
bin=$1
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT
# Portuguese is chosen (and saved) before the signal comes.
printf '%s\n' "wait 4" "tap-object LanguageButton" "wait 1.5" "tap-object LanguagePortuguese" \
  "wait 1" "tap-object BackButton" "wait 1" "wait 3600" "quit" >"$work/long.txt"
failed=0

# case NAME SIGNAL RC READY ARGS...: starts the game, signals it once its log or its save
# has READY, and wants it gone within 20 s with exit RC, a "Stopped by" line in its log, and a
# whole save.
case_() {
  local name=$1 sig=$2 want=$3 ready=$4 rc i
  shift 4
  local data="$work/$name" log="$work/$name.log"
  mkdir -p "$data"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$bin" --data-dir "$data" --log "$log" "$@" \
    >"$work/$name.out" 2>&1 &
  pid=$!
  for i in $(seq 1 600); do
    grep -q "$ready" "$data/prefs" "$log" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -"$sig" "$pid"
  for i in $(seq 1 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAILED: $name: still running 20 s after SIG$sig" >&2
    failed=1
    kill -9 "$pid"
    wait "$pid" 2>/dev/null
    pid=""
    return
  fi
  wait "$pid"
  rc=$?
  pid=""
  if [ "$rc" -ne "$want" ]; then
    echo "FAILED: $name: exit $rc after SIG$sig (wanted $want)" >&2
    failed=1
  fi
  if ! grep -q "Stopped by SIG$sig, progress saved" "$log"; then
    echo "FAILED: $name: no 'Stopped by SIG$sig, progress saved' line; the log ends:" >&2
    tail -3 "$log" | sed 's/^/    /' >&2
    failed=1
  fi
  if [ ! -s "$data/prefs" ] || ls "$data" | grep -q '\.tmp$'; then
    echo "FAILED: $name: the save is missing or half written: $(ls "$data")" >&2
    failed=1
  fi
}

chosen="POR"
menu="Loaded scene menuscreen"
case_ headless-script TERM 143 "$chosen" --headless --script "$work/long.txt"
case_ headless-script-int INT 130 "$chosen" --headless --script "$work/long.txt"
case_ window-script TERM 143 "$chosen" --window 640x360 --script "$work/long.txt"
case_ window-play TERM 0 "$menu" --window 640x360
case_ window-play-int INT 0 "$menu" --window 640x360
if ! grep -q "POR" "$work/window-script/prefs"; then
  echo "FAILED: the language chosen before SIGTERM was not kept: $(cat "$work/window-script/prefs")" >&2
  failed=1
fi

exit "$failed"
