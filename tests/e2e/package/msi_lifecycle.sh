#!/usr/bin/env bash
# The installer end to end under Wine, in a fresh prefix of its own with the display driver on a virtual
# display (the tray agent's icon needs one), code page 936, against quill-server on loopback:
#  - scripts/package.sh makes the project's version and a higher one (its --version override);
#  - a bad port: the installation fails and leaves nothing;
#  - msiexec /i /qn with SERVERHOST, SERVERPORT, a Chinese UNITKEY and INTERVAL: both settings files byte for
#    byte (GBK, CR LF), the installed programs, the Run value in the 32-bit view (Wow6432Node), the tray
#    started, the collector started by it, its heartbeat and upload at the server under the key it wrote into
#    softwareTool.lic;
#  - the higher version (another catalog of the same size) without properties: settings and terminal
#    information unchanged, the new programs and catalog installed, the programs running in new processes;
#  - the lower version again: refused (1603), nothing changed;
#  - msiexec /x: both programs ended, no file, no folder, no Run value left.
# Every wait is bounded; the server and the prefix's processes are stopped on every exit.
# Usage: tests/e2e/package/msi_lifecycle.sh (run by scripts/test.sh; builds what it needs)
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
work=$root/build/package-e2e

if [ -z "${QUILL_PACKAGE_E2E_DISPLAY:-}" ]; then
  cd "$root"
  command -v xvfb-run > /dev/null || { echo "FAIL: xvfb-run is not installed (package xvfb)" >&2; exit 1; }
  mkdir -p "$work"
  rm -rf "$work/dist"
  cmake --preset native > /dev/null
  cmake --build --preset native --target quill-server quillctl
  scripts/package.sh --out "$work/dist"
  first=$(cd "$work/dist" && ls Quillon-*.msi | sed 's/^Quillon-\(.*\)\.msi$/\1/')
  # The next patch version, built beside the usual release build (the compiler cache makes that quick), with a
  # catalog of the same size and other bytes, which the upgrade must replace all the same.
  next=$(echo "$first" | awk -F. '{printf "%d.%d.%d", $1, $2, $3 + 1}')
  scripts/sample-catalog.sh "$work/Quillbase-next.Dll" 'PRAGMA user_version = 2'
  scripts/package.sh --version "$next" --build-dir "$work/release-next" --out "$work/dist" \
    --catalog "$work/Quillbase-next.Dll"
  export QUILL_PACKAGE_E2E_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash "$0" "$first" "$next"
fi

first=$1
next=$2
dist=$work/dist
cmp -s "$dist/Quillon-$first/Quillon/Quillbase.Dll" "$dist/Quillon-$next/Quillon/Quillbase.Dll" &&
  { echo "FAIL: both versions ship the same catalog" >&2; exit 1; }
logs=$work/logs
prefix=$work/wineprefix
rm -rf "$logs"
mkdir -p "$logs"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
ok() { echo "ok: $*"; }

# A fresh prefix for every run; only one these scripts made is ever deleted.
if [ -e "$prefix" ]; then
  [ -f "$prefix/.quill-created" ] || fail "$prefix was not made by these scripts; remove it yourself"
  rm -rf "$prefix" "$prefix-home"
fi
"$root/scripts/wine-prefix.sh" "$prefix" x11
export WINEPREFIX=$prefix WINEDEBUG=-all LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8

server_pid=
cleanup() {
  wineserver -k 2> /dev/null || true
  [ -z "$server_pid" ] || kill "$server_pid" 2> /dev/null || true
  wait 2> /dev/null || true
}
trap cleanup EXIT

server_log=$logs/server.log
"$root/build/native/bin/quill-server" --port 0 --inspect once --log "$server_log" > "$logs/server.out" 2>&1 &
server_pid=$!
port=
for _ in $(seq 100); do
  port=$(sed -n 's/^listening on 127\.0\.0\.1://p' "$logs/server.out")
  [ -n "$port" ] && break
  kill -0 "$server_pid" 2> /dev/null || break
  sleep 0.1
done
[ -n "$port" ] || fail "quill-server did not start: $(cat "$logs/server.out")"

folder="$prefix/drive_c/Program Files (x86)/Quillon"
programs=(Quillon.exe Quilltray.exe quillctl.exe sqlite3.dll Quillbase.Dll)
winpath() { printf 'Z:%s' "$1" | tr '/' '\\'; }

# msi ACTION PACKAGE [PROPERTY=VALUE...]: msiexec without a user interface, its log kept; its exit code in $rc.
msi_run=0 rc=
msi() {
  local action=$1 package=$2
  shift 2
  msi_run=$((msi_run + 1))
  rc=0
  timeout 180 wine msiexec "$action" "$(winpath "$package")" /qn "$@" /l*v "$(winpath "$logs/msiexec-$msi_run.log")" \
    > "$logs/msiexec-$msi_run.out" 2>&1 || rc=$?
}
# The Windows processes of this prefix (other test runs may have their own), zombies left out: "PID ARGS" lines.
processes() {
  local pid stat args
  ps -eo pid=,stat=,args= | while read -r pid stat args; do
    case "$stat" in Z*) continue ;; esac
    case "$args" in *Quill*) ;; *) continue ;; esac
    tr '\0' '\n' < "/proc/$pid/environ" 2> /dev/null | grep -qxF "WINEPREFIX=$prefix" || continue
    echo "$pid $args"
  done
}
pid_of() { processes | grep -E "$1" | awk '{ print $1 }' | head -n 1; }
tray_pattern='Quillon\\Quilltray\.exe'
collector_pattern='Quillon\\Quillon\.exe /AutoExec'
# wait_running PATTERN WHAT [NOT_PID]: within 30 s a process matches (one other than NOT_PID); prints its pid.
wait_running() {
  local pid
  for _ in $(seq 300); do
    pid=$(pid_of "$1")
    if [ -n "$pid" ] && [ "$pid" != "${3:-}" ]; then
      echo "$pid"
      return 0
    fi
    sleep 0.1
  done
  fail "$2 is not running (processes: $(processes | grep -c .))"
}
wait_gone() {
  for _ in $(seq 100); do
    [ -z "$(pid_of "$1")" ] && return 0
    sleep 0.1
  done
  fail "$2 still runs after 10 s"
}
run_value() {
  wine reg query 'HKLM\Software\Wow6432Node\Microsoft\Windows\CurrentVersion\Run' /v Quilltray /reg:64 2> /dev/null |
    tr -d '\r' | sed -n 's/^ *Quilltray *REG_SZ *//p'
}
same_programs() {
  local version=$1 f
  for f in "${programs[@]}"; do
    cmp -s "$dist/Quillon-$version/Quillon/$f" "$folder/$f" || fail "$f is not the one of version $version"
  done
}
# wait_log TEXT SECONDS: the server's log gets a line holding TEXT; prints that line.
wait_log() {
  for _ in $(seq "$(($2 * 10))"); do
    if grep -F -- "$1" "$server_log" 2> /dev/null | head -n 1 | grep .; then return 0; fi
    sleep 0.1
  done
  fail "the server did not log \"$1\" within $2 s; its log: $(cat "$server_log" 2> /dev/null)"
}

started=$(date +%s)

# --- A bad setting fails the installation and leaves nothing behind.
msi /i "$dist/Quillon-$first.msi" SERVERHOST=127.0.0.1 SERVERPORT=65536
# Windows answers 1603, Wine 1627 (function failed), seen from Linux as 8-bit exit statuses 67 and 91.
case "$rc" in 67 | 91) ;; *) fail "installation with port 65536 ended with $rc, not 1603 or 1627" ;; esac
[ ! -e "$folder" ] || fail "the failed installation left: $(ls -A "$folder" | tr '\n' ' ')"
[ -z "$(run_value)" ] || fail "the failed installation left the Run value"
[ -z "$(pid_of "$tray_pattern")" ] || fail "the failed installation started the tray agent"
ok "port 65536 is refused: installation rolled back"

# --- Installation with the settings.
unit=总部-财务部
msi /i "$dist/Quillon-$first.msi" SERVERHOST=127.0.0.1 SERVERPORT="$port" UNITKEY="$unit" INTERVAL=10
[ "$rc" = 0 ] || fail "installation of $first ended with $rc"
same_programs "$first"
printf '10\r\n%s\r\n' "$(printf '%s' "$unit" | iconv -f UTF-8 -t GBK)" > "$logs/netSetup.expected"
printf '127.0.0.1\r\n%s\r\n' "$port" > "$logs/NetworkSetting.expected"
cmp "$logs/netSetup.expected" "$folder/netSetup.dll" || fail "netSetup.dll differs"
cmp "$logs/NetworkSetting.expected" "$folder/NetworkSetting.dll" || fail "NetworkSetting.dll differs"
ok "version $first installed with both settings files byte for byte"
expected_run='"C:\Program Files (x86)\Quillon\Quilltray.exe"'
[ "$(run_value)" = "$expected_run" ] || fail "Run value: '$(run_value)'"
ok "Run value in the 32-bit view: $expected_run"
tray=$(wait_running "$tray_pattern" "the tray agent")
collector=$(wait_running "$collector_pattern" "the collector")
ok "the tray agent runs and has started the collector"
wait_log "POST /api/Client/Heartbeat 200" 60 > /dev/null
upload=$(wait_log "POST /api/Computer/PostData 200" 60)
key=$(cat "$folder/softwareTool.lic")
[ -n "$key" ] || fail "the collector wrote no computer key into softwareTool.lic"
case "$upload" in *" key=$key adapters="*) ;; *) fail "upload under another key than '$key': $upload" ;; esac
ok "heartbeat and upload reached the server under the collector's key"

# --- Upgrade without properties.
cp "$folder/netSetup.dll" "$folder/NetworkSetting.dll" "$folder/softwareTool.lic" "$logs/"
msi /i "$dist/Quillon-$next.msi"
[ "$rc" = 0 ] || fail "upgrade to $next ended with $rc"
same_programs "$next"
for f in netSetup.dll NetworkSetting.dll softwareTool.lic; do
  cmp "$logs/$f" "$folder/$f" || fail "$f changed in the upgrade"
done
[ "$(run_value)" = "$expected_run" ] || fail "Run value after the upgrade: '$(run_value)'"
[ -z "$(processes | awk -v a="$tray" -v b="$collector" '$1 == a || $1 == b')" ] ||
  fail "the programs of version $first still run"
tray=$(wait_running "$tray_pattern" "the tray agent of $next" "$tray")
collector=$(wait_running "$collector_pattern" "the collector of $next" "$collector")
ok "upgraded to $next: settings and terminal information kept, new programs running"

# --- Downgrade.
msi /i "$dist/Quillon-$first.msi"
# 1603 (fatal error), seen from Linux as an 8-bit exit status: 1603 % 256 = 67.
[ "$rc" = 67 ] || fail "installing $first over $next ended with $rc, not 1603 (67)"
grep -a -q "WIX_DOWNGRADE_DETECTED = {" "$logs/msiexec-$msi_run.log" || fail "the downgrade was not detected"
same_programs "$next"
[ "$(pid_of "$tray_pattern")" = "$tray" ] && [ "$(pid_of "$collector_pattern")" = "$collector" ] ||
  fail "the refused downgrade touched the running programs"
ok "installing $first over $next is refused (1603)"

# --- Removal.
msi /x "$dist/Quillon-$next.msi"
[ "$rc" = 0 ] || fail "removal ended with $rc"
wait_gone "$tray_pattern" "the tray agent"
wait_gone "$collector_pattern" "the collector"
[ ! -e "$folder" ] || fail "left behind: $(ls -A "$folder" | tr '\n' ' ')"
[ -z "$(run_value)" ] || fail "the Run value stays"
ok "removed: programs ended, folder and Run value gone"

echo "installer test passed in $(($(date +%s) - started)) s after the packages and the prefix"
