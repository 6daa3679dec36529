#!/usr/bin/env bash
# Installs the built program into a scratch prefix and checks it as a desktop would: the
# files in their places, the freedesktop validators, and a first start from the menu with an
# empty home folder (the side files are seeded, nothing is reported at start).
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
app_id=org.brelmont.Brelmont
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/brelmont \
         share/applications/$app_id.desktop \
         share/metainfo/$app_id.metainfo.xml \
         share/mime/packages/$app_id.xml \
         share/icons/hicolor/scalable/apps/$app_id.svg \
         share/icons/hicolor/48x48/apps/$app_id.png \
         share/icons/hicolor/128x128/apps/$app_id.png \
         share/icons/hicolor/256x256/apps/$app_id.png \
         share/brelmont/sidefiles/varlist1.ini \
         share/brelmont/sidefiles/varlist2.ini \
         share/brelmont/help/brelmont.qhc \
         share/brelmont/help/brelmont.qch; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
[ -x "$prefix/bin/brelmont" ] || fail "the program is not executable"
for size in 48 128 256; do
  file "$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png" | grep -q "$size x $size" \
    || fail "the ${size}x${size} icon has another size"
done

# The freedesktop and AppStream validators.
desktop-file-validate "$prefix/share/applications/$app_id.desktop" \
  || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null \
  || fail "appstreamcli validate"
xmllint --noout "$prefix/share/mime/packages/$app_id.xml" || fail "the mime file does not parse"
mkdir -p "$scratch/mime/packages"
cp "$prefix/share/mime/packages/$app_id.xml" "$scratch/mime/packages/"
update-mime-database "$scratch/mime" || fail "update-mime-database"
for ext in sca scm api; do
  grep -q "^text/x-scasm:\*\.$ext$" "$scratch/mime/globs" || fail "no text/x-scasm for *.$ext"
done
grep -q '^MimeType=text/x-scasm;$' "$prefix/share/applications/$app_id.desktop" \
  || fail "the desktop file does not open text/x-scasm"

# A first start from the menu, as its Exec line starts it, in an empty home folder.
home="$scratch/home"
mkdir -p "$home"
exec_line="$(sed -n 's/^Exec=//p' "$prefix/share/applications/$app_id.desktop")"
[ "$exec_line" = "brelmont --desktop %F" ] || fail "unexpected Exec line: $exec_line"
start() {
  (cd "$scratch" && env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME HOME="$home" \
     QT_QPA_PLATFORM=offscreen "$prefix/bin/brelmont" --desktop --check-start)
}
start || fail "the first start from the menu reported a problem"
data="$home/.local/share/brelmont"
for seed in "$prefix"/share/brelmont/sidefiles/*; do
  f="$(basename "$seed")"
  cmp -s "$seed" "$data/$f" || fail "$f was not seeded"
done
# A file the user changed survives the next start.
printf 'mine\r\n' >"$data/varlist1.ini"
start || fail "the second start reported a problem"
[ "$(cat "$data/varlist1.ini")" = $'mine\r' ] || fail "a changed side file was overwritten"
# Nothing was left in the folder it was started from.
[ -z "$(ls -A "$scratch" | grep -v -e prefix -e home -e mime)" ] || fail "files left in the start folder"

echo "install test passed"
