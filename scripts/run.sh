#!/usr/bin/env bash
# Sets up, builds and starts 青简. Without a display it starts under a virtual one.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" qingjian
program="$top/build/bin/qingjian"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting 青简 under a virtual display (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$program"
fi
exec "$program"
