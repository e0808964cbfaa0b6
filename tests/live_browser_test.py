#!/usr/bin/env python3
"""live_browser_test.py: penrill-live's page in headless Chromium: the secret leaves the address bar and
survives a reload, typing re-renders the picture, an error's line is marked, the pixel under the mouse is
read out, a save reaches the disk, a change on disk reaches the page, a file past the limit or a link
put in the script's place keeps the page's text and says why, a page without the secret or
with an old one says what to open, a page whose server went sends nothing of the secret or its text to
what takes the port, and one refused a stream tries again until it gets one. On
examples/house.pen: the readout names the line that drew a pixel, a click goes to it, the caret's line
is outlined on the picture, a failed run shows its canvas up to the failing line, and the steps show the
picture after each drawing statement, also past those whose lines the run lists.

    live_browser_test.py PENRILL_LIVE [--screenshot PNG --owner-screenshot PNG --example SCRIPT]

Exits 77 (skipped) when Chromium, its driver or Selenium is missing."""

import argparse
import hashlib
import hmac
import json
import os
import re
import shutil
import signal
import socket
import stat
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.common.exceptions import StaleElementReferenceException
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    print("SKIP: python3-selenium is not installed")
    sys.exit(77)

CHROMIUM = shutil.which("chromium") or "/usr/bin/chromium"
DRIVER = shutil.which("chromedriver") or "/usr/bin/chromedriver"
WAIT = 20  # seconds any one step may take, generous for the sanitizer build
HOUSE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "examples", "house.pen")


def start_live(binary, script, cwd=None):
    proc = subprocess.Popen([binary, "--port", "0", script], stdout=subprocess.PIPE, text=True, cwd=cwd)
    line = proc.stdout.readline()
    m = re.fullmatch(r"penrill-live: serving .* at (http://127\.0\.0\.1:\d+/\?token=[0-9a-f]{32})\n", line)
    if not m:
        proc.kill()
        raise SystemExit("unexpected first line: %r" % line)
    return proc, m.group(1)


def browser():
    opts = webdriver.ChromeOptions()
    opts.binary_location = CHROMIUM
    for a in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--disable-gpu",
              "--window-size=1200,760", "--force-device-scale-factor=1"):
        opts.add_argument(a)
    return webdriver.Chrome(service=Service(DRIVER), options=opts)


def pixel(driver, x, y):
    return driver.execute_script(
        "const d = document.getElementById('picture').getContext('2d').getImageData(arguments[0], arguments[1], 1, 1).data;"
        "return (d[0] << 16) | (d[1] << 8) | d[2];", x, y)


def version(driver):
    return int(driver.execute_script("return Number(document.getElementById('picture').dataset.version || 0)"))


def hover(driver, x, y, zoom):
    """Moves the mouse to the middle of picture pixel (x, y) shown at `zoom` times its size."""
    canvas = driver.find_element(By.ID, "picture")
    w, h = canvas.size["width"], canvas.size["height"]
    ActionChains(driver).move_to_element_with_offset(
        canvas, int(x * zoom + zoom / 2 - w / 2), int(y * zoom + zoom / 2 - h / 2)).perform()


def until(driver, what, cond):
    try:
        # The page redraws its gutter when a run or the checker's findings arrive, so an element
        # found a moment ago may be gone when it is read: that is a "not yet", not a failure.
        return WebDriverWait(driver, WAIT, poll_frequency=0.05,
                             ignored_exceptions=[StaleElementReferenceException]).until(lambda d: cond(d))
    except Exception:
        msgs = driver.find_element(By.ID, "messages").text
        gutter = [e.get_attribute("class") + ":" + e.text for e in driver.find_elements(By.CSS_SELECTOR, "#gutter > *")
                  if e.get_attribute("class")]
        raise SystemExit("timed out waiting for %s (messages: %r; marked in the gutter: %r)" % (what, msgs, gutter))


class Squatter:
    """A listener of the test's own on a port penrill-live left: it keeps every request it is sent and
    answers each with 503, so that a page goes on trying."""

    def __init__(self, port):
        self.requests = []
        self.sock = socket.socket()
        self.sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.sock.bind(("127.0.0.1", port))
        self.sock.listen(64)
        self.sock.settimeout(0.1)
        self.open = True
        self.thread = threading.Thread(target=self.serve, daemon=True)
        self.thread.start()

    def serve(self):
        while self.open:
            try:
                conn, _ = self.sock.accept()
            except socket.timeout:
                continue
            except OSError:
                return
            threading.Thread(target=self.answer, args=(conn,), daemon=True).start()

    def answer(self, conn):
        conn.settimeout(5)
        data = b""
        try:
            while b"\r\n\r\n" not in data:
                chunk = conn.recv(65536)
                if not chunk:
                    break
                data += chunk
            head, _, body = data.partition(b"\r\n\r\n")
            length = re.search(rb"(?im)^content-length:\s*(\d+)", head)
            while length and len(body) < int(length.group(1)):
                chunk = conn.recv(65536)
                if not chunk:
                    break
                body += chunk
            if head:
                self.requests.append(head + b"\r\n\r\n" + body)
            conn.sendall(b"HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
        except OSError:
            pass
        finally:
            conn.close()

    def close(self):
        self.open = False
        self.thread.join()
        self.sock.close()


def prove(origin, challenge):
    req = urllib.request.Request(origin + "/prove", data=challenge.hex().encode(), method="POST",
                                 headers={"Content-Type": "text/plain"})
    with urllib.request.urlopen(req, timeout=WAIT) as r:
        return json.load(r)["proof"]


def check_page(binary, work):
    script = os.path.join(work, "drawing.pen")
    with open(script, "w") as f:
        f.write("image(40,30)\nfillcolor(0x336699)\nbackgroundfill\n")
    os.chmod(script, 0o640)
    proc, url = start_live(binary, script)
    origin = url.split("/?")[0]
    driver = browser()
    try:
        driver.get(url)
        until(driver, "the first picture", lambda d: pixel(d, 10, 20) == 0x336699 if version(d) else False)
        assert driver.current_url == origin + "/", "the secret is out of the address bar: " + driver.current_url
        # The server's proof that it knows the secret, and the page's check of it, are both HMAC-SHA-256
        # under the secret as printed (the page's with keys longer than a block too, as RFC 4231 has them).
        secret = url.rsplit("=", 1)[1]
        challenge = os.urandom(32)
        assert prove(origin, challenge) == hmac.new(secret.encode(), challenge, hashlib.sha256).hexdigest()
        for key, msg in ((b"\x0b" * 20, b"Hi There"), (b"Jefe", b"what do ya want for nothing?"),
                         (b"\xaa" * 131, b"Test Using Larger Than Block-Size Key - Hash Key First"),
                         (secret.encode(), challenge), (b"k", b"m" * 1000)):
            got = driver.execute_script("return hexOf(hmacSha256(new Uint8Array(arguments[0]), new Uint8Array(arguments[1])))",
                                        list(key), list(msg))
            assert got == hmac.new(key, msg, hashlib.sha256).hexdigest(), (key[:8], got)
        assert driver.find_element(By.ID, "name").text == script and driver.title == script + " - penrill-live"
        # A reload keeps the secret, which the tab holds.
        driver.refresh()
        until(driver, "the picture after a reload", lambda d: pixel(d, 10, 20) == 0x336699 if version(d) else False)
        # A new tab at the address without the secret is told what to open, and shows nothing of the script.
        driver.switch_to.new_window("tab")
        driver.get(origin + "/")
        until(driver, "the locked page", lambda d: d.find_element(By.ID, "locked").is_displayed())
        assert "Open the address penrill-live printed" in driver.find_element(By.ID, "locked").text
        assert driver.find_element(By.ID, "text").get_attribute("value") == ""
        driver.close()
        driver.switch_to.window(driver.window_handles[0])
        first = version(driver)

        # Typing a line re-renders the picture.
        text = driver.find_element(By.ID, "text")
        text.send_keys(Keys.CONTROL, Keys.END)
        text.send_keys("linecolor(0xFF0000)", Keys.ENTER, "line(0,5,39,5)")
        until(driver, "the red line", lambda d: version(d) > first and pixel(d, 20, 5) == 0xFF0000)
        assert pixel(driver, 20, 6) == 0x336699, "the line is one pixel wide"
        assert re.fullmatch(r"picture in [0-9.]+ ms", driver.find_element(By.ID, "time").text), "the render time is shown"

        # The pixel under the mouse, at 8x.
        driver.find_element(By.CSS_SELECTOR, "#zoom button[data-zoom='8']").click()
        hover(driver, 12, 5, 8)
        until(driver, "the readout of 12,5", lambda d: d.find_element(By.ID, "pixel").text.split() == ["12,", "5", "0xFF0000"])
        hover(driver, 3, 17, 8)
        until(driver, "the readout of 3,17", lambda d: d.find_element(By.ID, "pixel").text.split() == ["3,", "17", "0x336699"])
        # Shift+click copies x,y.
        driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": origin, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        ActionChains(driver).key_down(Keys.SHIFT).click().key_up(Keys.SHIFT).perform()
        until(driver, "the copy", lambda d: d.find_element(By.ID, "status").text == "Copied 3,17")
        assert driver.execute_async_script("navigator.clipboard.readText().then(arguments[0], () => arguments[0](''))") == "3,17"

        # An error's line is marked in the gutter and named in the messages.
        text.send_keys(Keys.CONTROL, Keys.END)
        text.send_keys(Keys.ENTER, "line(1,2)")
        until(driver, "line 6 marked", lambda d: [e.text for e in d.find_elements(By.CSS_SELECTOR, "#gutter .error")] == ["6"])
        assert "Line 6" in driver.find_element(By.ID, "messages").text
        assert driver.find_element(By.ID, "mark").is_displayed()
        text.send_keys(Keys.BACK_SPACE * len("\nline(1,2)"))
        until(driver, "the mark gone", lambda d: not d.find_elements(By.CSS_SELECTOR, "#gutter .error"))

        # Ctrl+S saves the text; the mode stays.
        text.send_keys(Keys.CONTROL, "s")
        want = "image(40,30)\nfillcolor(0x336699)\nbackgroundfill\nlinecolor(0xFF0000)\nline(0,5,39,5)"
        until(driver, "the saved file", lambda d: open(script).read() == want)
        assert stat.S_IMODE(os.stat(script).st_mode) == 0o640, "the mode is kept"
        assert sorted(os.listdir(work)) == ["drawing.pen"], "no temporary file is left"
        until(driver, "the page clean", lambda d: "on" not in d.find_element(By.ID, "dirty").get_attribute("class"))

        # A change on disk, as another editor makes it, reaches the editor and the picture.
        with open(script + ".new", "w") as f:
            f.write("image(20,20)\r\nfillcolor(0x00FF00)\r\nbackgroundfill\r\n")
        os.rename(script + ".new", script)
        until(driver, "the file from disk", lambda d: d.find_element(By.ID, "text").get_attribute("value").startswith("image(20,20)"))
        until(driver, "its picture", lambda d: d.execute_script("return document.getElementById('picture').width") == 20
              and pixel(d, 5, 5) == 0x00FF00)

        # An error far below the caret is scrolled into view: removing a variable that line 205 uses.
        text.send_keys(Keys.CONTROL, Keys.HOME)
        text.send_keys("$q=3", Keys.ENTER, ("#" + Keys.ENTER) * 200)
        text.send_keys(Keys.CONTROL, Keys.END)
        text.send_keys("line($q,0,9,9)")
        until(driver, "the long script drawn", lambda d: d.find_element(By.ID, "time").text.startswith("picture")
              and pixel(d, 3, 0) == 0xFFFFFF)
        text.send_keys(Keys.CONTROL, Keys.HOME)
        until(driver, "the top in view", lambda d: d.execute_script("return arguments[0].scrollTop", text) < 18)
        text.send_keys(Keys.SHIFT, Keys.END)
        text.send_keys("#")
        until(driver, "line 205 marked", lambda d: [e.text for e in d.find_elements(By.CSS_SELECTOR, "#gutter .error")] == ["205"])
        assert driver.execute_script("return arguments[0].scrollTop", text) > 1000, "scrolled to the error"
        assert driver.find_element(By.ID, "mark").is_displayed()

        # The file's CR LF line ends survive the editor.
        driver.find_element(By.ID, "save").click()
        until(driver, "the second save", lambda d: open(script, "rb").read().endswith(b"line($q,0,9,9)"))
        saved = open(script, "rb").read()
        assert saved.startswith(b"#\r\n#\r\n") and b"backgroundfill\r\n" in saved and b"\n" not in saved.replace(b"\r\n", b""), saved[:80]

        # The file deleted: the text stays and the page says it is not on disk; a save writes it again.
        os.remove(script)
        until(driver, "not on disk", lambda d: d.find_element(By.ID, "gone").is_displayed())
        driver.find_element(By.ID, "save").click()
        until(driver, "the file written again", lambda d: os.path.exists(script) and not d.find_element(By.ID, "gone").is_displayed())

        # What may not be read keeps the page's text, and the page says why: a script past the limit,
        text.send_keys(Keys.CONTROL, Keys.END)
        text.send_keys(Keys.ENTER, "# kept")
        with open(script + ".big", "wb") as f:
            f.truncate(16 << 30)
        os.rename(script + ".big", script)
        refused = lambda d, why: d.find_element(By.ID, "refused").is_displayed() and text_of(d, "refused-why") == why
        until(driver, "the note of the large file", lambda d: refused(d, script + " on disk is larger than 64 MiB: not read"))
        assert text.get_attribute("value").endswith("\n# kept"), "the text stays"
        assert not driver.find_element(By.ID, "save-over").is_displayed()
        # and a link put in its place, which no save writes through until the user chooses to save over it.
        notes = os.path.join(work, "notes.txt")
        with open(notes, "w") as f:
            f.write("notes\n")
        os.symlink(notes, script + ".link")
        os.rename(script + ".link", script)
        until(driver, "the note of the link",
              lambda d: refused(d, script + " was replaced by a link or another user's file: not read, not saved")
              and d.find_element(By.ID, "save-over").is_displayed())
        kept = text.get_attribute("value")
        assert kept.endswith("\n# kept"), "the text stays"
        driver.find_element(By.ID, "save").click()
        until(driver, "the save refused", lambda d: text_of(d, "status").startswith(script + " was replaced by a link"))
        assert open(notes).read() == "notes\n" and os.path.islink(script)
        driver.find_element(By.ID, "save-over").click()
        # The link is removed before the file takes its name.
        until(driver, "the text saved over the link", lambda d: os.path.isfile(script) and not os.path.islink(script)
              and open(script, "rb").read().replace(b"\r\n", b"\n").decode() == kept
              and not d.find_element(By.ID, "refused").is_displayed())
        assert open(notes).read() == "notes\n"

        # The server stops and a listener of another program takes its port: the open page asks it to
        # prove that it knows the secret, and sends it neither the secret nor the text typed since.
        port = origin.rsplit(":", 1)[1]
        proc.terminate()
        proc.wait(timeout=10)
        squatter = Squatter(int(port))
        try:
            text.send_keys(Keys.CONTROL, Keys.END)
            text.send_keys(Keys.ENTER, "# typed while away")
            until(driver, "the page asking the listener twice", lambda d: len(squatter.requests) >= 2)
        finally:
            squatter.close()
        assert not [r for r in squatter.requests if secret.encode() in r or b"typed while away" in r], squatter.requests
        heads = [r.split(b"\r\n", 1)[0] for r in squatter.requests]
        assert set(heads) == {b"POST /prove HTTP/1.1"}, heads
        assert text_of(driver, "status") == "Reconnecting to the server..."

        # A server started again has a new secret: its proof is not the one the open tab wants, and it
        # says so (the text typed is not sent there either); a reload says so too.
        proc = subprocess.Popen([binary, "--port", port, script], stdout=subprocess.PIPE, text=True)
        new_secret = proc.stdout.readline().rstrip("\n").rsplit("=", 1)[1]
        until(driver, "the restarted note", lambda d: d.find_element(By.ID, "locked").is_displayed())
        assert "was restarted" in driver.find_element(By.ID, "locked").text
        req = urllib.request.Request(origin + "/text", headers={"X-Penrill-Token": new_secret})
        with urllib.request.urlopen(req, timeout=WAIT) as r:
            assert b"typed while away" not in r.read()
        driver.refresh()
        until(driver, "the restarted note", lambda d: d.find_element(By.ID, "locked").is_displayed())
        assert "was restarted" in driver.find_element(By.ID, "locked").text
    finally:
        driver.quit()
        proc.terminate()
        proc.wait(timeout=10)
    assert proc.returncode == 0, "penrill-live ends cleanly on SIGTERM"


def check_findings(binary, work):
    """A stand-in checker beside a copy of penrill-live: its findings are marked in the gutter and listed."""
    bindir = os.path.join(work, "bin")
    os.mkdir(bindir)
    for name, src in (("penrill-live", binary), ("penrill", os.path.join(os.path.dirname(binary), "penrill"))):
        shutil.copy2(src, os.path.join(bindir, name))
    checker = os.path.join(bindir, "penrill-check")
    with open(checker, "w") as f:
        # penrill-check's JSON: an array of findings, with a note at the finding's place, one
        # elsewhere and a fix-it.
        f.write('#!/bin/sh\nprintf "["\nsep=\ngrep -n TODO "$2" | while IFS=: read -r n rest; do\n'
                '  printf \'%s{"file": "%s", "line": %s, "column": 1, "endColumn": 2, "severity": "warning", '
                '"warning": null, "message": "a TODO is left", "notes": ["say what is left", "the roof is on line 1"], '
                '"related": [{"line": 1, "column": 1, "endColumn": 2, "message": "the roof is on line 1"}], '
                '"fixits": [{"line": %s, "column": 3, "endColumn": 7, "text": "DONE"}]}\' "$sep" "$2" "$n" "$n"; '
                'sep=,\ndone\nprintf "]\\n"\n')
    os.chmod(checker, 0o755)
    script = os.path.join(work, "todo.pen")
    with open(script, "w") as f:
        f.write("image(10,10)\n# TODO: a roof\n")
    proc, url = start_live(os.path.join(bindir, "penrill-live"), script)
    driver = browser()
    try:
        driver.get(url)
        until(driver, "the finding on line 2", lambda d: [(e.text, e.get_attribute("title")) for e in
              d.find_elements(By.CSS_SELECTOR, "#gutter .finding")] == [("2", "1: warning: a TODO is left\n"
                                                                              "  2:1: note: say what is left\n"
                                                                              "  1:1: note: the roof is on line 1\n"
                                                                              "  2:3: fix-it: replace columns 3-6 "
                                                                              "with 'DONE'")])
        listed = [e.get_attribute("textContent") for e in driver.find_elements(By.CSS_SELECTOR, "#findings div")]
        assert listed == ["2:1: warning: a TODO is left", "  2:1: note: say what is left",
                          "  1:1: note: the roof is on line 1", "  2:3: fix-it: replace columns 3-6 with 'DONE'"], listed

        # 10,000 findings, megabytes of the checker's output: the first are listed, and the others counted.
        driver.execute_script(
            "const t = document.getElementById('text'); t.value = 'image(10,10)\\n' + '# TODO\\n'.repeat(10000);"
            "t.dispatchEvent(new Event('input'));")
        more = "and 9000 more findings (penrill-check %s lists them all)" % script
        until(driver, "the findings counted", lambda d: d.execute_script(
            "const l = document.getElementById('findings').lastElementChild; return l && l.textContent") == more)
        assert driver.execute_script("return document.querySelectorAll('#findings div.warning').length") == 1000
        assert driver.execute_script("return document.querySelector('#findings div').textContent") == \
            "2:1: warning: a TODO is left"
    finally:
        driver.quit()
        proc.terminate()
        proc.wait(timeout=10)


def text_of(driver, eid):
    return driver.find_element(By.ID, eid).text


def caret_line(driver):
    return driver.execute_script(
        "const t = document.getElementById('text');"
        "return t.value.slice(0, t.selectionStart).split('\\n').length;")


def overlay_alpha(driver, x, y):
    """The overlay's alpha at picture pixel (x, y); -1 while the overlay is hidden."""
    return driver.execute_script(
        "const o = document.getElementById('overlay');"
        "if (o.hidden) return -1;"
        "return o.getContext('2d').getImageData(arguments[0], arguments[1], 1, 1).data[3];", x, y)


def set_line(driver, n, line):
    """Puts `line` in place of line n of the editor's text (None removes it), as typing would."""
    driver.execute_script(
        "const t = document.getElementById('text'), lines = t.value.split('\\n');"
        "if (arguments[1] === null) lines.splice(arguments[0] - 1, 1); else lines[arguments[0] - 1] = arguments[1];"
        "t.value = lines.join('\\n');"
        "t.dispatchEvent(new Event('input'));", n, line)


def caret_to(driver, n):
    text = driver.find_element(By.ID, "text")
    text.send_keys(Keys.CONTROL, Keys.HOME)
    text.send_keys(Keys.DOWN * (n - 1))


def marked(driver, kind):
    return [e.text for e in driver.find_elements(By.CSS_SELECTOR, "#gutter ." + kind)]


def check_owners(binary, work):
    """examples/house.pen: which line drew a pixel, the caret's line outlined, a failed run's canvas, the steps."""
    lines = open(HOUSE).read().split("\n")
    # The line numbers below are the example's: the lawn, the walls, the roof, the door.
    assert lines[5].startswith("filledrectangle(0,230") and lines[12].startswith("filledlinerectangle($left")
    assert lines[19] == "filledlinepoly" and lines[24] == "filledrectangle(180,170,220,230)"
    assert len(lines) == 44 and lines[43] == "", "43 lines, each ended"
    script = os.path.join(work, "house.pen")
    shutil.copyfile(HOUSE, script)
    proc, url = start_live(binary, script)
    driver = browser()
    try:
        driver.get(url)
        until(driver, "the picture", lambda d: version(d) > 0)
        driver.find_element(By.CSS_SELECTOR, "#zoom button[data-zoom='1']").click()
        # The readout names the statement that drew the pixel, the roof's one; the sky's is the fill.
        hover(driver, 200, 100, 1)
        until(driver, "the roof's line", lambda d: text_of(d, "owner") == "line 20: filledlinepoly")
        assert text_of(driver, "pixel").split() == ["200,", "100", "0xB22222"]
        hover(driver, 20, 20, 1)
        until(driver, "the sky's line", lambda d: text_of(d, "owner") == "line 4: backgroundfill")
        # A click on the roof puts the caret on line 20.
        hover(driver, 200, 100, 1)
        ActionChains(driver).click().perform()
        until(driver, "the caret on line 20", lambda d: caret_line(d) == 20)
        assert driver.switch_to.active_element == driver.find_element(By.ID, "text")
        until(driver, "line 20's pixels counted", lambda d: re.fullmatch(r"line 20: \d+ pixels", text_of(d, "line-owns")))

        # The caret on line 13 outlines what is left of the walls and dims the rest.
        caret_to(driver, 13)
        until(driver, "the walls outlined", lambda d: text_of(d, "line-owns").startswith("line 13: ")
              and overlay_alpha(d, 110, 200) == 255)
        assert overlay_alpha(driver, 115, 210) == 0, "inside the walls, the picture shows through"
        assert 0 < overlay_alpha(driver, 50, 50) < 255, "the sky is dimmed"
        assert 0 < overlay_alpha(driver, 200, 200) < 255, "the door, drawn over the walls, is dimmed"
        assert 0 < overlay_alpha(driver, 150, 160) < 255, "so is the window"
        outlined = driver.execute_script(
            "const o = document.getElementById('overlay'), d = o.getContext('2d').getImageData(0, 0, o.width, o.height).data;"
            "let n = 0; for (let i = 3; i < d.length; i += 4) if (d[i] === 255) n++; return n;")
        assert 500 < outlined < 5000, outlined
        # A line that draws nothing says so, and nothing is outlined.
        caret_to(driver, 3)
        until(driver, "line 3 drawing nothing", lambda d: text_of(d, "line-owns") == "line 3: draws nothing")
        assert overlay_alpha(driver, 50, 50) == -1
        # The outline can be turned off.
        caret_to(driver, 13)
        until(driver, "the walls outlined again", lambda d: overlay_alpha(d, 110, 200) == 255)
        driver.find_element(By.ID, "outline").click()
        assert overlay_alpha(driver, 110, 200) == -1
        driver.find_element(By.ID, "outline").click()
        assert overlay_alpha(driver, 110, 200) == 255

        # The steps: the picture after line 6 is the sky and the lawn. While the step is drawn, the page
        # says it is working (its fetch is held here until the test lets it go).
        driver.execute_script(
            "window.heldSteps = []; const real = window.realFetch = window.fetch;"
            "window.fetch = (u, o) => String(u).startsWith('/step.png')"
            "  ? new Promise((done) => window.heldSteps.push(() => done(real(u, o)))) : real(u, o);")
        driver.find_element(By.ID, "stepping").click()
        until(driver, "the first step", lambda d: marked(d, "step") == ["2"])
        assert text_of(driver, "shown") == "drawing up to line 2\u2026"
        assert "busy" in driver.find_element(By.ID, "box").get_attribute("class")
        driver.execute_script("window.heldSteps.splice(0).forEach((go) => go());")
        until(driver, "the first step drawn", lambda d: text_of(d, "shown") == "after line 2: image (step 1 of 13)")
        assert "busy" not in driver.find_element(By.ID, "box").get_attribute("class")
        driver.execute_script("window.fetch = window.realFetch;")
        # Alt+Right twice, in the editor: steps 2 and 3.
        text = driver.find_element(By.ID, "text")
        text.send_keys(Keys.ALT, Keys.RIGHT)
        text.send_keys(Keys.ALT, Keys.RIGHT)
        until(driver, "line 6 marked", lambda d: marked(d, "step") == ["6"])
        until(driver, "the picture after line 6", lambda d: text_of(d, "shown") == "after line 6: filledrectangle (step 3 of 13)")
        assert driver.find_element(By.ID, "step").get_attribute("value") == "3"
        assert driver.execute_script("return document.getElementById('picture').dataset.shows") == "step"
        assert pixel(driver, 200, 180) == 0x87CEEB, "no door yet, nor walls: sky"
        assert pixel(driver, 200, 260) == 0x3C9D3C, "the lawn"
        assert overlay_alpha(driver, 110, 200) == -1, "no outline on a step"
        assert driver.find_element(By.ID, "step-mark").is_displayed()
        # Esc goes back to the picture of the run.
        text.send_keys(Keys.ESCAPE)
        until(driver, "the live picture again", lambda d: pixel(d, 200, 180) == 0x6B4226 and text_of(d, "shown") == "")
        assert marked(driver, "step") == [] and not driver.find_element(By.ID, "step-mark").is_displayed()
        # Outside the editor, [ goes in at the last step and back from there, ] forward; the slider follows.
        driver.execute_script("document.activeElement.blur();")
        ActionChains(driver).send_keys("[").perform()
        until(driver, "the last step", lambda d: text_of(d, "shown") == "after line 43: filledpoly (step 13 of 13)")
        ActionChains(driver).send_keys("[").perform()
        until(driver, "the step before", lambda d: text_of(d, "shown") == "after line 32: line (step 12 of 13)"
              and d.find_element(By.ID, "step").get_attribute("value") == "12")
        assert pixel(driver, 340, 50) == 0x87CEEB, "no sun yet"
        ActionChains(driver).send_keys("]").perform()
        until(driver, "the last step again", lambda d: text_of(d, "shown").startswith("after line 43:"))
        assert pixel(driver, 340, 50) == 0xFFD700, "the sun"
        ActionChains(driver).send_keys(Keys.ESCAPE).perform()
        until(driver, "the live picture", lambda d: text_of(d, "shown") == "" and marked(d, "step") == [])

        # A failing line: its canvas as it stood, with the statements before it drawn, is shown and labelled.
        set_line(driver, 25, "filledrectangle(180,170)")
        until(driver, "line 25 failing", lambda d: marked(d, "error") == ["25"]
              and text_of(d, "shown") == "up to line 25, not saved")
        until(driver, "the failed canvas", lambda d: d.execute_script(
            "return document.getElementById('picture').dataset.shows") == "failed")
        assert "stale" not in driver.find_element(By.ID, "picture").get_attribute("class")
        assert pixel(driver, 200, 100) == 0xB22222, "the roof, line 20, is drawn"
        assert pixel(driver, 200, 200) == 0xE8D8B0, "the door, line 25, is not"
        assert pixel(driver, 150, 160) == 0xE8D8B0, "nor the windows after it"
        hover(driver, 200, 200, 1)
        until(driver, "the failed canvas's owner", lambda d: text_of(d, "owner") == "line 13: filledlinerectangle")

        # A drawing statement whose pixels all were drawn over is "painted over".
        set_line(driver, 25, "filledrectangle(180,170,220,230)")
        set_line(driver, 44, "line(0,0,5,0)\nfilledrectangle(0,0,10,10)")
        until(driver, "the script running again", lambda d: text_of(d, "shown") == "" and
              d.execute_script("return document.getElementById('picture').dataset.shows") == "picture"
              and pixel(d, 3, 0) == 0xFFD700)
        caret_to(driver, 44)
        until(driver, "line 44 painted over", lambda d: text_of(d, "line-owns") == "line 44: painted over")
    finally:
        driver.quit()
        proc.terminate()
        proc.wait(timeout=10)


def check_many_steps(binary, work):
    """Past the steps whose lines the run lists, a step is asked for by its number and marks the line its
    answer names."""
    script = os.path.join(work, "many.pen")
    with open(script, "w") as f:
        f.write("image(20,20)\n" + "".join("line(%d,0,19,19)\n" % (i % 20) for i in range(10005)))
    proc, url = start_live(binary, script)
    driver = browser()
    try:
        driver.get(url)
        until(driver, "the picture", lambda d: version(d) > 0)
        driver.execute_script("document.activeElement.blur();")
        ActionChains(driver).send_keys("[").perform()
        until(driver, "the last step", lambda d: text_of(d, "shown") == "after line 10006: line (step 10006 of 10006)")
        assert marked(driver, "step") == ["10006"]
        assert driver.find_element(By.ID, "step").get_attribute("max") == "10006"
        ActionChains(driver).send_keys(Keys.ESCAPE).perform()
        until(driver, "the live picture", lambda d: text_of(d, "shown") == "" and marked(d, "step") == [])
    finally:
        driver.quit()
        proc.terminate()
        proc.wait(timeout=10)


def check_busy(binary, work):
    """Every event stream taken: the page says so, tries again later, and connects once one is free."""
    script = os.path.join(work, "busy.pen")
    with open(script, "w") as f:
        f.write("image(12,8)\nfillcolor(0x884422)\nbackgroundfill\n")
    proc, url = start_live(binary, script)
    port = int(url.split(":")[2].split("/")[0])
    secret = url.rsplit("=", 1)[1]
    held = []
    while True:
        s = socket.create_connection(("127.0.0.1", port))
        s.sendall(b"GET /events HTTP/1.1\r\nHost: 127.0.0.1:%d\r\nX-Penrill-Token: %s\r\n\r\n" % (port, secret.encode()))
        if not s.recv(64).startswith(b"HTTP/1.1 200"):
            s.close()
            break
        held.append(s)
    driver = browser()
    try:
        driver.get(url)
        until(driver, "word that the server is busy",
              lambda d: d.find_element(By.ID, "status").text.startswith("Too many pages are open"))
        assert version(driver) == 0, "no run shown without a stream"
        held.pop().close()
        until(driver, "the picture once a stream is free", lambda d: version(d) > 0 and pixel(d, 3, 3) == 0x884422)
    finally:
        driver.quit()
        for s in held:
            s.close()
        proc.terminate()
        proc.wait(timeout=10)


def screenshot(binary, work, example, out, owner_out):
    """The README's pictures: the readout of a pixel, and (owner_out) a click on the roof of
    examples/house.pen: its line selected, its pixels outlined, the readout naming it."""
    name = os.path.basename(example)
    shutil.copyfile(example, os.path.join(work, name))
    proc, url = start_live(binary, name, cwd=work)
    driver = browser()
    try:
        driver.get(url)
        until(driver, "the picture", lambda d: version(d) > 0)
        driver.find_element(By.CSS_SELECTOR, "#zoom button[data-zoom='1']").click()
        if out:
            hover(driver, 200, 120, 1)
            until(driver, "the readout", lambda d: d.find_element(By.ID, "pixel").text.startswith("200, 120"))
            driver.save_screenshot(out)
        if owner_out:
            hover(driver, 200, 100, 1)
            until(driver, "the roof's line", lambda d: text_of(d, "owner").startswith("line 20: "))
            ActionChains(driver).click().perform()
            until(driver, "the roof outlined", lambda d: overlay_alpha(d, 200, 62) >= 0)
            hover(driver, 240, 112, 1)
            until(driver, "the readout", lambda d: text_of(d, "pixel").startswith("240, 112"))
            driver.save_screenshot(owner_out)
    finally:
        driver.quit()
        proc.terminate()
        proc.wait(timeout=10)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("live")
    ap.add_argument("--screenshot")
    ap.add_argument("--owner-screenshot")
    ap.add_argument("--example", default=HOUSE)
    args = ap.parse_args()
    args.live = os.path.abspath(args.live)
    if not os.access(CHROMIUM, os.X_OK) or not os.access(DRIVER, os.X_OK):
        print("SKIP: chromium or chromium-driver is not installed")
        sys.exit(77)
    signal.alarm(240)  # the whole test, whatever hangs
    work = tempfile.mkdtemp(prefix="live-browser.")
    try:
        check_page(args.live, work)
        findings = tempfile.mkdtemp(prefix="live-check.")
        try:
            check_findings(args.live, findings)
        finally:
            shutil.rmtree(findings)
        busy = tempfile.mkdtemp(prefix="live-busy.")
        try:
            check_busy(args.live, busy)
        finally:
            shutil.rmtree(busy)
        house = tempfile.mkdtemp(prefix="live-house.")
        try:
            check_owners(args.live, house)
        finally:
            shutil.rmtree(house)
        many = tempfile.mkdtemp(prefix="live-steps.")
        try:
            check_many_steps(args.live, many)
        finally:
            shutil.rmtree(many)
        if args.screenshot or args.owner_screenshot:
            shot = tempfile.mkdtemp(prefix="live-shot.")
            try:
                screenshot(args.live, shot, args.example, args.screenshot and os.path.abspath(args.screenshot),
                           args.owner_screenshot and os.path.abspath(args.owner_screenshot))
            finally:
                shutil.rmtree(shot)
    finally:
        shutil.rmtree(work)
    print("browser test passed")


if __name__ == "__main__":
    main()
