#!/usr/bin/env python3
"""Compares `quillctl inventory --registry EXPORT --tsv` output with what make_large_export.py said it must hold.

    check_large_inventory.py INVENTORY.tsv EXPORT.reg.expect.json

Checks the number of software rows, the operating system's row first, every row listed as present with its
values (@DATE@: eight digits taken from a key's last-write time), every name listed as absent, and the byte
lengths of the values of 1 MB. Prints one line and exits 0 when all hold, 1 otherwise.
"""
import json
import re
import sys

COLUMNS = ["PK_Units_SoftwareCheck", "PK_Units", "PK_Units_PC", "GrabName", "GrabVersion", "InstallationTime",
           "InstallationPath", "Remark", "ModifiedTime", "Modifier", "CrearonTime", "Creator"]
ESCAPES = {"\\": "\\", "t": "\t", "n": "\n", "r": "\r"}


def unescape(field):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), "\\" + m.group(1)), field)


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def main():
    text = open(sys.argv[1], "rb").read().decode("utf-8")
    expect = json.load(open(sys.argv[2], encoding="utf-8"))
    if "\n\n" not in text:
        fail("no empty line between the software and the analysis rows")
    lines = text.split("\n\n", 1)[0].split("\n")
    if lines[0] != "\t".join(COLUMNS):
        fail("software header: " + lines[0][:200])
    rows = [dict(zip(COLUMNS, map(unescape, line.split("\t")))) for line in lines[1:]]
    if any(len(line.split("\t")) != len(COLUMNS) for line in lines[1:]):
        fail("a software row without twelve fields")
    if len(rows) != expect["software_rows"]:
        fail("%d software rows, expected %d" % (len(rows), expect["software_rows"]))
    if rows[0]["GrabName"] != expect["operating_system"]:
        fail("first row is not the operating system's: " + rows[0]["GrabName"][:200])

    by_name = {}
    for row in rows:
        if row["GrabName"] in by_name:
            fail("stored twice: " + row["GrabName"][:200])
        by_name[row["GrabName"]] = row
    for wanted in expect["present"]:
        row = by_name.get(wanted["GrabName"])
        if row is None:
            fail("missing: " + wanted["GrabName"])
        for column, value in wanted.items():
            if value == "@DATE@":
                if not re.fullmatch(r"\d{8}", row[column]):
                    fail("%s: %s is not a date: %s" % (wanted["GrabName"], column, row[column]))
            elif row[column] != value:
                fail("%s: %s is %r, expected %r" % (wanted["GrabName"], column, row[column][:200], value))
    for name in expect["absent"]:
        if name in by_name:
            fail("stored although it must not be: %r" % name)
    for length in expect["lengths"]:
        row = by_name.get(length["name"])
        if row is None:
            fail("missing: " + length["name"])
        actual = len(row[length["column"]].encode("utf-8"))
        if actual != length["bytes"]:
            fail("%s: %s has %d bytes, expected %d" % (length["name"], length["column"], actual, length["bytes"]))
    print("ok: %d software rows, %d checked by value, %d absent, %d long values" %
          (len(rows), len(expect["present"]), len(expect["absent"]), len(expect["lengths"])))


if __name__ == "__main__":
    main()
