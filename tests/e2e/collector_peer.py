#!/usr/bin/env python3
"""A loopback management server for the collector's and the tray agent's end-to-end tests, standard library
only. It records every request and answers as the test tells it through files in its folder:

  <folder>/heartbeat.mode, <folder>/upload.mode, <folder>/password.mode
                          how the next heartbeat / upload / exit-password check is answered (read anew for every
                          request; defaults "say:0", "say:1000" and "check"):
      say:<text>     200 with <text> as the body
      check          200, "1" when the body is "Data=" + the MD5 of --password in GBK (lower-case hex), else "0"
      status:<n>     status <n> with a short body
      redirect       302 to /moved (which would answer "1" to a GET)
      silent         reads the request and never answers (until the client goes or 120 s pass)
      reset          reads the request and resets the connection
  <folder>/requests/<n>-<heartbeat|upload|password|other>
                          every request as received (request line, headers, body), n counting from 1, written
                          once the request is complete.

Usage: collector_peer.py FOLDER [--port N] [--lifetime S] [--password P]. Writes the port to FOLDER/port once
it listens.
"""
import argparse
import hashlib
import itertools
import os
import socketserver
import sys
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../support"))
from loopback_http import answer, read_request, reset  # noqa: E402


folder = "."
password_body = None  # the body "check" accepts
counter = itertools.count(1)
counter_lock = threading.Lock()


def mode_of(endpoint, default):
    try:
        with open(os.path.join(folder, endpoint + ".mode"), encoding="utf-8") as f:
            return f.read().rstrip("\n")
    except FileNotFoundError:
        return default


def record(endpoint, raw):
    with counter_lock:
        n = next(counter)
    name = os.path.join(folder, "requests", "%03d-%s" % (n, endpoint))
    with open(name + ".tmp", "wb") as f:
        f.write(raw)
    os.replace(name + ".tmp", name)


class Handler(socketserver.BaseRequestHandler):
    def handle(self):
        sock = self.request
        sock.settimeout(120)
        try:
            request = read_request(sock)
        except (OSError, ValueError, IndexError):
            return
        if request is None:
            return
        raw, _method, path = request
        endpoint = {"/api/Client/Heartbeat": "heartbeat", "/api/Computer/PostData": "upload",
                    "/api/Password/Check": "password"}.get(path, "other")
        mode = mode_of(endpoint, {"heartbeat": "say:0", "upload": "say:1000",
                                  "password": "check"}.get(endpoint, "status:404"))
        record(endpoint, raw)
        kind, _, value = mode.partition(":")
        try:
            if kind == "say":
                answer(sock, 200, value.encode())
            elif kind == "check":
                answer(sock, 200, b"1" if raw.partition(b"\r\n\r\n")[2] == password_body else b"0")
            elif kind == "status":
                answer(sock, int(value), b"status body")
            elif kind == "redirect":
                answer(sock, 302, b"moved", b"Location: /moved\r\n")
            elif kind == "silent":
                while sock.recv(4096):
                    pass
            elif kind == "reset":
                reset(sock)
        except OSError:
            pass


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    global folder, password_body
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--lifetime", type=float, default=900)
    parser.add_argument("--password", help="the exit password that \"check\" accepts")
    args = parser.parse_args()
    folder = args.folder
    if args.password is not None:
        password_body = b"Data=" + hashlib.md5(args.password.encode("gbk")).hexdigest().encode("ascii")
    os.makedirs(os.path.join(folder, "requests"), exist_ok=True)
    existing = [int(n.split("-")[0]) for n in os.listdir(os.path.join(folder, "requests")) if n[:3].isdigit()]
    global counter
    counter = itertools.count(max(existing, default=0) + 1)

    timer = threading.Timer(args.lifetime, lambda: os._exit(0))
    timer.daemon = True
    timer.start()
    with Server(("127.0.0.1", args.port), Handler) as server:
        with open(os.path.join(folder, "port.tmp"), "w") as out:
            out.write(str(server.server_address[1]))
        os.replace(os.path.join(folder, "port.tmp"), os.path.join(folder, "port"))
        server.serve_forever()


if __name__ == "__main__":
    main()
