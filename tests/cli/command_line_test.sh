#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game binary refuses, before anything starts, a command line that cannot work: exit 2 and
# a message that names what is wrong. A good one plays its script and exits 0.
#   tests/cli/command_line_test.sh PATH/TO/pipoca
set -uo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'frames 2\nquit\n' >"$work/quit.txt"
touch "$work/a-file"
mkdir -p "$work/empty-assets"
failed=0

# expect RC TEXT ARGS...: the run exits with RC and its stderr holds TEXT.
expect() {
  local want=$1 text=$2 rc
  shift 2
  "$bin" "$@" >"$work/out" 2>"$work/err"
  rc=$?
  if [ "$rc" -ne "$want" ] || ! grep -qF -- "$text" "$work/err"; then
    echo "FAILED: pipoca $* exited $rc (wanted $want) and said:" >&2
    sed 's/^/    /' "$work/err" | head -5 >&2
    echo "    (wanted a line with: $text)" >&2
    failed=1
  fi
}

run=(--headless --script "$work/quit.txt")
mkdir -p "$work/data"
expect 0 "" "${run[@]}" --data-dir "$work/data"

# A save folder that saves nothing would lose all the child's progress.
expect 2 "--data-dir $work/a-file: not a folder" "${run[@]}" --data-dir "$work/a-file"
expect 2 "--data-dir $work/a-file/below: " "${run[@]}" --data-dir "$work/a-file/below"
expect 2 "--data-dir /dev/null: not a folder" "${run[@]}" --data-dir /dev/null
expect 2 "--data-dir /proc/1: cannot write in it" "${run[@]}" --data-dir /proc/1

# Content that is not there would show a blank game.
expect 2 "--assets $work/none: no such folder" "${run[@]}" --data-dir "$work/data" --assets "$work/none"
expect 2 "--assets $work/empty-assets: catalogue/manifest.json is missing" \
  "${run[@]}" --data-dir "$work/data" --assets "$work/empty-assets"

# A size is digits, an x and digits: spaces on either side are refused alike.
for size in " 640x480" "640x480 " "640 x480" "+640x480" "0x10x480" "640x480x" "99999x480"; do
  expect 2 "--window needs WIDTHxHEIGHT" "${run[@]}" --data-dir "$work/data" --window "$size"
done
expect 0 "" "${run[@]}" --data-dir "$work/data" --window 640x480

exit "$failed"
