#!/usr/bin/env bash
# Installs what is missing, builds everything (program, tests, benchmarks) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
. scripts/engine-env.sh
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
cd "${PARAVEL_BUILD_DIR:-build}"
ctest --output-on-failure -j "$(nproc)" "$@"
