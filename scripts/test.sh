#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

brelmont_install_missing
# Warnings are errors here, so CI (which runs this script) keeps the code free of them.
brelmont_build -DBRELMONT_WERROR=ON

export QT_QPA_PLATFORM=offscreen
cd "$BRELMONT_BUILD"
exec ctest --output-on-failure --no-label-summary --parallel "$(nproc)"
