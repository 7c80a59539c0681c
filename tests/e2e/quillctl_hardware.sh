#!/usr/bin/env bash
# quillctl identity and quillctl hardware on this computer (under Wine: the adapters Wine makes of the Linux
# interfaces, its WMI, registry and version), and quillctl hardware over a registry export.
# Usage: quillctl_hardware.sh QUILLCTL
set -euo pipefail
tool=$1
source "$(dirname "$0")/tool_runner.sh"

# The adapters this computer must show: none natively; under Wine every Linux interface but loopback.
: > interfaces.txt
if $windows; then
  for device in /sys/class/net/*; do
    [ "$(cat "$device/type")" = 772 ] && continue  # ARPHRD_LOOPBACK
    echo "$(basename "$device") $(cat "$device/address")" >> interfaces.txt
  done
fi

run_tool identity --tsv > identity.tsv
run_tool hardware --unit UNIT-1 --tsv > hardware.tsv
python3 "$e2e_dir/check_hardware.py" live identity.tsv hardware.tsv interfaces.txt "$windows"

# An export: the categories the registry gives come from it, the others stay empty.
printf '%s\r\n' 'REGEDIT4' '' \
  '[HKEY_LOCAL_MACHINE\HARDWARE\DESCRIPTION\System]' '"SystemBiosDate"="04/17/14"' '' \
  '[HKEY_LOCAL_MACHINE\HARDWARE\DESCRIPTION\System\CentralProcessor\0]' \
  '"ProcessorNameString"="  Quill CPU @ 2.60GHz"' '"~MHz"=dword:00000a28' '' \
  '[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Enum\IDE\DiskQuill\1]' '"Class"="DiskDrive"' \
  '"FriendlyName"="Quill Disk"' '' \
  '[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Enum\IDE\DiskQuill\1\Control]' '' \
  '[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Enum\IDE\DiskGone\1]' '"Class"="DiskDrive"' \
  '"FriendlyName"="Removed Disk"' '' \
  '[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Enum\DISPLAY\Mon\1]' '"Class"="Monitor"' '' \
  '[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Enum\DISPLAY\Mon\1\Control]' '' > machine.reg
run_tool hardware --registry machine.reg --unit UNIT-2 --computer "PC'1" --tsv > offline.tsv
python3 "$e2e_dir/check_hardware.py" export offline.tsv
