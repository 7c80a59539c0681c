#!/usr/bin/env bash
# quillctl given paths that are not what a command expects: folders, devices, empty names, the input as its own
# output, existing outputs, oversized inputs, bytes that decrypt to no database. Each is refused with one line
# "quillctl: ..." on stderr and exit 2, and leaves every file as it was.
# Usage: quillctl_hostile.sh QUILLCTL (a .exe runs under Wine).
set -euo pipefail
tool=$1
source "$(dirname "$0")/tool_runner.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

# refused WHAT EXPECTED-TEXT ARGS...: exit 2 with one line naming the fault.
refused() {
  local what=$1 expected=$2 rc=0
  shift 2
  run_tool "$@" > out.txt 2> err.txt || rc=$?
  [ "$rc" -eq 2 ] || fail "$what: exit $rc, expected 2 ($(cat err.txt))"
  [ "$(wc -l < err.txt)" -eq 1 ] || fail "$what: not one line: $(cat err.txt)"
  grep -q '^quillctl: ' err.txt || fail "$what: no 'quillctl: ' prefix: $(cat err.txt)"
  grep -q -- "$expected" err.txt || fail "$what: '$expected' not in: $(cat err.txt)"
  echo "ok: $what"
}

mkdir folder
run_tool create-store store.db || fail "create-store failed"
run_tool encode store.db Quillbase.Dll || fail "encode failed"
cp store.db store.keep
cp Quillbase.Dll catalog.keep

# A folder where a file is read.
refused "encode of a folder" "not a regular file" encode folder x.out
refused "decode of a folder" "not a regular file" decode folder x.out
refused "match against a folder" "not a regular file" match folder Office 1
refused "inventory --catalog folder" "not a regular file" inventory --catalog folder --registry folder
refused "inventory --registry folder" "not a regular file" inventory --registry folder
refused "hardware --registry folder" "not a regular file" hardware --registry folder
[ ! -e x.out ] || fail "output written for a folder input"

# Empty names.
refused "create-store ''" "empty file name" create-store ''
refused "encode ''" "empty file name" encode '' x.out
refused "encode to ''" "empty output file name" encode store.db ''

# Outputs: an existing file only with --force, never a folder or the input itself.
refused "encode over an existing file" "already exists" encode store.db Quillbase.Dll
cmp -s Quillbase.Dll catalog.keep || fail "existing output changed without --force"
refused "encode into a folder" "not a regular file" encode store.db folder --force
[ -d folder ] || fail "folder replaced"
refused "encode onto its input" "is the input file" encode store.db store.db --force
refused "decode onto its input" "is the input file" decode Quillbase.Dll ./Quillbase.Dll --force
cmp -s store.db store.keep || fail "input changed by encode onto itself"
cmp -s Quillbase.Dll catalog.keep || fail "input changed by decode onto itself"
printf 'old' > replaced.db
run_tool decode --force Quillbase.Dll replaced.db || fail "decode --force did not replace an existing file"
cmp -s replaced.db store.db || fail "decode --force wrote the wrong bytes"
echo "ok: --force replaces a regular file"

# Bytes that do not decrypt to a database: a wrong key or a damaged file, nothing written.
head -c 4096 /dev/urandom > random.bin
refused "decode of random bytes" "wrong key or damaged file" decode random.bin random.db
[ ! -e random.db ] && [ ! -e random.db.partial ] || fail "output left by a refused decode"
refused "decode of a plain database" "wrong key or damaged file" decode store.db plain.db
[ ! -e plain.db ] || fail "output left by a refused decode"

# Inputs larger than the tool holds in memory (a sparse file: nothing is really written).
truncate -s $((512 * 1024 * 1024 + 1)) huge.bin
refused "decode of 512 MiB + 1" "more than the 512 MiB" decode huge.bin huge.out
refused "inventory --registry of 512 MiB + 1" "more than the 512 MiB" inventory --registry huge.bin
[ ! -e huge.out ] || fail "output written for an oversized input"

# Devices (native only: Wine has no device files under these names).
if ! $windows; then
  refused "decode of /dev/zero" "not a regular file" decode /dev/zero z.out
  refused "encode onto /dev/null" "not a regular file" encode store.db /dev/null --force
  [ -c /dev/null ] || fail "/dev/null replaced"
fi
echo "ok: hostile paths"
