#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the game's readers of outside bytes (preferences, catalogues, the picture structure
# check, sounds, scripts) with clang's libFuzzer, each for a bounded time on a copy of its seed
# corpus (tests/fuzz/corpus). A crash fails the run and leaves its input in build/fuzz/crashes/:
# fix the reader and keep the input as tests/fuzz/regressions/TARGET/NAME, which every test run
# then replays under the sanitizers.
#   scripts/fuzz.sh [SECONDS_PER_TARGET (default 30)] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
secs=${1:-30}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(prefs catalogue png ogg script)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

mkdir -p build/fuzz/crashes
failed=0
total=0
for t in "${targets[@]}"; do
  work=build/fuzz/corpus/$t
  mkdir -p "$work"
  log=build/fuzz/$t.log
  # The first folder gets what the run finds; the seeds are only read.
  if ! build/fuzz/fuzz_$t -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="build/fuzz/crashes/$t-" \
      "$work" "tests/fuzz/corpus/$t" >"$log" 2>&1; then
    failed=1
    echo "fuzz $t: FAILED"
    grep -E "ERROR|SUMMARY|Test unit written" "$log" | head -5
  fi
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  total=$((total + ${execs:-0}))
  echo "fuzz $t: ${execs:-0} executions in ${secs} s, corpus $(ls "$work" | wc -l) inputs"
done
echo "fuzz: $total executions in all"
exit $failed
