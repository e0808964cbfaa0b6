#!/usr/bin/env python3
"""live_siege.py: how fast penrill-live answers its own page while others besiege it.

    bench/live_siege.py [BUILD_DIR] [REQUESTS] [SLOW]   # default build, 50 requests of each kind a phase,
                                                       # 200 slow clients

Starts penrill-live on examples/house.pen and times the page's own requests (GET /picture.png?v=1 and
GET /text with the secret; GET / without) in four phases:
  quiet      nobody else connected;
  slow       200 (or SLOW) connections without the secret, each sending one byte of its request every 2 s and
             connecting again as soon as the server closes it;
  streams    the same, and every event stream the server allows held open by clients with the secret;
  waiting    the same, and 100 requests with the secret waiting for the picture of a run that takes
             far longer than the measurement (the page's picture is then that of the text before).
Each request goes on a new connection, as the worst case for the page (a browser mostly keeps its
connections). Prints the median, the 90th percentile and the largest time of each kind in each phase,
and the target: a median of at most 100 ms for the page's picture and text in every phase. Exits 0
when it is met, 1 when not, 2 when the server could not be started or answered wrongly."""

import http.client
import os
import re
import select
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import live_server  # noqa: E402

TARGET_MS = 100.0
SLOW_CLIENTS = 200
WAITING = 100
SLOW_SCRIPT = "image(3000,3000)\npensize(10000000)\npolypt(0,0)\npolypt(2999,100)\npolypt(1500,2999)\nfilledpoly\n"


def start(binary, script, tmp):
    return live_server.start(binary, ["--timeout", "120", script], tmp, "live_siege")


class SlowClients(threading.Thread):
    """Connections that send one byte of a request every 2 s and come back when closed."""

    def __init__(self, port, count):
        super().__init__(daemon=True)
        self.port, self.count, self.stop = port, count, False
        self.request = b"GET / HTTP/1.1\r\nHost: 127.0.0.1:%d\r\n\r\n" % port
        self.socks = {}  # socket -> bytes sent
        self.reconnects = 0

    def connect(self):
        s = socket.create_connection(("127.0.0.1", self.port))
        s.setblocking(False)
        self.socks[s] = 0

    def run(self):
        for _ in range(self.count):
            self.connect()
        next_byte = time.monotonic()
        while not self.stop:
            readable, _, _ = select.select(list(self.socks), [], [], 0.1)
            for s in readable:
                try:
                    closed = s.recv(4096) == b""
                except OSError:
                    closed = True
                if closed:
                    del self.socks[s]
                    s.close()
                    self.reconnects += 1
                    self.connect()
            if time.monotonic() >= next_byte:
                next_byte += 2
                for s, sent in list(self.socks.items()):
                    try:
                        s.send(self.request[sent % len(self.request):][:1])
                        self.socks[s] = sent + 1
                    except OSError:
                        pass
        for s in self.socks:
            s.close()


def timed(port, path, secret):
    headers = {"X-Penrill-Token": secret} if secret else {}
    t0 = time.perf_counter()
    c = http.client.HTTPConnection("127.0.0.1", port, timeout=60)
    c.request("GET", path, headers=headers)
    r = c.getresponse()
    r.read()
    c.close()
    ms = (time.perf_counter() - t0) * 1000
    if r.status != 200:
        sys.exit("live_siege: %s answered %d" % (path, r.status))
    return ms


def streams(port, secret):
    """Opens event streams with the secret until the server refuses one; the open ones."""
    held = []
    while True:
        s = socket.create_connection(("127.0.0.1", port))
        s.sendall(b"GET /events HTTP/1.1\r\nHost: 127.0.0.1:%d\r\nX-Penrill-Token: %s\r\n\r\n" % (port, secret.encode()))
        head = s.recv(64)
        if not head.startswith(b"HTTP/1.1 200"):
            s.close()
            return held
        held.append(s)


def waiting(port, secret, count):
    """Requests for the picture of a run that will not end during the measurement."""
    c = http.client.HTTPConnection("127.0.0.1", port, timeout=60)
    c.request("POST", "/text", body=SLOW_SCRIPT, headers={"X-Penrill-Token": secret, "Content-Type": "text/plain"})
    version = re.search(rb'"version":(\d+)', c.getresponse().read()).group(1).decode()
    held = []
    for _ in range(count):
        s = socket.create_connection(("127.0.0.1", port))
        s.sendall(b"GET /picture.png?v=%s HTTP/1.1\r\nHost: 127.0.0.1:%d\r\nX-Penrill-Token: %s\r\n\r\n"
                  % (version.encode(), port, secret.encode()))
        held.append(s)
    return held


def phase(name, port, secret, requests, rows):
    # The picture of the last text that finished its run (the first), which the page shows while a
    # newer one runs.
    for path, key in (("/picture.png?v=1", secret), ("/text", secret), ("/", None)):
        times = sorted(timed(port, path, key) for _ in range(requests))
        rows.append((name, path, statistics.median(times), times[int(len(times) * 0.9) - 1], times[-1]))


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    requests = int(sys.argv[2]) if len(sys.argv) > 2 else 50
    global SLOW_CLIENTS
    SLOW_CLIENTS = int(sys.argv[3]) if len(sys.argv) > 3 else SLOW_CLIENTS
    binary = os.path.join(build, "penrill-live")
    here = os.path.dirname(os.path.abspath(__file__))
    work = tempfile.mkdtemp(prefix="live-siege.")
    try:
        script = os.path.join(work, "house.pen")
        shutil.copyfile(os.path.join(here, "..", "examples", "house.pen"), script)
        proc, port, secret = start(binary, script, work)
        rows = []
        try:
            timed(port, "/picture.png", secret)  # the first run
            phase("quiet", port, secret, requests, rows)
            slow = SlowClients(port, SLOW_CLIENTS)
            slow.start()
            # Past the deadline of a request without the secret, so that the server has closed every slow
            # client once and each is back.
            time.sleep(6)
            phase("slow", port, secret, requests, rows)
            held = streams(port, secret)
            phase("streams", port, secret, requests, rows)
            held += waiting(port, secret, WAITING)
            time.sleep(0.5)
            phase("waiting", port, secret, requests, rows)
            slow.stop = True
            slow.join()
            for s in held:
                s.close()
        finally:
            proc.terminate()
            proc.wait(timeout=20)
    finally:
        shutil.rmtree(work)

    print("penrill-live under siege: %d slow clients without the secret, %d event streams with it, %d waiting "
          "picture requests; %d requests of each kind a phase, each on a new connection" %
          (SLOW_CLIENTS, len(held) - WAITING, WAITING, requests))
    print("the slow clients were closed and came back %d times" % slow.reconnects)
    print("%-8s %-17s %10s %10s %10s" % ("phase", "request", "median ms", "p90 ms", "max ms"))
    met = True
    for name, path, median, p90, top in rows:
        print("%-8s %-17s %10.2f %10.2f %10.2f" % (name, path, median, p90, top))
        if path != "/" and median > TARGET_MS:
            met = False
    print("target: the page's picture and text in at most %.0f ms median in every phase: %s" %
          (TARGET_MS, "met" if met else "MISSED"))
    sys.exit(0 if met else 1)


if __name__ == "__main__":
    main()
