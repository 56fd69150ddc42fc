#!/usr/bin/env bash
# Builds the page and prints its figures (sizes, load times, idle wake-ups): see measure.mjs.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/setup
scripts/build-web >/dev/null
(cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
exec node bench/web/measure.mjs "$@"
