#!/usr/bin/env bash
# The browser build's tests (scripts/web.sh --test runs this after building): every scenario script
# on the headless runner under node, then the game in Debian's headless Chromium as a touch phone.
# puppeteer-core comes from npm at the version web/package-lock.json pins, into web/node_modules.
set -euo pipefail
cd "$(dirname "$0")/.."
web/scenarios.sh
(cd web && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
node web/browser-check.js ${NW_WEB_SHOTS:+--shots "$NW_WEB_SHOTS"}
