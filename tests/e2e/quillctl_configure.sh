#!/usr/bin/env bash
# quillctl configure as an administrator or the installer runs it: the exact bytes of netSetup.dll and
# NetworkSetting.dll (GBK, CR LF), the program folder as the default, re-running to reconfigure, and every bad
# value refused with one line "quillctl: ..." and exit 2 with nothing written and existing files untouched.
# Arguments go in as UTF-8 (Wine turns them into code page 936 for the Windows build).
# Usage: quillctl_configure.sh QUILLCTL (a .exe runs under Wine).
set -euo pipefail
tool=$1
source "$(dirname "$0")/tool_runner.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

# same FILE BYTES (printf format): the file holds exactly these bytes.
same() {
  printf "$2" > expected.bin
  cmp -s "$1" expected.bin || fail "$1 holds $(od -An -c "$1"), expected $(od -An -c expected.bin)"
}

mkdir site
run_tool configure --dir site --server 10.0.0.5 --port 8080 --unit '金山 ORG-1' --interval 120 > out.txt \
  || fail "configure failed: $(cat out.txt)"
same site/netSetup.dll '120\r\n\xbd\xf0\xc9\xbd ORG-1\r\n'
same site/NetworkSetting.dll '10.0.0.5\r\n8080\r\n'
[ "$(ls site | tr '\n' ' ')" = "NetworkSetting.dll netSetup.dll " ] || fail "other files left: $(ls site)"
echo "ok: both files written, GBK and CR LF"

# Re-running replaces both; defaults: interval 60, no unit; a port with leading zeros is written plainly.
run_tool configure --dir site --server server.example --port 0081 > /dev/null || fail "second configure failed"
same site/netSetup.dll '60\r\n\r\n'
same site/NetworkSetting.dll 'server.example\r\n81\r\n'
echo "ok: re-running reconfigures"

# Without --dir the files go beside quillctl itself (the program folder), whatever the current folder.
mkdir program elsewhere
cp "$tool" program/
for dll in "$(dirname "$tool")"/*.dll; do [ -e "$dll" ] && cp "$dll" program/; done
program_tool=$work/program/$(basename "$tool")
(cd elsewhere && if $windows; then "$e2e_dir/../../scripts/wine-run.sh" "$program_tool" configure --server h --port 1 --interval 9
                  else "$program_tool" configure --server h --port 1 --interval 9; fi) > /dev/null \
  || fail "configure without --dir failed"
same program/netSetup.dll '9\r\n\r\n'
same program/NetworkSetting.dll 'h\r\n1\r\n'
[ -z "$(ls elsewhere)" ] || fail "files written into the current folder: $(ls elsewhere)"
echo "ok: the program folder is the default"

# refused WHAT EXPECTED-TEXT ARGS...: exit 2, one line naming the fault, site/ and empty/ unchanged.
mkdir empty
cp site/netSetup.dll netSetup.keep
cp site/NetworkSetting.dll NetworkSetting.keep
refused() {
  local what=$1 expected=$2 rc=0
  shift 2
  for dir in site empty; do
    rc=0
    run_tool configure --dir "$dir" "$@" > out.txt 2> err.txt || rc=$?
    [ "$rc" -eq 2 ] || fail "$what: exit $rc, expected 2 ($(cat err.txt))"
    [ "$(wc -l < err.txt)" -eq 1 ] || fail "$what: not one line: $(cat err.txt)"
    grep -q '^quillctl: ' err.txt || fail "$what: no 'quillctl: ' prefix: $(cat err.txt)"
    grep -qF -- "$expected" err.txt || fail "$what: '$expected' not in: $(cat err.txt)"
  done
  cmp -s site/netSetup.dll netSetup.keep && cmp -s site/NetworkSetting.dll NetworkSetting.keep \
    || fail "$what: existing files changed"
  [ "$(ls site | tr '\n' ' ')" = "NetworkSetting.dll netSetup.dll " ] || fail "$what: files left: $(ls site)"
  [ -z "$(ls empty)" ] || fail "$what: files written: $(ls empty)"
  echo "ok: $what"
}

refused "port 0" '--port "0"' --server h --port 0
refused "port 65536" '--port "65536"' --server h --port 65536
refused "port 8o80" '--port "8o80"' --server h --port 8o80
refused "empty port" '--port ""' --server h --port ''
refused "port with a sign" '--port "+80"' --server h --port +80
refused "port with a blank" '--port " 80"' --server h --port ' 80'
refused "missing port" "--port is required" --server h
refused "interval 0" '--interval "0"' --server h --port 80 --interval 0
refused "interval over a day" '--interval "86401"' --server h --port 80 --interval 86401
refused "interval 1.5" '--interval "1.5"' --server h --port 80 --interval 1.5
refused "empty host" "host name is empty" --server '' --port 80
refused "host with a blank" "blanks and control characters" --server 'a b' --port 80
refused "host with a line break" "blanks and control characters" --server $'a\r\nb' --port 80
refused "host with a scheme" "without http://" --server http://10.0.0.5 --port 80
refused "host of 255 bytes" "255 bytes" --server "$(printf 'h%.0s' $(seq 255))" --port 80
refused "unit with a line break" "line breaks" --server h --port 80 --unit $'A\nB'
refused "unit of 256 GBK bytes" "256 bytes" --server h --port 80 --unit "$(printf '金%.0s' $(seq 128))"
refused "unit outside GBK (Hangul)" "code page cannot represent" --server h --port 80 --unit 'ORG 한'
refused "unit outside GBK (a-umlaut)" "code page cannot represent" --server h --port 80 --unit 'Kä'

# Folders that are not there or not folders.
for dir in missing netSetup.keep; do
  rc=0
  run_tool configure --dir "$dir" --server h --port 80 > out.txt 2> err.txt || rc=$?
  [ "$rc" -eq 2 ] && grep -qE '^quillctl: .*(no such folder|not a folder)' err.txt || fail "--dir $dir: exit $rc, $(cat err.txt)"
done
[ ! -e missing ] && cmp -s netSetup.keep site/netSetup.dll || fail "a refused --dir changed something"
echo "ok: missing folder, file as folder"
echo "ok: configure"
