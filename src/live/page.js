// page.js: penrill-live's page: sends the text as it is typed, shows each run's picture and messages,
// follows the file on disk, and saves.
"use strict";

const $ = (id) => document.getElementById(id);
const text = $("text"), gutter = $("gutter"), mark = $("mark"), canvas = $("picture");
const ctx = canvas.getContext("2d");

// How long typing must pause before the text is sent: short enough to feel live, long enough that
// a fast typist does not start a run per key.
const kDebounceMs = 200;

let version = 0;        // the newest version of the text this page knows the server has
let shownVersion = 0;   // the version whose result is on screen
let sendTimer = 0;
let sending = Promise.resolve();
let dirty = false;      // the editor's text differs from the file
let errorLine = 0;
let findings = new Map(); // line -> the checker's findings on it, for the version on screen
let pixels = null;      // the picture's ImageData, for the colour under the mouse
let zoom = "fit";
let crlf = false;       // the file ends its lines with CR LF, and saves keep them so
let exact = true;       // the editor holds the file's bytes as they are
let lineCount = 1;      // lines of the editor's text, counted once per change rather than per scroll

function status(msg) { $("status").textContent = msg; }
function setDirty(on) { dirty = on; $("dirty").classList.toggle("on", on); }

// ---- the secret: taken from the address penrill-live printed, kept for this tab only ----

// Session storage belongs to this tab and to this scheme, host and port, so a reload keeps the secret
// and no other server's page (another port) can read it; it is sent as a header, never as a cookie,
// which a browser would send to every port of the host.
const kSecretKey = "penrill-live-secret";
const secret = (() => {
  const params = new URLSearchParams(location.search);
  const given = params.get("token");
  if (given === null) return { value: sessionStorage.getItem(kSecretKey) || "", fromAddress: false };
  sessionStorage.setItem(kSecretKey, given);
  // Out of the address bar, the history and whatever copies the address.
  params.delete("token");
  const rest = params.toString();
  history.replaceState(null, "", location.pathname + (rest ? "?" + rest : "") + location.hash);
  return { value: given, fromAddress: true };
})();
let locked = false;

// The page cannot go on: it has no secret, or one from an earlier run of the server.
function lock() {
  if (locked) return;
  locked = true;
  const box = $("locked");
  box.textContent = secret.value === ""
    ? "Open the address penrill-live printed when it started: it carries the secret this page needs."
    : "penrill-live was restarted, or this address is from an earlier run: open the address it printed last.";
  box.hidden = false;
  text.readOnly = true;
  status("");
}

// Every request carries the secret; a refusal of it locks the page.
async function call(path, options = {}) {
  if (locked) throw new Error("locked");
  const r = await fetch(path, { ...options, headers: { ...(options.headers || {}), "X-Penrill-Token": secret.value } });
  if (r.status === 403) {
    lock();
    throw new Error("locked");
  }
  return r;
}

function change(path, body) {
  return call(path, { method: "POST", headers: { "Content-Type": "text/plain;charset=UTF-8" }, body: body });
}

// ---- the editor: line numbers drawn only for the lines in view, the error line marked ----

function lineHeight() { return parseFloat(getComputedStyle(text).lineHeight) || 18; }

function drawGutter() {
  const lh = lineHeight();
  const lines = lineCount;
  const first = Math.floor(text.scrollTop / lh);
  const count = Math.ceil(text.clientHeight / lh) + 1;
  const frag = document.createDocumentFragment();
  for (let n = first + 1; n <= Math.min(lines, first + count); n++) {
    const d = document.createElement("div");
    d.textContent = n;
    d.style.top = ((n - 1) * lh - text.scrollTop) + "px";
    if (n === errorLine) d.className = "error";
    else if (findings.has(n)) {
      const here = findings.get(n);
      d.className = here.some((f) => f.severity === "error") ? "finding error-finding" : "finding";
      d.title = here.map((f) => f.column + ": " + f.severity + ": " + f.message).join("\n");
    }
    frag.appendChild(d);
  }
  gutter.replaceChildren(frag);
  mark.hidden = errorLine === 0;
  if (errorLine) mark.style.top = ((errorLine - 1) * lh - text.scrollTop) + "px";
}

function markLine(n) {
  errorLine = n;
  if (n) {
    const lh = lineHeight(), top = (n - 1) * lh;
    if (top < text.scrollTop || top + lh > text.scrollTop + text.clientHeight)
      text.scrollTop = Math.max(0, top - text.clientHeight / 2);
  }
  drawGutter();
}

text.addEventListener("scroll", drawGutter);
window.addEventListener("resize", () => { drawGutter(); applyZoom(); });
function countLines() {
  let n = 1;
  for (let i = text.value.indexOf("\n"); i !== -1; i = text.value.indexOf("\n", i + 1)) n++;
  lineCount = n;
}

text.addEventListener("input", () => {
  countLines();
  setDirty(true);
  clearTimeout(sendTimer);
  sendTimer = setTimeout(sendText, kDebounceMs);
  drawGutter();
});

// The editor's text as the file holds it: a textarea turns every line end into LF.
function wireText() { return crlf ? text.value.replace(/\n/g, "\r\n") : text.value; }

function sendText() {
  sendTimer = 0;
  const body = wireText();
  // Sends go one after another, so the server sees the edits in the order they were typed.
  sending = sending.then(() => change("/text", body)).then(async (r) => {
    if (!r.ok) { status(await r.text()); return; }
    const j = await r.json();
    version = Math.max(version, j.version);
  }).catch(() => { if (!locked) status("The server does not answer."); });
  return sending;
}

// ---- results: the picture, the messages, the time ----

// The checker's findings for the version on screen: marks in the gutter and lines under the messages.
function showFindings(ev) {
  if (ev.version !== shownVersion) return;
  findings = new Map();
  const list = $("findings");
  list.replaceChildren();
  for (const f of ev.findings) {
    if (!findings.has(f.line)) findings.set(f.line, []);
    findings.get(f.line).push(f);
    const item = document.createElement("div");
    item.className = f.severity;
    item.textContent = f.line + ":" + f.column + ": " + f.severity + ": " + f.message;
    item.addEventListener("click", () => goToLine(f.line));
    list.appendChild(item);
  }
  list.hidden = ev.findings.length === 0;
  drawGutter();
}

function goToLine(n) {
  let pos = 0;
  for (let i = 1; i < n && pos !== -1; i++) pos = text.value.indexOf("\n", pos) + 1 || -1;
  if (pos === -1) return;
  const end = text.value.indexOf("\n", pos);
  text.focus();
  text.setSelectionRange(pos, end === -1 ? text.value.length : end);
  markLine(errorLine);
  const lh = lineHeight();
  text.scrollTop = Math.max(0, (n - 1) * lh - text.clientHeight / 2);
}

async function showRun(run) {
  if (run.version < version || run.version < shownVersion) return;
  shownVersion = run.version;
  showFindings({ version: run.version, findings: run.findings || [] });
  const box = $("messages");
  box.textContent = run.messages;
  box.classList.toggle("error", run.outcome !== "picture");
  $("time").textContent = run.outcome === "stopped" ? "" : run.outcome + " in " + run.ms + " ms";
  markLine(run.line);
  if (run.outcome !== "picture") { canvas.classList.add("stale"); return; }
  const r = await call("/picture.png?v=" + run.version);
  if (!r.ok || run.version < shownVersion) return;
  const bitmap = await createImageBitmap(await r.blob());
  if (run.version < shownVersion) return;
  canvas.width = bitmap.width;
  canvas.height = bitmap.height;
  ctx.drawImage(bitmap, 0, 0);
  pixels = ctx.getImageData(0, 0, bitmap.width, bitmap.height);
  canvas.classList.remove("stale");
  canvas.dataset.version = run.version;
  applyZoom();
}

// ---- the picture: zoom, the pixel under the mouse, a click copies x,y ----

function applyZoom() {
  const w = canvas.width, h = canvas.height;
  if (!w || !h) return;
  let scale = Number(zoom);
  if (zoom === "fit") {
    const box = $("box");
    scale = Math.min((box.clientWidth - 20) / w, (box.clientHeight - 20) / h);
    scale = Math.max(scale, 1 / 64);
  }
  canvas.style.width = w * scale + "px";
  canvas.style.height = h * scale + "px";
}

for (const b of $("zoom").querySelectorAll("button")) {
  b.addEventListener("click", () => {
    zoom = b.dataset.zoom;
    for (const o of $("zoom").querySelectorAll("button")) o.classList.toggle("on", o === b);
    applyZoom();
  });
}

function pixelAt(e) {
  const rect = canvas.getBoundingClientRect();
  if (!pixels || rect.width === 0 || rect.height === 0) return null;
  const x = Math.floor((e.clientX - rect.left) * canvas.width / rect.width);
  const y = Math.floor((e.clientY - rect.top) * canvas.height / rect.height);
  if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return null;
  const i = (y * canvas.width + x) * 4, d = pixels.data;
  const rgb = (d[i] << 16) | (d[i + 1] << 8) | d[i + 2];
  return { x: x, y: y, color: "0x" + rgb.toString(16).toUpperCase().padStart(6, "0") };
}

canvas.addEventListener("mousemove", (e) => {
  const p = pixelAt(e);
  $("pixel").textContent = p ? p.x + ", " + p.y + "   " + p.color : "\u00a0";
});
canvas.addEventListener("mouseleave", () => { $("pixel").textContent = "\u00a0"; });
// The older way, for browsers that refuse the clipboard interface to this page.
function copyByCommand(s) {
  const t = document.createElement("textarea");
  t.value = s;
  t.style.position = "fixed";
  t.style.opacity = "0";
  document.body.appendChild(t);
  t.select();
  let ok = false;
  try { ok = document.execCommand("copy"); } catch (err) { ok = false; }
  t.remove();
  text.focus({ preventScroll: true });
  return ok;
}

canvas.addEventListener("click", async (e) => {
  const p = pixelAt(e);
  if (!p) return;
  const pair = p.x + "," + p.y;
  try {
    await navigator.clipboard.writeText(pair);
    status("Copied " + pair);
  } catch (err) {
    status(copyByCommand(pair) ? "Copied " + pair : pair + " (the browser did not allow copying)");
  }
});

// ---- saving and the file on disk ----

function cancelSend() {
  clearTimeout(sendTimer);
  sendTimer = 0;
}

async function save() {
  if (!exact && !confirm("This file holds bytes the editor cannot keep (text that is not UTF-8, or a " +
                         "CR on its own). Saving replaces them. Save anyway?")) return;
  cancelSend();
  const shown = text.value, body = wireText();
  try {
    const r = await change("/save", body);
    if (!r.ok) { status(await r.text()); return; }
    const j = await r.json();
    version = Math.max(version, j.version);
    if (text.value === shown) setDirty(false);
    showOnDisk(true);
    exact = true;
    $("notice").hidden = true;
    status("Saved");
  } catch (err) {
    if (!locked) status("The server does not answer; not saved.");
  }
}

$("save").addEventListener("click", save);
document.addEventListener("keydown", (e) => {
  if ((e.ctrlKey || e.metaKey) && (e.key === "s" || e.key === "S")) {
    e.preventDefault();
    save();
  }
});

function showOnDisk(on) { $("gone").hidden = on; }

async function loadText() {
  const r = await call("/text");
  const v = Number(r.headers.get("X-Penrill-Version"));
  const body = await r.text();
  const top = text.scrollTop, start = text.selectionStart, end = text.selectionEnd;
  crlf = body.includes("\r\n");
  text.value = body;
  exact = r.headers.get("X-Penrill-Utf8") !== "0" && wireText() === body;
  if (!exact) status("Note: this file holds bytes the editor cannot keep; saving would replace them.");
  text.setSelectionRange(Math.min(start, body.length), Math.min(end, body.length));
  text.scrollTop = top;
  version = Math.max(version, v);
  setDirty(r.headers.get("X-Penrill-Unsaved") === "1");
  showOnDisk(r.headers.get("X-Penrill-On-Disk") !== "0");
  const raw = r.headers.get("X-Penrill-Script") || "";
  let name = raw;
  try { name = decodeURIComponent(raw); } catch (err) { name = raw; }
  $("name").textContent = name;
  $("notice-name").textContent = name;
  document.title = name + " - penrill-live";
  countLines();
  drawGutter();
}

$("load").addEventListener("click", async () => {
  $("notice").hidden = true;
  cancelSend();
  const r = await change("/reload", "");
  if (r.ok) await loadText();
});
$("dismiss").addEventListener("click", () => { $("notice").hidden = true; });

async function fileChanged(ev) {
  showOnDisk(ev.onDisk !== false);
  // The text stays when the file goes; saving writes it again.
  if (ev.onDisk === false) { setDirty(true); return; }
  // Text typed here and not yet sent is not overwritten either: the page asks first.
  if (!ev.replaced || sendTimer) { $("notice").hidden = false; return; }
  await loadText();
  status("Loaded the file from disk");
}

// The server keeps unsaved text while it runs, but not after; closing the page asks first.
window.addEventListener("beforeunload", (e) => {
  if (dirty) {
    e.preventDefault();
    e.returnValue = "";
  }
});

// ---- the event stream: read through fetch, which can send the secret as a header ----

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// One block of server-sent events: "event: NAME" and "data: JSON" lines; comments and "retry:" aside.
function dispatch(block) {
  let name = "message", data = "";
  for (const line of block.split("\n")) {
    if (line.startsWith("event: ")) name = line.slice(7);
    else if (line.startsWith("data: ")) data += line.slice(6);
  }
  if (data === "") return;
  const ev = JSON.parse(data);
  if (name === "run") showRun(ev);
  else if (name === "file") fileChanged(ev);
  else if (name === "check") showFindings(ev);
}

async function follow() {
  // A refused stream (too many open pages, or a server going down) is tried again, less often each time.
  let delay = 500;
  while (!locked) {
    let busy = false;
    try {
      const r = await call("/events");
      busy = r.status === 503;
      if (!r.ok) throw new Error("refused: " + r.status);
      delay = 500;
      status("");
      // Events missed while there was no stream are not sent again, so the last run is asked for.
      const last = await call("/run");
      if (last.ok) showRun(await last.json());
      const reader = r.body.getReader();
      const decoder = new TextDecoder();
      let buf = "";
      for (;;) {
        const { value, done } = await reader.read();
        if (done) break;
        buf += decoder.decode(value, { stream: true });
        for (let end = buf.indexOf("\n\n"); end !== -1; end = buf.indexOf("\n\n")) {
          const block = buf.slice(0, end);
          buf = buf.slice(end + 2);
          dispatch(block);
        }
      }
    } catch (err) {
      if (locked) return;
    }
    status(busy ? "Too many pages are open on this server; trying again..." : "Reconnecting to the server...");
    await sleep(delay);
    delay = Math.min(delay * 2, 10000);
  }
}

// ---- start ----

async function start() {
  if (secret.value === "") { lock(); return; }
  try {
    await loadText();
  } catch (err) {
    if (!locked) status("The server does not answer.");
  }
  text.focus();
  follow();
}

start();
