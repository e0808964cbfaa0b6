#!/usr/bin/env python3
"""live_files.py: what penrill-live does when its script's place holds something other than a script.

    bench/live_files.py [BUILD_DIR] [SECONDS]   # default build, 4 s of watching each served case

Each case runs penrill-live under an address-space limit of 4,000,000 KiB (ulimit -v), as a user's
shell may set one, so that unbounded growth ends in an abort rather than in the machine's swap:
  start: sparse 16 GiB   started on a sparse file of 16 GiB (no block of it on disk);
  start: /dev/zero link  started on a link to /dev/zero;
  start: FIFO            started on a FIFO that nobody writes (given up after 5 s);
  served: sparse 16 GiB  a sparse file of 16 GiB renamed over the served script;
  served: /dev/zero link a link to /dev/zero put in the served script's place;
  served: FIFO, /save    a FIFO put in the served script's place, then a save (given up after 10 s).
Prints, for each, how it ended (its exit status, or "serving" when it still answers after SECONDS),
the time until then and the largest resident memory seen (for a start, the process's peak). Exits 2
when a served case could not be set up."""

import http.client
import os
import resource
import subprocess
import sys
import tempfile
import shutil
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import live_server  # noqa: E402

ADDRESS_SPACE_KIB = 4000000
SPARSE = 16 << 30


def limited():
    limit = ADDRESS_SPACE_KIB * 1024
    resource.setrlimit(resource.RLIMIT_AS, (limit, limit))


def rss_mib(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024
    except OSError:
        pass
    return 0.0


def start_case(binary, script, tmp, give_up):
    """Starts on `script`; how it ended, the seconds it took and its peak memory."""
    env = dict(os.environ, TMPDIR=tmp)
    t0 = time.monotonic()
    proc = subprocess.Popen([binary, script], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env,
                            preexec_fn=limited)
    os.set_blocking(proc.stdout.fileno(), False)
    ended = None
    while time.monotonic() - t0 < give_up:
        pid, status, usage = os.wait4(proc.pid, os.WNOHANG)
        if pid:
            code = os.waitstatus_to_exitcode(status)
            ended = ("status %d" % code if code >= 0 else "signal %d" % -code, usage.ru_maxrss / 1024)
            break
        if proc.stdout.read():
            ended = ("serving", rss_mib(proc.pid))
            break
        time.sleep(0.01)
    seconds = time.monotonic() - t0
    if ended is None:
        peak = rss_mib(proc.pid)
        proc.kill()
        proc.wait()
        return "no answer, given up", seconds, peak
    if proc.poll() is None:
        proc.terminate()
        proc.wait(timeout=20)
    return ended[0], seconds, ended[1]


def served_case(binary, work, tmp, replace, watch):
    """Serves a script, lets `replace` put something in its place, and watches the server for `watch`
    seconds; how it ended, when and its largest memory seen."""
    script = os.path.join(work, "s.pen")
    with open(script, "w") as f:
        f.write("image(10,10)\n")
    env = dict(os.environ, TMPDIR=tmp)
    proc = subprocess.Popen([binary, script], stdout=subprocess.PIPE, text=True, env=env, preexec_fn=limited)
    line = proc.stdout.readline()
    if "token=" not in line:
        proc.kill()
        sys.exit("live_files: unexpected first line %r" % line)
    port = int(line.split(":")[-1].split("/")[0])
    secret = line.rsplit("=", 1)[1].strip()
    replace(script)
    t0 = time.monotonic()
    peak = 0.0
    while time.monotonic() - t0 < watch and proc.poll() is None:
        peak = max(peak, rss_mib(proc.pid))
        time.sleep(0.1)
    seconds = time.monotonic() - t0
    if proc.poll() is not None:
        code = proc.returncode
        return ("status %d" % code if code >= 0 else "signal %d" % -code), seconds, peak
    c = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
    c.request("GET", "/text", headers={"X-Penrill-Token": secret})
    answered = c.getresponse().status
    proc.terminate()
    proc.wait(timeout=20)
    return "serving (/text %d)" % answered, seconds, peak


def save_wait(binary, work, tmp):
    """A FIFO in the served script's place, then a save: how long the save takes to be answered."""
    script = os.path.join(work, "f.pen")
    with open(script, "w") as f:
        f.write("image(10,10)\n")
    proc, port, secret = live_server.start(binary, [script], tmp, "live_files")
    try:
        os.mkfifo(script + ".fifo")
        os.rename(script + ".fifo", script)
        time.sleep(0.5)  # the watcher looks every 100 ms
        t0 = time.monotonic()
        c = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
        try:
            c.request("POST", "/save", body="image(2,2)\n",
                      headers={"X-Penrill-Token": secret, "Content-Type": "text/plain"})
            how = "answered %d" % c.getresponse().status
        except OSError:
            how = "no answer, given up"
        return how, time.monotonic() - t0, rss_mib(proc.pid)
    finally:
        proc.kill()
        proc.wait()


def sparse(path):
    with open(path, "wb") as f:
        f.truncate(SPARSE)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    watch = float(sys.argv[2]) if len(sys.argv) > 2 else 4.0
    binary = os.path.abspath(os.path.join(build, "penrill-live"))
    rows = []
    for name in ("start: sparse 16 GiB", "start: /dev/zero link", "start: FIFO", "served: sparse 16 GiB",
                 "served: /dev/zero link", "served: FIFO, /save"):
        work = tempfile.mkdtemp(prefix="live-files.")
        try:
            script = os.path.join(work, "s.pen")
            if name == "start: sparse 16 GiB":
                sparse(script)
                rows.append((name,) + start_case(binary, script, work, 20))
            elif name == "start: /dev/zero link":
                os.symlink("/dev/zero", script)
                rows.append((name,) + start_case(binary, script, work, 20))
            elif name == "start: FIFO":
                os.mkfifo(script)
                rows.append((name,) + start_case(binary, script, work, 5))
            elif name == "served: sparse 16 GiB":
                def big(path):
                    sparse(path + ".new")
                    os.rename(path + ".new", path)
                rows.append((name,) + served_case(binary, work, work, big, watch))
            elif name == "served: /dev/zero link":
                def zero(path):
                    os.symlink("/dev/zero", path + ".new")
                    os.rename(path + ".new", path)
                rows.append((name,) + served_case(binary, work, work, zero, watch))
            else:
                rows.append((name,) + save_wait(binary, work, work))
        finally:
            shutil.rmtree(work)
    print("penrill-live and what takes its script's place, under ulimit -v %d" % ADDRESS_SPACE_KIB)
    print("%-24s %-26s %10s %12s" % ("case", "ended", "seconds", "peak MiB"))
    for name, how, seconds, peak in rows:
        print("%-24s %-26s %10.2f %12.1f" % (name, how, seconds, peak))


if __name__ == "__main__":
    main()
