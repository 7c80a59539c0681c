#!/usr/bin/env bash
# The programs end to end on this machine: installs what is missing, builds the Windows programs and the
# development management server, makes a sample catalog, lays out an install folder pointing at the local
# server, starts quill-server, then starts the tray agent under Wine on a virtual display (Xvfb; its
# notification icon needs one), which starts the collector as "Quillon.exe /AutoExec". Waits (bounded) for the
# collector's upload, prints what the server received and stops what it started.
#
# Usage: scripts/demo.sh [--keep-running]
#   --keep-running  leave the server and the programs running after the upload, until Ctrl-C, so the page can
#                   be looked at in a browser (the tray's exit password is "demo").
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

keep=false
[ "${1:-}" = "--keep-running" ] && keep=true

step() { printf '\n== %s\n' "$*"; }

step "Installing what is missing"
scripts/setup.sh

step "Building quill-server and quillctl (native) and the Windows programs"
cmake --preset native > /dev/null
cmake --build --preset native --target quill-server quillctl
cmake --preset windows > /dev/null
cmake --build --preset windows --target Quillon Quilltray sqlite3

demo=$root/build/demo
install=$demo/install
rm -rf "$install" "$demo/catalog.db" "$demo/server.log" "$demo/server.out"
mkdir -p "$install"

step "Making a sample catalog"
# Keyword rules for what a fresh Wine machine reports (its operating system) and a few common products.
scripts/sample-catalog.sh --plain "$demo/catalog.db" "$install/Quillbase.Dll"
cp build/windows/bin/Quillon.exe build/windows/bin/Quilltray.exe build/windows/bin/sqlite3.dll "$install/"

server_log=$demo/server.log
server_out=$demo/server.out
# The programs run in a Wine prefix of the demo's own with the display driver (the tray's icon needs one).
export QUILL_WINEPREFIX=$demo/wineprefix-x11 QUILL_WINE_GRAPHICS=x11
server_pid= tray_pid=
cleanup() {
  if [ -n "$tray_pid" ]; then
    # Ends the tray agent and the collector it started, as an uninstall would.
    WINEPREFIX=$QUILL_WINEPREFIX wineserver -k 2>/dev/null || true
    kill "$tray_pid" 2>/dev/null || true
  fi
  [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

step "Starting quill-server on 127.0.0.1"
build/native/bin/quill-server --port 0 --inspect once --exit-password demo --catalog "$demo/catalog.db" --log "$server_log" \
  > "$server_out" 2>&1 &
server_pid=$!
port=
for _ in $(seq 100); do
  port=$(sed -n 's/^listening on 127\.0\.0\.1://p' "$server_out")
  [ -n "$port" ] && break
  kill -0 "$server_pid" 2>/dev/null || { cat "$server_out"; exit 1; }
  sleep 0.1
done
[ -n "$port" ] || { echo "quill-server did not start" >&2; exit 1; }
echo "quill-server listens on 127.0.0.1:$port"

# The three configuration files, in the system code page with CR LF: a 10-second heartbeat, the sample unit,
# no terminal key (the collector composes it from the disk and the network adapter), the local server.
printf '10\r\nDEMO-UNIT\r\n' > "$install/netSetup.dll"
printf '\r\n\r\n%s\r\n\r\n\r\n\r\n' "$(id -un)" > "$install/softwareTool.lic"
printf '127.0.0.1\r\n%s\r\n' "$port" > "$install/NetworkSetting.dll"

step "Starting Quilltray.exe under Wine (code page 936) on a virtual display; it starts Quillon.exe /AutoExec"
scripts/wine-prefix.sh "$QUILL_WINEPREFIX" x11
xvfb-run -a scripts/wine-run.sh "$install/Quilltray.exe" > /dev/null 2>&1 &
tray_pid=$!

# The first heartbeat comes after one interval; the upload follows at once. Bounded wait: two minutes.
uploaded=false
for _ in $(seq 1200); do
  if grep -q 'POST /api/Computer/PostData 200' "$server_log" 2>/dev/null; then uploaded=true; break; fi
  kill -0 "$tray_pid" 2>/dev/null || break
  sleep 0.1
done
if ! $uploaded; then
  echo "No upload arrived. Server log:" >&2
  cat "$server_log" >&2 || true
  exit 1
fi

step "Programs running under Wine"
pgrep -af 'Quill(tray|on)\.exe' | sed 's/^[0-9]* //' || true

step "What the server received"
grep -E 'Heartbeat|PostData' "$server_log" | head -5
curl -fsS "127.0.0.1:$port/api/computers" | python3 -m json.tool --no-ensure-ascii
echo
echo "Page: http://127.0.0.1:$port/"
if $keep; then
  echo "Server, tray agent and collector keep running (exit password: demo); Ctrl-C stops them."
  wait "$server_pid"
else
  echo "(stopping the server, the tray agent and the collector now; scripts/demo.sh --keep-running leaves them up)"
fi
