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
import struct
import threading

MAX_HEAD = 64 * 1024
MAX_BODY = 16 * 1024 * 1024

target_hits = 0
hits_lock = threading.Lock()


def read_request(sock):
    """Returns (raw bytes, method, path) of one request, or None when the client went away first."""
    data = b""
    while b"\r\n\r\n" not in data:
        chunk = sock.recv(4096)
        if not chunk or len(data) > MAX_HEAD:
            return None
        data += chunk
    head, _, body = data.partition(b"\r\n\r\n")
    lines = head.split(b"\r\n")
    method, path = lines[0].split(b" ")[:2]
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
    return head + b"\r\n\r\n" + body, method.decode(), path.decode()


def answer(sock, status, body, extra=b""):
    reason = {200: b"OK", 302: b"Found", 500: b"Internal Server Error"}.get(status, b"Status")
    sock.sendall(b"HTTP/1.1 %d %s\r\nContent-Length: %d\r\nConnection: close\r\n%s\r\n" %
                 (status, reason, len(body), extra) + body)


def wait_for_close(sock):
    """Holds the connection open without answering until the client closes it (or the socket's time-out)."""
    try:
        while sock.recv(4096):
            pass
    except OSError:
        pass


def reset(sock):
    # A zero linger time makes close() send RST instead of FIN.
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    sock.close()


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
