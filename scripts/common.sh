# Shared by run.sh and test.sh: install what is missing, then configure and build.
# shellcheck shell=bash

BRELMONT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BRELMONT_BUILD="${BRELMONT_BUILD:-$BRELMONT_ROOT/build}"
# BRELMONT_JOBS limits the build's parallel jobs (default: one a core).

# Debian 12 packages the build, the tests and a headless start need.
BRELMONT_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-tools-dev qt6-documentation-tools libqt6sql6-sqlite libsqlite3-dev libqscintilla2-qt6-dev
  libgtest-dev libgmock-dev
  xvfb xauth x11-utils fonts-liberation2 poppler-utils groff-base libglib2.0-bin
  librsvg2-bin desktop-file-utils appstream libxml2-utils shared-mime-info dpkg-dev file jq
  clang libclang-rt-14-dev clang-format
)

brelmont_install_missing() {
  local missing=()
  local p
  for p in "${BRELMONT_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "These packages are missing and you are not root (and there is no sudo): ${missing[*]}" >&2
      return 1
    fi
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# brelmont_build [folder [cmake options...]]: configures and builds into the folder
# ($BRELMONT_BUILD when none is given): every target, or only the targets named in the
# array BRELMONT_BUILD_TARGETS when it is set.
brelmont_build() {
  local dir="${1:-$BRELMONT_BUILD}"
  [ $# -gt 0 ] && shift
  local generator=()
  command -v ninja >/dev/null 2>&1 && [ ! -f "$dir/Makefile" ] && generator=(-G Ninja)
  cmake -S "$BRELMONT_ROOT" -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  local targets=()
  if [ -n "${BRELMONT_BUILD_TARGETS+x}" ] && [ ${#BRELMONT_BUILD_TARGETS[@]} -gt 0 ]; then
    targets=(--target "${BRELMONT_BUILD_TARGETS[@]}")
  fi
  cmake --build "$dir" --parallel "${BRELMONT_JOBS:-$(nproc)}" "${targets[@]}"
}
