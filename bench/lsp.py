#!/usr/bin/env python3
"""lsp.py: how long penrill-check --lsp takes to publish the diagnostics of a change to a large script.

    bench/lsp.py [PENRILL_CHECK] [LINES] [CHANGES]     # defaults: build/penrill-check 10000 200

The server runs with no wait after a change (initializationOptions.debounce 0), so what is measured
is the rest: from the moment a didChange has been written to the server's standard input until the
publishDiagnostics of that version has been read from its output. Each change edits one number of a
line somewhere in the script, as a keystroke does (an incremental change), and the next is sent
once the last is published. Also measured: the same with the whole text sent in each change, and
the first check on didOpen. The target: every change published within 100 ms. Exit status 0 when
it is met, 1 when not.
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
        self.proc = subprocess.Popen([binary, "--lsp"], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.out = self.proc.stdout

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


if __name__ == "__main__":
    sys.exit(main())
