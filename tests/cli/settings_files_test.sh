#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game binary reads its settings as a classroom's machine has them: the system-wide files
# ($XDG_CONFIG_DIRS, the first folder winning), then the user's ($XDG_CONFIG_HOME), then --set,
# the later winning. A bad line in a file is said with its file, line and key, and skipped; a
# bad --set is refused. Each run taps the menu's web links headless (nothing opens there; the
# log says which address would) and the grown-ups' question shows or not as the settings say.
#   tests/cli/settings_files_test.sh PATH/TO/pipoca
set -uo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

mkdir -p "$work/first/pipoca" "$work/second/pipoca" "$work/home/pipoca" "$work/data"
# The first folder of XDG_CONFIG_DIRS is the more important one.
cat >"$work/first/pipoca/settings.ini" <<'EOF'
# the school's settings
adult_gate = off
url_rate = https://first.pipoca.test/rate
url_privacy = https://first.pipoca.test/privacy
EOF
cat >"$work/second/pipoca/settings.ini" <<'EOF'
url_rate = https://second.pipoca.test/rate
url_privacy = https://second.pipoca.test/privacy
url_maker = https://second.pipoca.test/maker
EOF
cat >"$work/home/pipoca/settings.ini" <<'EOF'
# this user's
url_rate = https://user.pipoca.test/rate
renderr = software
[Admin]
sfx_volume = loud
EOF
user="$work/home/pipoca/settings.ini"

cat >"$work/links.txt" <<'EOF'
wait 3.5
tap-object RateButton
wait 0.5
tap-object MakerButton
wait 0.5
tap-object PrivacyButton
wait 0.5
quit
EOF

# run NAME ARGS...: plays the links script with the three places set; the log lands in NAME.log.
run() {
  local name=$1
  shift
  XDG_CONFIG_DIRS="$work/first:$work/second" XDG_CONFIG_HOME="$work/home" \
    "$bin" --headless --script "$work/links.txt" --data-dir "$work/data" \
    --log "$work/$name.log" "$@" >"$work/$name.out" 2>&1
  local rc=$?
  if [ "$rc" -ne 0 ]; then
    echo "FAILED: run $name exited $rc:" >&2
    sed 's/^/    /' "$work/$name.out" | tail -5 >&2
    failed=1
  fi
}

# has NAME TEXT / lacks NAME TEXT: whether a line of NAME.log holds TEXT.
has() {
  if ! grep -qF -- "$2" "$work/$1.log"; then
    echo "FAILED: run $1 logged no line with: $2" >&2
    grep -E '^(Open|Adult|\[error\])' "$work/$1.log" | sed 's/^/    /' >&2
    failed=1
  fi
}
lacks() {
  if grep -qF -- "$2" "$work/$1.log"; then
    echo "FAILED: run $1 logged: $(grep -F -- "$2" "$work/$1.log" | head -1)" >&2
    failed=1
  fi
}

# The command line over the user's file over the system's; each key where it was last set.
run all --set url_rate=https://cli.pipoca.test/rate
has all "Open https://cli.pipoca.test/rate"
has all "Open https://second.pipoca.test/maker"     # set in the second folder alone
has all "Open https://first.pipoca.test/privacy"    # the first folder over the second
lacks all "Adult gate shown"                        # the first folder turned it off

# Without --set, the user's file wins.
run files
has files "Open https://user.pipoca.test/rate"
lacks files "Open https://cli.pipoca.test/rate"

# --set turns the question back on: a link then asks it and opens nothing.
run gate --set adult_gate=on
has gate "Adult gate shown"
lacks gate "Open https://"

# The user's file's bad lines, each with its file, line and key, and the good ones still read.
for name in all files gate; do
  has "$name" "[error] Settings $user:3: unknown key 'renderr'"
  has "$name" "[error] Settings $user:4: section [Admin] ignored"
  has "$name" "[error] Settings $user:5: sfx_volume = 'loud'"
done
if [ "$(grep -c '^\[error\]' "$work/files.log")" -ne 3 ]; then
  echo "FAILED: the files' run logged other error lines:" >&2
  grep '^\[error\]' "$work/files.log" | sed 's/^/    /' >&2
  failed=1
fi

# A --set the game cannot take stops it before it starts, with exit status 2 and the reason:
# a mistyped key, or a first-run language the language table does not have.
refused() {  # SETTING SAID
  XDG_CONFIG_DIRS="$work/first:$work/second" XDG_CONFIG_HOME="$work/home" \
    "$bin" --headless --script "$work/links.txt" --data-dir "$work/data" \
    --set "$1" >"$work/bad.out" 2>&1
  local rc=$?
  if [ "$rc" -ne 2 ] || ! grep -qF "pipoca: --set $1: $2" "$work/bad.out"; then
    echo "FAILED: --set $1 exited $rc and said:" >&2
    sed 's/^/    /' "$work/bad.out" | head -3 >&2
    failed=1
  fi
}
refused renderr=software "unknown key 'renderr'"
refused lang=ESP "lang = 'ESP': lang needs one of ENG, POR"

exit "$failed"
