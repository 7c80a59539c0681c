#!/usr/bin/env bash
# Builds the shipped Windows programs (Quillon.exe, Quilltray.exe, quillctl.exe, sqlite3.dll) with the
# windows-release preset and checks them against the size budget: Quillon.exe + sqlite3.dll at most 3 MiB,
# Quilltray.exe at most 1.5 MiB. Exits 1 when over budget, 2 on a usage error; the last line names the folder
# holding the programs.
# Usage: scripts/release-build.sh [--version MAJOR.MINOR.PATCH] [--build-dir DIR]
#   --version    version of the programs' version resources (default: the project's version)
#   --build-dir  build folder (default: build/windows-release), for example to keep two versions side by side
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
version=""
build_dir="$root/build/windows-release"

usage() { sed -n '6,8p' "$0" | sed 's/^# //' >&2; exit 2; }
while [ $# -gt 0 ]; do
  case "$1" in
    --version) [ $# -ge 2 ] || usage; version=$2; shift 2 ;;
    --build-dir) [ $# -ge 2 ] || usage; build_dir=$(realpath -m "$2"); shift 2 ;;
    *) usage ;;
  esac
done

cd "$root"
[ -f third_party/sqlite/sqlite3.c ] || scripts/fetch-sqlite.sh
# QUILL_VERSION is always passed: an empty value returns a folder that built another version to the project's.
cmake --preset windows-release -B "$build_dir" -DQUILL_VERSION="$version" > "$build_dir.configure.log" 2>&1 \
  || { cat "$build_dir.configure.log" >&2; exit 1; }
cmake --build "$build_dir" -j 2 --target Quillon Quilltray quillctl sqlite3

bin="$build_dir/bin"
size() { stat -c %s "$bin/$1"; }
# 1234567 -> 1,234,567 (no locale needed).
grouped() { echo "$1" | sed -e ':a' -e 's/\B[0-9]\{3\}\>/,&/' -e 'ta'; }

quillon=$(size Quillon.exe)
sqlite=$(size sqlite3.dll)
tray=$(size Quilltray.exe)
ctl=$(size quillctl.exe)
collector=$((quillon + sqlite))
collector_budget=$((3 * 1024 * 1024))
tray_budget=$((3 * 1024 * 1024 / 2))

over=0
echo "Quillon.exe: $(grouped "$quillon") bytes"
echo "sqlite3.dll: $(grouped "$sqlite") bytes"
echo "Quillon.exe + sqlite3.dll: $(grouped "$collector") bytes (budget $(grouped "$collector_budget"))"
[ "$collector" -le "$collector_budget" ] || { echo "OVER BUDGET: Quillon.exe + sqlite3.dll" >&2; over=1; }
echo "Quilltray.exe: $(grouped "$tray") bytes (budget $(grouped "$tray_budget"))"
[ "$tray" -le "$tray_budget" ] || { echo "OVER BUDGET: Quilltray.exe" >&2; over=1; }
echo "quillctl.exe: $(grouped "$ctl") bytes"
echo "programs in $bin"
exit "$over"
