#!/usr/bin/env python3
"""Checks one upload request the collector sent, as collector_peer.py recorded it: a POST to
/api/Computer/PostData with the one form header, and the body "Data=" + the UTF-8 upload text
(terminal key "$" adapters "$" analysis rows). The analysis rows must be those of the expected inventory file
(PK_Software, ActuralSoftware, Creator) in stored order.
Usage: check_upload.py REQUEST TERMINAL_KEY EXPECTED_INVENTORY.tsv
"""
import re
import sys


def fail(message):
    print("FAIL: upload: " + message)
    sys.exit(1)


def main():
    raw = open(sys.argv[1], "rb").read()
    key = sys.argv[2]
    head, _, body = raw.partition(b"\r\n\r\n")
    lines = head.split(b"\r\n")
    if lines[0] != b"POST /api/Computer/PostData HTTP/1.1":
        fail("request line %r" % lines[0])
    # Wine writes a blank after the colon of the extra header line; the value is what the collector gave.
    types = [l for l in lines[1:] if l.lower().startswith(b"content-type:")]
    if types != [b"Content-Type: application/x-www-form-urlencoded; charset=UTF-8"]:
        fail("content type headers %r" % types)
    lengths = [l for l in lines[1:] if l.lower().startswith(b"content-length:")]
    if lengths != [b"Content-Length: %d" % len(body)]:
        fail("content length %r for %d bytes" % (lengths, len(body)))
    if not body.startswith(b"Data="):
        fail("body does not start with Data=: %r" % body[:40])
    text = body[len(b"Data="):].decode("utf-8")

    parts = text.split("$")
    if len(parts) < 3:
        fail("fewer than two $ in %r" % text)
    if parts[0] != key:
        fail("terminal key %r" % parts[0])
    adapter = r"\d{1,3}(\.\d{1,3}){3}#[0-9A-F]{2}(-[0-9A-F]{2}){5}"
    if parts[1] and not re.fullmatch(adapter + r"(\^" + adapter + ")*", parts[1]):
        fail("adapter list %r" % parts[1])
    rows = [row.split("^") for row in parts[2:]]
    if rows == [[""]]:
        rows = []
    if any(len(r) != 5 for r in rows):
        fail("a row without five fields: %r" % rows)

    expected = open(sys.argv[3], encoding="utf-8").read().split("\n\n", 1)[1]
    want = [l for l in expected.split("\n") if l and not l.startswith("#")]
    got = ["\t".join((r[0], r[2], r[3])) for r in rows]
    if got != want:
        fail("analysis rows\n  got  %r\n  want %r" % (got, want))
    print("ok: upload of %d analysis rows, %d adapter items" % (len(rows), len(parts[1].split("^")) if parts[1] else 0))


main()
