#!/usr/bin/env python3
"""live_run.py: penrill-live's memory and answers when clients ask for much.

    bench/live_run.py [BUILD_DIR] [PART...]   # parts: steps, run, bodies (default: all three)

steps   A script whose step takes some 0.2 s and whose step picture is some 3 MB. 200 (then 1,000)
        requests for a step are sent at once and their clients hang up; then one more step is asked
        for. Prints how long that one waited, its status, and the server's resident memory (VmRSS)
        before, just after and 5 s after.
run     image(100,100) and 4.5 million lines of line(1,1,5,5) (60 MiB). Prints the size of the /run
        answer and the server's peak memory (VmHWM) once the run is in; its memory while 16 clients
        hold a GET /run they do not read; then, while 20 clients read /run over and over, the time the
        page's shell /, /text and /picture.png take, each on a new connection: median and largest, to
        the answer's head and to its last byte. Target: each answer's head within 100 ms median.
bodies  30 clients with the secret each send all but the last byte of a 60 MB body to POST /text.
        Prints how many were refused with 503 and Retry-After, and the server's memory meanwhile.

Exits 0 when every target printed is met, 1 when one is not, 2 when the server could not be started."""

import http.client
import multiprocessing
import os
import random
import re
import shutil
import socket
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import live_server  # noqa: E402

TARGET_MS = 100.0


def status_kib(pid, key):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    return 0


def mib(kib):
    return "%.0f MiB" % (kib / 1024)


def get(port, path, secret, timeout=300):
    """GET `path`: the status, the headers, the body, and the seconds to its head and to its end."""
    t0 = time.perf_counter()
    c = http.client.HTTPConnection("127.0.0.1", port, timeout=timeout)
    c.request("GET", path, headers={"X-Penrill-Token": secret} if secret else {})
    r = c.getresponse()
    head = time.perf_counter() - t0
    body = r.read()
    c.close()
    return r.status, dict(r.getheaders()), body, head, time.perf_counter() - t0


def request_bytes(port, path, secret):
    return b"GET %s HTTP/1.1\r\nHost: 127.0.0.1:%d\r\nX-Penrill-Token: %s\r\n\r\n" % (
        path.encode(), port, secret.encode())


def step_script():
    r = random.Random(1)
    lines = ["image(1200,1200)"]
    for _ in range(6000):
        lines.append("linecolor(0x%06X)" % r.randrange(1 << 24))
        lines.append("line(%d,%d,%d,%d)" % tuple(r.randrange(1200) for _ in range(4)))
    return "\n".join(lines) + "\n", len(lines)


def part_steps(binary, work):
    text, last = step_script()
    script = os.path.join(work, "steps.pen")
    with open(script, "w") as f:
        f.write(text)
    for count in (200, 1000):
        proc, port, secret = live_server.start(binary, [script], work, "live_run")
        try:
            status, _, body, _, _ = get(port, "/run", secret)
            version = re.search(rb'"version":(\d+)', body).group(1).decode()
            path = "/step.png?line=%d&version=%s" % (last, version)
            before = status_kib(proc.pid, "VmRSS")
            socks = []
            for _ in range(count):
                s = socket.create_connection(("127.0.0.1", port))
                s.sendall(request_bytes(port, path, secret))
                socks.append(s)
            time.sleep(0.5)
            for s in socks:
                s.close()
            status, _, _, _, took = get(port, path, secret)
            after = status_kib(proc.pid, "VmRSS")
            time.sleep(5)
            later = status_kib(proc.pid, "VmRSS")
            print("steps: %d requests hung up at once; the next step: %d after %.2f s; memory %s before, %s just "
                  "after, %s 5 s later (peak %s)" % (count, status, took, mib(before), mib(after), mib(later),
                                                      mib(status_kib(proc.pid, "VmHWM"))))
        finally:
            proc.terminate()
            proc.wait(timeout=60)
    return True


def reader(port, secret, stop, done):
    """GET /run over and over until `stop` is set, in a process of its own (so that the timed
    requests share no interpreter lock with it); counts the answers in `done`."""
    while not stop.is_set():
        get(port, "/run", secret)
        with done.get_lock():
            done.value += 1


def part_run(binary, work):
    script = os.path.join(work, "long.pen")
    with open(script, "w") as f:
        f.write("image(100,100)\n" + "line(1,1,5,5)\n" * 4500000)
    proc, port, secret = live_server.start(binary, ["--timeout", "300", script], work, "live_run")
    met = True
    try:
        status, _, body, _, took = get(port, "/run", secret)
        print("run: 4.5M statements; /run answered %d, %d bytes, in %.1f s; server peak %s, now %s" %
              (status, len(body), took, mib(status_kib(proc.pid, "VmHWM")), mib(status_kib(proc.pid, "VmRSS"))))
        held = []
        for _ in range(16):
            s = socket.create_connection(("127.0.0.1", port))
            s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
            s.sendall(request_bytes(port, "/run", secret))
            held.append(s)
        time.sleep(3)
        print("run: 16 clients not reading /run: server %s (peak %s)" %
              (mib(status_kib(proc.pid, "VmRSS")), mib(status_kib(proc.pid, "VmHWM"))))
        for s in held:
            s.close()
        # 20 GET /run at once, and the page's requests right after them, seven times.
        bursts = {path: [] for path in ("/", "/text", "/picture.png")}
        for _ in range(7):
            socks = []
            for _ in range(20):
                s = socket.create_connection(("127.0.0.1", port))
                s.sendall(request_bytes(port, "/run", secret).replace(b"\r\n\r\n", b"\r\nConnection: close\r\n\r\n"))
                socks.append(s)
            for path in bursts:
                bursts[path].append(get(port, path, secret if path != "/" else None)[3] * 1000)
            for s in socks:
                while s.recv(1 << 20):
                    pass
                s.close()
        for path, heads in bursts.items():
            median = statistics.median(heads)
            met = met and median <= TARGET_MS
            print("run: %-12s right after 20 GET /run at once: head %8.2f ms median, %8.2f max" % (path, median, max(heads)))
        stop, done = multiprocessing.Event(), multiprocessing.Value("l", 0)
        readers = [multiprocessing.Process(target=reader, args=(port, secret, stop, done)) for _ in range(20)]
        for r in readers:
            r.start()
        time.sleep(1)
        for path, key in (("/", None), ("/text", secret), ("/picture.png", secret)):
            heads, ends = [], []
            for _ in range(15):
                status, _, _, head, end = get(port, path, key)
                if status != 200:
                    print("run: %s answered %d" % (path, status))
                    met = False
                heads.append(head * 1000)
                ends.append(end * 1000)
            median = statistics.median(heads)
            met = met and median <= TARGET_MS
            print("run: %-12s while 20 clients read /run: head %8.2f ms median, %8.2f max; whole %8.2f ms median, "
                  "%8.2f max" % (path, median, max(heads), statistics.median(ends), max(ends)))
        stop.set()
        for r in readers:
            r.join()
        print("run: the 20 readers read /run %d times; server peak %s" % (done.value, mib(status_kib(proc.pid, "VmHWM"))))
    finally:
        proc.terminate()
        proc.wait(timeout=60)
    print("target: the shell, /text and /picture.png begin within %.0f ms median: %s" %
          (TARGET_MS, "met" if met else "MISSED"))
    return met


def part_bodies(binary, work):
    script = os.path.join(work, "small.pen")
    with open(script, "w") as f:
        f.write("image(10,10)\n")
    proc, port, secret = live_server.start(binary, [script], work, "live_run")
    size = 60000000
    chunk = b"#" * (1 << 20)
    refused, peak = 0, 0
    try:
        socks = []
        for _ in range(30):
            s = socket.create_connection(("127.0.0.1", port))
            s.sendall(b"POST /text HTTP/1.1\r\nHost: 127.0.0.1:%d\r\nX-Penrill-Token: %s\r\nContent-Type: text/plain"
                      b"\r\nContent-Length: %d\r\n\r\n" % (port, secret.encode(), size))
            s.settimeout(0.05)
            sent = 0
            try:
                while sent < size - 1:
                    sent += s.send(chunk[:min(len(chunk), size - 1 - sent)])
            except OSError:
                pass
            socks.append(s)
            peak = max(peak, status_kib(proc.pid, "VmRSS"))
        time.sleep(1)
        for s in socks:
            s.settimeout(1)
            try:
                head = s.recv(4096)
            except OSError:
                head = b""
            if head.startswith(b"HTTP/1.1 503") and b"Retry-After: 1" in head:
                refused += 1
        peak = max(peak, status_kib(proc.pid, "VmRSS"))
        print("bodies: 30 clients holding back the last byte of 60 MB: %d refused with 503; server %s at most, "
              "peak %s" % (refused, mib(peak), mib(status_kib(proc.pid, "VmHWM"))))
        for s in socks:
            s.close()
    finally:
        proc.terminate()
        proc.wait(timeout=60)
    return True


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    parts = sys.argv[2:] or ["steps", "run", "bodies"]
    binary = os.path.join(build, "penrill-live")
    work = tempfile.mkdtemp(prefix="live-run.")
    met = True
    try:
        for part in parts:
            met = {"steps": part_steps, "run": part_run, "bodies": part_bodies}[part](binary, work) and met
    finally:
        shutil.rmtree(work)
    sys.exit(0 if met else 1)


if __name__ == "__main__":
    main()
