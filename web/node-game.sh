#!/bin/sh
# The browser build's scenario runner under node, called like the desktop's game (see web/scenarios.sh).
exec node --no-experimental-fetch "$(dirname "$0")/../build-web/nightwake_node.js" "$@"
