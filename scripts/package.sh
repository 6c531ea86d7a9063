#!/usr/bin/env bash
# Builds the Debian package (build/paravel_<version>_<arch>.deb) from the README's build.
#   sudo apt install ./build/paravel_*.deb     installs it;  sudo apt remove paravel  removes it
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
cd "${PARAVEL_BUILD_DIR:-build}"
cpack -G DEB
ls -1 "$PWD"/paravel_*.deb
