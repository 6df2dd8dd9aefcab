# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Print servers that misbehave, on 127.0.0.1, for the print tests.

Each FakeServer speaks just enough HTTP to meet a CUPS client, then
misbehaves in one way, for every connection:

  silent             takes the request and never answers
  closes             closes each connection as soon as it is made
  resets             takes the request, then resets the connection
  garbage            answers bytes that are not HTTP
  broken-ipp         answers "200 OK" with a body that is not IPP
  trickles           sends its status line, then one byte every 50 ms, forever
  asks-password      answers every request with "401 Unauthorized" (Basic)
  http-403, http-404, http-500
                     answers every request with that HTTP error
  wants-encryption   answers "426 Upgrade Required", then never answers the
                     encrypted connection the client asks for
  stops-accepting    answers "426 Upgrade Required", then takes no connection:
                     its queue of waiting connections is full, so the client's
                     next connect waits as on a host that does not answer

Each SchedulerProxy stands in front of a real scheduler and passes its
answers on late, or loses one (PROXIES names those the tests use):

  swallows-document  takes Send-Document whole and never answers it
  closes-after-document
                     passes Send-Document on, then closes the connection
                     without its answer
  cuts-document      passes on the first half of Send-Document, then closes
  vanishes-after-document
                     as closes-after-document, then takes no more requests
  waits-before-answers
                     waits 0.5 s before it starts each answer
  pauses-inside-answers, pauses-long-inside-answers
                     holds back each answer for 0.5 s or 2 s after its first
                     piece
  slow-document      answers Send-Document 4 s late
  slow-job-creation  answers Create-Job 1.8 s late

Clients reach one through CUPS_SERVER=127.0.0.1:PORT (`address`).
"""

import random
import socket
import struct
import threading
import time

KINDS = ("silent", "closes", "resets", "garbage", "broken-ipp", "trickles", "asks-password",
         "http-403", "http-404", "http-500", "wants-encryption", "stops-accepting")
CREATE_JOB = 0x0005
SEND_DOCUMENT = 0x0006
_REASONS = {401: "Unauthorized", 403: "Forbidden", 404: "Not Found", 426: "Upgrade Required",
            500: "Internal Server Error"}


class Request:
    """One HTTP request as read from a client."""

    def __init__(self, head, headers, body):
        self.head, self.headers, self.body = head, headers, body

    def ipp_operation(self):
        return struct.unpack(">H", self.body[2:4])[0] if len(self.body) >= 4 else None


class Peer:
    """A connection, read as HTTP."""

    def __init__(self, connection):
        self.connection = connection
        self.buffer = b""

    def _fill(self):
        data = self.connection.recv(65536)
        if not data:
            raise EOFError
        self.buffer += data

    def first_byte(self):
        while not self.buffer:
            self._fill()
        return self.buffer[0]

    def _line(self):
        while b"\r\n" not in self.buffer:
            self._fill()
        line, self.buffer = self.buffer.split(b"\r\n", 1)
        return line

    def _exactly(self, count):
        while len(self.buffer) < count:
            self._fill()
        data, self.buffer = self.buffer[:count], self.buffer[count:]
        return data

    def read_request(self):
        head = self._line()
        headers = {}
        raw = [head]
        while True:
            line = self._line()
            raw.append(line)
            if not line:
                break
            name, _, value = line.decode("latin-1").partition(":")
            headers[name.strip().lower()] = value.strip()
        if headers.get("expect", "").lower() == "100-continue":
            self.connection.sendall(b"HTTP/1.1 100 Continue\r\n\r\n")
        if headers.get("transfer-encoding", "").lower() == "chunked":
            body = b""
            while True:
                size = int(self._line().split(b";")[0], 16)
                if size == 0:
                    while self._line():
                        pass
                    break
                body += self._exactly(size)
                self._line()
        else:
            body = self._exactly(int(headers.get("content-length", "0")))
        return Request(head, headers, body)


def _status(code, extra=""):
    return ("HTTP/1.1 %d %s\r\n%sContent-Length: 0\r\n\r\n"
            % (code, _REASONS[code], extra)).encode("latin-1")


class LoopbackServer:
    """A server on 127.0.0.1 that serves each connection on a thread of its own,
    by handle(peer); use as a context manager, or start() and stop()."""

    backlog = 16

    def __init__(self):
        self.listener = None
        self.stopping = threading.Event()
        self.connections = []
        self.lock = threading.Lock()

    @property
    def address(self):
        return "127.0.0.1:%d" % self.listener.getsockname()[1]

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self):
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(self.backlog)
        threading.Thread(target=self._accept, daemon=True).start()

    def stop(self):
        """Wakes every thread of the server; each closes its own socket, so that
        no socket is closed under a thread still using it."""
        self.stopping.set()
        with self.lock:
            for sock in [self.listener] + self.connections:
                try:
                    sock.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass

    def handle(self, peer):
        raise NotImplementedError

    def accepts_more(self):
        """Whether to go on accepting after a connection."""
        return True

    def _accept(self):
        try:
            while not self.stopping.is_set():
                try:
                    connection, _ = self.listener.accept()
                except OSError:
                    return
                with self.lock:
                    self.connections.append(connection)
                threading.Thread(target=self._serve, args=(connection,), daemon=True).start()
                if not self.accepts_more():
                    self.stopping.wait()
                    return
        finally:
            self.listener.close()

    def _serve(self, connection):
        try:
            self.handle(Peer(connection))
        except (EOFError, OSError):
            pass
        finally:
            with self.lock:
                self.connections.remove(connection)
            connection.close()

    def _hold(self):
        self.stopping.wait()


class FakeServer(LoopbackServer):
    """One misbehaving server of the kind `kind`."""

    def __init__(self, kind):
        if kind not in KINDS:
            raise ValueError("unknown fake print server %r" % kind)
        super().__init__()
        self.kind = kind
        self.waiting = []  # connections of our own that nobody accepts
        if kind == "stops-accepting":
            self.backlog = 0

    def stop(self):
        super().stop()
        with self.lock:
            for waiting in self.waiting:
                waiting.close()

    def accepts_more(self):
        return self.kind != "stops-accepting"

    def handle(self, peer):
        handler = (self._http_error if self.kind.startswith("http-")
                   else getattr(self, "_" + self.kind.replace("-", "_")))
        handler(peer)

    # the kinds
    def _silent(self, peer):
        peer.read_request()
        self._hold()

    def _closes(self, peer):
        pass

    def _resets(self, peer):
        peer.read_request()
        peer.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))

    def _garbage(self, peer):
        peer.read_request()
        noise = random.Random(7)
        # Random bytes in lines, none of which is a status line or a header.
        lines = (bytes(noise.choice(range(59, 256)) for _ in range(60)) for _ in range(8))
        peer.connection.sendall(b"\r\n".join(lines) + b"\r\n")
        self._hold()

    def _broken_ipp(self, peer):
        while True:
            peer.read_request()
            body = b"\x02\x00\x00\x00\x00\x00\x00\x01\x7f\x7f\x7f\x7f"
            peer.connection.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n"
                                    b"Content-Length: %d\r\n\r\n" % len(body) + body)

    def _trickles(self, peer):
        peer.read_request()
        peer.connection.sendall(b"HTTP/1.1 200 OK\r\nX-Trickle: ")
        while not self.stopping.wait(0.05):
            peer.connection.sendall(b"a")

    def _asks_password(self, peer):
        while True:
            peer.read_request()
            peer.connection.sendall(_status(401, 'WWW-Authenticate: Basic realm="CUPS"\r\n'))

    def _http_error(self, peer):
        code = int(self.kind.split("-")[1])
        while True:
            peer.read_request()
            peer.connection.sendall(_status(code))

    def _wants_encryption(self, peer):
        # A TLS handshake starts with 0x16; an HTTP upgrade asks in its headers.
        if peer.first_byte() == 0x16:
            self._hold()
            return
        while True:
            request = peer.read_request()
            if "upgrade" in request.headers:
                self._hold()
                return
            peer.connection.sendall(_status(426, "Upgrade: TLS/1.2,HTTP/1.1\r\n"
                                                 "Connection: Upgrade\r\n"))

    def _stops_accepting(self, peer):
        peer.read_request()
        # Connections of our own fill the queue that nobody empties any more.
        for _ in range(3):
            waiting = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
            waiting.setblocking(False)
            waiting.connect_ex(self.listener.getsockname())
            with self.lock:
                self.waiting.append(waiting)
        peer.connection.sendall(_status(426, "Upgrade: TLS/1.2,HTTP/1.1\r\n"
                                             "Connection: Upgrade\r\n"))
        self._hold()


class SchedulerProxy(LoopbackServer):
    """A proxy in front of the private scheduler (its Unix socket) that passes
    every request on and the scheduler's whole answer back, late, or loses the
    answer to the document:

      wait_before    seconds it waits before it starts each answer
      pause_inside   seconds it holds back each answer after its first piece
                     (the HTTP head and the first bytes of the IPP answer)
      late           the IPP operations whose answers come late; all when empty
      loses_document what it does with Send-Document while `misbehaving` is set:
                     "holds" takes it whole and never answers; "closes" passes
                     it on, then closes the connection without the answer;
                     "cuts" passes on its first half only, then closes;
                     "vanishes" does as "closes", then closes every later
                     connection at once, as a server that went away

    The answers of the operations that are not late come at once."""

    def __init__(self, scheduler_socket, wait_before=0.0, pause_inside=0.0, late=(),
                 loses_document=None):
        super().__init__()
        self.scheduler_socket = scheduler_socket
        self.wait_before = wait_before
        self.pause_inside = pause_inside
        self.late = set(late)
        self.loses_document = loses_document
        self.misbehaving = threading.Event()
        self.misbehaving.set()
        self.gone = threading.Event()

    def handle(self, peer):
        if self.gone.is_set():
            return
        while True:
            request = peer.read_request()
            operation = request.ipp_operation()
            if operation == SEND_DOCUMENT and self.loses_document and self.misbehaving.is_set():
                self._lose(request)
                return
            answer = self._forward(request)
            if self.late and operation not in self.late:
                peer.connection.sendall(answer)
                continue
            if self.stopping.wait(self.wait_before):
                return
            first, rest = _first_piece(answer)
            peer.connection.sendall(first)
            if self.stopping.wait(self.pause_inside):
                return
            peer.connection.sendall(rest)

    def _lose(self, request):
        if self.loses_document == "holds":
            self._hold()
        elif self.loses_document == "cuts":
            self._forward(request, cut=True)
        else:
            self._forward(request)
            if self.loses_document == "vanishes":
                self.gone.set()

    def _forward(self, request, cut=False):
        """The scheduler's whole answer to `request`, sent as a request of its
        own; with `cut`, only the first half of its body is sent, and no answer
        waited for."""
        upstream = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            upstream.connect(self.scheduler_socket)
            head = (request.head + b"\r\nHost: localhost\r\nContent-Type: application/ipp\r\n"
                    b"Content-Length: %d\r\nConnection: close\r\n\r\n" % len(request.body))
            if cut:
                upstream.sendall(head + request.body[:len(request.body) // 2])
                return b""
            upstream.sendall(head + request.body)
            answer = b""
            while True:
                data = upstream.recv(65536)
                if not data:
                    break
                answer += data
        finally:
            upstream.close()
        # Keep the client's connection open: drop the scheduler's "close".
        return answer.replace(b"Connection: close\r\n", b"", 1)


def _first_piece(answer):
    """An answer split after its HTTP head and the first bytes of its body."""
    end_of_head = answer.find(b"\r\n\r\n")
    cut = len(answer) if end_of_head < 0 else min(len(answer), end_of_head + 4 + 16)
    return answer[:cut], answer[cut:]


# The proxies in front of the scheduler that the print tests run against, by name.
PROXIES = {
    "swallows-document": dict(loses_document="holds"),
    "closes-after-document": dict(loses_document="closes"),
    "cuts-document": dict(loses_document="cuts"),
    "vanishes-after-document": dict(loses_document="vanishes"),
    "waits-before-answers": dict(wait_before=0.5),
    "pauses-inside-answers": dict(pause_inside=0.5),
    "pauses-long-inside-answers": dict(pause_inside=2.0),
    "slow-document": dict(wait_before=4.0, late=(SEND_DOCUMENT,)),
    "slow-job-creation": dict(wait_before=1.8, late=(CREATE_JOB,)),
}


def scheduler_proxy(name, scheduler_socket):
    """The proxy of that name in front of the scheduler at `scheduler_socket`."""
    return SchedulerProxy(scheduler_socket, **PROXIES[name])


class FakeServers:
    """Every kind at once, each on its own port, and every proxy when there is a
    scheduler to stand in front of."""

    def __init__(self, scheduler_socket=None):
        self.servers = {kind: FakeServer(kind) for kind in KINDS}
        if scheduler_socket is not None:
            self.servers.update((name, scheduler_proxy(name, scheduler_socket))
                                for name in PROXIES)

    def __enter__(self):
        for server in self.servers.values():
            server.start()
        return self

    def __exit__(self, *exc):
        for server in self.servers.values():
            server.stop()

    def env_value(self):
        """KALIMBRA_FAKE_PRINT_SERVERS: name=address pairs, separated by blanks."""
        return " ".join("%s=%s" % (name, server.address) for name, server in self.servers.items())


def wait_until_listening(address, timeout=5):
    host, port = address.rsplit(":", 1)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            socket.create_connection((host, int(port)), timeout=1).close()
            return
        except OSError:
            time.sleep(0.02)
    raise RuntimeError("nothing listens on " + address)
