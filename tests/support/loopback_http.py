"""Request reading and answering shared by the loopback HTTP peers of the tests (standard library only).
The peers speak raw HTTP over a socket so that they can record requests byte for byte and misbehave on purpose
(never answer, reset, cut a body short)."""
import socket
import struct

MAX_HEAD = 64 * 1024
MAX_BODY = 16 * 1024 * 1024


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


def reset(sock):
    """Closes the connection with a reset (RST) instead of an orderly end: a zero linger time makes close()
    send RST instead of FIN."""
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    sock.close()
