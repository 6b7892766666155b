#!/usr/bin/env bash
# Builds the application and starts it; under Xvfb when no display is present.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting nuvek under Xvfb (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1600x1000x24" build/src/nuvek "$@"
fi
exec build/src/nuvek "$@"
