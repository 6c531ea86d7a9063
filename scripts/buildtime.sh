#!/usr/bin/env bash
# What a build from source costs a new developer: clones this checkout (its last commit) into a
# temporary folder and runs the README's test command there with an empty compiler cache, then
# rebuilds after touching one source file and runs the tests of that file's folder.
# Prints the wall and CPU time of each step and the size of the build folder.
#
#   scripts/buildtime.sh [--keep]     --keep leaves the temporary folder in place
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
keep=0
[ "${1:-}" = "--keep" ] && keep=1

"$src/scripts/setup.sh"   # the packages are not part of the figure

work=$(mktemp -d /tmp/paravel-buildtime.XXXXXX)
if [ "$keep" -eq 0 ]; then trap 'rm -rf "$work"' EXIT; fi
git clone -q "$src" "$work/paravel"
export CCACHE_DIR="$work/ccache"
cd "$work/paravel"

# Runs a command and prints "wall s, CPU s" of it and of every process it waited for.
timed() {
  local label=$1; shift
  local log="$work/$(echo "$label" | tr ' /' '__').log"
  local TIMEFORMAT="%R %U %S"
  local t
  if ! t=$( { time "$@" >"$log" 2>&1; } 2>&1 ); then
    echo "$label: FAILED, see $log" >&2
    tail -n 30 "$log" >&2
    keep=1; trap - EXIT
    exit 1
  fi
  read -r wall user sys <<<"$t"
  awk -v l="$label" -v w="$wall" -v u="$user" -v s="$sys" 'BEGIN { cpu = u + s;
    printf "%-42s wall %7.1f s   CPU %7.1f s (%.1f min)\n", l, w, cpu, cpu / 60 }' 
  [ -z "${tail_lines:-}" ] || tail -n "$tail_lines" "$log"
}

echo "machine: $(nproc) cores, $(git -C "$src" rev-parse --short HEAD)"
tail_lines=3 timed "fresh clone: README test command" scripts/test.sh
printf '%-42s %s\n' "build folder" "$(du -sh build | cut -f1)"

touch src/settings/SettingsStore.cpp
timed "touch settings/SettingsStore.cpp: build" cmake --build build
tail_lines=1 timed "  then the settings tests" bash -c '. scripts/engine-env.sh; QT_QPA_PLATFORM=offscreen build/tests/test_settings'
