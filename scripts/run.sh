#!/usr/bin/env bash
# Installs what is missing, builds, and starts Paravel from its program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
. scripts/engine-env.sh
exec "${PARAVEL_BUILD_DIR:-build}/program/paravel" "$@"
