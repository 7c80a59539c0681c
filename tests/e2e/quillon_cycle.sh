#!/usr/bin/env bash
# Quillon.exe under Wine against a loopback management server (collector_peer.py), with the registry fixture
# imported into the prefix. Timer ticks are posted by quilldriver (the configured interval is an hour), and a
# tick is handled only after the one before it has ended, so the order of the recorded requests shows what
# each tick did:
#  - heartbeat replies "0", "1 ", "01", "2" and an empty one start nothing;
#  - "1" gives exactly one upload, "Data=" + the UTF-8 upload text with the fixture's analysis rows, which the
#    details dialog and then the main window's list show;
#  - upload replies and failures (another code, 500, 302, a server that never answers, a reset) and a server
#    that is down are logged with their outcome, and the next tick works;
#  - the activity log consists of exactly laid-out records; a close request ends the program with code 0.
# Usage: quillon_cycle.sh QUILLON.EXE QUILLDRIVER.EXE QUILLCTL.EXE
set -euo pipefail
quillon=$1
driver=$2
tool=$3
source "$(dirname "$0")/tool_runner.sh"
source "$e2e_dir/collector_env.sh"
key=PC-E2E-CYCLE

fail() {
  echo "FAIL: $*" >&2
  [ -z "${log:-}" ] || { echo "--- activity log:" >&2; python3 "$e2e_dir/log_messages.py" "$log" >&2 || true; }
  exit 1
}

collector= peer_pid=
cleanup() {
  [ -z "$collector" ] || kill "$collector" 2>/dev/null || true
  [ -z "$peer_pid" ] || kill "$peer_pid" 2>/dev/null || true
  remove_new_logs || true
  rm -rf "$work"
}
trap cleanup EXIT

peer=$work/peer
mkdir -p "$peer"
start_peer() {
  rm -f "$peer/port"
  python3 "$e2e_dir/collector_peer.py" "$peer" --port "${1:-0}" &
  peer_pid=$!
  for _ in $(seq 100); do [ -s "$peer/port" ] && break; sleep 0.1; done
  [ -s "$peer/port" ] || fail "the loopback server did not start"
}
stop_peer() { kill "$peer_pid"; wait "$peer_pid" 2>/dev/null || true; peer_pid=; }
start_peer
port=$(cat "$peer/port")

# The install folder: a catalog whose rules match the registry fixture's products. The matcher writes a rule's
# Code as the analysis row's PK_Software, and the result query joins that with the catalog's PK_Software, so
# in a catalog the two are the same.
install=$work/install
install_collector "$install"
run_tool create-store catalog.db
cat > rules.sql <<'SQL'
INSERT INTO ST_Software (PK_Software, Code, Name, KeyWord, Remark) VALUES
  ('OFFICECN', 'OFFICECN', '办公套件', '办公套件', ''),
  ('EDITOR', 'EDITOR', 'Quill Editor', 'Quill Editor', '^Patch'),
  ('LEGACY', 'LEGACY', 'Quill Legacy', 'Legacy;$0.9', ''),
  ('RISING', 'RISING', 'Rising', '#Rising;#Antivirus', '');
SQL
iconv -f UTF-8 -t GBK rules.sql | sqlite3 catalog.db
run_tool encode catalog.db Quillbase.Dll
mv Quillbase.Dll "$install/"
printf '3600\r\nUNIT-1\r\n' > "$install/netSetup.dll"
printf '%s\r\nA-1\r\nUser\r\nDept\r\nBrand\r\nType\r\n' "$key" > "$install/softwareTool.lic"
printf '127.0.0.1\r\n%s\r\n' "$port" > "$install/NetworkSetting.dll"

ls $(temp_dir) > logs.before
"$runner" "$install/Quillon.exe" /AutoExec > /dev/null 2>&1 &
collector=$!
drive wait-window --class '#32770' --title daderudu --timeout 30000 > /dev/null || fail "no main window"
log=$(new_log logs.before)
[ -f "$log" ] || fail "no log file of this run"

kinds() { ls "$peer/requests" | grep -v '\.tmp$' | sed 's/^[0-9]*-//' | tr '\n' ' '; }
count() { ls "$peer/requests" | grep -vc '\.tmp$' || true; }
# tick EXPECTED_REQUESTS: posts timer 100 and waits (bounded) until the server has that many requests.
tick() {
  drive post --class '#32770' --title daderudu WM_TIMER 100 > /dev/null || fail "main window gone"
  local want=$1 waited=0
  while [ "$(count)" -lt "$want" ]; do
    [ "$waited" -lt 1500 ] || fail "server has $(count) requests, expected $want: $(kinds)"
    sleep 0.1; waited=$((waited + 1))
  done
}
mode() { printf '%s' "$2" > "$peer/$1.mode"; }
# The log's messages, one per line, into messages.txt (the layout of every record is checked on the way).
messages() { python3 "$e2e_dir/log_messages.py" "$log" > messages.txt || fail "log layout"; }

# Heartbeat replies other than exactly "1" start nothing.
for reply in 0 '1 ' 01 2 ''; do
  mode heartbeat "say:$reply"
  tick $(($(count) + 1))
done
mode heartbeat say:0
tick $(($(count) + 1))
[ "$(kinds)" = "heartbeat heartbeat heartbeat heartbeat heartbeat heartbeat " ] || fail "requests: $(kinds)"
messages
grep -qx "01:提交成功完成！" messages.txt || fail "the reply 01 is not logged"
echo "ok: heartbeat replies that are not \"1\" start no cycle"

# "1": one cycle, one upload, logged in order; the next tick asks again.
mode heartbeat say:1
mode upload say:1000
before=$(count)
tick $((before + 2))
mode heartbeat say:0
tick $((before + 3))
[ "$(kinds | cut -d' ' -f$((before + 1))-$((before + 3)))" = "heartbeat upload heartbeat" ] || fail "requests: $(kinds)"
upload=$(ls "$peer/requests" | grep -- '-upload$' | tail -1)
python3 "$e2e_dir/check_upload.py" "$peer/requests/$upload" "$key" "$e2e_dir/expected/inventory.tsv" ||
  fail "upload body"
messages
python3 - messages.txt "$key" "$port" <<'PY' || fail "log records of the cycle"
import sys
m = open(sys.argv[1], encoding="utf-8").read().split("\n")
key, server = sys.argv[2], "127.0.0.1:" + sys.argv[3]
assert m[0] == key, m[:2]
start = m.index("1:提交成功完成！")
want = ["开始获取管理服务器状态信息！", server, "1:提交成功完成！", "开始信息收集!", "开始发送数据！", server,
        "1000:提交成功完成！"]
assert m[start - 2:start - 2 + len(want)] == want, m[start - 2:start + 6]
PY
echo "ok: heartbeat \"1\" gives one upload with the fixture's analysis rows"

# The details dialog lists the computer's result rows; when it ends, the main window's list is refilled.
drive post --class '#32770' --title daderudu WM_COMMAND 1083 > /dev/null
drive wait-window --class '#32770' --title '软件详情' --timeout 10000 > /dev/null || fail "no details dialog"
rows=$(drive list-count --class '#32770' --title '软件详情' 1086) || fail "details dialog has no list"
[ "$rows" = 4 ] || fail "details list holds $rows rows, expected 4"
drive post --class '#32770' --title '软件详情' WM_COMMAND 1 > /dev/null
for _ in $(seq 100); do
  rows=$(drive list-count --class '#32770' --title daderudu 1008) || fail "main window has no list"
  [ "$rows" = 4 ] && break
  sleep 0.1
done
[ "$rows" = 4 ] || fail "main window list holds $rows rows, expected 4"
echo "ok: details dialog and main window list show the 4 result rows"

# Upload replies and failures: logged with their outcome; the collector goes on.
# (A server that never answers costs the receive time-out of a minute.)
for case in 'say:9999|9999:提交成功完成！' 'status:500|:网站服务器错误:500' 'redirect|:网站服务器错误:302' \
            'reset|:向服务器post失败！错误号：[0-9]+' 'silent|:向服务器post失败！错误号：[0-9]+'; do
  mode upload "${case%%|*}"
  mode heartbeat say:1
  before=$(count)
  tick $((before + 2))
  mode heartbeat say:0
  tick $((before + 3))
  [ "$(kinds | cut -d' ' -f$((before + 1))-$((before + 3)))" = "heartbeat upload heartbeat" ] ||
    fail "requests after upload ${case%%|*}: $(kinds)"
  messages
  last_upload_outcome=$(grep -A2 -x "开始发送数据！" messages.txt | tail -1)
  [[ "$last_upload_outcome" =~ ^${case#*|}$ ]] || fail "upload ${case%%|*} logged as [$last_upload_outcome]"
  echo "ok: upload answered ${case%%|*}: [$last_upload_outcome], next tick works"
done

# The server down: the heartbeat's failure is logged; once it is back the next tick works.
stop_peer
drive post --class '#32770' --title daderudu WM_TIMER 100 > /dev/null
down='^:(向服务器post失败！错误号：[0-9]+|对不起，连接服务器失败！)$'
for _ in $(seq 300); do
  messages
  tail -1 messages.txt | grep -qE "$down" && break
  sleep 0.1
done
tail -1 messages.txt | grep -qE "$down" || fail "server down logged as [$(tail -1 messages.txt)]"
start_peer "$port"
before=$(count)
tick $((before + 1))
echo "ok: server down logged, next tick reaches the server again"

drive post --class '#32770' --title daderudu WM_CLOSE > /dev/null
code=0
for _ in $(seq 600); do kill -0 "$collector" 2>/dev/null || break; sleep 0.1; done
kill -0 "$collector" 2>/dev/null && fail "the collector still runs after the close request"
wait "$collector" || code=$?
collector=
[ "$code" -eq 0 ] || fail "exit code $code after the close request"
messages
echo "ok: close request ends the collector with code 0; the log holds only well-formed records"
