#!/usr/bin/env bash
# The code style of every C++ source in the repository, by .clang-format.
#   scripts/format.sh           formats them in place
#   scripts/format.sh --check   changes nothing; lists the files that differ and fails
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
jobs="${BRELMONT_JOBS:-$(nproc)}"
if [ "${1:-}" = "--check" ]; then
  # clang-format names every file that would change in its warnings ("file:line:col: error").
  report="$(printf '%s\0' "${files[@]}" | xargs -0 -n 16 -P "$jobs" clang-format --dry-run --Werror 2>&1 >/dev/null || true)"
  drifted="$(grep -oE '^[^:]+:[0-9]+:[0-9]+: (error|warning)' <<<"$report" | cut -d: -f1 | sort -u || true)"
  if [ -n "$drifted" ]; then
    echo "These files differ from .clang-format (scripts/format.sh formats them):"
    sed 's/^/  /' <<<"$drifted"
    exit 1
  fi
  echo "All ${#files[@]} sources follow .clang-format."
else
  printf '%s\0' "${files[@]}" | xargs -0 -n 16 -P "$jobs" clang-format -i
fi
