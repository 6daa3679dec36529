#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: first the normal build's
# suite, the format check and every window-test slot alone, then the cores' fuzz targets under libFuzzer (build-fuzz/, where clang is
# installed), then the whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/, leak checking on: any report fails its test). The output ends with the
# CTest summary of the normal suite, or of the first suite that failed.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

brelmont_install_missing

export QT_QPA_PLATFORM=offscreen
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT

# run_suite <name> <build folder> [ctest options...]: runs CTest there; its output is shown
# and kept.
failed=""
run_suite() {
  local name="$1" dir="$2" rc=0
  shift 2
  echo "=== $name ==="
  (cd "$dir" && ctest --output-on-failure --no-label-summary --parallel "$(nproc)" "$@") 2>&1 |
    tee "$logs/$name.log" || rc=$?
  if [ "$rc" -ne 0 ] && [ -z "$failed" ]; then
    failed="$name"
  fi
}

# Warnings are errors here, so CI (which runs this script) keeps the code free of them.
brelmont_build "$BRELMONT_BUILD" -DBRELMONT_WERROR=ON
run_suite normal "$BRELMONT_BUILD"

# The code style: a source that differs from .clang-format fails (scripts/format.sh fixes it).
echo "=== format ==="
if ! "$BRELMONT_ROOT/scripts/format.sh" --check 2>&1 | tee "$logs/format.log"; then
  [ -z "$failed" ] && failed="format"
fi

# Every slot of every window test once more, each alone in a process of its own: a slot
# that passes only after the slots before it fails here.
echo "=== window-test slots alone ==="
if ! "$BRELMONT_ROOT/scripts/slots_alone.sh" "$BRELMONT_BUILD" 2>&1 | tee "$logs/slots.log"; then
  [ -z "$failed" ] && failed="slots"
fi

# The cores' fuzz targets under clang's libFuzzer, each run for a few seconds, in a build of
# the cores alone (build-fuzz/). Without clang the seeded driver of the suites stands in.
if command -v clang++ >/dev/null 2>&1; then
  fuzz_build="${BRELMONT_FUZZ_BUILD:-$BRELMONT_ROOT/build-fuzz}"
  fuzz_generator=()
  command -v ninja >/dev/null 2>&1 && [ ! -f "$fuzz_build/Makefile" ] && fuzz_generator=(-G Ninja)
  # The same build as the preset "fuzz". A folder configured before from tools/fuzz/libfuzzer
  # directly is configured afresh.
  if [ -f "$fuzz_build/CMakeCache.txt" ] &&
    ! grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$BRELMONT_ROOT" "$fuzz_build/CMakeCache.txt"; then
    rm -rf "$fuzz_build/CMakeCache.txt" "$fuzz_build/CMakeFiles"
  fi
  cmake -S "$BRELMONT_ROOT" -B "$fuzz_build" "${fuzz_generator[@]}" -DBRELMONT_LIBFUZZER=ON \
    -DCMAKE_CXX_COMPILER=clang++ -DBRELMONT_CORE_SOURCES="$BRELMONT_BUILD/core_sources.txt" >/dev/null
  cmake --build "$fuzz_build" --parallel "${BRELMONT_JOBS:-$(nproc)}"
  run_suite fuzz "$fuzz_build" --verbose # shows each target's count of runs
else
  echo "clang is not installed: the fuzz targets run only under the seeded driver of the suites."
fi

asan_build="${BRELMONT_ASAN_BUILD:-$BRELMONT_ROOT/build-asan}"
brelmont_build "$asan_build" -DBRELMONT_SANITIZE=ON
(
  export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=0"
  export LSAN_OPTIONS="suppressions=$BRELMONT_ROOT/cmake/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  # The install tests check packaging, not code: the normal suite runs them.
  run_suite sanitizers "$asan_build" --label-exclude install
  echo "$failed" >"$logs/failed"
)
[ -z "$failed" ] && failed="$(cat "$logs/failed")"

# The last lines: the summary of the suite that failed first, or of the normal suite.
shown="${failed:-normal}"
echo "=== summary of the $shown suite ==="
if [ "$shown" = slots ]; then
  sed -n '/fail when run alone/,$p' "$logs/slots.log"
elif [ "$shown" = format ]; then
  cat "$logs/format.log"
else
  sed -n '/tests passed, /,$p' "$logs/$shown.log"
fi
[ -z "$failed" ]
