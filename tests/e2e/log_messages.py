#!/usr/bin/env python3
"""Prints the messages of a collector activity log, one per line, as UTF-8, after checking that the whole file
is made of records laid out exactly as the collector writes them: "yyyy/mm/dd hh:mm:ss" CR LF, 43 hyphens
directly followed by the message (GBK), CR LF.
Usage: log_messages.py LOG"""
import re
import sys

RECORD = re.compile(rb"\d{4}/\d\d/\d\d \d\d:\d\d:\d\d\r\n-{43}([^\r\n]*)\r\n")

data = open(sys.argv[1], "rb").read()
position = 0
while position < len(data):
    match = RECORD.match(data, position)
    if not match:
        sys.exit("log %s: no record at byte %d: %r" % (sys.argv[1], position, data[position:position + 80]))
    print(match.group(1).decode("gbk"))
    position = match.end()
