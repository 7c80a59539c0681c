#!/usr/bin/env bash
# A folder that the build lists but that is missing (renamed, or lost in a merge) must stop the configure
# and be named, rather than drop a library or a test suite without a word.
# Usage: build_folders_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
for folder in tests/unit/shell collector/analysis; do
  copy="$work/${folder//\//_}"
  mkdir -p "$copy"
  tar -C "$source_dir" --exclude=./build --exclude=./.git -cf - . | tar -C "$copy" -xf -
  rm -rf "${copy:?}/$folder"
  if cmake -S "$copy" -B "$copy/build" -G Ninja -DQUILL_BUILD_BENCHMARKS=OFF > "$work/out" 2>&1; then
    echo "FAIL: the configure went through without $folder"
    failures=$((failures + 1))
  elif ! grep -q "$(dirname "$folder")/CMakeLists.txt" "$work/out" || ! grep -q "\"$(basename "$folder")\"" "$work/out"; then
    echo "FAIL: the configure failed without naming $folder:"
    cat "$work/out"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "ok: missing folders stop the configure"
