#!/usr/bin/env python3
"""live_owners.py: what the owner of each pixel costs penrill-live.

    bench/live_owners.py [BUILD_DIR] [EDITS]    # default build, 40 edits

Three figures, each beside its target:
  edit       examples/house.pen served by penrill-live; each edit is posted as the page posts it
             (POST /text) and timed until the run's picture and its owner map are ready on the server
             (GET /run for that version, then GET /owners): median at most 50 ms;
  W1 100k    the renderer child on the recording canvas against penrill itself, on bench's W1 at 100k
             statements (the workload generator's file): the median of 5 runs each, at most 2 times;
  memory     the largest resident memory of the renderer child against penrill's on a 3000 x 3000
             canvas filled and drawn on, each less the program's own on a 1 x 1 canvas, per pixel: at
             most 8 bytes a pixel beyond the picture (the owner map and the scratch of the area
             compared, which a fill makes the whole canvas).
Exits 0 when every target is met, 1 when one is not, 2 when something could not be run."""

import http.client
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import live_server  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def request(port, token, method, path, body=None):
    c = http.client.HTTPConnection("127.0.0.1", port, timeout=60)
    headers = {"X-Penrill-Token": token}
    if body is not None:
        headers["Content-Type"] = "text/plain"
    c.request(method, path, body=body, headers=headers)
    r = c.getresponse()
    data = r.read()
    c.close()
    return r.status, data


def edits(live, tmp, count):
    house = open(os.path.join(ROOT, "examples", "house.pen")).read()
    script = os.path.join(tmp, "house.pen")
    open(script, "w").write(house)
    proc, port, token = live_server.start(live, [script], tmp, "live_owners")
    times = []
    try:
        request(port, token, "GET", "/run")
        for i in range(count):
            began = time.perf_counter()
            status, body = request(port, token, "POST", "/text", house + "# edit %d\n" % i)
            version = re.search(rb'"version":(\d+)', body).group(1).decode()
            status, run = request(port, token, "GET", "/run?v=" + version)
            if status != 200 or b'"owners":true' not in run:
                sys.exit("live_owners: the run of version %s has no owners: %r" % (version, run[:200]))
            status, owners = request(port, token, "GET", "/owners")
            if status != 200 or not owners.startswith(b"POWN"):
                sys.exit("live_owners: no owner map")
            times.append(1000 * (time.perf_counter() - began))
    finally:
        proc.terminate()
        proc.wait()
    return statistics.median(times), max(times)


def timed(argv, cwd):
    """Wall time in seconds and the largest resident memory in KiB of one run of argv."""
    # Started by posix_spawn, which shares this process's memory until the exec, so that the child's
    # largest resident memory is its own and not this interpreter's copied into it.
    devnull = os.open(os.devnull, os.O_WRONLY)
    began = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1),
                                                                   (os.POSIX_SPAWN_DUP2, devnull, 2)])
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter() - began
    os.close(devnull)
    if status != 0:
        sys.exit("live_owners: %s ended with status %d" % (" ".join(argv), status))
    return elapsed, usage.ru_maxrss


def child(live, script, tmp):
    return [live, "--render-child", script, os.path.join(tmp, "c.png"), os.path.join(tmp, "owners"),
            os.path.join(tmp, "failed.png"), os.path.join(tmp, "info.json")]


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    live, penrill = os.path.join(build, "penrill-live"), os.path.join(build, "penrill")
    workload = os.path.join(build, "bench", "penrill-workload")
    for b in (live, penrill, workload):
        if not os.access(b, os.X_OK):
            sys.exit("live_owners: %s is not built (bench/ is built with -DPENRILL_BENCH=ON)" % b)
    tmp = tempfile.mkdtemp(prefix="live-owners-")
    ok = True
    try:
        median, worst = edits(live, tmp, count)
        met = median <= 50
        ok &= met
        print("edit to picture and owners, examples/house.pen: median %.1f ms, largest %.1f ms (target: median at most 50 ms) %s"
              % (median, worst, "met" if met else "NOT MET"))

        subprocess.run([workload, tmp], check=True, stdout=subprocess.DEVNULL)
        w1 = os.path.join(tmp, "w1_100k.pen")
        plain = statistics.median(timed([penrill, w1, os.path.join(tmp, "p.png")], tmp)[0] for _ in range(5))
        owned = statistics.median(timed(child(live, w1, tmp), tmp)[0] for _ in range(5))
        met = owned <= 2 * plain
        ok &= met
        print("W1 100k: renderer child with owners %.3f s, penrill %.3f s: %.2f times (target: at most 2) %s"
              % (owned, plain, owned / plain, "met" if met else "NOT MET"))

        # Each program's own memory (an empty canvas) is taken off, so that only what grows with the
        # pixels is compared.
        def peak(script_text, name):
            path = os.path.join(tmp, name + ".pen")
            open(path, "w").write(script_text)
            _, plainKiB = timed([penrill, path, os.path.join(tmp, name + ".png")], tmp)
            _, ownedKiB = timed(child(live, path, tmp), tmp)
            return plainKiB, ownedKiB
        plain0, owned0 = peak("image(1,1)\n", "small")
        plainKiB, ownedKiB = peak("image(3000,3000)\nfillcolor(0x336699)\nbackgroundfill\nline(0,0,2999,2999)\n"
                                  "filledrectangle(100,100,2900,2900)\n", "big")
        perPixel = ((ownedKiB - owned0) - (plainKiB - plain0)) * 1024 / (3000 * 3000)
        met = perPixel <= 8
        ok &= met
        print("memory, 3000 x 3000 (each program's own at 1 x 1 taken off): renderer child %d KiB, penrill %d KiB: "
              "%.2f bytes a pixel beyond the picture (target: at most 8) %s"
              % (ownedKiB - owned0, plainKiB - plain0, perPixel, "met" if met else "NOT MET"))
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
