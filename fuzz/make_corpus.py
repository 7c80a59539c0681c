#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into fuzz/corpus/<target>/ from the test fixtures and from
small inputs built here. Run from anywhere; the folders are replaced whole. The seeds stay small (a few KB
each) so that the replay tests are quick."""
import os
import random
import re
import shutil
import sqlite3
import struct
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
CORPUS = os.path.join(HERE, "corpus")


class Provider:
    """Lays out bytes the way FuzzedDataProvider reads them: strings from the front (a backslash followed by
    another character ends one), integers and booleans from the back, the first one read last in the file."""

    def __init__(self):
        self.front = bytearray()
        self.back = []  # in the order the target reads them

    def string(self, data):
        if isinstance(data, str):
            data = data.encode("latin-1")
        self.front += data.replace(b"\\", b"\\\\") + b"\\n"
        return self

    def raw(self, data):
        self.front += data
        return self

    def boolean(self, value):
        self.back.append(1 if value else 0)
        return self

    def in_range(self, low, high, value):
        span, size = high - low, 0
        while size < 8 and (span >> (8 * size)) > 0:
            size += 1
        offset = value - low
        self.back += [(offset >> (8 * (size - 1 - i))) & 0xFF for i in range(size)]
        return self

    def uint32(self, value):
        return self.in_range(0, 0xFFFFFFFF, value)

    def bytes(self):
        return bytes(self.front) + bytes(reversed(self.back))


def write(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def reg_file_seeds():
    fixtures = os.path.join(ROOT, "tests", "fixtures", "registry")
    for name in sorted(os.listdir(fixtures)):
        if name.endswith(".reg"):
            with open(os.path.join(fixtures, name), "rb") as f:
                data = f.read()
            write("fuzz_reg_file", name, data)
            text = data.decode("utf-16")
            # The first sections only, in the other encodings the parser reads.
            head = "\r\n".join(text.splitlines()[:24]) + "\r\n"
            write("fuzz_reg_file", name[:-4] + "-utf8.reg", head.encode("utf-8"))
            regedit4 = head.replace("Windows Registry Editor Version 5.00", "REGEDIT4")
            write("fuzz_reg_file", name[:-4] + "-regedit4.reg", regedit4.encode("gbk", "replace"))
    write("fuzz_reg_file", "values.reg", (
        "\ufeffWindows Registry Editor Version 5.00\r\n\r\n"
        "[HKEY_CURRENT_USER\\Software\\Quill\\Deep\\Er]\r\n"
        "@=\"default\"\r\n"
        "\"Text\"=\"a \\\"quoted\\\" \\\\ value\"\r\n"
        "\"Number\"=dword:0000002a\r\n"
        "\"Binary\"=hex:01,02,ff,\\\r\n  00\r\n"
        "\"Expand\"=hex(2):25,00,50,00,00,00\r\n"
        "\"Multi\"=hex(7):61,00,00,00,62,00,00,00,00,00\r\n"
        "\"Quad\"=hex(b):01,00,00,00,00,00,00,00\r\n"
        "\"Gone\"=-\r\n\r\n"
        "[-HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\Old]\r\n\r\n"
        "[HKEY_CLASSES_ROOT\\Installer\\Products\\00FF]\r\n"
        "\"ProductName\"=\"\u641c\u72d7\"\r\n").encode("utf-16-le"))


def config_seeds():
    def files(net, lic, network):
        p = Provider()
        for content in (net, lic, network):
            p.boolean(content is not None)
            if content is not None:
                p.string(content)
        return p.bytes()

    write("fuzz_config_files", "all-three", files(
        b"300\r\nUNIT-0001\r\n", b"PC-0001\r\nA-17\r\n\xd5\xc5\xc8\xfd\r\nIT\r\nLenovo\r\nThinkCentre\r\n",
        b"127.0.0.1\r\n8080\r\n"))
    write("fuzz_config_files", "net-only", files(b"5\nU\n", None, None))
    write("fuzz_config_files", "odd-lines", files(b"  -12abc\rmore\r\r\nU\x00cut\n\x1a after", b"\r\n\r\n\r\n",
                                                 b"h" * 300 + b"\r\n80"))
    write("fuzz_config_files", "empty-files", files(b"", b"", b""))
    write("fuzz_config_files", "no-net-setup", files(None, b"K\n", b"host\n1\n"))


def demo_rules():
    with open(os.path.join(ROOT, "scripts", "demo-catalog.sql"), encoding="utf-8") as f:
        sql = f.read()
    rows = re.findall(r"\('([^']*)',\s*'([^']*)',\s*'([^']*)',\s*'([^']*)',\s*'([^']*)',\s*'([^']*)',\s*'([^']*)'\)", sql)
    return rows  # PK_Software, Code, Name, VersionName, SoftwareType, KeyWord, Remark


def matcher_seeds():
    rules = demo_rules()
    subjects = [("Windows 7 Professional", "6.1.7601"), ("Microsoft Office Viewer", "12"),
                ("Wine Mono", "7.4.0"), ("\u641c\u72d7\u8f93\u5165\u6cd5", "12.1"), ("7-Zip 19.00", "")]

    def seed(gbk, alphabet, rule_list, queries):
        p = Provider().boolean(gbk).boolean(alphabet).in_range(0, 12, len(rule_list))
        for key_word, remark in rule_list:
            p.string(key_word).string(remark)
        p.in_range(1, 4, len(queries))
        for name, version in queries:
            p.string(name).string(version)
        return p.bytes()

    enc = lambda text: text.encode("gbk")
    catalog = [(enc(r[5]), enc(r[6])) for r in rules]
    write("fuzz_matcher_differential", "demo-catalog", seed(True, False, catalog,
          [(enc(n), enc(v)) for n, v in subjects[:4]]))
    write("fuzz_matcher_differential", "demo-catalog-single-byte", seed(False, False, catalog,
          [(enc(n), enc(v)) for n, v in subjects[3:]]))
    # Trail bytes that spell ASCII, stray lead bytes, empty and marked tokens.
    write("fuzz_matcher_differential", "boundaries", seed(True, False, [
        (b"A", b""), (b"\xc4\xe3A;#\x81", b"^B"), (b";;", b""), (b"$1;#", b"#"), (b"\xe3\xba", b"")],
        [(b"\xc4\xe3\xba\xc3A", b"1.0"), (b"\x81A\xc4", b"\xc4"), (b"AB", b"")]))
    rnd = random.Random(936)
    for n in range(4):
        rule_list = [(bytes(rnd.randrange(256) for _ in range(rnd.randrange(1, 8))), b"") for _ in range(6)]
        queries = [(bytes(rnd.randrange(256) for _ in range(10)), bytes(rnd.randrange(256) for _ in range(3)))]
        write("fuzz_matcher_differential", "alphabet-%d" % n, seed(n % 2 == 0, True, rule_list, queries))


def identify_block(serial, model):
    words = bytearray(512)

    def put(first_word, text, length):
        text = text.ljust(length)[:length].encode("ascii")
        for i in range(0, length, 2):
            words[2 * (first_word + i // 2)] = text[i + 1]
            words[2 * (first_word + i // 2) + 1] = text[i]
    put(10, serial, 20)
    put(27, model, 40)
    return bytes(words)


def descriptor(vendor, product, revision, serial):
    header_size = 36
    texts = bytearray()
    offsets = []
    for text in (vendor, product, revision, serial):
        if text is None:
            offsets.append(0)
            continue
        offsets.append(header_size + len(texts))
        texts += text + b"\0"
    size = header_size + len(texts)
    header = struct.pack("<IIBBBBIIIIII", 1, size, 0, 0, 0, 0, *offsets, 7, 0)
    return header + texts


def smbios_structure(kind, body, strings):
    out = bytes([kind, 4 + len(body), 0x34, 0x12]) + body
    for s in strings:
        out += s + b"\0"
    return out + (b"\0" if not strings else b"") + b"\0"


def memory_device(size, memory_type, speed, length=0x22, extended=0):
    area = bytearray(0x22)
    struct.pack_into("<HHH", area, 0x08, 64, 64, size)
    area[0x0E], area[0x10], area[0x11], area[0x12] = 0x09, 1, 2, memory_type
    struct.pack_into("<H", area, 0x15, speed)
    struct.pack_into("<I", area, 0x1C, extended)
    return smbios_structure(17, bytes(area[4:length]), [b"DIMM0", b"BANK 0"])


def hardware_seeds():
    t = "fuzz_hardware_blocks"
    write(t, "identify-wd", b"\x00" + identify_block("     WD-WCAV12345678", "WDC WD5000AAKS-00V1A0"))
    write(t, "identify-short", b"\x00" + identify_block("S1", "ST")[:300])
    p = Provider().uint32(0).boolean(False)
    write(t, "descriptor", b"\x01" + p.raw(descriptor(b"ATA", b"ST500DM002", b"KC45", b"3545443154524d30")).bytes())
    p = Provider().uint32(36).boolean(True)
    write(t, "descriptor-plain-serial", b"\x01" + p.raw(descriptor(None, b"VBOX HARDDISK", b"1.0", b" VB1234-5678")).bytes())
    write(t, "fold-maxtor", b"\x02" + Provider().string("Y2A7B1CE").raw(b"Maxtor 6Y080L0").bytes())
    write(t, "fold-ibm", b"\x02" + Provider().string("  JPW9K0HZ2DKJSL").raw(b"IC35L080AVVA07-0").bytes())
    write(t, "fold-empty", b"\x02")
    bios = smbios_structure(0, bytes([1, 2, 0, 0xE0, 3, 0x0F]), [b"Vendor Inc.", b"1.02", b"03/15/2010"])
    end = smbios_structure(127, b"", [])
    for name, (major, minor, table) in {
        "smbios-ddr3": (2, 7, bios + memory_device(4096, 0x18, 1333) + memory_device(0, 0x18, 0) + end),
        "smbios-extended": (3, 2, memory_device(0x7FFF, 0x1A, 2400, extended=32768) + memory_device(2048, 0x22, 4800) + end),
        "smbios-short-area": (0, 0, memory_device(1024, 0x12, 400, length=0x15) + end),
    }.items():
        write(t, name, b"\x03" + Provider().in_range(0, 4, major).in_range(0, 9, minor).raw(table).bytes())


def codec_seeds():
    t = "fuzz_file_codec"
    rules = demo_rules()
    columns = ["PK_Software", "Code", "Name", "VersionName", "SoftwareType", "KeyWord", "Remark"]
    with tempfile.TemporaryDirectory() as scratch:
        def database(name, statements):
            path = os.path.join(scratch, name)
            db = sqlite3.connect(path)
            db.execute("PRAGMA page_size=512")
            for statement, params in statements:
                db.execute(statement, params)
            db.commit()
            db.close()
            with open(path, "rb") as f:
                return f.read()

        catalog = database("catalog.db", [
            ("CREATE TABLE ST_Software (%s)" % ", ".join("%s TEXT" % c for c in columns), ())] + [
            ("INSERT INTO ST_Software VALUES (?, ?, ?, ?, ?, ?, ?)",
             tuple(v.encode("gbk") if c in ("Name", "KeyWord") else v for c, v in zip(columns, row)))
            for row in rules])
        write(t, "plain-catalog", b"\x01" + catalog)
        write(t, "plain-tiny", b"\x01" + database("tiny.db", [("CREATE TABLE T (x)", ())]))
        write(t, "plain-cut", b"\x01" + catalog[:1000])
    rnd = random.Random(16)
    write(t, "encrypted-noise", b"\x00" + bytes(rnd.randrange(256) for _ in range(64)))
    write(t, "too-short", b"\x00" + b"0123456789abcd")
    write(t, "plain-odd-size", b"\x01" + b"SQLite format 3\x00" + bytes(15))


def answer(p, stage, error, status_read, status, body):
    p.in_range(0, 6, stage).uint32(error).boolean(status_read)
    p.boolean(False).uint32(status)
    p.boolean(False).string(body)


def server_seeds():
    t = "fuzz_server_reply"

    def seed(system_code_page, host, port, texts, answers):
        p = Provider().boolean(system_code_page).string(host)
        p.boolean(False).string(port)
        for text in texts:
            p.string(text)
        for a in answers:
            answer(p, *a)
        return p.bytes()

    ok = lambda body: (0, 0, True, 200, body)
    texts = [b"PC-0001", b"PC-0001$192.168.1.2#00-11-22-33-44-55$WIN7^2024-01-01^Windows 7^6.1^", b"secret"]
    write(t, "inspect-now", seed(False, b"127.0.0.1", b"8080", texts, [ok(b"1"), ok(b"1000"), ok(b"1")]))
    write(t, "refusals", seed(True, b"server", b"80", texts, [ok(b"0"), ok(b"1001"), ok(b"0")]))
    write(t, "failures", seed(False, b"10.0.0.1", b"65535", [b"\xcb\xd1", b"", b"\xb9\xb7"],
                              [(2, 12029, False, 0, b""), (6, 12002, True, 200, b"100"), (0, 0, True, 500, b"1")]))
    write(t, "bad-url", seed(True, b"", b"99999", texts, [ok(b"1"), ok(b"1000"), ok(b"1")]))
    write(t, "path-in-host", seed(False, b"host/x?y", b"08", texts, [(4, 5, False, 0, b""), ok(b"1004"), ok(b"1")]))


def upload_seeds():
    t = "fuzz_upload_text"
    write(t, "full", b"Data=PC-0001$192.168.1.2#00-11-22-33-44-55^10.0.0.3#AA-BB-CC-DD-EE-FF$"
                     b"WIN7^2024-01-01^Windows 7^6.1^{1234}$OFFICE^^Microsoft Office^16.0^")
    write(t, "no-rows", b"Data=PC-0001$192.168.1.2#00-11-22-33-44-55$")
    write(t, "no-adapters", b"Data=PC-0001$$WPS^2023-05-06^WPS Office^11^")
    write(t, "gbk-utf8", b"Data=PC-7$$SOGOU^^" + "\u641c\u72d7\u8f93\u5165\u6cd5".encode("utf-8") + b"^12.1^+%&=")
    write(t, "refused-columns", b"Data=PC$1#2$a^b^c")
    write(t, "refused-adapter", b"Data=PC$1#2#3$")
    write(t, "no-prefix", b"data=PC$$")


def main():
    shutil.rmtree(CORPUS, ignore_errors=True)
    reg_file_seeds()
    config_seeds()
    matcher_seeds()
    hardware_seeds()
    codec_seeds()
    server_seeds()
    upload_seeds()


if __name__ == "__main__":
    main()
