#!/usr/bin/env bash
# Runs every slot of every window test (CTest label "gui") alone, each in a process of its
# own, several at a time, and fails naming each slot that fails alone. A slot that passes
# only after the slots before it hides a fault; this finds it.
#   scripts/slots_alone.sh [build folder]
set -euo pipefail
build="${1:-${BRELMONT_BUILD:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build}}"
jobs="${BRELMONT_JOBS:-$(nproc)}"
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
# Listing a test's slots (-functions) ends the program at once, before its temporary folders
# are removed: they are made in a folder of the run's, which goes with it.
mkdir "$logs/listing"

# One line per window test: name, program, working folder and environment (joined by ^_).
(cd "$build" && ctest --show-only=json-v1 -L gui) | jq -r '
  .tests[] | [.name, .command[0],
    ((.properties // [])[] | select(.name == "WORKING_DIRECTORY") | .value) // ".",
    ((((.properties // [])[] | select(.name == "ENVIRONMENT") | .value) // []) | join("\u001f"))]
  | @tsv' >"$logs/tests"

# run_slot <name> <program> <folder> <environment> <slot>: exit status of the slot alone.
run_slot() {
  local name="$1" program="$2" folder="$3" environment="$4" slot="$5" vars=()
  [ -n "$environment" ] && IFS=$'\x1f' read -r -a vars <<<"$environment"
  (cd "$folder" && env "${vars[@]}" "$program" "$slot") >"$LOGS/$name.$slot.log" 2>&1
}
export -f run_slot
export LOGS="$logs"

slots=0
: >"$logs/jobs"
while IFS=$'\t' read -r name program folder environment; do
  vars=()
  [ -n "$environment" ] && IFS=$'\x1f' read -r -a vars <<<"$environment"
  while read -r slot; do
    slot="${slot%()}"
    [ -z "$slot" ] && continue
    printf '%s\t%s\t%s\t%s\t%s\n' "$name" "$program" "$folder" "$environment" "$slot" >>"$logs/jobs"
    slots=$((slots + 1))
  done < <(cd "$folder" && env "${vars[@]}" TMPDIR="$logs/listing" "$program" -functions)
done <"$logs/tests"

failed="$logs/failed"
: >"$failed"
# Each job line becomes one run; a failing slot is noted, the others go on.
tr '\t\n' '\0\0' <"$logs/jobs" | xargs -0 -n 5 -P "$jobs" bash -c \
  'run_slot "$@" || printf "%s %s\n" "$1" "$5" >>"$0"' "$failed" || true

if [ -s "$failed" ]; then
  echo "Window-test slots that fail when run alone:"
  sort "$failed" | while read -r name slot; do
    echo "  $name $slot"
    sed 's/^/      /' "$logs/$name.$slot.log" | grep -E 'FAIL!|Loc:|QWARN|Actual|Expected' | head -8
  done
  exit 1
fi
echo "All $slots window-test slots pass alone."
