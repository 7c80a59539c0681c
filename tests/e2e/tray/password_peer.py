#!/usr/bin/env python3
"""A loopback stand-in for the management server's exit-password check, for tray_agent.sh.

Every POST is noted in the request log as one line: the path, a tab, the body (bytes outside printable ASCII
as \\xNN). The answer follows the mode file, read for each request:

  check        200, "1" when the body is "Data=" + the MD5 of --password in GBK, else "0" (the default)
  say:TEXT     200 with the body TEXT (for example "0" or "1 ")
  silent       reads the request and never answers (until the client goes or --lifetime ends)

On start it writes its port to the ready file. It ends by itself after --lifetime seconds."""
import argparse
import hashlib
import os
import socketserver
import threading

MAX_HEAD = 64 * 1024
MAX_BODY = 1024 * 1024


def read_request(sock):
    """(path, body) of one request, or None when the client went away first."""
    data = b""
    while b"\r\n\r\n" not in data:
        chunk = sock.recv(4096)
        if not chunk or len(data) > MAX_HEAD:
            return None
        data += chunk
    head, _, body = data.partition(b"\r\n\r\n")
    lines = head.split(b"\r\n")
    path = lines[0].split(b" ")[1].decode("latin-1")
    length = 0
    for line in lines[1:]:
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"content-length":
            length = min(int(value.strip()), MAX_BODY)
    while len(body) < length:
        chunk = sock.recv(65536)
        if not chunk:
            return None
        body += chunk
    return path, body


def printable(data):
    return "".join(chr(b) if 0x20 <= b < 0x7F and b != 0x5C else "\\x%02x" % b for b in data)


class Handler(socketserver.BaseRequestHandler):
    def handle(self):
        sock = self.request
        sock.settimeout(self.server.lifetime)
        try:
            request = read_request(sock)
        except (OSError, ValueError):
            return
        if request is None:
            return
        path, body = request
        with self.server.lock:
            with open(self.server.log_file, "a", encoding="ascii") as log:
                log.write("%s\t%s\n" % (path, printable(body)))
        try:
            with open(self.server.mode_file, encoding="utf-8") as f:
                mode = f.read().strip("\n")
        except OSError:
            mode = "check"
        if mode == "silent":
            try:
                while sock.recv(4096):
                    pass
            except OSError:
                pass
            return
        if mode.startswith("say:"):
            reply = mode[len("say:"):].encode("utf-8")
        else:
            reply = b"1" if body == self.server.expected else b"0"
        sock.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\nConnection: close\r\n\r\n" % len(reply) + reply)


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--ready-file", required=True)
    parser.add_argument("--mode-file", required=True)
    parser.add_argument("--log-file", required=True)
    parser.add_argument("--password", required=True, help="the accepted exit password (hashed in GBK)")
    parser.add_argument("--lifetime", type=float, default=600)
    args = parser.parse_args()

    timer = threading.Timer(args.lifetime, lambda: os._exit(0))
    timer.daemon = True
    timer.start()

    with Server(("127.0.0.1", 0), Handler) as server:
        server.lock = threading.Lock()
        server.lifetime = args.lifetime
        server.mode_file = args.mode_file
        server.log_file = args.log_file
        server.expected = b"Data=" + hashlib.md5(args.password.encode("gbk")).hexdigest().encode("ascii")
        temp = args.ready_file + ".tmp"
        with open(temp, "w") as out:
            out.write(str(server.server_address[1]))
        os.replace(temp, args.ready_file)
        server.serve_forever()


if __name__ == "__main__":
    main()
