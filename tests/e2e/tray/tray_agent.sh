#!/usr/bin/env bash
# Quilltray.exe under Wine with a display (xvfb-run; the notification area needs one), code page 936, in an
# install folder whose name holds a blank, beside a stand-in Quillon.exe. quilldriver.exe finds, reads and
# presses the windows; the collector's loopback peer (collector_peer.py) plays the management server's
# password check.
#  - the tray starts the collector ("<dir>Quillon.exe" /AutoExec) and shows its icon; a killed collector is
#    back after the next watch tick (the tick's timer message is posted); a running one is not started again;
#    a "quillon.exe" does not count as the collector;
#  - a second tray shows "软件检查程序已经运行！" and ends with code 0, the first keeps running;
#  - the about item opens "关于 Quilltray"; the icon's menu item "退出" opens the password dialog;
#  - exit with an empty password: "请输入退出密码", nothing sent; answers "0" and "1 ": "请输入正确的退出密码或
#    联系技术支持！"; a closed port and a silent server: "软件检查工具管理端无法访问，请联系技术支持！"; the right
#    (Chinese) password ends the collector and the tray (code 0) and removes the icon;
#  - every request is "Data=" + 32 lower-case hex digits, the MD5 of the typed GBK bytes;
#  - with the native build's quill-server present, a wrong and the right password against it as well.
#  - the version resource and the about box carry the project's version.
# It leaves screenshots of the menu and the password dialog in BUILD_DIR/artifacts/tray, taken from the
# frame buffer that Xvfb keeps in a file.
# Usage: tray_agent.sh QUILLTRAY.EXE STANDIN.EXE QUILLDRIVER.EXE BUILD_DIR VERSION [QUILL_SERVER]
set -euo pipefail

if [ -z "${QUILL_TRAY_SCREEN:-}" ]; then
  if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "SKIP: xvfb-run is not installed (package xvfb)"
    exit 77
  fi
  screen_dir=$(cd "$4" && pwd)/tray-e2e-screen
  rm -rf "$screen_dir"
  mkdir -p "$screen_dir"
  export QUILL_TRAY_SCREEN=$screen_dir/Xvfb_screen0
  status=0
  xvfb-run -a -s "-screen 0 1024x768x24 -fbdir $screen_dir -nolisten tcp" bash "$0" "$@" || status=$?
  rm -rf "$screen_dir"
  exit "$status"
fi

tray_exe=$1
standin=$2
driver=$3
build=$(cd "$4" && pwd)
version=$5
server=${6:-}
here=$(cd "$(dirname "$0")" && pwd)
runner=$here/../../../scripts/wine-run.sh

# A prefix of its own with the display driver: the null driver of the other tests has no notification area.
export QUILL_WINEPREFIX=$build/wineprefix-x11 QUILL_WINE_GRAPHICS=x11
artifacts=$build/artifacts/tray
work=$build/tray-e2e
rm -rf "$work" "$artifacts"
mkdir -p "$artifacts" "$work"
install="$work/Quill Tray"
mkdir -p "$install" "$work/other"
cp "$tray_exe" "$install/Quilltray.exe"
cp "$standin" "$install/Quillon.exe"
cp "$standin" "$work/other/quillon.exe"

launched=()
cleanup() {
  local pid
  for pid in "${launched[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${launched[@]}"; do wait "$pid" 2>/dev/null || true; done
  # The prefix's own processes (its desktop and tray among them) go with the display.
  WINEPREFIX=$QUILL_WINEPREFIX wineserver -k 2>/dev/null || true
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
ok() { echo "ok: $*"; }
drive() { "$runner" "$driver" "$@"; }
source "$here/../window_steps.sh"

# The icon's click message (WM_USER+100) and the identifiers of the tray's resources.
NOTIFY_CALLBACK=WM_USER+100 ICON_ID=128 VK_DOWN=0x28 VK_RETURN=0x0D
IDOK=1 IDCANCEL=2 IDC_PASSWORD=1000 IDC_ABOUT_VERSION=1003 ID_TRAY_EXIT=32771 IDM_ABOUTBOX=16

# start_tray: starts Quilltray.exe in the background; the launcher's pid (which becomes the Windows
# program's) is in $tray.
start_tray() {
  "$runner" "$install/Quilltray.exe" > /dev/null 2>&1 &
  tray=$!
  launched+=("$tray")
}
# main_window: the hwnd of the running tray's hidden main window.
main_window() {
  drive wait-window --title daderudu --class '#32770' --visible 0 --timeout 30000 ||
    fail "no hidden main window \"daderudu\""
}
# box TEXT [TIMEOUT_MS]: a message box captioned "daderudu" with exactly this text appears; it is pressed.
box() { expect_box daderudu "$1" "${2:-15000}"; }
# count NAME: how many processes of exactly this executable name run ("quillon.exe" is another program).
count() { { drive processes "$1" --case exact || true; } | wc -l; }
collectors() { count Quillon.exe; }
# wait_collectors N: within 15 s exactly N processes named Quillon.exe run.
wait_collectors() {
  local n
  for _ in $(seq 150); do
    n=$(collectors)
    [ "$n" = "$1" ] && return 0
    sleep 0.1
  done
  fail "$n collector(s) running, expected $1"
}
standin_log() { cat "$install/standin.log" 2>/dev/null || true; }
# wait_starts N: within 15 s the stand-in has noted N starts (a process shows before it has written its line).
wait_starts() {
  for _ in $(seq 150); do
    [ "$(standin_log | wc -l)" -ge "$1" ] && return 0
    sleep 0.1
  done
  fail "the collector was started $(standin_log | wc -l) times, expected $1"
}
icons() { drive tray-icons; }
# password_dialog: waits for the visible exit-password dialog and gives its hwnd.
password_dialog() {
  drive wait-window --title "输入退出密码" --visible 1 --timeout 15000 || fail "no password dialog \"输入退出密码\""
}
# try_password DIALOG TEXT: types the text into the masked edit box and presses OK.
try_password() {
  drive set-text --hwnd "$1" "$IDC_PASSWORD" "$2" || fail "cannot type into the password box"
  drive click --hwnd "$1" "$IDOK" || fail "cannot press OK"
}
still_open() {
  drive wait-window --title "输入退出密码" --visible 1 --timeout 0 > /dev/null || fail "the password dialog closed"
}
# closes HWND: the window goes within 10 s.
closes() { drive wait-closed --hwnd "$1" || fail "window $1 stays"; }
# shot NAME: the screen as BUILD_DIR/artifacts/tray/NAME.png, once what was asked for has been drawn.
shot() {
  sleep 1
  python3 "$here/xwd_to_png.py" "$QUILL_TRAY_SCREEN" "$artifacts/$1.png" || fail "no screenshot"
}
digest_of() { printf '%s' "$1" | iconv -f UTF-8 -t GBK | openssl dgst -md5 -r | cut -d' ' -f1; }
free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
set_server() { printf '127.0.0.1\r\n%s\r\n' "$1" > "$install/NetworkSetting.dll"; }

# The Windows path of the collector as the tray composes it.
collector_path="Z:$(printf '%s' "$install" | tr '/' '\\')\\Quillon.exe"

# --- Round 1: no server listens on the configured port.
set_server "$(free_port)"
start_tray
first=$tray
main=$(main_window)
wait_collectors 1
wait_starts 1
[ "$(standin_log)" = "started"$'\t'"$collector_path"$'\t'"/AutoExec" ] ||
  fail "collector command line: [$(standin_log)], expected [$collector_path /AutoExec]"
ok "the tray starts \"$collector_path\" /AutoExec"
for _ in $(seq 100); do [ "$(icons)" = 1 ] && break; sleep 0.1; done
[ "$(icons)" = 1 ] || fail "$(icons) notification-area icons, expected 1"
ok "the icon is in the notification area"

start_tray
box "软件检查程序已经运行！"
finish "$tray" 0 20
[ "$(main_window)" = "$main" ] && kill -0 "$first" || fail "the first tray is gone"
ok "a second tray says it is running and ends with code 0; the first keeps running"

drive kill Quillon.exe --case exact
wait_collectors 0
drive post --hwnd "$main" WM_TIMER 1
wait_collectors 1
wait_starts 2
ok "a killed collector is back after the watch tick"
drive post --hwnd "$main" WM_TIMER 1
sleep 2
[ "$(collectors)" = 1 ] && [ "$(standin_log | wc -l)" = 2 ] ||
  fail "a tick with the collector running started another: $(standin_log)"
ok "a tick with the collector running starts nothing"

drive kill Quillon.exe --case exact
"$runner" "$work/other/quillon.exe" /AutoExec > /dev/null 2>&1 &
launched+=("$!")
for _ in $(seq 150); do [ "$(count quillon.exe)" = 1 ] && break; sleep 0.1; done
[ "$(count quillon.exe)" = 1 ] || fail "the lower-case stand-in did not start"
drive post --hwnd "$main" WM_TIMER 1
wait_collectors 1
wait_starts 3
drive kill quillon.exe --case exact
ok "a \"quillon.exe\" does not count as the collector"

file_version=$(drive file-version "$install/Quilltray.exe") || fail "no version resource"
[ "$file_version" = "$version.0" ] || fail "file version $file_version, expected $version.0"
drive post --hwnd "$main" WM_SYSCOMMAND $IDM_ABOUTBOX
about=$(drive wait-window --title "关于 Quilltray" --visible 1 --timeout 15000) || fail "no about box"
about_version=$(drive controls --hwnd "$about" | awk -F'\t' -v id=$IDC_ABOUT_VERSION '$1 == id { print $5 }')
[ "$about_version" = "Quilltray $version" ] || fail "about box: [$about_version], expected [Quilltray $version]"
drive click --hwnd "$about" $IDOK
closes "$about"
ok "the about item opens \"关于 Quilltray\" with the version $version, also in the version resource"

drive post --hwnd "$main" $NOTIFY_CALLBACK $ICON_ID WM_RBUTTONDOWN
menu=$(drive wait-window --class '#32768' --visible 1 --timeout 15000) || fail "no popup menu on a click on the icon"
shot tray-menu
drive post --hwnd "$menu" WM_KEYDOWN $VK_DOWN
drive post --hwnd "$menu" WM_KEYDOWN $VK_RETURN
dialog=$(password_dialog)
ok "the icon's menu item opens the password dialog"
try_password "$dialog" "secret"
box "软件检查工具管理端无法访问，请联系技术支持！"
still_open
drive click --hwnd "$dialog" $IDCANCEL
closes "$dialog"
kill -0 "$first" && [ "$(collectors)" = 1 ] || fail "Cancel ended something"
ok "a closed port: the server is unreachable, the dialog stays; Cancel changes nothing"

kill "$first"
wait "$first" || true
[ "$(collectors)" = 1 ] || fail "ending the tray otherwise ended the collector"
ok "a tray ended otherwise leaves the collector running"

# --- Round 2: the loopback management server.
password="退出密码"
peer=$work/peer
mkdir -p "$peer"
python3 "$here/../collector_peer.py" "$peer" --password "$password" --lifetime 550 &
launched+=("$!")
for _ in $(seq 100); do [ -s "$peer/port" ] && break; sleep 0.1; done
[ -s "$peer/port" ] || fail "the loopback server did not start"
set_server "$(cat "$peer/port")"
mode() { printf '%s' "$1" > "$peer/password.mode"; }
requests() { find "$peer/requests" -type f ! -name '*.tmp' | wc -l; }
# bodies: the body of every request, in order, one a line.
bodies() {
  python3 -c 'import sys
for name in sorted(sys.argv[1:]):
    print(open(name, "rb").read().partition(b"\r\n\r\n")[2].decode("latin-1"))' "$peer"/requests/*-password
}

start_tray
main=$(main_window)
wait_starts 4
[ "$(standin_log | tail -n 1 | cut -f1)" = refused ] && [ "$(collectors)" = 1 ] ||
  fail "the restarted tray's start of the running collector: $(standin_log | tail -n 1)"
ok "a new tray's start finds the collector running (it refuses itself)"

drive post --hwnd "$main" WM_COMMAND $ID_TRAY_EXIT
dialog=$(password_dialog)
drive click --hwnd "$dialog" $IDOK
box "请输入退出密码"
still_open
[ "$(requests)" = 0 ] || fail "an empty password was sent"
ok "an empty password: \"请输入退出密码\", nothing sent"

mode "say:0"
try_password "$dialog" "wrong"
box "请输入正确的退出密码或联系技术支持！"
still_open
mode "say:1 "
try_password "$dialog" "nearly"
box "请输入正确的退出密码或联系技术支持！"
still_open
ok "answers \"0\" and \"1 \": \"请输入正确的退出密码或联系技术支持！\", the dialog stays"

mode "silent"
started_at=$(date +%s)
try_password "$dialog" "slow"
box "软件检查工具管理端无法访问，请联系技术支持！" 150000
still_open
ok "a silent server: unreachable after $(($(date +%s) - started_at)) s (the receive time-out), the dialog stays"

mode "check"
drive set-text --hwnd "$dialog" $IDC_PASSWORD "$password"
shot password-dialog
drive click --hwnd "$dialog" $IDOK
finish "$tray" 0 30
wait_collectors 0
for _ in $(seq 100); do [ "$(icons)" = 0 ] && break; sleep 0.1; done
[ "$(icons)" = 0 ] || fail "the icon stays after the exit"
ok "the right password ends the collector and the tray (code 0) and removes the icon"

[ "$(ls "$peer/requests" | grep -v '\.tmp$' | sed 's/^[0-9]*-//' | sort -u)" = password ] ||
  fail "requests to other paths: $(ls "$peer/requests")"
expected_bodies=$(printf 'Data=%s\n' "$(digest_of wrong)" "$(digest_of nearly)" "$(digest_of slow)" \
  "$(digest_of "$password")")
[ "$(bodies)" = "$expected_bodies" ] || fail "request bodies: [$(bodies)], expected [$expected_bodies]"
ok "the server saw exactly \"Data=\" + the MD5 of the typed GBK bytes in lower-case hex, each once"

# --- Round 3: the development management server, when the native build has it.
if [ -n "$server" ] && [ -x "$server" ]; then
  "$server" --port 0 --exit-password "$password" --log "$work/server.log" > "$work/server.out" &
  launched+=("$!")
  for _ in $(seq 100); do grep -q '^listening on' "$work/server.out" 2>/dev/null && break; sleep 0.1; done
  port=$(sed -n 's/^listening on 127\.0\.0\.1://p' "$work/server.out")
  [ -n "$port" ] || fail "quill-server did not start"
  set_server "$port"
  start_tray
  main=$(main_window)
  wait_collectors 1
  drive post --hwnd "$main" WM_COMMAND $ID_TRAY_EXIT
  dialog=$(password_dialog)
  try_password "$dialog" "退出"
  box "请输入正确的退出密码或联系技术支持！"
  try_password "$dialog" "$password"
  finish "$tray" 0 30
  wait_collectors 0
  ok "quill-server refuses a wrong password and accepts the right one"
else
  echo "skipped: the round against quill-server (build it with: cmake --build --preset native --target quill-server)"
fi

echo "screenshots: $artifacts/password-dialog.png $artifacts/tray-menu.png"
