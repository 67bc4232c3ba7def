#!/usr/bin/env bash
# Sets up, builds and starts the shared-list server on 127.0.0.1:8686 with SQLite (a
# file in the user's data folder). Extra arguments go to the server (see --help).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" qingjian-listserver
exec "$top/build/bin/qingjian-listserver" --listen 127.0.0.1:8686 "$@"
