#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Serves the browser build on this machine only: http://127.0.0.1:PORT/
#   scripts/web/serve-web.sh [PORT]      (default 8080; build first with scripts/web/build-web.sh)
# Serves build/web/site, the folder to put on a web host. Files go out gzip-compressed, as a
# real host would send them. Ctrl-C stops it.
set -euo pipefail
REPO="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
DIR="$REPO/build/web/site"
if [ ! -f "$DIR/index.html" ]; then
  echo "serve-web: no $DIR/index.html yet: run scripts/web/build-web.sh" >&2
  exit 1
fi
PORT="${1:-8080}"
echo "serve-web: open http://127.0.0.1:$PORT/"
exec node "$REPO/scripts/web/e2e/serve.mjs" "$DIR" "$PORT"
