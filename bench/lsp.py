#!/usr/bin/env python3
"""lsp.py: how long penrill-check --lsp takes to publish the diagnostics of a change to a large script.

    bench/lsp.py [PENRILL_CHECK] [LINES] [CHANGES]     # defaults: build/penrill-check 10000 200
    bench/lsp.py --bounds [PENRILL_CHECK]              # what clients that send much cost it

The server runs with no wait after a change (initializationOptions.debounce 0), so what is measured
is the rest: from the moment a didChange has been written to the server's standard input until the
publishDiagnostics of that version has been read from its output. Each change edits one number of a
line somewhere in the script, as a keystroke does (an incremental change), and the next is sent
once the last is published. Also measured: the same with the whole text sent in each change, and
the first check on didOpen. The target: every change published within 100 ms. Exit status 0 when
it is met, 1 when not.

With --bounds it measures what a client that sends much costs the server, each in a server of its
own: one didChange of 5,000 range changes on a 10 MB script and one of 50,000 on 1 MB, from the
write of the change to the answer of a hover sent after it (target: the 5,000 within 0.5 s); the
server's memory after a 10 MB script and 300 pairs of a one-character change and a hover sent
without reading anything; how long it takes to end after shutdown, exit and the end of its input
with the diagnostics of 200,000 findings waiting and nothing read; and its peak memory after one
message of a 60 MB array of 30 million zeros.
"""

import json
import os
import random
import statistics
import subprocess
import sys
import time

TARGET_MS = 100.0


def script(lines):
    """A drawing script of `lines` lines: assignments, every kind of drawing statement, comments,
    and a finding every few hundred lines (an unknown keyword, an item never read, a stored value)."""
    rnd = random.Random(1)
    out = ["image(800,600)", "$x = 0", "$y = 0", "$s = 4"]
    kinds = [
        lambda: "$x = $x + %d" % rnd.randint(1, 9),
        lambda: "$y = ($y + %d) %% 600" % rnd.randint(1, 50),
        lambda: "line($x %% 800,$y,%d,%d)" % (rnd.randint(0, 799), rnd.randint(0, 599)),
        lambda: "filledrectangle(%d,%d,$x %% 800,$y+$s)" % (rnd.randint(0, 799), rnd.randint(0, 599)),
        lambda: "linecolor(0x%06X)" % rnd.randint(0, 0xFFFFFF),
        lambda: "polypt($x %% 800,%d)" % rnd.randint(0, 599),
        lambda: "filledpoly",
        lambda: "# a comment about the next few lines",
    ]
    while len(out) < lines:
        n = len(out)
        if n % 500 == 0:
            out.append("lien(1,2,3,4)")
        elif n % 500 == 250:
            out.append("line(1,2,3,4,5)")
        elif n % 500 == 400:
            out.append("$big = 1000000 * 3")
        else:
            out.append(rnd.choice(kinds)())
    return "\n".join(out[:lines]) + "\n"


class Server:
    def __init__(self, binary):
        self.proc = subprocess.Popen([binary, "--lsp"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL)
        self.out = self.proc.stdout

    def start(self, debounce):
        self.send({"jsonrpc": "2.0", "id": 1, "method": "initialize",
                   "params": {"processId": os.getpid(), "rootUri": None, "capabilities": {},
                              "initializationOptions": {"debounce": debounce}}})
        self.read()
        self.send({"jsonrpc": "2.0", "method": "initialized", "params": {}})

    def open(self, uri, text):
        self.send({"jsonrpc": "2.0", "method": "textDocument/didOpen",
                   "params": {"textDocument": {"uri": uri, "languageId": "penrill", "version": 1, "text": text}}})

    def memory(self, key):
        """VmRSS or VmHWM of the server, in MiB."""
        with open("/proc/%d/status" % self.proc.pid) as f:
            for line in f:
                if line.startswith(key + ":"):
                    return int(line.split()[1]) / 1024.0
        return 0.0

    def kill(self):
        self.proc.kill()
        self.proc.wait()

    def reply(self, id):
        while True:
            m = self.read()
            if m.get("id") == id and "method" not in m:
                return m

    def send(self, obj):
        body = json.dumps(obj).encode()
        self.proc.stdin.write(b"Content-Length: %d\r\n\r\n" % len(body) + body)
        self.proc.stdin.flush()

    def read(self):
        length = None
        while True:
            line = self.out.readline()
            if not line:
                sys.exit("lsp.py: the server ended")
            if line in (b"\r\n", b"\n"):
                break
            name, _, value = line.decode().partition(":")
            if name.lower() == "content-length":
                length = int(value)
        return json.loads(self.out.read(length))

    def published(self, version):
        while True:
            m = self.read()
            if m.get("method") == "textDocument/publishDiagnostics" and m["params"].get("version") == version:
                return m["params"]["diagnostics"]


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else "build/penrill-check"
    lines = int(sys.argv[2]) if len(sys.argv) > 2 else 10000
    changes = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    text = script(lines)
    uri = "file:///bench/large.pen"
    s = Server(binary)
    s.send({"jsonrpc": "2.0", "id": 1, "method": "initialize",
            "params": {"processId": os.getpid(), "rootUri": None, "capabilities": {},
                       "initializationOptions": {"debounce": 0}}})
    s.read()
    s.send({"jsonrpc": "2.0", "method": "initialized", "params": {}})

    start = time.perf_counter()
    s.send({"jsonrpc": "2.0", "method": "textDocument/didOpen",
            "params": {"textDocument": {"uri": uri, "languageId": "penrill", "version": 1, "text": text}}})
    found = len(s.published(1))
    opened = (time.perf_counter() - start) * 1000

    rows = text.split("\n")
    rnd = random.Random(2)
    version = 1
    results = {}
    for form in ("incremental", "whole text"):
        times = []
        for _ in range(changes):
            version += 1
            i = rnd.randrange(4, lines)
            # One keystroke: a digit put at the end of the line's statement, or the one put there taken away.
            old = rows[i]
            rows[i] = old[:-1] if old.endswith("7") else old + "7"
            if form == "incremental":
                change = {"range": {"start": {"line": i, "character": 0}, "end": {"line": i, "character": len(old)}},
                          "text": rows[i]}
            else:
                change = {"text": "\n".join(rows)}
            message = {"jsonrpc": "2.0", "method": "textDocument/didChange",
                       "params": {"textDocument": {"uri": uri, "version": version}, "contentChanges": [change]}}
            body = json.dumps(message).encode()
            framed = b"Content-Length: %d\r\n\r\n" % len(body) + body
            start = time.perf_counter()
            s.proc.stdin.write(framed)
            s.proc.stdin.flush()
            s.published(version)
            times.append((time.perf_counter() - start) * 1000)
        results[form] = times

    s.send({"jsonrpc": "2.0", "id": 2, "method": "shutdown"})
    s.read()
    s.send({"jsonrpc": "2.0", "method": "exit"})
    s.proc.wait()

    print("penrill-check --lsp, a script of %d lines (%d bytes, %d findings), %d changes of each form, debounce 0"
          % (lines, len(text), found, changes))
    print("  didOpen to diagnostics: %.1f ms" % opened)
    met = True
    for form, times in results.items():
        times.sort()
        worst = times[-1]
        met = met and worst <= TARGET_MS
        print("  %-11s change to diagnostics: median %.1f ms, 90th percentile %.1f ms, max %.1f ms"
              % (form, statistics.median(times), times[int(len(times) * 0.9)], worst))
    print("target: every change within %.0f ms: %s" % (TARGET_MS, "met" if met else "missed"))
    return 0 if met else 1


LARGE_URI = "file:///bench/large.pen"


def opened(binary, lines, debounce):
    """A server started with `debounce` that has a script of `lines` lines open, and the script."""
    text = script(lines)
    s = Server(binary)
    s.start(debounce)
    s.open(LARGE_URI, text)
    return s, text


def many_changes(binary, lines, count):
    """Seconds from the write of one didChange of `count` range changes on a script of `lines` lines
    to the answer of the hover sent after it, and the script's and the message's bytes."""
    uri = LARGE_URI
    # No check after the change gets in the way of the hover.
    s, text = opened(binary, lines, 10000)
    s.published(1)
    rnd = random.Random(3)
    changes = []
    for _ in range(count):
        i = rnd.randrange(4, lines)
        changes.append({"range": {"start": {"line": i, "character": 0}, "end": {"line": i, "character": 1}},
                        "text": rnd.choice("lf$#")})
    message = {"jsonrpc": "2.0", "method": "textDocument/didChange",
               "params": {"textDocument": {"uri": uri, "version": 2}, "contentChanges": changes}}
    body = json.dumps(message).encode()
    start = time.perf_counter()
    s.proc.stdin.write(b"Content-Length: %d\r\n\r\n" % len(body) + body)
    s.send({"jsonrpc": "2.0", "id": 9, "method": "textDocument/hover",
            "params": {"textDocument": {"uri": uri}, "position": {"line": 0, "character": 1}}})
    s.reply(9)
    took = time.perf_counter() - start
    s.kill()
    return took, len(text), len(body)


def unread_pairs(binary, pairs):
    """The server's memory, MiB, before and after `pairs` pairs of a change and a hover on a 10 MB
    script, sent while nothing is read."""
    uri = LARGE_URI
    s, text = opened(binary, 430000, 0)
    # The first check, whose diagnostics then wait in the pipe.
    time.sleep(8)
    before = s.memory("VmRSS")
    for n in range(pairs):
        s.send({"jsonrpc": "2.0", "method": "textDocument/didChange",
                "params": {"textDocument": {"uri": uri, "version": 2 + n},
                           "contentChanges": [{"range": {"start": {"line": 5, "character": 0},
                                                         "end": {"line": 5, "character": 0}}, "text": "x"}]}})
        s.send({"jsonrpc": "2.0", "id": 100 + n, "method": "textDocument/hover",
                "params": {"textDocument": {"uri": uri}, "position": {"line": 0, "character": 1}}})
    time.sleep(3)
    after, peak = s.memory("VmRSS"), s.memory("VmHWM")
    s.kill()
    return before, after, peak, len(text)


def ending_unread(binary):
    """Seconds from shutdown, exit and the end of input to the server's end, with the diagnostics
    of 200,000 findings unread (None when it has not ended after 15 s), and its memory then."""
    s = Server(binary)
    s.start(0)
    s.open("file:///bench/findings.pen", "image(10,10)\n" + "lien(1,2,3,4)\n" * 200000)
    time.sleep(5)
    rss = s.memory("VmRSS")
    start = time.perf_counter()
    s.send({"jsonrpc": "2.0", "id": 2, "method": "shutdown"})
    s.send({"jsonrpc": "2.0", "method": "exit"})
    s.proc.stdin.close()
    try:
        s.proc.wait(15)
        took = time.perf_counter() - start
    except subprocess.TimeoutExpired:
        took = None
        rss = max(rss, s.memory("VmRSS"))
        s.kill()
    return took, rss


def many_values(binary):
    """The server's peak memory, MiB, after one message of a 60 MB array of 30 million zeros, and
    whether the request among them was answered."""
    s = Server(binary)
    s.start(0)
    body = (b'{"jsonrpc": "2.0", "id": 7, "method": "textDocument/hover", "params": [' +
            b",".join([b"0"] * 30000000) + b"]}")
    s.proc.stdin.write(b"Content-Length: %d\r\n\r\n" % len(body) + body)
    s.proc.stdin.flush()
    answer = s.reply(7)
    peak = s.memory("VmHWM")
    s.kill()
    return peak, len(body), answer.get("error", {}).get("code")


def bounds(binary):
    met = True
    print("penrill-check --lsp under clients that send much")
    for lines, count, target in ((430000, 5000, 0.5), (43000, 50000, None)):
        took, size, message = many_changes(binary, lines, count)
        print("  one didChange of %d range changes (%d bytes) on %d bytes: %.2f s to the next answer"
              % (count, message, size, took))
        if target is not None:
            met = met and took <= target
            print("target: the %d-change message within %.1f s: %s" % (count, target, "met" if took <= target else "missed"))
    before, after, peak, size = unread_pairs(binary, 300)
    print("  %d bytes open, 300 pairs of a change and a hover unread: %.0f MiB before, %.0f MiB after (peak %.0f)"
          % (size, before, after, peak))
    took, rss = ending_unread(binary)
    print("  shutdown, exit and the end of input with 200,000 findings unread: %s (%.0f MiB)"
          % ("ended in %.2f s" % took if took is not None else "still running after 15 s", rss))
    peak, size, code = many_values(binary)
    print("  one message of 30,000,000 zeros (%d bytes): peak %.0f MiB, the request answered with %s"
          % (size, peak, code))
    return 0 if met else 1


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "--bounds":
        sys.exit(bounds(sys.argv[2] if len(sys.argv) > 2 else "build/penrill-check"))
    sys.exit(main())
