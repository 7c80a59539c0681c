#!/usr/bin/env bash
# quillctl inventory of a generated export with a few thousand Uninstall entries and the strange cases (values
# of 1 MB, names of white space only, a key 255 levels deep, a key name of 255 characters, ...), as regedit
# writes it (UTF-16LE) and as UTF-8: the rows must be exactly those the generator expects. The count of
# collected items appears on stderr only when it is a terminal, never in the listing.
# Usage: quillctl_large_registry.sh QUILLCTL (a .exe runs under Wine).
set -euo pipefail
tool=$1
source "$(dirname "$0")/tool_runner.sh"
bench_dir="$e2e_dir/../../bench/registry"

fail() { echo "FAIL: $*" >&2; exit 1; }

python3 "$bench_dir/make_large_export.py" --entries 3000 large.reg
run_tool inventory --registry large.reg --unit U1 --computer PC1 --tsv > large.tsv 2> err.txt
python3 "$bench_dir/check_large_inventory.py" large.tsv large.reg.expect.json
[ ! -s err.txt ] || fail "stderr is no terminal, yet it got: $(head -c 300 err.txt)"

python3 "$bench_dir/make_large_export.py" --entries 500 --big-values 0 --depth 60 --encoding utf-8 utf8.reg
run_tool inventory --registry utf8.reg --tsv > utf8.tsv
python3 "$bench_dir/check_large_inventory.py" utf8.tsv utf8.reg.expect.json

# On a terminal (script gives the command one) the count is shown on stderr; the listing stays the same.
command -v script > /dev/null || fail "script (util-linux) is needed for the terminal check"
runner=$tool
if $windows; then runner="$e2e_dir/../../scripts/wine-run.sh $tool"; fi
script -qec "$runner inventory --registry large.reg --unit U1 --computer PC1 --tsv > terminal.tsv" /dev/null \
  < /dev/null > terminal.txt
# Wine's console draws on the terminal with escape sequences, moving the cursor over blanks: compare without them.
sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' terminal.txt | tr -d ' ' > shown.txt
grep -q 'collected3,000items' shown.txt || fail "no progress on a terminal: $(head -c 300 shown.txt)"
cut -f 2- large.tsv > plain.rows
cut -f 2- terminal.tsv > terminal.rows
cmp -s plain.rows terminal.rows || fail "the listing differs when stderr is a terminal"
echo "ok: progress on a terminal only"
