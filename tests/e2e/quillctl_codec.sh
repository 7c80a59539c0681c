#!/usr/bin/env bash
# quillctl encode/decode against an independent AES-128-ECB (OpenSSL's command line) applied to the same rule:
# buffer = file + one zero byte, (size + 1) rounded down to 16 bytes processed, key "CodeKey-41305276",
# `size` bytes written. Usage: quillctl_codec.sh QUILLCTL (a .exe runs under Wine).
set -euo pipefail
tool=$1
source "$(dirname "$0")/tool_runner.sh"

KEY_HEX=$(printf 'CodeKey-41305276' | od -An -tx1 | tr -d ' \n')

# reference DIRECTION IN OUT: the rule, with OpenSSL doing the block cipher.
reference() {
  local direction=$1 in=$2 out=$3
  local size n
  size=$(stat -c %s "$in")
  n=$(( (size + 1) - ((size + 1) % 16) ))
  { cat "$in"; printf '\0'; } > buffer
  head -c "$n" buffer | openssl enc "$direction" -aes-128-ecb -nopad -K "$KEY_HEX" > processed
  tail -c +"$((n + 1))" buffer > rest
  cat processed rest > whole
  head -c "$size" whole > "$out"
}

fail() { echo "FAIL: $*" >&2; exit 1; }

# The plain files start as a database does (decode refuses anything else), the rest is random.
for size in 4096 31 17 16 4194304 5242911; do
  { printf 'SQLite format 3\0'; head -c "$((size - 16))" /dev/urandom; } > plain.bin
  cp plain.bin plain.keep
  rm -f got.enc got.dec  # outputs of the previous size: an existing output is refused
  reference -e plain.bin expected.enc
  run_tool encode plain.bin got.enc || fail "encode of $size bytes exited $?"
  cmp -s plain.bin plain.keep || fail "encode changed its input ($size bytes)"
  cmp -s got.enc expected.enc || fail "encode differs from the reference for $size bytes"
  reference -d got.enc expected.dec
  run_tool decode got.enc got.dec || fail "decode of $size bytes exited $?"
  cmp -s got.dec expected.dec || fail "decode differs from the reference for $size bytes"
  if [ $(( size % 16 )) -eq 0 ]; then
    cmp -s got.dec plain.bin || fail "round trip of $size bytes did not restore the file"
  fi
  echo "ok: $size bytes"
done

# 17 bytes: only the first block is processed, the last byte stays as it was.
head -c 17 /dev/urandom > p17
run_tool encode p17 e17
[ "$(tail -c 1 p17 | od -An -tx1)" = "$(tail -c 1 e17 | od -An -tx1)" ] || fail "17th byte was changed"

# Too short to hold a database header: refused with a one-line error and a non-zero exit, nothing written.
for size in 0 1 14 15; do
  head -c "$size" /dev/urandom > short.bin
  rm -f short.out
  if run_tool decode short.bin short.out 2> err.txt; then fail "decode of $size bytes succeeded"; fi
  [ -s err.txt ] || fail "no error text for $size bytes"
  [ "$(wc -l < err.txt)" -eq 1 ] || fail "error for $size bytes is not one line: $(cat err.txt)"
  [ ! -e short.out ] || fail "output written for a $size-byte file"
done
echo "ok: short files refused"

# Bad input: missing file, unwritable output, wrong arguments.
if run_tool decode missing.bin out.bin 2> err.txt; then fail "missing input accepted"; fi
[ "$(wc -l < err.txt)" -eq 1 ] || fail "missing input: $(cat err.txt)"
if run_tool encode plain.bin no-such-dir/out.bin 2> err.txt; then fail "unwritable output accepted"; fi
[ "$(wc -l < err.txt)" -eq 1 ] || fail "unwritable output: $(cat err.txt)"
if run_tool encode plain.bin 2> err.txt; then fail "missing argument accepted"; fi
[ "$(wc -l < err.txt)" -eq 1 ] || fail "missing argument: $(cat err.txt)"
run_tool --help > help.txt || fail "--help exited non-zero"
grep -q decode help.txt || fail "--help does not list the commands"
echo "ok: errors"

# A delivered file decodes into the original database.
run_tool create-store store.db || fail "create-store failed"
if run_tool create-store store.db 2> err.txt; then fail "create-store overwrote an existing file"; fi
sqlite3 store.db "INSERT INTO ST_Software (PK_Software, Code, Name, KeyWord) VALUES ('1','C1','Office','Office;2010;^Viewer');"
cp store.db Quillbase.Dll
run_tool encode Quillbase.Dll Quillbase.Dll.enc
head -c 16 Quillbase.Dll.enc | grep -q 'SQLite format 3' && fail "encoded file still has the SQLite header"
run_tool decode Quillbase.Dll.enc decoded.db
cmp -s decoded.db store.db || fail "decoded store differs from the original"
[ "$(sqlite3 decoded.db 'select KeyWord from ST_Software')" = 'Office;2010;^Viewer' ] || fail "decoded store unreadable"
tables=$(sqlite3 decoded.db "select count(*) from sqlite_master where type='table'")
[ "$tables" -eq 7 ] || fail "expected 7 tables, found $tables"
echo "ok: delivered store round trip"
