#!/usr/bin/env bash
# Installs the built program into a scratch prefix and checks it as a desktop would: the
# files in their places, the freedesktop validators, the package documents and the manual
# page, the file type of SCASM sources beside Scheme's, the window class against the menu
# entry, and a first start from the menu with an empty home folder (the side files are
# seeded, nothing is reported at start).
# Usage: install_test.sh BUILD_DIR
# With BRELMONT_SCASM_CORPUS set to a folder of designers' *.scm, *.sca and *.api files, each
# of them must be typed text/x-scasm too.
set -euo pipefail
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source_dir="$here/../.."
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
         share/brelmont/help/brelmont.qch \
         share/doc/brelmont/copyright \
         share/doc/brelmont/changelog.Debian.gz \
         share/man/man1/brelmont.1.gz; do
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
# The file type: our definition beside the system's (which holds Scheme's *.scm).
mkdir -p "$scratch/mime/packages"
cp "$prefix/share/mime/packages/$app_id.xml" /usr/share/mime/packages/freedesktop.org.xml "$scratch/mime/packages/"
update-mime-database "$scratch/mime" || fail "update-mime-database"
for ext in tap sca scm api; do
  grep -q "^text/x-scasm:\*\.$ext$" "$scratch/mime/globs" || fail "no text/x-scasm for *.$ext"
done
grep -q '^MimeType=text/x-scasm;$' "$prefix/share/applications/$app_id.desktop" \
  || fail "the desktop file does not open text/x-scasm"
filetype() {
  XDG_DATA_HOME="$scratch/no-data-home" XDG_DATA_DIRS="$scratch" \
    gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
samples="$scratch/samples"
mkdir -p "$samples"
cp "$here"/filetypes/* "$samples/"
# A document the program saved keeps its header line whatever its name.
cp "$samples/saved.tap" "$samples/Saved.scm"
while read -r sample expected; do
  [ "$(filetype "$samples/$sample")" = "$expected" ] \
    || fail "$sample is typed $(filetype "$samples/$sample"), not $expected"
done <<'TABLE'
saved.tap       text/x-scasm
Saved.scm       text/x-scasm
notes.tap       text/x-scasm
macro.scm       text/x-scasm
late-area.scm   text/x-scasm
overlay.sca     text/x-scasm
object.api      text/x-scasm
square.scm      text/x-scheme
TABLE
if [ -n "${BRELMONT_SCASM_CORPUS:-}" ]; then
  for f in "$BRELMONT_SCASM_CORPUS"/*.scm "$BRELMONT_SCASM_CORPUS"/*.sca "$BRELMONT_SCASM_CORPUS"/*.api; do
    [ -f "$f" ] || continue
    [ "$(filetype "$f")" = text/x-scasm ] || fail "$(basename "$f") is typed $(filetype "$f")"
  done
fi

# The licence and the package documents.
cmp -s "$source_dir/LICENSE" /usr/share/common-licenses/GPL-3 || fail "LICENSE is not the GPL version 3"
copyright="$prefix/share/doc/brelmont/copyright"
head -n1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fail "the copyright file is not machine-readable"
grep -qx 'Files: \*' "$copyright" || fail "the copyright file does not cover every file"
# Every licence a paragraph names has its text in a paragraph of its own.
for license in $(sed -n 's/^License: \([^ ]*\)$/\1/p' "$copyright" | sort -u); do
  grep -q "^License: $license\$" "$copyright" && \
    [ "$(grep -A1 "^License: $license\$" "$copyright" | grep -c '^ ')" -ge 1 ] \
    || fail "the copyright file has no text of $license"
done
sed -n '/^Files: \*$/,/^$/p' "$copyright" | grep -qx 'License: GPL-3+' || fail "the program is not GPL-3+"
# Compressed as Debian wants it: gzip -9 without a name or time stamp inside.
for gz in share/doc/brelmont/changelog.Debian.gz share/man/man1/brelmont.1.gz; do
  gzip -t "$prefix/$gz" || fail "$gz is not gzip"
  [ "$(od -An -tx1 -j3 -N5 "$prefix/$gz" | tr -d ' ')" = 0000000000 ] || fail "$gz holds a name or a time"
done
zcat "$prefix/share/doc/brelmont/changelog.Debian.gz" >"$scratch/changelog"
[ "$(dpkg-parsechangelog -l "$scratch/changelog" -S Source)" = brelmont ] || fail "changelog: source name"
cmake_version="$(sed -n 's/^project(Brelmont VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")"
[ "$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)" = "$cmake_version-1" ] \
  || fail "the changelog's version is not $cmake_version-1"
# The manual page: no warning from the formatter, every option of --help, the folders it names.
man_page="$scratch/brelmont.1"
zcat "$prefix/share/man/man1/brelmont.1.gz" >"$man_page"
warnings="$(LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 "$man_page" 2>&1)"
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
man_text="$(sed 's/\\-/-/g' "$man_page")"
for option in $(QT_QPA_PLATFORM=offscreen "$prefix/bin/brelmont" --help | grep -o -- '--[a-z-]*' | sort -u); do
  grep -qF -- "$option" <<<"$man_text" || fail "the manual page lacks $option"
done
for place in '~/.local/state/brelmont/recovery/' '~/.config/brelmont/brelmont.ini' '~/.local/share/brelmont' \
             XDG_STATE_HOME XDG_CONFIG_HOME XDG_DATA_HOME 'side files'; do
  grep -qF -- "$place" <<<"$man_text" || fail "the manual page does not name $place"
done

# The window class: the running program's main window pairs with the menu entry.
wm_class="$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$app_id.desktop")"
[ -n "$wm_class" ] || fail "the desktop file has no StartupWMClass"
mkdir -p "$scratch/wm-home"
running_class="$(xvfb-run -a "$here/window_class.sh" "$prefix/bin/brelmont" "$scratch/wm-home")" \
  || fail "the program's window class could not be read"
# WM_CLASS is the instance name (the program's name) and the class (the window title's
# name); the desktop matches StartupWMClass against the instance name first.
[ "$(head -n1 <<<"$running_class")" = "$wm_class" ] \
  || fail "the window's WM_CLASS ($(tr '\n' ' ' <<<"$running_class")) does not match StartupWMClass=$wm_class"

# A first start from the menu, as its Exec line starts it, in an empty home folder.
home="$scratch/home"
mkdir -p "$home"
exec_line="$(sed -n 's/^Exec=//p' "$prefix/share/applications/$app_id.desktop")"
[ "$exec_line" = "brelmont --desktop %F" ] || fail "unexpected Exec line: $exec_line"
start() {
  (cd "$scratch" && env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME HOME="$home" \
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
[ -z "$(ls -A "$scratch" | grep -v -e prefix -e home -e mime -e samples -e changelog -e brelmont.1)" ] || fail "files left in the start folder"

echo "install test passed"
