#!/usr/bin/env bash
# Installs the build into a fresh prefix and prints the installed example batch
# from an unrelated folder, with a home of its own, as its user would.
#   installed_program_test.sh CMAKE BUILD_DIR
set -euo pipefail
cmake_command=$1
build=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

prefix=$work/prefix
"$cmake_command" --install "$build" --prefix "$prefix" >/dev/null
batch=$prefix/share/kvrforms/example/example.kvf
[ -f "$batch" ] || fail "no example batch at $batch"

# What the program prints from its build folder is what the installed one must print.
"$build/kvrforms" print all --batch "$build/example/example.kvf" --out-dir "$work/expected" \
  >/dev/null
mkdir "$work/elsewhere" "$work/home"
cd "$work/elsewhere"
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" \
  "$prefix/bin/kvrforms" print all --batch "$batch" --out-dir out >/dev/null 2>"$work/err" ||
  fail "print all: $(cat "$work/err")"
[ -s "$work/err" ] && fail "messages: $(cat "$work/err")"
expected=$(cd "$work/expected" && ls)
printed=$(cd out && ls)
[ "$printed" = "$expected" ] || fail "printed $printed, expected $expected"
for pdf in out/*.pdf; do
  [ -s "$pdf" ] || fail "$pdf is empty"
done
# The package writer is a module of the install, found from the installed program.
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" \
  "$prefix/bin/kvrforms" print package --batch "$batch" --pdf package.pdf >/dev/null 2>"$work/err" ||
  fail "print package: $(cat "$work/err")"
[ -s package.pdf ] || fail "package.pdf is empty"
# So is the printing: a printer is looked for among the system's.
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" \
  "$prefix/bin/kvrforms" print 2 --batch "$batch" --printer "No Such Printer" >/dev/null \
  2>"$work/err" && fail "print 2 to a printer that does not exist succeeded"
grep -q "There is no printer named No Such Printer" "$work/err" ||
  fail "print 2 --printer: $(cat "$work/err")"

# Nothing of the run is written into the installed folders.
[ "$(ls "$prefix/bin")" = kvrforms ] || fail "written beside the program: $(ls "$prefix/bin")"
echo "printed $(echo "$printed" | wc -l) documents from $batch"
