#!/usr/bin/env python3
"""Checks the output of `quillctl identity --tsv` and `quillctl hardware --tsv`.

check_hardware.py live IDENTITY.tsv HARDWARE.tsv INTERFACES.txt WINDOWS
    this computer: the adapters are those of INTERFACES.txt ("name mac" lines; empty natively), the key is the
    fold's fallback number followed by the first MAC (no disk yields a serial here, natively or under Wine),
    and the hardware rows use that key.
check_hardware.py export HARDWARE.tsv
    the rows of the registry export made by quillctl_hardware.sh, for computer PC'1 of unit UNIT-2.
"""
import re
import sys

HEADER = ("PK_Units_HardwareCheck\tPK_Units\tPK_Units_PC\tHardwareType\tDescription\tRemark\tModifiedTime\t"
          "Modifier\tCrearonTime\tCreator")
CATEGORIES = ["SystemVersion", "MainBoard", "BIOS", "CPU", "Memory", "Disk", "CDROM", "KeyBoard", "Mouse",
              "Monitor", "Video", "Media"]
FALLBACK_NUMBER = "600000000"


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def read_lines(path):
    with open(path, encoding="utf-8", newline="") as f:
        return f.read().rstrip("\n").split("\n")


def hardware_rows(path, unit, computer, adapters):
    lines = read_lines(path)
    if lines[0] != HEADER:
        fail("hardware header: %r" % lines[0])
    rows = [line.split("\t") for line in lines[1:]]
    types = CATEGORIES + ["ADAPTER%02d" % n for n in range(1, adapters + 1)]
    if [r[3] for r in rows] != types:
        fail("hardware types: %r" % [r[3] for r in rows])
    stamp = None
    for position, row in enumerate(rows, 1):
        if len(row) != 10 or row[1] != unit or row[2] != computer or any(row[5:]):
            fail("hardware row: %r" % row)
        code = "%02d" % position if position <= 16 else ""
        match = re.fullmatch(r"(\d{14})-(.*)", row[0])
        if not match or match.group(2) != computer + code:
            fail("row key %r (category code %r)" % (row[0], code))
        stamp = stamp or match.group(1)
    return {r[3]: r[4] for r in rows}


def check_live(identity_path, hardware_path, interfaces_path, windows):
    interfaces = [line.split() for line in open(interfaces_path).read().splitlines() if line.strip()]
    expected_macs = sorted(mac.upper().replace(":", "-") for _, mac in interfaces)
    lines = read_lines(identity_path)
    if not lines[0].startswith("TerminalKey\t") or not lines[1].startswith("AdapterList\t") or lines[2] != "":
        fail("identity head: %r" % lines[:3])
    key, adapter_list = lines[0].split("\t")[1], lines[1].split("\t")[1]
    adapters = [line.split("\t") for line in lines[4:]]
    if sorted(a[2] for a in adapters) != expected_macs:
        fail("adapters %r, expected the MACs %r" % (adapters, expected_macs))
    if adapter_list != "^".join(a[4] + "#" + a[2] for a in adapters):
        fail("adapter list %r" % adapter_list)
    for a in adapters:
        if not re.fullmatch(r"[0-9A-F]{2}(-[0-9A-F]{2}){5}", a[2]) or a[3] not in ("Dynamic Address (DHCP)",
                                                                                     "Static IP"):
            fail("adapter %r" % a)
    expected_key = FALLBACK_NUMBER + (adapters[0][2].replace("-", "") if adapters else "")
    if key != expected_key:
        fail("terminal key %r, expected %r" % (key, expected_key))

    texts = hardware_rows(hardware_path, "UNIT-1", key, len(adapters))
    for n, a in enumerate(adapters, 1):
        row = texts["ADAPTER%02d" % n].split("#")
        if len(row) != 9 or row[0] != a[0] or row[1] != "" or row[3] != a[2] or row[5] != a[4]:
            fail("adapter row %d: %r for %r" % (n, row, a))
    if windows == "true":
        if not re.fullmatch(r"Windows.* \d+\.\d+ .*\(Build \d+\) \((32|64)bit\)", texts["SystemVersion"]):
            fail("SystemVersion %r" % texts["SystemVersion"])
        for category in ("CPU", "Memory", "Video"):
            if not texts[category]:
                fail(category + " is empty")
        if not re.fullmatch(r".* \d+GHZ", texts["CPU"]):
            fail("CPU %r" % texts["CPU"])
    else:
        if texts["SystemVersion"] or texts["MainBoard"]:
            fail("the native build knows no Windows version and no WMI: %r" % texts)
    if not re.fullmatch(r"(\d+MB.*)?", texts["Memory"]):
        fail("Memory %r" % texts["Memory"])
    print("ok: identity (%d adapters) and hardware (%s)" % (len(adapters), key))


def check_export(hardware_path):
    texts = hardware_rows(hardware_path, "UNIT-2", "PC'1", 0)
    expected = {"SystemVersion": "", "MainBoard": "", "BIOS": "04/17/14", "CPU": "Quill CPU @ 2.60GHz 3GHZ",
                "Memory": "", "Disk": "Quill Disk", "CDROM": "No cdrom", "KeyBoard": "No keyboard",
                "Mouse": "No mouse", "Monitor": "默认监视器", "Video": "", "Media": "No media"}
    if texts != expected:
        fail("export rows %r" % texts)
    print("ok: hardware of a registry export")


if __name__ == "__main__":
    if sys.argv[1] == "live":
        check_live(*sys.argv[2:6])
    else:
        check_export(sys.argv[2])
