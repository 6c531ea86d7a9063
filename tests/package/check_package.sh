#!/usr/bin/env bash
# Builds the Debian package of the build folder $1 into a temporary folder, unpacks it and checks
# what a desktop and a software centre read of it.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/paravel_*.deb)
dpkg-deb -x "$deb" "$work/root"
root=$work/root
fail() { echo "FAIL: $*"; exit 1; }

# The dependencies: the libraries found in the program and the parts of Qt it loads at run time.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6webenginewidgets6 libqt6widgets6 qt6-qpa-plugins libqt6sql6-sqlite libqt6webenginecore6-bin; do
  [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed"
done

# The command on the PATH is the program in its folder.
[ -L "$root/usr/bin/paravel" ] || fail "no usr/bin/paravel link"
[ "$(readlink -f "$root/usr/bin/paravel")" = "$(readlink -f "$root/usr/lib/paravel/paravel")" ] ||
  fail "usr/bin/paravel points to $(readlink "$root/usr/bin/paravel")"
[ -x "$root/usr/lib/paravel/paravel" ] || fail "no program in usr/lib/paravel"
for f in LTLanguage.ini paravel.desktop urllist.htm languages/German/paravel_de.qm; do
  [ -e "$root/usr/lib/paravel/$f" ] || fail "usr/lib/paravel/$f is missing"
done
[ ! -e "$root/usr/lib/paravel/Paravel.ini" ] || fail "a settings file was packaged"

# The desktop entry names the installed command; the icons are there in every size.
entry=$root/usr/share/applications/paravel.desktop
grep -qx 'Exec=/usr/bin/paravel %u' "$entry" || fail "Exec line: $(grep '^Exec' "$entry")"
desktop-file-validate "$entry" || fail "desktop-file-validate"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/paravel.svg" ] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/paravel.png" ] || fail "no ${size}px icon"
done
appstreamcli validate --no-net "$root/usr/share/metainfo/org.paravel.Paravel.metainfo.xml" ||
  fail "appstreamcli validate"
echo "package $(basename "$deb"): dependencies, files, desktop entry and AppStream description are sound"
