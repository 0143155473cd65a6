#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the game while it is played in a real window on a virtual X display (Xvfb
# 1280 x 720), side by side with a peer program played the same way and with the bare pointer:
# for each case, SECONDS of clicks and drags with xdotool, the program's CPU and the X server's
# CPU over them (in % of one core, from the threads' exact run time in
# /proc/PID/task/*/schedstat), and the frame work of the game's frames drawn meanwhile (median,
# 95th percentile and slowest, from the game's own per-frame report) and the frames it showed
# per 10 s.
#   identify  Science, Animals, Identify Birds: a picture tapped, then next, every 1.3 s
#   match     Alphabets, Match Small Letters: a left card, then a right one, lines drawn between
#   trace     Writing (print letters): the finger drags up and down the A's first stroke
#   cards     Words: the flashcard carousel, next tapped and the card swiped
#   paint     Debian's tuxpaint (scripts/install-deps.sh peers), fresh home folder, --nosound
#             and SDL's dummy sound: a colour tapped, then a stroke drawn, every 1.4 s
#   paint-CASE  tuxpaint again, played with CASE's own pointer play (the same glides, clicks
#             and drags at the same places, which draw dots and strokes on its canvas): the
#             peer measured exactly as the game is; its X-floor is taken against none-CASE
#   none-CASE no client at all: only CASE's pointer play over the bare root window, the
#             measure's own floor (xdotool warps the pointer and asks where it is at every
#             step; that is X server work with or without a window under it); none is
#             none-paint
# The default is every case (paint when tuxpaint is installed) and every floor; the table's
# "X-floor" is a case's X server CPU less its floor's, the X server's share that the program's
# window causes.
# Each case starts its program afresh (no sound device, a fresh data folder, the game's random
# numbers seeded with SEED, so the identify game asks the same questions of every binary and
# round), reaches its scene with clicks, waits for the scene to settle (tuxpaint: until it rests
# under 1 % of a core) and then plays. Medians of RUNS rounds; with several --bin, every game
# case runs each binary back to back in each round (in turns, which one goes first), so a busy
# machine weighs on both alike; the peer and the floors run once a round.
#   scripts/measure-play.sh [--bin PATH]... [--runs N] [--seconds S] [--cases "identify ..."]
#                           [--seed SEED] [--perf DIR] [--shots DIR] [-- game options]
# --shots DIR keeps a picture of each case's last moment of play in the first round.
# --perf DIR records each case once with perf (linux-perf; scripts/install-deps.sh linux-perf)
# and keeps its top entries in DIR/CASE-N.txt (the X server's in DIR/CASE-N-x.txt); those runs'
# figures carry perf's own cost.
#
# Side by side on 2027-01-02 (median of 5, 10 s each, --bin before --bin after in turns, load
# 2-15; % of one core). before: main at 2044215; after: main at 3daf17e (the frame plan, card
# layers, the match line's strips and the sent areas). X-floor: the X server above the bare
# pointer's own cost (none-CASE).
#   case      program CPU          X server             X-floor         frame work p95  frames
#   identify  6.01 -> 4.76         0.652 -> 0.616       0.54 -> 0.51    3.42 -> 4.60 ms 537 -> 394
#   match     9.07 -> 5.08         0.664 -> 0.637       0.52 -> 0.49    5.25 -> 4.13 ms 519 -> 467
#   trace     2.48 -> 2.51         0.764 -> 0.770                       0.73 -> 0.74 ms 573 -> 573
#   cards     8.65 -> 3.83         0.728 -> 0.638       0.59 -> 0.50    3.18 -> 1.85 ms 510 -> 385
#   tuxpaint  paint 15.59          0.954                0.62
#             paint-identify 0.81  0.142                0.03   (a dot per click, then rest)
#             paint-match 1.45     0.198                0.06
#             paint-trace 43.09    2.034                1.53   (the same strokes, drawn)
#             paint-cards 4.33     0.328                0.19
#   floors    none-identify 0.110, none-match 0.143, none-trace 0.508, none-cards 0.134,
#             none-paint 0.338 (X server only)
# Of the X server's time in the game's cases (perf, --call-graph dwarf), 40-55 % is the copy of
# the pixels the game sends (fbCopyArea; fbPutZImage for a whole window), 8-10 % the round trip
# SDL waits for after every frame (GetInputFocus) and 17-20 % waking up; the pointer costs it
# the same over the game's window as over the bare root (QueryPointer and WarpPointer are
# xdotool's), and the game sets no cursor of its own.
set -euo pipefail
cd "$(dirname "$0")/.."

bins=()
runs=5
seconds=10
cases=""
seed=5
perfdir=""
shots=""
while [ $# -gt 0 ]; do
  case "$1" in
    --bin) bins+=("$2"); shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --cases) cases=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --perf) perfdir=$2; shift 2 ;;
    --shots) shots=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
[ ${#bins[@]} -gt 0 ] || bins=(build/release/pipoca)
for b in "${bins[@]}"; do
  [ -x "$b" ] || { echo "no game binary at $b (build it first)" >&2; exit 1; }
done
if [ -z "$cases" ]; then
  cases="identify match trace cards"
  command -v tuxpaint >/dev/null && cases+=" paint"
  cases+=" none-identify none-match none-trace none-cards"
  command -v tuxpaint >/dev/null && cases+=" none-paint"
fi
peer=""
for c in $cases; do
  case "$c" in
    identify | match | trace | cards | none | none-identify | none-match | none-trace | none-cards) ;;
    none-paint) ;;
    paint | paint-identify | paint-match | paint-trace | paint-cards) peer=1 ;;
    *) echo "unknown case $c" >&2; exit 2 ;;
  esac
done
. scripts/xvfb.sh
xvfb_need Xvfb xdpyinfo xdotool
if [ -n "$peer" ] && ! command -v tuxpaint >/dev/null; then
  echo "the case paint needs Debian's tuxpaint (scripts/install-deps.sh peers)" >&2
  exit 1
fi
[ -z "$perfdir" ] || { xvfb_need perf; mkdir -p "$perfdir"; }
[ -z "$shots" ] || { xvfb_need import; mkdir -p "$shots"; }
xvfb_start 1280x720
# tuxpaint asks before it quits on SIGTERM; it keeps nothing (a fresh home each run).
stop_peer() {
  [ -z "$peer_pid" ] || { kill -KILL "$peer_pid" && wait "$peer_pid" 2>/dev/null || true; }
  peer_pid=""
}
trap 'stop_peer; xvfb_cleanup' EXIT
work=$xvfb_tmp
export DISPLAY=":$disp"

# Run time of all a process's threads, in ns.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f", s}'; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Screen pixels, y down; xdotool moves the pointer in steps as a hand would.
tap() { xdotool mousemove "$1" "$2" click 1; }
# The play is one xdotool reading its commands: a new xdotool for every step of a drag costs
# the X server far more than the game it measures (a connection each, 60 a second).
# `say` writes commands; `planned` counts the milliseconds of play they make.
planned=0
say() { echo "$*"; }
pause() { say "sleep $1"; planned=$((planned + $(awk -v s="$1" 'BEGIN {printf "%d", s * 1000}'))); }
glide() {  # X0 Y0 X1 Y1 STEPS: the pointer slides (a button may be held)
  local i
  for i in $(seq 1 "$5"); do
    say "mousemove $(($1 + ($3 - $1) * i / $5)) $(($2 + ($4 - $2) * i / $5)) sleep 0.016"
  done
  planned=$((planned + 16 * $5))
}
# Waits for the game's word that scene $1 takes presses (its stderr is $2), or, from a build
# that does not say so, for its log's load line ($3) and the time a scene takes no press; then
# $4 seconds for what the scene brings in (pictures that slide in, a letter that arrives).
wait_scene() {
  local i
  for i in $(seq 1 800); do
    grep -qx "scene $1 takes presses" "$2" && break
    if grep -q "Loaded scene $1\$" "$3" && ! grep -q "takes presses" "$2"; then
      sleep 0.4
      break
    fi
    sleep 0.025
  done
  [ "$i" -lt 800 ] || { echo "the clicks did not reach $1" >&2; return 1; }
  sleep "$4"
}

# Reaches the case's scene from the menu; the game's stderr is $1, its log $2.
reach() {
  case "$case" in
    identify)
      tap 905 70; sleep 1.2; tap 295 240  # the Science section, Animals
      wait_scene activityselectionscreen "$1" "$2" 0.8; tap 1095 430
      wait_scene game1_voiceidentify "$1" "$2" 3 ;;  # the four pictures slide in
    match)
      tap 295 240; wait_scene activityselectionscreen "$1" "$2" 0.8; tap 640 430
      wait_scene game2_matchmaking "$1" "$2" 3 ;;
    trace)
      tap 990 240; wait_scene game5_alphabetwriting "$1" "$2" 3 ;;
    cards)
      tap 640 240; wait_scene game9_LearnWords "$1" "$2" 2 ;;
  esac
}

# Starts the peer program of a case, fresh, in a 1280 x 720 window with no sound, and waits
# until it has drawn its first screen and rests; its pid is $peer_pid (none for no client).
peer_pid=""
start_peer() {
  peer_pid=""
  case "$case" in
    paint | paint-*)
      rm -rf "$work/home" && mkdir -p "$work/home"
      HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" SDL_AUDIODRIVER=dummy \
        tuxpaint --windowed --1280x720 --nosound --nosysconfig --nolockfile \
        >"$work/out$idx.txt" 2>&1 &
      peer_pid=$!
      local i c last=0 still=0
      for i in $(seq 1 200); do
        sleep 0.1
        c=$(cpu_ns "$peer_pid")
        # Up once its window is mapped and it has spent under 1 % of a core for 0.5 s (it
        # rests at about 0.3 %).
        if xwininfo -root -children 2>/dev/null | grep -q '"Tux Paint"' &&
          [ $((c - last)) -lt 1000000 ]; then
          still=$((still + 1))
        else
          still=0
        fi
        last=$c
        [ $still -lt 5 ] || break
      done
      [ "$i" -lt 200 ] || { echo "tuxpaint did not come to rest" >&2; return 1; } ;;
  esac
  # The pointer starts where the game's plays leave it.
  xdotool mousemove 640 400
  sleep 0.3
}

# SECONDS of play in the case's scene, as xdotool commands.
play() {
  local end=$((seconds * 1000)) k=0
  planned=0
  case "$1" in
    paint)
      # A child drawing: a colour tapped in the palette (none of the whites), then a stroke
      # dragged across the canvas, every 1.4 s.
      local cx=(126 361 597 833 420 656 892 185 479 715 951 538 774)
      local sx=(300 700 450 900 250 800 600 1000) sy=(150 450 250 520 380 120 300 200)
      local x=640 y=400 c a b
      while [ $planned -lt $end ]; do
        c=${cx[k % 13]} a=$((k % 8)) b=$(((k + 3) % 8))
        glide "$x" "$y" "$c" 640 12; say "click 1"; pause 0.3
        glide "$c" 640 "${sx[a]}" "${sy[a]}" 12; say "mousedown 1"
        glide "${sx[a]}" "${sy[a]}" "${sx[b]}" "${sy[b]}" 24; say "mouseup 1"; pause 0.3
        x=${sx[b]} y=${sy[b]} k=$((k + 1))
      done ;;
    identify)
      # Each picture is tapped once the cards have come to rest (1.6 s after next), so every
      # run taps the same cards: a tap while they slide finds whichever card passes by.
      local xs=(190 490 790 1090)
      while [ $planned -lt $end ]; do
        glide 1187 605 "${xs[k % 4]}" 375 12; say "click 1"; pause 0.8
        glide "${xs[k % 4]}" 375 1187 605 12; say "click 1"; pause 1.5
        k=$((k + 1))
      done ;;
    match)
      local ys=(210 350 490 630)
      while [ $planned -lt $end ]; do
        glide 970 "${ys[(k + 3) % 4]}" 310 "${ys[k % 4]}" 10; say "click 1"; pause 0.5
        glide 310 "${ys[k % 4]}" 970 "${ys[(k + 1) % 4]}" 10; say "click 1"; pause 1.2
        k=$((k + 1))
      done ;;
    trace)
      # The A's first stroke runs from its apex (640, 210) to its foot (493, 588).
      say "mousemove 640 210 mousedown 1"
      while [ $planned -lt $end ]; do
        glide 640 210 493 588 40
        [ $planned -lt $end ] && glide 493 588 640 210 40
      done
      say "mouseup 1" ;;  # lifted away from where it went down, so the ink stays
    cards)
      while [ $planned -lt $end ]; do
        glide 640 400 1187 605 12; say "click 1"; pause 0.9
        say "mousemove 800 400 mousedown 1"; glide 800 400 480 400 12; say "mouseup 1"
        pause 0.9
      done ;;
  esac
}

# What ran in a case: a game binary, the peer, or nothing but the pointer.
label() {
  if [ "$1" != p ]; then echo "${bins[$1]}"
  elif [ "$case" = paint ]; then echo "tuxpaint"
  elif [ "${case#paint-}" != "$case" ]; then echo "tuxpaint, ${case#paint-}'s play"
  else echo "(no client)"; fi
}

# perf's rate; PIPOCA_PERF_GRAPH and PIPOCA_PERF_XGRAPH replace its call graphs (-g) for
# the program and the X server, e.g. "--call-graph dwarf" for the X server, built without frame
# pointers.
perf_hz=${PIPOCA_PERF_HZ:-2000}
declare -A cpu xcpu p50 p95 pmax frames
idx=0
for run in $(seq 1 "$runs"); do
  order=()
  for ((i = 0; i < ${#bins[@]}; i++)); do order+=($(((i + run) % ${#bins[@]}))); done
  for case in $cases; do
    [ "$case" = none ] && case=none-paint
    # The peer and the bare pointer run once a round; the game once per binary.
    runners=("${order[@]}")
    [ "$case" = paint ] || [ "${case#paint-}" != "$case" ] || [ "${case#none-}" != "$case" ] &&
      runners=(p)
    for bi in "${runners[@]}"; do
      idx=$((idx + 1))
      times=""
      if [ "$bi" = p ]; then
        start_peer
        pid=$peer_pid
      else
        bin=${bins[$bi]}
        rm -rf "$work/data" && mkdir -p "$work/data"
        log="$work/log$idx.txt" times="$work/times$idx.txt"
        : >"$log"
        PIPOCA_REPORT_FIRST_FRAME=1 PIPOCA_FRAME_TIMES="$times" SDL_AUDIODRIVER=none \
          "$bin" --window 1280x720 --data-dir "$work/data" --log "$log" --seed "$seed" "$@" \
          >"$work/out$idx.txt" 2>&1 &
        game_pid=$!
        wait_scene menuscreen "$work/out$idx.txt" "$log" 0.5
        reach "$work/out$idx.txt" "$log"
        pid=$game_pid
      fi
      perf_pid=""
      if [ -n "$perfdir" ] && [ "$run" = 1 ]; then
        if [ -n "$pid" ]; then
          perf record -q -F "$perf_hz" ${PIPOCA_PERF_GRAPH:--g} -p "$pid" \
            -o "$perfdir/$case-$bi.data" >/dev/null 2>&1 &
          perf_pid=$!
        fi
        perf record -q -F "$perf_hz" ${PIPOCA_PERF_XGRAPH:--g} -p "$xvfb_pid" \
          -o "$perfdir/$case-$bi-x.data" >/dev/null 2>&1 &
        perf_pid="$perf_pid $!"
        sleep 0.3
      fi
      local_play=${case#none-}
      play "${local_play#paint-}" >"$work/play.txt"
      g0=0 g1=0
      [ -z "$pid" ] || g0=$(cpu_ns "$pid")
      x0=$(cpu_ns "$xvfb_pid") t0=$(now_ms)
      xdotool - <"$work/play.txt"
      [ -z "$pid" ] || g1=$(cpu_ns "$pid")
      x1=$(cpu_ns "$xvfb_pid") t1=$(now_ms)
      [ -n "$shots" ] && [ "$run" = 1 ] && import -window root "$shots/$case-$bi.png"
      if [ -n "$perf_pid" ]; then
        kill -INT $perf_pid && wait $perf_pid 2>/dev/null || true
        # Where the time goes (self), and which of the game's own functions it is spent under.
        [ -z "$pid" ] || {
          perf report -i "$perfdir/$case-$bi.data" --no-children --percent-limit 1.5 --stdio \
            -g none 2>/dev/null | grep -v '^#' | grep -v '^$' | head -20
          echo "-- under the game's functions (with what they call):"
          perf report -i "$perfdir/$case-$bi.data" --children --sort symbol --stdio -g none \
            --percent-limit 2 2>/dev/null | grep -E "pipoca::|SDL_|\[k\]" | head -40 || true
        } >"$perfdir/$case-$bi.txt"
        perf report -i "$perfdir/$case-$bi-x.data" --no-children --percent-limit 1.5 --stdio \
          -g none 2>/dev/null | grep -v '^#' | grep -v '^$' | head -25 >"$perfdir/$case-$bi-x.txt"
      fi
      [ -z "$game_pid" ] || { kill "$game_pid" && wait "$game_pid" 2>/dev/null || true; }
      stop_peer
      [ -n "${PIPOCA_KEEP_OUT:-}" ] && cp "$work/out$idx.txt" "$PIPOCA_KEEP_OUT-$case-$bi.txt"
      game_pid=""
      key="$case/$bi"
      g=$(awk -v a="$g0" -v b="$g1" -v t0="$t0" -v t1="$t1" 'BEGIN {printf "%.3f", (b - a) / 1e4 / (t1 - t0)}')
      x=$(awk -v a="$x0" -v b="$x1" -v t0="$t0" -v t1="$t1" 'BEGIN {printf "%.3f", (b - a) / 1e4 / (t1 - t0)}')
      cpu[$key]+="$g " xcpu[$key]+="$x "
      a=- b=- c=-
      if [ -n "$times" ]; then
        read -r a b c < <(awk -v t0="$t0" -v t1="$t1" '$1 >= t0 && $1 <= t1 {print $2}' "$times" |
          sort -n | awk '{v[NR] = $1} END {
            if (!NR) {print "0 0 0"; exit}
            printf "%.2f %.2f %.2f\n", v[int((NR + 1) / 2)], v[int(NR * 0.95 + 0.999)], v[NR]}')
      fi
      p50[$key]+="$a " p95[$key]+="$b " pmax[$key]+="$c "
      # The frames the game showed, per 10 s of play.
      shown=-
      [ -z "$times" ] || shown=$(awk -v t0="$t0" -v t1="$t1" '$1 >= t0 && $1 <= t1 && $3 == 1 {n++}
        END {printf "%.0f", n * 10000 / (t1 - t0)}' "$times")
      frames[$key]+="$shown "
      echo "run $run $case $(label "$bi"): program $g %, X $x %, frame work p50 $a ms p95 $b ms \
max $c ms, $shown frames (load $(cut -d' ' -f1 /proc/loadavg))"
    done
  done
done

median() { printf '%s\n' $1 | sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }
echo "medians of $runs, ${seconds} s of play each, in % of one core (goals: game <= 3.4, X <= 0.37)"
printf '%-13s %-32s %8s %8s %8s %8s %8s %8s %8s\n' case program CPU X X-floor "p50 ms" \
  "p95 ms" "max ms" frames
for case in $cases; do
  [ "$case" = none ] && case=none-paint
  runners=($(seq 0 $((${#bins[@]} - 1))))
  [ "$case" = paint ] || [ "${case#paint-}" != "$case" ] || [ "${case#none-}" != "$case" ] &&
    runners=(p)
  for bi in "${runners[@]}"; do
    key="$case/$bi"
    x=$(median "${xcpu[$key]}") over=-
    floor=${xcpu[none-${case#paint-}/p]:-}
    [ -z "$floor" ] || over=$(awk -v a="$x" -v b="$(median "$floor")" 'BEGIN {printf "%.3f", a - b}')
    printf '%-13s %-32s %8s %8s %8s %8s %8s %8s %8s\n' "$case" "$(label "$bi")" \
      "$(median "${cpu[$key]}")" "$x" "$over" "$(median "${p50[$key]}")" \
      "$(median "${p95[$key]}")" "$(median "${pmax[$key]}")" "$(median "${frames[$key]}")"
  done
done
