#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks its desktop entry, metainfo,
# batch file type, icon and manual page with the tools a desktop uses.
#   desktop_files_test.sh CMAKE BUILD_DIR APP_ID
set -euo pipefail
cmake_command=$1
build=$(cd "$2" && pwd)
id=$3
for tool in desktop-file-validate update-desktop-database appstreamcli update-mime-database man; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

prefix=$work/prefix
share=$prefix/share
"$cmake_command" --install "$build" --prefix "$prefix" >/dev/null
entry=$share/applications/$id.desktop

desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
grep -qx 'Exec=kvrforms %f' "$entry" || fail "the entry does not open a batch file"
grep -qx "Icon=$id" "$entry" || fail "the entry's icon is not $id"
[ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no icon $id.svg"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" ||
  fail "appstreamcli validate"

# The batch type: *.kvf and the "KVRForms" first line, and the entry opens it.
update-mime-database "$share/mime"
grep -qx 'application/x-kvrforms-batch:\*\.kvf' <(cut -d: -f2- "$share/mime/globs2") ||
  fail "no *.kvf glob in globs2"
grep -q 'application/x-kvrforms-batch' "$share/mime/magic" || fail "no KVRForms magic"
grep -qx 'MimeType=application/x-kvrforms-batch;' "$entry" || fail "the entry names another type"
update-desktop-database "$share/applications"
if command -v xdg-mime >/dev/null; then
  default=$(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION XDG_DATA_HOME="$work/home" \
    XDG_CONFIG_HOME="$work/config" XDG_DATA_DIRS="$share" XDG_CONFIG_DIRS="$work/config" \
    xdg-mime query default application/x-kvrforms-batch)
  [ "$default" = "$id.desktop" ] || fail "xdg-mime names '$default' for a batch"
fi

# The manual page: readable, without groff warnings, with the --help text in it.
page=$share/man/man1/kvrforms.1.gz
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man page warnings: $warnings"
text=$(MANWIDTH=200 man -l "$page" 2>/dev/null)
for wanted in "kvrforms print all --batch B.kvf --out-dir DIR" "KVRpaths.txt" "Exit status"; do
  grep -qF -- "$wanted" <<<"$text" || fail "the man page lacks \"$wanted\""
done
echo "desktop entry, metainfo, batch type, icon and manual page of $id are valid"
