#!/usr/bin/env python3
"""live_browser_test.py: penrill-live's page in headless Chromium: the secret leaves the address bar and
survives a reload, typing re-renders the picture, an error's line is marked, the pixel under the mouse is
read out, a save reaches the disk, a change on disk reaches the page, a page without the secret or
with an old one says what to open, and one refused a stream tries again until it gets one.

    live_browser_test.py PENRILL_LIVE [--screenshot PNG --example SCRIPT]

Exits 77 (skipped) when Chromium, its driver or Selenium is missing."""

import argparse
import os
import re
import shutil
import signal
import socket
import stat
import subprocess
import sys
import tempfile
import time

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
        # A click copies x,y.
        driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": origin, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        ActionChains(driver).click().perform()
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

        # A server started again has a new secret: the old tab says so.
        port = origin.rsplit(":", 1)[1]
        proc.terminate()
        proc.wait(timeout=10)
        proc = subprocess.Popen([binary, "--port", port, script], stdout=subprocess.PIPE, text=True)
        proc.stdout.readline()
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
        # penrill-check's JSON: an array of findings.
        f.write('#!/bin/sh\nprintf "["\nsep=\ngrep -n TODO "$2" | while IFS=: read -r n rest; do\n'
                '  printf \'%s{"file": "%s", "line": %s, "column": 1, "severity": "warning", "warning": null, '
                '"message": "a TODO is left", "notes": []}\' "$sep" "$2" "$n"; sep=,\ndone\nprintf "]\\n"\n')
    os.chmod(checker, 0o755)
    script = os.path.join(work, "todo.pen")
    with open(script, "w") as f:
        f.write("image(10,10)\n# TODO: a roof\n")
    proc, url = start_live(os.path.join(bindir, "penrill-live"), script)
    driver = browser()
    try:
        driver.get(url)
        until(driver, "the finding on line 2", lambda d: [(e.text, e.get_attribute("title")) for e in
              d.find_elements(By.CSS_SELECTOR, "#gutter .finding")] == [("2", "1: warning: a TODO is left")])
        assert driver.find_element(By.ID, "findings").text == "2:1: warning: a TODO is left"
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


def screenshot(binary, work, example, out):
    name = os.path.basename(example)
    shutil.copyfile(example, os.path.join(work, name))
    proc, url = start_live(binary, name, cwd=work)
    driver = browser()
    try:
        driver.get(url)
        until(driver, "the picture", lambda d: version(d) > 0)
        driver.find_element(By.CSS_SELECTOR, "#zoom button[data-zoom='1']").click()
        hover(driver, 200, 120, 1)
        until(driver, "the readout", lambda d: d.find_element(By.ID, "pixel").text.startswith("200, 120"))
        driver.save_screenshot(out)
    finally:
        driver.quit()
        proc.terminate()
        proc.wait(timeout=10)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("live")
    ap.add_argument("--screenshot")
    ap.add_argument("--example")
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
        if args.screenshot:
            shot = tempfile.mkdtemp(prefix="live-shot.")
            try:
                screenshot(args.live, shot, args.example, os.path.abspath(args.screenshot))
            finally:
                shutil.rmtree(shot)
    finally:
        shutil.rmtree(work)
    print("browser test passed")


if __name__ == "__main__":
    main()
