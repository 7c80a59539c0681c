#!/usr/bin/env python3
"""A loopback HTTP peer for the HTTP seam's contract test. Each path asks for one behaviour:

  /echo        200, the body is the request exactly as received (request line, headers, body)
  /say/<text>  200, the body is <text>
  /big         200, a body of 10,000 bytes (0-9 repeated)
  /status/<n>  status <n> with a short body
  /redirect    302 to /target
  /target      200 "followed", counted
  /hits        200, the number of requests /target has had
  /silent      reads the request and never answers (until the client goes or 30 s pass)
  /reset       reads the request and resets the connection
  /short-body  answers 200 with a promised length of 100, sends 4 bytes and closes the connection
  /stall-body  answers 200 with a promised length of 100, sends 4 bytes and then nothing (as /silent)

On start it writes "<port>:<closed port>" to the ready file; the closed port is one that was just free and
that nobody listens on. It ends by itself after --lifetime seconds.
"""
import argparse
import os
import socket
import socketserver
import sys
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from loopback_http import answer, read_request, reset  # noqa: E402


target_hits = 0
hits_lock = threading.Lock()


def wait_for_close(sock):
    """Holds the connection open without answering until the client closes it (or the socket's time-out)."""
    try:
        while sock.recv(4096):
            pass
    except OSError:
        pass


class Handler(socketserver.BaseRequestHandler):
    def handle(self):
        global target_hits
        sock = self.request
        sock.settimeout(30)
        try:
            request = read_request(sock)
        except (OSError, ValueError):
            return
        if request is None:
            return
        raw, _method, path = request
        if path == "/echo":
            answer(sock, 200, raw)
        elif path.startswith("/say/"):
            answer(sock, 200, path[len("/say/"):].encode())
        elif path == "/big":
            answer(sock, 200, b"0123456789" * 1000)
        elif path.startswith("/status/"):
            answer(sock, int(path[len("/status/"):]), b"status body")
        elif path == "/redirect":
            answer(sock, 302, b"moved", b"Location: /target\r\n")
        elif path == "/target":
            with hits_lock:
                target_hits += 1
            answer(sock, 200, b"followed")
        elif path == "/hits":
            with hits_lock:
                answer(sock, 200, str(target_hits).encode())
        elif path == "/silent":
            wait_for_close(sock)
        elif path == "/reset":
            reset(sock)
        elif path == "/short-body":
            # A plain close: a reset could make the client's system drop the answer before it is read.
            sock.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n1000")
        elif path == "/stall-body":
            sock.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n1000")
            wait_for_close(sock)
        else:
            answer(sock, 404, b"no such path")


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--ready-file", required=True)
    parser.add_argument("--lifetime", type=float, default=300)
    args = parser.parse_args()

    timer = threading.Timer(args.lifetime, lambda: os._exit(0))
    timer.daemon = True
    timer.start()

    closed = free_port()
    with Server(("127.0.0.1", 0), Handler) as server:
        port = server.server_address[1]
        if port == closed:
            closed = free_port()
        temp = args.ready_file + ".tmp"
        with open(temp, "w") as out:
            out.write("%d:%d" % (port, closed))
        os.replace(temp, args.ready_file)
        server.serve_forever()


if __name__ == "__main__":
    main()
