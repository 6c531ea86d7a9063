#!/usr/bin/env bash
# Configures (once) and builds Paravel, its tests and benchmarks into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${PARAVEL_BUILD_DIR:-build}
launcher=()
if command -v ccache >/dev/null; then
  # ccache takes files built with the precompiled headers only with these allowances.
  launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;ccache")
fi
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
fi
cmake --build "$build_dir" -j "$(nproc)"
