# Sourced by the run and test scripts. Qt WebEngine refuses to start as root unless its
# sandbox is off, and machines without a GPU need it told so. The program itself never
# sets these for a normal user.
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
if [ -z "${QTWEBENGINE_CHROMIUM_FLAGS:-}" ]; then
  export QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
fi
