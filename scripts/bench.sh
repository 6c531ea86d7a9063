#!/usr/bin/env bash
# Builds and runs the benchmarks; they print figures and judge nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
. scripts/engine-env.sh
for b in "${PARAVEL_BUILD_DIR:-build}"/bench/bench_*; do
  if [ -f "$b" ] && [ -x "$b" ]; then
    "$b" "$@"
  fi
done
