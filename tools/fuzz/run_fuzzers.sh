#!/usr/bin/env bash
# run_fuzzers.sh <brelmont_fuzz program> <seconds>: runs every fuzz target of the program at
# once, each for the given time, and prints each one's count of runs. Fails when a target
# crashed, broke a promise or drew a sanitizer report; its output is then shown.
set -uo pipefail
program="$1"
seconds="$2"
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT

names="$(BRELMONT_FUZZ_TARGET=list "$program")" || { echo "cannot list the targets of $program" >&2; exit 1; }
pids=()
for name in $names; do
  BRELMONT_FUZZ_TARGET="$name" "$program" -max_total_time="$seconds" -seed=1 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 >"$logs/$name.log" 2>&1 &
  pids+=("$!")
done
failed=0
i=0
for name in $names; do
  if wait "${pids[$i]}"; then
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$name.log")"
    echo "fuzz $name: ${runs:-?} runs in ${seconds} s, no report"
  else
    echo "fuzz $name: FAILED"
    tail -n 60 "$logs/$name.log"
    failed=1
  fi
  i=$((i + 1))
done
exit "$failed"
