# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that open the game in a real window on a virtual X display.
#   xvfb_need TOOL...   stops with the package to install when a tool is missing
#   xvfb_start WxH      starts Xvfb on a free display and waits for it; sets $disp and
#                       $xvfb_tmp (a fresh folder), and on exit ends $game_pid (when set),
#                       Xvfb, and removes $xvfb_tmp.

xvfb_need() {
  local tool pkg
  for tool in "$@"; do
    case "$tool" in
      Xvfb) pkg=xvfb ;;
      import) pkg=imagemagick ;;
      xdpyinfo) pkg=x11-utils ;;
      *) pkg=$tool ;;
    esac
    command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install $pkg)" >&2; exit 1; }
  done
}

xvfb_pid=""
game_pid=""
xvfb_tmp=""
xvfb_cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
  [ -n "$xvfb_tmp" ] && rm -rf "$xvfb_tmp"
  return 0
}

xvfb_start() {
  xvfb_need Xvfb xdpyinfo
  disp=90
  while [ -e "/tmp/.X11-unix/X$disp" ] || [ -e "/tmp/.X$disp-lock" ]; do disp=$((disp + 1)); done
  xvfb_tmp=$(mktemp -d)
  trap xvfb_cleanup EXIT
  Xvfb ":$disp" -screen 0 "${1}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 100); do
    DISPLAY=":$disp" xdpyinfo >/dev/null 2>&1 && break
    sleep 0.05
  done
}

# Waits until the game (started with PIPOCA_REPORT_FIRST_FRAME=1, its stderr in FILE) says that
# scene SCENE takes presses for the Nth time (default 1): a new scene drops presses in its
# first moments, so a click sent before that line is lost.
#   wait_presses FILE SCENE [N]
wait_presses() {
  local file=$1 scene=$2 n=${3:-1} seen
  for _ in $(seq 1 3000); do
    seen=$(grep -c -x "scene $scene takes presses" "$file" 2>/dev/null || true)
    [ "${seen:-0}" -ge "$n" ] && return 0
    sleep 0.01
  done
  echo "the game never said that scene $scene takes presses (see $file)" >&2
  return 1
}
