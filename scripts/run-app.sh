#!/usr/bin/env bash
# Builds the application (only it, not the tests) and starts it; under Xvfb
# when no display is present. The database lives in the user's data folder,
# outside the build folder, so that cleaning the build keeps every project:
#   ${XDG_DATA_HOME:-~/.local/share}/nuvek/nuvekMC.mdb   (NUVEK_DB=PATH chooses another file)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build nuvek

db="${NUVEK_DB:-${XDG_DATA_HOME:-$HOME/.local/share}/nuvek/nuvekMC.mdb}"
mkdir -p "$(dirname "$db")"
echo "Database: $db"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/src/nuvek --db "$db" "$@"
fi

# No display: a virtual one on the first free number, named here so that
# the user can reach it.
n=99
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do
  n=$((n + 1))
done
auth="$(mktemp -d)/Xauthority"
cat <<MSG
No display found: nuvek runs invisibly on the virtual display :$n (Xvfb).
  To look at it, e.g. with a VNC viewer:  x11vnc -display :$n -auth $auth
  A screenshot:                           xwd -root -display :$n -out shot.xwd
Press Ctrl+C here to stop nuvek.
MSG
exec xvfb-run -n "$n" -f "$auth" -s "-screen 0 1600x1000x24" build/src/nuvek --db "$db" "$@"
