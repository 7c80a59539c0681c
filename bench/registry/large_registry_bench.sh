#!/usr/bin/env bash
# The offline inventory of a regedit export with 50,000 Uninstall entries and the strange cases of
# make_large_export.py: time, peak resident memory and rows, checked against what the generator expects.
# Usage: bench/registry/large_registry_bench.sh QUILLCTL [ENTRIES]
#   QUILLCTL  build/native/bin/quillctl, or build/windows/bin/quillctl.exe (run under Wine, code page 936)
set -euo pipefail
tool=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
entries=${2:-50000}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

python3 "$here/make_large_export.py" --entries "$entries" large.reg
run=("$tool")
case "$tool" in *.exe) run=("$here/../../scripts/wine-run.sh" "$tool") ;; esac
# A first run starts the Wine prefix and its server, which the figures are not about.
case "$tool" in *.exe) "${run[@]}" --help > /dev/null ;; esac

/usr/bin/time -v "${run[@]}" inventory --registry large.reg --tsv > large.tsv 2> time.txt || {
  cat time.txt >&2
  exit 1
}
python3 "$here/check_large_inventory.py" large.tsv large.reg.expect.json
echo "export: $(du -m large.reg | cut -f1) MB, $entries Uninstall entries"
grep -E 'Elapsed \(wall clock\)|User time|Maximum resident set size' time.txt | sed 's/^\s*/  /'
