#!/usr/bin/env bash
# Builds the Debian package with CPack and checks its control fields and contents; where
# lintian is installed, the package must pass it with no error and no warning (the files
# lintian looks at are checked one by one in install_test.sh as well).
# Usage: deb_test.sh BUILD_DIR
set -euo pipefail
build="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1) \
  || { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB"; }
deb="$(ls "$scratch"/brelmont_*.deb)"
[ -f "$deb" ] || fail "no brelmont_*.deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = brelmont ] || fail "package name"
[ "$(field Section)" = editors ] || fail "section"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
[ -n "$(field Description)" ] || fail "no description"
# The first packaging of the upstream version.
[ "$(field Version)" = "$(sed -n 's/^project(Brelmont VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")-1" ] \
  || fail "version"
# Debian shows the description in lines of at most 80 characters.
[ "$(field Description | awk 'length > 80' | wc -l)" -eq 0 ] || fail "description lines over 80 characters"
depends="$(field Depends)"
for lib in libqt6widgets6 libqscintilla2-qt6 libc6 libqt6sql6-sqlite; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

contents="$(dpkg-deb -c "$deb")"
for f in ./usr/bin/brelmont ./usr/share/applications/org.brelmont.Brelmont.desktop \
         ./usr/share/metainfo/org.brelmont.Brelmont.metainfo.xml \
         ./usr/share/mime/packages/org.brelmont.Brelmont.xml \
         ./usr/share/icons/hicolor/scalable/apps/org.brelmont.Brelmont.svg \
         ./usr/share/brelmont/sidefiles/varlist1.ini \
         ./usr/share/brelmont/help/brelmont.qhc ./usr/share/brelmont/help/brelmont.qch \
         ./usr/share/doc/brelmont/copyright ./usr/share/doc/brelmont/changelog.Debian.gz \
         ./usr/share/man/man1/brelmont.1.gz; do
  grep -q " $f\$" <<<"$contents" || fail "the package lacks $f"
done
# Unpacked, the program runs and knows its version.
dpkg-deb -x "$deb" "$scratch/root"
QT_QPA_PLATFORM=offscreen "$scratch/root/usr/bin/brelmont" --version | grep -q '^brelmont ' \
  || fail "the packaged program does not start"
if command -v lintian >/dev/null 2>&1; then
  # Its temporary files go to the scratch folder: lintian leaves one behind in each run.
  mkdir "$scratch/tmp"
  TMPDIR="$scratch/tmp" lintian --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 \
    || { cat "$scratch/lintian.log" >&2; fail "lintian"; }
else
  echo "lintian is not installed: its check is left out"
fi
echo "deb test passed: $(basename "$deb")"
