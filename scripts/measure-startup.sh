#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the game in a real window on a virtual X display (Xvfb):
#   - time from process start to the first presented frame (median of the runs; goal < 200 ms)
#   - CPU use of the process, in % of one core, over IDLE seconds while the menu sits untouched,
#     from SETTLE seconds after the first frame (median; goal < 0.3 %), and again from REST
#     seconds, once the menu's opening hint has come to rest; over the splash's first
#     2 s, which animates all the time; and over IDLE seconds of a running quiz (Science,
#     Animals, Identify Birds, reached with xdotool clicks, then left to play)
#   - peak resident memory over that visit (largest of the runs; goal < 50 MB)
# Sound: none by default, as the peers were measured (no sound device: the game runs silent);
# --sound dummy gives it SDL's dummy device, so its mixing thread runs as with a sound card.
# CPU is the threads' exact run time (/proc/PID/task/*/schedstat), not 10 ms ticks.
# Compare with the old frame loop: scripts/measure-startup.sh -- --set frame-loop=poll
# With OpenGL (software GL under Xvfb): scripts/measure-startup.sh -- --set renderer=opengl
#   scripts/measure-startup.sh [--bin PATH] [--runs N] [--idle SECONDS] [--settle SECONDS]
#                              [--rest SECONDS] [--sound none|dummy] [-- game options]
# Measure an optimised build without sanitizers (build/release/pipoca by default).
set -euo pipefail
cd "$(dirname "$0")/.."

bin=build/release/pipoca
runs=5
idle=10
settle=4
rest=8
sound=none
while [ $# -gt 0 ]; do
  case "$1" in
    --bin) bin=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --idle) idle=$2; shift 2 ;;
    --settle) settle=$2; shift 2 ;;
    --sound) sound=$2; shift 2 ;;
    --rest) rest=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
. scripts/xvfb.sh
xvfb_need Xvfb xdpyinfo xdotool
[ -x "$bin" ] || { echo "no game binary at $bin (build it first)" >&2; exit 1; }

awk -v s="$settle" -v r="$rest" -v i="$idle" 'BEGIN {exit !(s >= 2 && r >= s && r <= s + i)}' ||
  { echo "needs 2 <= SETTLE <= REST <= SETTLE + IDLE" >&2; exit 2; }
xvfb_start 1280x720
work=$xvfb_tmp

case "$sound" in
  none) driver=none ;;  # no such driver: SDL finds no device, as on a machine without sound
  dummy) driver=dummy ;;
  *) echo "--sound is none or dummy" >&2; exit 2 ;;
esac

# CPU time of all the process's threads, in ticks of 1/100 s (from nanoseconds when the
# kernel keeps them, so short idle costs are not rounded to whole ticks).
ticks=100
cpu_ticks() {
  if [ -r "/proc/$1/task/$1/schedstat" ]; then
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.3f", s / 1e7}'
  else
    awk -v hz="$(getconf CLK_TCK)" '{printf "%.3f", ($14 + $15) * 100 / hz}' "/proc/$1/stat"
  fi
}

starts=()
cpus=()
rests=()
splashes=()
quizzes=()
peak_kb=0
renderer=""
for i in $(seq 1 "$runs"); do
  rm -rf "$work/data" && mkdir -p "$work/data"
  log="$work/run$i.log"
  : >"$log"
  PIPOCA_T0_NS=$(date +%s%N) PIPOCA_REPORT_FIRST_FRAME=1 DISPLAY=":$disp" SDL_AUDIODRIVER=$driver \
    "$bin" --data-dir "$work/data" "$@" >"$log" 2>&1 &
  game_pid=$!
  ms=""
  for _ in $(seq 1 200); do
    line=$(grep -m1 "first frame presented after" "$log" || true)
    if [ -n "$line" ]; then
      ms=$(sed -E 's/.*after ([0-9]+) ms.*/\1/' <<<"$line")
      renderer=$(sed -E 's/.*\(renderer ([^)]*)\).*/\1/' <<<"$line")
      break
    fi
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.01
  done
  if [ -z "$ms" ]; then
    echo "run $i: no first frame; the game said:" >&2
    cat "$log" >&2
    exit 1
  fi
  s0=$(cpu_ticks "$game_pid")
  sleep 2
  s1=$(cpu_ticks "$game_pid")
  sleep "$(awk -v s="$settle" 'BEGIN {print s - 2}')"
  c0=$(cpu_ticks "$game_pid")
  sleep "$(awk -v s="$settle" -v r="$rest" 'BEGIN {print r - s}')"
  r0=$(cpu_ticks "$game_pid")
  sleep "$(awk -v s="$settle" -v r="$rest" -v i="$idle" 'BEGIN {print s + i - r}')"
  c1=$(cpu_ticks "$game_pid")
  sleep "$(awk -v s="$settle" -v r="$rest" 'BEGIN {print r - s}')"
  r1=$(cpu_ticks "$game_pid")
  # Into a quiz, as a child would tap (design pixels; the window fills the 1280x720 screen).
  click() { DISPLAY=":$disp" xdotool mousemove "$1" "$2" click 1; }
  click 905 70        # the Science section, which slides in
  sleep 1.5
  click 295 240       # Animals
  wait_presses "$log" activityselectionscreen
  click 1095 430      # Identify Birds
  wait_presses "$log" game1_voiceidentify
  q0=$(cpu_ticks "$game_pid")
  sleep "$idle"
  q1=$(cpu_ticks "$game_pid")
  grep -q "Loaded scene game1_voiceidentify" "$log" || echo "run $i: the clicks did not reach the quiz" >&2
  hwm=$(awk '/VmHWM/ {print $2}' "/proc/$game_pid/status")
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
  cpu=$(awk -v a="$c0" -v b="$c1" -v t="$ticks" -v s="$idle" 'BEGIN {printf "%.3f", (b - a) * 100 / t / s}')
  rested=$(awk -v a="$r0" -v b="$r1" -v t="$ticks" -v s="$idle" 'BEGIN {printf "%.3f", (b - a) * 100 / t / s}')
  quiz=$(awk -v a="$q0" -v b="$q1" -v t="$ticks" -v s="$idle" 'BEGIN {printf "%.2f", (b - a) * 100 / t / s}')
  splash=$(awk -v a="$s0" -v b="$s1" -v t="$ticks" 'BEGIN {printf "%.1f", (b - a) * 100 / t / 2}')
  starts+=("$ms")
  cpus+=("$cpu")
  rests+=("$rested")
  splashes+=("$splash")
  quizzes+=("$quiz")
  [ "$hwm" -gt "$peak_kb" ] && peak_kb=$hwm
  echo "run $i: first frame after $ms ms, menu idle CPU $cpu % (rested $rested %), splash CPU $splash %, quiz CPU $quiz %, peak RSS $((hwm / 1024)) MB"
done

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }
echo "renderer: $renderer, sound: $sound"
echo "first frame presented (median of $runs): $(median "${starts[@]}") ms   (goal < 200)"
echo "menu idle CPU over ${idle} s from ${settle} s (median of $runs): $(median "${cpus[@]}") % of one core   (goal < 0.3)"
echo "menu idle CPU over ${idle} s from ${rest} s, the hint at rest (median of $runs): $(median "${rests[@]}") %"
echo "splash CPU over its first 2 s (median of $runs): $(median "${splashes[@]}") % of one core"
echo "running quiz CPU over ${idle} s (median of $runs): $(median "${quizzes[@]}") % of one core"
echo "peak resident memory of the visit (largest): $((peak_kb / 1024)) MB   (goal < 50)"
