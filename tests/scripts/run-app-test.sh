#!/usr/bin/env bash
# Runs scripts/run-app.sh with stand-ins for the package query, cmake and
# xvfb-run, and checks what it builds, where it puts the database and what it
# tells a user without a display.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"
cat > "$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
echo "install ok installed"
STUB
cat > "$work/bin/cmake" <<'STUB'
#!/bin/sh
echo "cmake $*" >> "$STUB_LOG"
STUB
cat > "$work/bin/xvfb-run" <<'STUB'
#!/bin/sh
echo "xvfb-run $*" >> "$STUB_LOG"
STUB
chmod +x "$work/bin/"*

fail=0
check() { # description, command...
  local what="$1"; shift
  if ! "$@"; then echo "FAILED: $what"; fail=1; fi
}

export STUB_LOG="$work/log"
out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u NUVEK_DB PATH="$work/bin:$PATH" XDG_DATA_HOME="$work/data" \
       "$root/scripts/run-app.sh" --extra 2>&1)"
log="$(cat "$STUB_LOG")"

check "builds only the application" grep -qx "cmake --build build --target nuvek" <<<"$log"
check "builds nothing else" test "$(grep -c -- '--build' <<<"$log")" -eq 1
check "the database lies in the user's data folder" test -d "$work/data/nuvek"
run="$(grep '^xvfb-run' <<<"$log")"
check "starts the program on the database outside the build folder" \
  grep -q -- "build/src/nuvek --db $work/data/nuvek/nuvekMC.mdb --extra" <<<"$run"
display="$(sed -n 's/.*-n \([0-9]*\) .*/\1/p' <<<"$run")"
check "names the virtual display it starts" grep -q "display :$display " <<<"$out"
check "tells how to stop it" grep -q "Ctrl+C" <<<"$out"

if [ $fail -ne 0 ]; then
  echo "--- output"; echo "$out"; echo "--- stand-in log"; echo "$log"
  exit 1
fi
echo "run-app.sh: all checks passed"
