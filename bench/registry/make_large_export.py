#!/usr/bin/env python3
"""Writes a large regedit export of a 64-bit machine, with strange but valid content, and what an inventory of
it must list.

    make_large_export.py [--entries N] [--big-values K] [--depth D] [--encoding utf-16le|utf-8] OUT.reg

The export holds N Uninstall entries (four of five in the native view, one in five in the redirected 32-bit
view), K entries carrying values of 1 MB (a binary blob, a text, an expandable install path and a version of
1 MB each, in turn), names of white space only, a key D levels deep, a key name of 255 characters, names that
differ only in case, a key written twice, a deleted key, update and "_is1" entries, a number where a name is
expected, Chinese names, quotes and backslashes in texts, comments and blank lines. Regedit writes UTF-16LE with
a byte-order mark (the default); UTF-8 without one is read too.

Beside it, OUT.expect.json says what `quillctl inventory --registry OUT.reg --tsv` must store: the number of
software rows (the operating system's included), rows that must be present with their values, names that must
be absent, and values of a given length. bench/registry/check_large_inventory.py compares.

Everything is deterministic: the same arguments give the same bytes.
"""
import argparse
import json

UNINSTALL = r"SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall"
UNINSTALL32 = r"SOFTWARE\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall"
CLASSES_PRODUCTS = r"SOFTWARE\Classes\Installer\Products"
OS_KEY = r"SOFTWARE\Microsoft\Windows NT\CurrentVersion"
MEGABYTE = 1024 * 1024


def text(s):
    """A REG_SZ as regedit writes it: quoted, with \\ and \" escaped."""
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def hexlist(kind, data, name):
    """A hex value as written after '=', wrapped as regedit wraps it: lines of about 80 characters ending in a
    backslash, the first one counted with the value's name."""
    items = ["%02x" % b for b in data]
    lines = []
    line = kind + ":"
    indent = len(text(name)) + 1
    for i, item in enumerate(items):
        piece = item + ("," if i + 1 < len(items) else "")
        if indent + len(line) + len(piece) > 77:
            lines.append(line + "\\")
            line = "  "
            indent = 0
        line += piece
    lines.append(line)
    return "\r\n".join(lines)


def dword(n):
    return "dword:%08x" % n


class Export:
    def __init__(self):
        self.lines = ["Windows Registry Editor Version 5.00", ""]
        self.stored = []      # names the inventory stores, in no particular order
        self.present = []     # rows checked field by field
        self.absent = []      # names that must not be stored
        self.lengths = []     # (name, column, length in bytes of the UTF-8 text)

    def key(self, path, values=(), remove=False):
        self.lines.append("[%sHKEY_LOCAL_MACHINE\\%s]" % ("-" if remove else "", path))
        for name, data in values:
            self.lines.append("%s=%s" % (text(name), data))
        self.lines.append("")

    def comment(self, s):
        self.lines.append("; " + s)


def product_values(i):
    """The plain entry number i: name, version, publisher, date or none, folder or an executable in it."""
    values = [("DisplayName", text("Large Product %05d" % i)), ("DisplayVersion", text("1.%d.%d" % (i % 97, i % 13))),
              ("Publisher", text("Vendor %d" % (i % 250)))]
    if i % 10 != 3:
        values.append(("InstallDate", text("20%02d%02d%02d" % (10 + i % 14, 1 + i % 12, 1 + i % 28))))
    if i % 3 == 0:
        values.append(("InstallLocation", text("C:\\Program Files\\Large %05d\\app.exe" % i)))
    elif i % 3 == 1:
        values.append(("InstallLocation", text("C:\\Program Files\\Large %05d" % i)))
    values.append(("UninstallString", text("C:\\Program Files\\Large %05d\\uninst.exe /S" % i)))
    return values


def expected_row(i):
    date = "20%02d%02d%02d" % (10 + i % 14, 1 + i % 12, 1 + i % 28) if i % 10 != 3 else "@DATE@"
    folder = "C:\\Program Files\\Large %05d\\" % i if i % 3 != 2 else ""
    return {"GrabName": "Large Product %05d" % i, "GrabVersion": "1.%d.%d" % (i % 97, i % 13),
            "InstallationTime": date, "InstallationPath": folder, "Modifier": "Vendor %d" % (i % 250)}


def build(entries, big_values, depth):
    out = Export()
    out.comment("A large export with strange but valid content (bench/registry/make_large_export.py)")
    out.key(OS_KEY, [("ProductName", text("Windows 7 Professional")), ("CurrentVersion", text("6.1")),
                     ("ProductId", text("00371-OEM-8992671-00524")), ("SystemRoot", text("C:\\Windows")),
                     ("InstallDate", dword(1268611200))])

    # The plain entries: native view unless i % 5 == 4. Every 100th redirected one repeats a native name with a
    # trailing blank: the native one, read first, wins.
    deleted = {7, entries // 2 + 7} if entries > 20 else set()
    for i in range(entries):
        view = UNINSTALL32 if i % 5 == 4 else UNINSTALL
        values = product_values(i)
        if i % 500 == 4 and i >= 5:
            values[0] = ("DisplayName", text("Large Product %05d " % (i - 1)))
            out.absent.append("Large Product %05d " % (i - 1))
        else:
            out.stored.append("Large Product %05d" % i)
        out.key("%s\\Large%05d" % (view, i), values)
    for i in sorted(deleted):
        out.comment("deleted again")
        out.key("%s\\Large%05d" % (UNINSTALL32 if i % 5 == 4 else UNINSTALL, i), remove=True)
        out.stored.remove("Large Product %05d" % i)
        out.absent.append("Large Product %05d" % i)
    for i in (0, 1, 2, 3, 5, entries - 1):
        if 0 <= i < entries and i not in deleted and not (i % 500 == 4 and i >= 5):
            out.present.append(expected_row(i))

    # Values of 1 MB, in turn: a blob nobody reads, a text nobody reads, an install path and a version that are
    # read whole.
    for k in range(big_values):
        name = "Big Value Product %d" % k
        values = [("DisplayName", text(name)), ("DisplayVersion", text("2.0")), ("InstallDate", text("20210101"))]
        kind = k % 4
        if kind == 0:
            values.append(("Blob", hexlist("hex", bytes((j * 7 + k) % 256 for j in range(MEGABYTE)), "Blob")))
        elif kind == 1:
            values.append(("Comments", text("c" * MEGABYTE)))
        elif kind == 2:
            folder = "C:\\" + "p" * (MEGABYTE // 2 - 8)
            data = (folder + "\0").encode("utf-16-le")
            values.append(("InstallLocation", hexlist("hex(2)", data, "InstallLocation")))
            out.lengths.append((name, "InstallationPath", len(folder) + 1))
        else:
            values[1] = ("DisplayVersion", text("9." + "9" * (MEGABYTE - 2)))
            out.lengths.append((name, "GrabVersion", MEGABYTE))
        out.key("%s\\BigValue%d" % (UNINSTALL, k), values)
        out.stored.append(name)

    # Names of white space only: the first (a blank, by key order) is stored, the others trim to the same "".
    out.key(UNINSTALL + "\\Blank1", [("DisplayName", text(" ")), ("DisplayVersion", text("1.0"))])
    out.key(UNINSTALL + "\\Blank2", [("DisplayName", text("\t \t")), ("DisplayVersion", text("1.0"))])
    out.key(UNINSTALL32 + "\\Blank3", [("DisplayName", text("   ")), ("DisplayVersion", text("1.0"))])
    out.stored.append(" ")
    out.absent.extend(["\t \t", "   "])
    # A key whose name is only blanks, with an ordinary product in it.
    out.key(UNINSTALL + "\\   ", [("DisplayName", text("Product In A Blank Key")), ("DisplayVersion", text("1.1"))])
    out.stored.append("Product In A Blank Key")

    # A key `depth` levels deep below an ordinary product; only the top is a product.
    path = UNINSTALL + "\\DeepNest"
    out.key(path, [("DisplayName", text("Deep Nest Product")), ("DisplayVersion", text("3.0")),
                   ("InstallDate", text("20200202"))])
    for level in range(1, depth):
        path += "\\L%d" % level
        out.key(path, [("DisplayName", text("Not A Product At Level %d" % level))] if level % 50 == 0 else [])
        if level % 50 == 0:
            out.absent.append("Not A Product At Level %d" % level)
    out.stored.append("Deep Nest Product")
    out.present.append({"GrabName": "Deep Nest Product", "GrabVersion": "3.0", "InstallationTime": "20200202"})

    # A key name of 255 characters with a quiet uninstall string: listed under its key name.
    long_name = "{" + "L" * 253 + "}"
    out.key(UNINSTALL + "\\" + long_name, [("DisplayName", text("Hidden By Key Name")), ("DisplayVersion", text("4.0")),
                                           ("QuietUninstallString", text("uninst.exe /quiet"))])
    out.stored.append(long_name)
    out.absent.append("Hidden By Key Name")

    # Names that differ only in case are two products; key names that differ only in case are one key, whose
    # later section overwrites the earlier value.
    out.key(UNINSTALL + "\\CaseA", [("DisplayName", text("Case Product")), ("DisplayVersion", text("1.0"))])
    out.key(UNINSTALL + "\\CaseB", [("DisplayName", text("CASE PRODUCT")), ("DisplayVersion", text("1.0"))])
    out.key(UNINSTALL + "\\MixedKey", [("DisplayName", text("Mixed Key Before")), ("DisplayVersion", text("1.0"))])
    out.key(UNINSTALL + "\\MIXEDKEY", [("DisplayName", text("Mixed Key After")), ("Publisher", text("Twice"))])
    out.stored.extend(["Case Product", "CASE PRODUCT", "Mixed Key After"])
    out.absent.append("Mixed Key Before")
    out.present.append({"GrabName": "Mixed Key After", "GrabVersion": "1.0", "Modifier": "Twice"})

    # Updates and installer leftovers: never stored.
    out.key(UNINSTALL + "\\Update1", [("DisplayName", text("Security Update (KB4012212)")),
                                      ("ParentKeyName", text("OperatingSystem"))])
    out.key(UNINSTALL + "\\Tool_is1", [("DisplayName", text("Tool 1.0")), ("QuietUninstallString", text("x /SILENT"))])
    out.key(UNINSTALL + "\\NoName", [("DisplayVersion", text("1.0"))])
    out.absent.extend(["Security Update (KB4012212)", "Tool 1.0", "Tool_is1"])

    # A number where the name is expected reads as its decimal digits; Chinese names; quotes and backslashes.
    out.key(UNINSTALL + "\\Numbered", [("DisplayName", dword(123456)), ("DisplayVersion", text("1.0"))])
    out.key(UNINSTALL + "\\Chinese", [("DisplayName", text("办公套件 专业版")), ("Publisher", text("某某软件公司")),
                                      ("DisplayVersion", text("2016.1"))])
    out.key(UNINSTALL + "\\Quoted", [("DisplayName", text('Say "Hi" \\ Back')), ("DisplayVersion", text("1.0"))])
    out.stored.extend(["123456", "办公套件 专业版", 'Say "Hi" \\ Back'])
    out.present.append({"GrabName": "办公套件 专业版", "GrabVersion": "2016.1", "Modifier": "某某软件公司"})
    out.present.append({"GrabName": 'Say "Hi" \\ Back', "GrabVersion": "1.0"})

    # Installer products store their version as a number, which never has a dot: all dropped.
    for i in range(min(entries // 50, 1000)):
        out.key("%s\\%032X" % (CLASSES_PRODUCTS, i), [("ProductName", text("Installer Product %d" % i)),
                                                      ("Version", dword(0x01000000 + i))])
    out.absent.append("Installer Product 0")
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("out")
    parser.add_argument("--entries", type=int, default=50000)
    parser.add_argument("--big-values", type=int, default=4)
    parser.add_argument("--depth", type=int, default=255)
    parser.add_argument("--encoding", choices=["utf-16le", "utf-8"], default="utf-16le")
    args = parser.parse_args()

    out = build(args.entries, args.big_values, args.depth)
    body = "\r\n".join(out.lines) + "\r\n"
    with open(args.out, "wb") as f:
        if args.encoding == "utf-16le":
            f.write(b"\xff\xfe" + body.encode("utf-16-le"))
        else:
            f.write(body.encode("utf-8"))
    expect = {"software_rows": 1 + len(out.stored), "operating_system": "Windows 7 Professional",
              "present": out.present, "absent": out.absent,
              "lengths": [{"name": n, "column": c, "bytes": b} for n, c, b in out.lengths]}
    with open(args.out + ".expect.json", "w", encoding="utf-8") as f:
        json.dump(expect, f, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
