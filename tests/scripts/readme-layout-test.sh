#!/usr/bin/env bash
# Every folder the README's layout table names exists.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
fail=0
while read -r dir; do
  if [ ! -d "$root/$dir" ]; then
    echo "FAILED: README names $dir, which does not exist"
    fail=1
  fi
done < <(grep -E '^\| `' "$root/README.md" | awk -F'|' '{print $2}' | grep -o '`[^`]*`' | tr -d '`' |
         sed 's:/$::' | grep -E '^(src|tests|bench|fuzz|scripts)(/|$)')
exit $fail
