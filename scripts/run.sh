#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor in its working folder.
# The working folder holds the side files (lists, templates, defaults); it is made on the
# first run and seeded with the side files the program ships, without overwriting any.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

brelmont_install_missing
# Only what starting the editor needs: the program and its user guide. The tests are
# test.sh's job; it builds them in the same folder, beside what is built here.
BRELMONT_BUILD_TARGETS=(brelmont brelmont_help)
brelmont_build

# The program makes its working folder and seeds it with the shipped side files, never
# overwriting one that is already there.
workdir="${BRELMONT_WORKDIR:-$BRELMONT_ROOT/run}"
folders=(--workdir "$workdir" --seed-from "$BRELMONT_ROOT/data/sidefiles")

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the editor under Xvfb (a virtual screen nobody sees)."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$BRELMONT_BUILD/brelmont" "${folders[@]}" "$@"
fi
exec "$BRELMONT_BUILD/brelmont" "${folders[@]}" "$@"
