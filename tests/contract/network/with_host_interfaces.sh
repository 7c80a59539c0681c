#!/usr/bin/env bash
# Runs a Windows test program under Wine with QUILL_HOST_INTERFACES set to the Linux network interfaces Wine
# reports as adapters (every one but loopback), as "name=mac;" pairs: with_host_interfaces.sh PROGRAM [ARGS].
set -euo pipefail
interfaces=""
for device in /sys/class/net/*; do
  [ "$(cat "$device/type")" = 772 ] && continue  # ARPHRD_LOOPBACK
  interfaces+="$(basename "$device")=$(cat "$device/address");"
done
export QUILL_HOST_INTERFACES=$interfaces
exec "$(dirname "$0")/../../../scripts/wine-run.sh" "$@"
