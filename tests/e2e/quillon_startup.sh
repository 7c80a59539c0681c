#!/usr/bin/env bash
# Quillon.exe under Wine (null graphics driver, code page 936): how it starts and how it refuses to.
#  - no switch or an unknown one: it ends at once by itself with exit code 0, showing nothing;
#  - a missing Quillbase.Dll: its message box (read and pressed by quilldriver), then exit code 0;
#  - a second instance ends silently while the first runs;
#  - a damaged Quillbase.Dll: "创建软件运行环境失败！" after the computer key was logged, no decrypted copy left;
#  - without a key in softwareTool.lic, the composed one is written into it, keeping the site's other lines;
#  - a good one: the hidden main window with its controls, which a close request ends with exit code 0.
# Usage: quillon_startup.sh QUILLON.EXE QUILLDRIVER.EXE QUILLCTL.EXE
set -euo pipefail
quillon=$1
driver=$2
tool=$3
source "$(dirname "$0")/tool_runner.sh"
source "$e2e_dir/collector_env.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

started=()
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  remove_new_logs || true
  rm -rf "$work"
}
trap cleanup EXIT

# The install folder: the program, SQLite beside it, the site's configuration.
install=$work/install
install_collector "$install"
printf '30\r\nUNIT-1\r\n' > "$install/netSetup.dll"
printf 'PC-E2E-1\r\nA-0042\r\nUser\r\nDept\r\nBrand\r\nType\r\n' > "$install/softwareTool.lic"

run_tool create-store plain.db
run_tool encode plain.db good.dll

# start ARGS...: starts Quillon.exe in the background; its launcher's pid is in $last.
start() {
  "$runner" "$install/Quillon.exe" "$@" > /dev/null 2>&1 &
  last=$!
  started+=("$last")
}
# Silent endings: with a good database in place, a program that did not end silently would wait for ever
# (in a message box or its message loop) and fail the bounded wait.
cp good.dll "$install/Quillbase.Dll"
logs_before=$(ls $(temp_dir) | grep -c '^Log' || true)
for args in "" "/Install" "AutoExec" "/AutoExec2"; do
  # shellcheck disable=SC2086
  start $args
  finish "$last" 0
  echo "ok: switch [$args] ends silently"
done
logs_after=$(ls $(temp_dir) | grep -c '^Log' || true)
[ "$logs_before" = "$logs_after" ] || fail "a log file was created by a program that should have ended at once"

# Missing database file: the message, and a second instance meanwhile ends silently.
rm "$install/Quillbase.Dll"
start /AutoExec
first=$last
drive wait-window --class '#32770' --title '软件检查工具' --timeout 30000 > /dev/null || fail "no marker message"
start /autoexec
finish "$last" 0
echo "ok: second instance ends silently"
boxes=$(drive windows --class '#32770' | awk -F'\t' '$3 == 1' | wc -l)
[ "$boxes" -eq 1 ] || fail "$boxes visible dialogs, expected the first instance's message box only"
expect_box '软件检查工具' '系统文件缺失！工具无法正常运行'
finish "$first" 0
echo "ok: missing Quillbase.Dll"

# Damaged database file: the terminal key is logged, then the start of the store fails.
head -c 8192 /dev/urandom > "$install/Quillbase.Dll"
copies_before=$(ls $(temp_dir) | grep -c '^Aa_' || true)
ls $(temp_dir) > logs.before
start /AutoExec
expect_box '正版软件检查系统' '创建软件运行环境失败！'
finish "$last" 0
copies_after=$(ls $(temp_dir) | grep -c '^Aa_' || true)
[ "$copies_before" = "$copies_after" ] || fail "a decrypted copy was left in the temporary folder"
log=$(new_log logs.before)
python3 - "$log" <<'PY' || fail "log record of the terminal key"
import re, sys
data = open(sys.argv[1], 'rb').read()
if not re.fullmatch(rb'\d{4}/\d\d/\d\d \d\d:\d\d:\d\d\r\n-{43}PC-E2E-1\r\n', data):
    sys.exit('unexpected log: %r' % data)
PY
echo "ok: damaged Quillbase.Dll"

# No key in softwareTool.lic: the composed key becomes line 1, the site's other lines stay, the key is the
# run's first log record; without the file, the file is created holding the key alone.
cp good.dll "$install/Quillbase.Dll"
for lic in $'\r\nA-0042\r\nUser\r\nDept\r\nBrand\r\nType\r\n' missing; do
  rm -f "$install/softwareTool.lic"
  [ "$lic" = missing ] || printf '%s' "$lic" > "$install/softwareTool.lic"
  ls $(temp_dir) > logs.before
  start /AutoExec
  first=$last
  drive wait-window --class '#32770' --title daderudu --timeout 30000 > /dev/null || fail "no main window"
  drive post --class '#32770' --title daderudu WM_CLOSE > /dev/null
  finish "$first" 0
  log=$(new_log logs.before)
  python3 - "$install/softwareTool.lic" "$log" "$lic" <<'PY' || fail "composed key in softwareTool.lic"
import re, sys
lic = open(sys.argv[1], 'rb').read()
log = open(sys.argv[2], 'rb').read()
site = sys.argv[3]
if site == 'missing':
    key = lic
    assert b'\r' not in key and b'\n' not in key, lic
else:
    key, _, rest = lic.partition(b'\r\n')
    assert rest == b'A-0042\r\nUser\r\nDept\r\nBrand\r\nType\r\n', lic
assert re.fullmatch(rb'[0-9A-Za-z_\-]+', key), lic
first = re.match(rb'\d{4}/\d\d/\d\d \d\d:\d\d:\d\d\r\n-{43}([^\r\n]*)\r\n', log)
assert first and first.group(1) == key, (log[:120], key)
PY
  if [ "$lic" = missing ]; then what="new file"; else what="site's file"; fi
  echo "ok: composed key written to softwareTool.lic ($what) and logged"
done
printf 'PC-E2E-1\r\nA-0042\r\nUser\r\nDept\r\nBrand\r\nType\r\n' > "$install/softwareTool.lic"

# A good database: the hidden main window with its controls; a second instance ends silently.
cp good.dll "$install/Quillbase.Dll"
for mode in /AutoExec /SetupInfo; do
  start "$mode"
  first=$last
  drive wait-window --class '#32770' --title daderudu --timeout 30000 > /dev/null || fail "no main window ($mode)"
  drive windows --class '#32770' --title daderudu | awk -F'\t' '{ exit !($3 == 0) }' || fail "main window is visible"
  drive controls --class '#32770' --title daderudu > controls.txt
  details_visible=0; [ "$mode" = /SetupInfo ] && details_visible=1
  python3 - controls.txt "$details_visible" <<'PY' || fail "controls of the main window ($mode)"
import sys
rows = [line.rstrip('\n').split('\t') for line in open(sys.argv[1], encoding='utf-8')]
by_id = {}
for control_id, cls, visible, enabled, text in rows:
    by_id.setdefault(int(control_id), []).append((cls.lower(), visible, enabled, text))
def one(control_id, cls, text=None, visible='1', enabled='1'):
    found = by_id.get(control_id, [])
    assert len(found) == 1, (control_id, found)
    got = found[0]
    assert got[0] == cls.lower(), (control_id, got)
    assert got[1] == visible and got[2] == enabled, (control_id, got)
    if text is not None:
        assert got[3] == text, (control_id, got)
one(1011, 'Button', '检查')
one(1068, 'Button', '结果保存\\n并上报', enabled='0')
one(1083, 'Button', '详情', visible=sys.argv[2])
one(1080, 'ComboBox')
one(1004, 'Edit')
one(1003, 'Edit')
one(1008, 'SysListView32')
one(1009, 'msctls_progress32')
one(1012, 'Static', '软件信息采集进度')
one(1013, 'Static', '')
one(1084, 'Static')
labels = sorted(text for cls, _, _, text in by_id.get(-1, []) + by_id.get(65535, []))
assert labels == sorted(['检查基本信息', '单位名称：', '部门：', '姓名：', '计算机检查结果']), labels
PY
  if [ "$mode" = /SetupInfo ]; then
    # The about item of the system menu, the report button without server settings, the details dialog.
    drive post --class '#32770' --title daderudu WM_SYSCOMMAND 0x10 > /dev/null
    drive wait-window --class '#32770' --title '关于 deduzezazi' --timeout 10000 > /dev/null || fail "no about box"
    drive controls --title '关于 deduzezazi' > about.txt
    grep -q $'^1087\tStatic\t1\t1\tQuillon [0-9]' about.txt || fail "about box version"
    drive post --title '关于 deduzezazi' WM_COMMAND 1 > /dev/null
    drive post --class '#32770' --title daderudu WM_COMMAND 1068 > /dev/null
    expect_box daderudu '无网络配置数据！'
    drive post --class '#32770' --title daderudu WM_COMMAND 1083 > /dev/null
    drive wait-window --class '#32770' --title '软件详情' --timeout 10000 > /dev/null || fail "no details dialog"
    drive controls --title '软件详情' > details.txt
    grep -q $'^1086\tSysListView32\t' details.txt || fail "details dialog has no list"
    drive post --title '软件详情' WM_COMMAND 1 > /dev/null
    drive no-message-box --for 1000 > /dev/null || fail "unexpected message box"
  fi
  start /AutoExec
  finish "$last" 0
  drive post --class '#32770' --title daderudu WM_CLOSE > /dev/null || fail "could not post the close request"
  finish "$first" 0
  echo "ok: main window ($mode), second instance, close request"
done
