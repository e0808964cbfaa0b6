"""live_server.py: starting penrill-live for the benchmarks that talk to it."""

import os
import re
import subprocess
import sys


def start(binary, args, tmp, who):
    """Starts `binary` with `args` (its work folder in `tmp`) and reads the address it prints: the
    process, the port and the secret. Ends the benchmark `who` when the first line is not the address."""
    env = dict(os.environ, TMPDIR=tmp)
    proc = subprocess.Popen([binary] + args, stdout=subprocess.PIPE, text=True, env=env)
    line = proc.stdout.readline()
    m = re.fullmatch(r"penrill-live: serving .* at http://127\.0\.0\.1:(\d+)/\?token=([0-9a-f]{32})\n", line)
    if not m:
        proc.kill()
        sys.exit("%s: unexpected first line %r" % (who, line))
    return proc, int(m.group(1)), m.group(2)
