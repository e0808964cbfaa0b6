// page.js: penrill-live's page: sends the text as it is typed, shows each run's picture and messages,
// which line drew each pixel, the picture after each drawing statement, follows the file on disk, and
// saves.
"use strict";

const $ = (id) => document.getElementById(id);
const text = $("text"), gutter = $("gutter"), mark = $("mark"), canvas = $("picture");
const overlay = $("overlay"), slider = $("step");
const ctx = canvas.getContext("2d");
const octx = overlay.getContext("2d");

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
let run = null;         // the run on screen, as /run gives it
let liveBitmap = null;  // its picture (or the failed one), for coming back from the steps
let owners = null;      // which line drew each pixel of that picture: { width, height, map, lines }
let runLines = null;    // the lines of that run's text, when this page still has it
let ownerTexts = new Map(); // line -> its text as /owner gave it, where runLines is missing
const texts = new Map();    // version -> the editor's text that became it
let cursorLine = 1;
let outlineOn = true;
let stepping = false;   // the picture shown is the one after step stepIndex of the run
let stepIndex = 0;
let stepLine = 0;       // the statement marked in the editor while stepping
let stepWanted = false; // the step at stepIndex is still to be fetched
let stepLoading = false;
let hovered = null;     // the pixel under the mouse, { x, y }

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

// SHA-256 and HMAC-SHA-256 of byte arrays, carried here because crypto.subtle exists only in secure
// contexts, which a page served off loopback over plain HTTP is not.
const kSha256Rounds = new Uint32Array([
  0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
  0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
  0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
  0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
  0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
  0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
  0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
  0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2]);

function sha256(bytes) {
  const n = bytes.length, total = Math.ceil((n + 9) / 64) * 64;
  const m = new Uint8Array(total);
  m.set(bytes);
  m[n] = 0x80;
  const view = new DataView(m.buffer);
  view.setUint32(total - 8, Math.floor(n / 0x20000000));
  view.setUint32(total - 4, (n * 8) >>> 0);
  const h = new Uint32Array([0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab,
                             0x5be0cd19]);
  const w = new Uint32Array(64);
  const ror = (x, k) => (x >>> k) | (x << (32 - k));
  for (let block = 0; block < total; block += 64) {
    for (let i = 0; i < 16; i++) w[i] = view.getUint32(block + 4 * i);
    for (let i = 16; i < 64; i++) {
      const a = w[i - 15], b = w[i - 2];
      w[i] = w[i - 16] + (ror(a, 7) ^ ror(a, 18) ^ (a >>> 3)) + w[i - 7] + (ror(b, 17) ^ ror(b, 19) ^ (b >>> 10));
    }
    let [a, b, c, d, e, f, g, k] = h;
    for (let i = 0; i < 64; i++) {
      const t1 = (k + (ror(e, 6) ^ ror(e, 11) ^ ror(e, 25)) + ((e & f) ^ (~e & g)) + kSha256Rounds[i] + w[i]) >>> 0;
      const t2 = ((ror(a, 2) ^ ror(a, 13) ^ ror(a, 22)) + ((a & b) ^ (a & c) ^ (b & c))) >>> 0;
      k = g; g = f; f = e; e = (d + t1) >>> 0; d = c; c = b; b = a; a = (t1 + t2) >>> 0;
    }
    h[0] += a; h[1] += b; h[2] += c; h[3] += d; h[4] += e; h[5] += f; h[6] += g; h[7] += k;
  }
  const out = new Uint8Array(32);
  const outView = new DataView(out.buffer);
  for (let i = 0; i < 8; i++) outView.setUint32(4 * i, h[i]);
  return out;
}

function hmacSha256(key, message) {
  if (key.length > 64) key = sha256(key);
  const inner = new Uint8Array(64 + message.length), outer = new Uint8Array(64 + 32);
  for (let i = 0; i < 64; i++) {
    inner[i] = (key[i] || 0) ^ 0x36;
    outer[i] = (key[i] || 0) ^ 0x5c;
  }
  inner.set(message, 64);
  outer.set(sha256(inner), 64);
  return sha256(outer);
}

const hexOf = (bytes) => Array.from(bytes, (b) => b.toString(16).padStart(2, "0")).join("");

// Whatever answers on the port once the stream has ended may be another program that took it: the
// secret and the text go only to a server that has shown it knows the secret, by its HMAC of a
// challenge of this page's. `proof` is that showing for the present stream; null once it ended.
let proof = null;

function proved() {
  if (!proof) proof = proveServer();
  return proof;
}

async function proveServer() {
  let delay = 500;
  while (!locked) {
    const challenge = crypto.getRandomValues(new Uint8Array(32));
    let answer = null;
    try {
      const r = await fetch("/prove", { method: "POST", headers: { "Content-Type": "text/plain" }, body: hexOf(challenge) });
      // A server on its way down answers 503; one on its way up is tried again too.
      if (r.status !== 503) answer = r.ok ? await r.text() : "";
    } catch (err) {
      answer = null;
    }
    if (answer !== null) {
      let given = "";
      try { given = String(JSON.parse(answer).proof).toLowerCase(); } catch (err) { given = ""; }
      if (given === hexOf(hmacSha256(new TextEncoder().encode(secret.value), challenge))) return;
      lock();
      break;
    }
    status("Reconnecting to the server...");
    await sleep(delay);
    delay = Math.min(delay * 2, 10000);
  }
  throw new Error("locked");
}

// Every request carries the secret, once the server has proved it knows it; a refusal of it locks
// the page.
async function call(path, options = {}) {
  if (locked) throw new Error("locked");
  await proved();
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

// ---- the editor: line numbers drawn only for the lines in view, the error line and the step marked ----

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
    else if (n === stepLine) d.className = "step";
    else if (findings.has(n)) {
      const here = findings.get(n);
      d.className = here.some((f) => f.severity === "error") ? "finding error-finding" : "finding";
      d.title = here.map((f) => [f.column + ": " + f.severity + ": " + f.message]
        .concat(findingDetails(f).map((x) => "  " + x.text)).join("\n")).join("\n");
    }
    frag.appendChild(d);
  }
  gutter.replaceChildren(frag);
  mark.hidden = errorLine === 0;
  if (errorLine) mark.style.top = ((errorLine - 1) * lh - text.scrollTop) + "px";
  const stepMark = $("step-mark");
  stepMark.hidden = stepLine === 0;
  if (stepLine) stepMark.style.top = ((stepLine - 1) * lh - text.scrollTop) + "px";
}

function scrollToLine(n) {
  if (!n) return;
  const lh = lineHeight(), top = (n - 1) * lh;
  if (top < text.scrollTop || top + lh > text.scrollTop + text.clientHeight)
    text.scrollTop = Math.max(0, top - text.clientHeight / 2);
}

function markLine(n) {
  errorLine = n;
  scrollToLine(n);
  drawGutter();
}

function markStep(n) {
  stepLine = n;
  scrollToLine(n);
  drawGutter();
}

// The line the caret is on (where a selection ends, the end it was made towards).
function caretLine() {
  const pos = text.selectionDirection === "backward" ? text.selectionStart : text.selectionEnd;
  let n = 1;
  for (let i = text.value.indexOf("\n"); i !== -1 && i < pos; i = text.value.indexOf("\n", i + 1)) n++;
  return n;
}

// Keys held down move the caret faster than a large picture is outlined: one outline a frame.
let outlineFrame = 0;
function caretMoved() {
  const n = caretLine();
  if (n === cursorLine) return;
  cursorLine = n;
  if (!outlineFrame) outlineFrame = requestAnimationFrame(() => { outlineFrame = 0; drawOutline(); });
}

// Chromium tells of a caret moved inside a textarea by selectionchange on the document; the others
// cover browsers that do not.
document.addEventListener("selectionchange", caretMoved);
for (const ev of ["keyup", "mouseup", "focus"]) text.addEventListener(ev, caretMoved);

text.addEventListener("scroll", drawGutter);
window.addEventListener("resize", drawGutter);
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
  caretMoved();
});

// The editor's text as the file holds it: a textarea turns every line end into LF.
function wireText() { return crlf ? text.value.replace(/\n/g, "\r\n") : text.value; }

// The text of version `v` is the editor's `shown`: the readout names a pixel's statement from it.
function knowText(v, shown) {
  texts.set(v, shown);
  if (run && run.version === v && !runLines) runLines = shown.split("\n");
}

function sendText() {
  sendTimer = 0;
  const shown = text.value, body = wireText();
  // Sends go one after another, so the server sees the edits in the order they were typed.
  sending = sending.then(() => change("/text", body)).then(async (r) => {
    if (!r.ok) { status(await r.text()); return; }
    const j = await r.json();
    version = Math.max(version, j.version);
    knowText(j.version, shown);
  }).catch(() => { if (!locked) status("The server does not answer."); });
  return sending;
}

// ---- results: the picture, the messages, the time ----

// What is said under a finding, each as { line, text }: its notes (a note with no place of its own
// stands at the finding's) and the changes it proposes.
function findingDetails(f) {
  const out = [];
  for (const n of f.notes || []) {
    const line = n.line || f.line, column = n.line ? n.column : f.column;
    out.push({ line, text: line + ":" + column + ": note: " + n.message });
  }
  for (const x of f.fixits || []) {
    const where = x.line + ":" + x.column + ": fix-it: ";
    const columns = x.endColumn - x.column === 1 ? "column " + x.column
      : "columns " + x.column + "-" + (x.endColumn - 1);
    let what;
    if (x.endColumn === x.column) what = "insert '" + x.text + "'";
    else if (x.text === "") what = "delete " + columns;
    else what = "replace " + columns + " with '" + x.text + "'";
    out.push({ line: x.line, text: where + what });
  }
  return out;
}

// The checker's findings for the version on screen: marks in the gutter and lines under the
// messages, each finding with its notes and fix-its under it.
function showFindings(ev) {
  if (ev.version !== shownVersion) return;
  findings = new Map();
  const list = $("findings");
  list.replaceChildren();
  const add = (className, line, content) => {
    const item = document.createElement("div");
    item.className = className;
    item.textContent = content;
    item.addEventListener("click", () => goToLine(line));
    list.appendChild(item);
  };
  for (const f of ev.findings) {
    if (!findings.has(f.line)) findings.set(f.line, []);
    findings.get(f.line).push(f);
    add(f.severity, f.line, f.line + ":" + f.column + ": " + f.severity + ": " + f.message);
    for (const d of findingDetails(f)) add("detail", d.line, "  " + d.text);
  }
  // The server lists the first findings only; the checker itself lists them all.
  const more = ev.moreFindings || 0;
  if (more > 0) {
    const item = document.createElement("div");
    item.className = "more";
    item.textContent = "and " + more + (more === 1 ? " more finding" : " more findings") + " (penrill-check " +
      $("name").textContent + " lists them all)";
    list.appendChild(item);
  }
  list.hidden = ev.findings.length === 0 && more === 0;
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
  caretMoved();
}

// What the picture pane shows besides the live picture: the failed canvas, a step, a step loading.
function showLabel(msg, kind) {
  const label = $("shown");
  label.textContent = msg;
  label.className = kind || "";
  $("box").classList.toggle("busy", kind === "busy");
}

// The label of the run's own picture: a failed run's canvas is not the script's picture.
function liveLabel() {
  if (run && run.outcome === "failed" && run.failedPicture) showLabel("up to line " + run.line + ", not saved", "failed");
  else showLabel("");
}

function drawPicture(bitmap, kind) {
  canvas.width = bitmap.width;
  canvas.height = bitmap.height;
  ctx.drawImage(bitmap, 0, 0);
  pixels = ctx.getImageData(0, 0, bitmap.width, bitmap.height);
  canvas.dataset.shows = kind;
  applyZoom();
  if (hovered) readout(hovered);
}

// The picture at `path`, unless it is another version's than `want` (a run newer than the event).
async function fetchBitmap(path, want) {
  const r = await call(path);
  const v = r.headers.get("X-Penrill-Version"), line = Number(r.headers.get("X-Penrill-Line")) || 0;
  if (!r.ok || (want && v !== null && Number(v) !== want)) return { status: r.status, bitmap: null, line };
  return { status: r.status, bitmap: await createImageBitmap(await r.blob()), line };
}

const littleEndian = new Uint8Array(new Uint32Array([1]).buffer)[0] === 1;

// /owners: "POWN", width and height, then a line number for every pixel, row by row, all as
// little-endian uint32. Each line's pixels are counted and boxed once here, so that a move of the
// caret redraws only the box of its line.
function parseOwners(buf) {
  if (buf.byteLength < 12) return null;
  const head = new DataView(buf);
  if (head.getUint32(0, false) !== 0x504f574e) return null;
  const width = head.getUint32(4, true), height = head.getUint32(8, true), n = width * height;
  if (buf.byteLength !== 12 + 4 * n) return null;
  let map;
  if (littleEndian) map = new Uint32Array(buf, 12, n);
  else {
    map = new Uint32Array(n);
    for (let i = 0; i < n; i++) map[i] = head.getUint32(12 + 4 * i, true);
  }
  // line -> { count, x0, y0, x1, y1 }, the box inclusive; taken a run of one owner in a row at a time.
  const lines = new Map();
  for (let y = 0, i = 0; y < height; y++) {
    for (let x = 0; x < width;) {
      const o = map[i];
      let end = x + 1;
      while (end < width && map[i + end - x] === o) end++;
      const b = lines.get(o);
      if (!b) lines.set(o, { count: end - x, x0: x, y0: y, x1: end - 1, y1: y });
      else {
        b.count += end - x;
        if (x < b.x0) b.x0 = x;
        if (end - 1 > b.x1) b.x1 = end - 1;
        b.y1 = y;
      }
      i += end - x;
      x = end;
    }
  }
  return { width, height, map, lines };
}

async function fetchOwners(r) {
  const res = await call("/owners");
  if (!res.ok) return null;
  // A newer run may have ended since this one's event: its map is not this picture's.
  const v = res.headers.get("X-Penrill-Version");
  if (v !== null && Number(v) !== r.version) return null;
  return parseOwners(await res.arrayBuffer());
}

async function showRun(r) {
  if (r.version < version || r.version < shownVersion) return;
  shownVersion = r.version;
  showFindings({ version: r.version, findings: r.findings || [], moreFindings: r.moreFindings });
  const box = $("messages");
  box.textContent = r.messages;
  box.classList.toggle("error", r.outcome !== "picture");
  $("time").textContent = r.outcome === "stopped" ? "" : r.outcome + " in " + r.ms + " ms";
  markLine(r.line);
  // A stopped run is followed by the newer text's: what is on screen stays until that one ends.
  if (r.outcome === "stopped") { canvas.classList.add("stale"); return; }
  run = r;
  for (const v of texts.keys()) if (v < r.version) texts.delete(v);
  runLines = texts.has(r.version) ? texts.get(r.version).split("\n") : null;
  ownerTexts = new Map();
  owners = null;
  const failed = r.outcome === "failed" && r.failedPicture === true;
  const path = r.outcome === "picture" ? "/picture.png?v=" + r.version : failed ? "/failed.png" : "";
  let bitmap = null;
  if (path) {
    const [pic, map] = await Promise.all([fetchBitmap(path, r.version), r.owners ? fetchOwners(r) : null]);
    if (run !== r) return;
    bitmap = pic.bitmap;
    owners = map && bitmap && map.width === bitmap.width && map.height === bitmap.height ? map : null;
  }
  if (bitmap) {
    liveBitmap = bitmap;
    canvas.classList.remove("stale");
  } else {
    // The last good picture stays, faded, and its readout shows its colours only.
    canvas.classList.add("stale");
  }
  updateSteps();
  if (stepping && stepCount(r)) {
    setStep(Math.min(stepIndex, stepCount(r) - 1));
  } else {
    if (stepping) leaveSteps();
    else if (bitmap) drawPicture(bitmap, failed ? "failed" : "picture");
    liveLabel();
  }
  canvas.dataset.version = r.version;
  drawOutline();
  if (hovered) readout(hovered);
}

// ---- which line drew a pixel: the readout, the click, the outline of the caret's line ----

// The keyword of a statement as written ("filledlinepoly"), or the statement itself.
function statementName(line) {
  const m = /^[A-Za-z_]\w*/.exec(line.replace(/[ ;]/g, ""));
  return m ? m[0] : line.trim();
}

// The text of line `n` of the run on screen; undefined while /owner is still to tell it.
function runLine(n, p) {
  if (runLines) return runLines[n - 1] || "";
  if (ownerTexts.has(n)) return ownerTexts.get(n);
  ownerTexts.set(n, undefined);
  const asked = run;
  call("/owner?x=" + p.x + "&y=" + p.y).then((r) => (r.ok ? r.json() : null)).then((j) => {
    if (run !== asked) return;
    if (!j || j.line !== n) { ownerTexts.delete(n); return; }
    ownerTexts.set(n, j.text);
    if (hovered && ownerOf(hovered.x, hovered.y) === n) readout(hovered);
  }).catch(() => ownerTexts.delete(n));
  return undefined;
}

// The line that drew the pixel (0 for none), or null when the picture shown has no owner map.
function ownerOf(x, y) {
  if (!owners || stepping || owners.width !== canvas.width || owners.height !== canvas.height) return null;
  return owners.map[y * owners.width + x];
}

function ownerText(p) {
  const n = ownerOf(p.x, p.y);
  if (n === null) return "";
  if (n === 0) return "no statement";
  const line = runLine(n, p);
  return line === undefined ? "line " + n : "line " + n + ": " + statementName(line);
}

// The pixel's colour as a script writes it.
function colorAt(x, y) {
  const i = (y * canvas.width + x) * 4, d = pixels.data;
  const rgb = (d[i] << 16) | (d[i + 1] << 8) | d[i + 2];
  return "0x" + rgb.toString(16).toUpperCase().padStart(6, "0");
}

function readout(p) {
  hovered = p && pixels && p.x < canvas.width && p.y < canvas.height ? p : null;
  $("pixel").textContent = hovered ? p.x + ", " + p.y + "   " + colorAt(p.x, p.y) : "\u00a0";
  $("owner").textContent = hovered ? ownerText(p) : "";
}

// The outline's colour at a pixel: of three bright colours, the one farthest from the pixel's own.
const kOutlineColors = [[255, 0, 255], [0, 255, 255], [0, 64, 255]];
const kDim = "rgba(0, 0, 0, 0.55)";
function outlineColor(d, i) {
  let best = kOutlineColors[0], far = -1;
  for (const c of kOutlineColors) {
    const dist = (c[0] - d[i]) ** 2 + (c[1] - d[i + 1]) ** 2 + (c[2] - d[i + 2]) ** 2;
    if (dist > far) { far = dist; best = c; }
  }
  return best;
}

// The pixels the caret's line owns, outlined on the overlay, the rest dimmed; beside them, how many
// there are, or why there are none.
function drawOutline() {
  const info = $("line-owns");
  overlay.hidden = true;
  info.title = "";
  // A step's picture has no owners: the outline's room goes to the step's label.
  $("outline").hidden = stepping;
  if (!run || stepping) { info.textContent = ""; return; }
  if (!owners) {
    info.textContent = run.ownersWhy || "";
    info.title = run.ownersWhy || "";
    return;
  }
  const n = cursorLine, box = owners.lines.get(n), count = box ? box.count : 0;
  if (count === 0) {
    // Past the steps the run lists by their lines, whether a line drew is not known.
    const listed = run.steps || [], drawing = listed.includes(n);
    info.textContent = "line " + n + ": " +
      (drawing ? "painted over" : stepCount(run) > listed.length ? "owns no pixel" : "draws nothing");
    return;
  }
  info.textContent = "line " + n + ": " + count + (count === 1 ? " pixel" : " pixels");
  if (!outlineOn) return;
  const w = owners.width, h = owners.height, map = owners.map, src = pixels.data;
  overlay.width = w;
  overlay.height = h;
  octx.fillStyle = kDim;
  octx.fillRect(0, 0, w, h);
  // Inside the line's box: its pixels clear, those at its edge outlined, the others dimmed as outside.
  const bw = box.x1 - box.x0 + 1, bh = box.y1 - box.y0 + 1;
  const img = octx.getImageData(box.x0, box.y0, bw, bh), d = img.data;
  for (let y = box.y0, o = 0; y <= box.y1; y++) {
    for (let x = box.x0, i = y * w + x; x <= box.x1; x++, i++, o += 4) {
      if (map[i] !== n) continue;
      const edge = x === 0 || y === 0 || x === w - 1 || y === h - 1 ||
                   map[i - 1] !== n || map[i + 1] !== n || map[i - w] !== n || map[i + w] !== n;
      if (!edge) { d[o + 3] = 0; continue; }
      const c = outlineColor(src, i * 4);
      d[o] = c[0];
      d[o + 1] = c[1];
      d[o + 2] = c[2];
      d[o + 3] = 255;
    }
  }
  octx.putImageData(img, box.x0, box.y0);
  overlay.hidden = false;
  applyZoom();
}

$("outline").addEventListener("click", () => {
  outlineOn = !outlineOn;
  $("outline").classList.toggle("on", outlineOn);
  drawOutline();
});

// ---- the steps: the picture after each drawing statement of the run ----

// How many steps run `r` has; the lines of the first of them are in r.steps, the others' come with
// their pictures.
function stepCount(r) {
  return (r && (r.stepCount || (r.steps || []).length)) || 0;
}

function updateSteps() {
  const count = stepCount(run);
  slider.max = Math.max(1, count);
  slider.disabled = count === 0;
  if (!stepping) slider.value = slider.max;
  $("stepping").disabled = count === 0;
}

function setStep(i) {
  const count = stepCount(run);
  if (!count) return;
  i = Math.max(0, Math.min(i, count - 1));
  stepping = true;
  stepIndex = i;
  slider.value = i + 1;
  $("stepping").classList.add("on");
  const line = (run.steps || [])[i] || 0;
  markStep(line);
  drawOutline();
  showLabel(line ? "drawing up to line " + line + "\u2026" : "drawing step " + (i + 1) + "\u2026", "busy");
  stepWanted = true;
  if (!stepLoading) loadSteps();
}

// One step is asked for at a time, by its number: the server draws every step asked for, so a slider dragged
// across twenty steps waits for the one it stops at only, not for the nineteen before it.
async function loadSteps() {
  stepLoading = true;
  while (stepping && stepWanted) {
    stepWanted = false;
    const r = run, i = stepIndex;
    let got;
    try {
      got = await fetchBitmap("/step.png?index=" + i + "&version=" + r.version, 0);
    } catch (err) {
      if (!stepWanted && !locked) showLabel("The server does not answer.", "failed");
      continue;
    }
    if (!stepping || stepWanted || run !== r) continue;
    const line = got.line || (r.steps || [])[i] || 0;
    if (line !== stepLine) markStep(line);
    if (got.status === 409) showLabel("the text has changed; its run is on its way");
    else if (!got.bitmap) showLabel("no picture after " + (line ? "line " + line : "step " + (i + 1)), "failed");
    else {
      drawPicture(got.bitmap, "step");
      canvas.classList.remove("stale");
      const name = runLines ? statementName(runLines[line - 1] || "") : "";
      showLabel("after line " + line + (name ? ": " + name : "") + " (step " + (i + 1) + " of " + stepCount(r) + ")",
                "step");
    }
  }
  stepLoading = false;
}

function leaveSteps() {
  if (!stepping) return;
  stepping = false;
  $("stepping").classList.remove("on");
  markStep(0);
  updateSteps();
  const failed = run && run.outcome === "failed" && run.failedPicture;
  if (liveBitmap) drawPicture(liveBitmap, failed ? "failed" : "picture");
  canvas.classList.toggle("stale", !run || !(run.outcome === "picture" || failed));
  liveLabel();
  drawOutline();
}

const onMac = /Mac/.test(navigator.platform);

function stepBy(delta) {
  const count = stepCount(run);
  if (!count) return;
  if (!stepping) setStep(delta < 0 ? count - 1 : 0);
  else setStep(stepIndex + delta);
}

slider.addEventListener("input", () => setStep(Number(slider.value) - 1));
$("stepping").addEventListener("click", () => (stepping ? leaveSteps() : setStep(0)));

// ---- the picture: zoom, the pixel under the mouse; a click goes to its line, Shift+click copies x,y ----

function applyZoom() {
  const w = canvas.width, h = canvas.height;
  if (!w || !h) return;
  let scale = Number(zoom);
  if (zoom === "fit") {
    const box = $("box");
    scale = Math.min((box.clientWidth - 20) / w, (box.clientHeight - 20) / h);
    scale = Math.max(scale, 1 / 64);
  }
  for (const c of [canvas, overlay]) {
    c.style.width = w * scale + "px";
    c.style.height = h * scale + "px";
  }
}

// The pane changes size with the window, and with the rows under it.
new ResizeObserver(applyZoom).observe($("box"));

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
  return { x: x, y: y };
}

canvas.addEventListener("mousemove", (e) => readout(pixelAt(e)));
canvas.addEventListener("mouseleave", () => readout(null));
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

async function copyPixel(p) {
  const pair = p.x + "," + p.y;
  try {
    await navigator.clipboard.writeText(pair);
    status("Copied " + pair);
  } catch (err) {
    status(copyByCommand(pair) ? "Copied " + pair : pair + " (the browser did not allow copying)");
  }
}

// Shift+click would otherwise select the page's text up to the picture.
canvas.addEventListener("mousedown", (e) => { if (e.shiftKey) e.preventDefault(); });
canvas.addEventListener("click", (e) => {
  const p = pixelAt(e);
  if (!p) return;
  if (e.shiftKey) { copyPixel(p); return; }
  const n = ownerOf(p.x, p.y);
  if (n === null) status(stepping ? "Leave the steps (Esc) to find a pixel's line." : "Which line drew this picture is not known.");
  else if (n === 0) status("No statement drew " + p.x + "," + p.y + ".");
  else { status(""); goToLine(n); }
});

// ---- saving and the file on disk ----

function cancelSend() {
  clearTimeout(sendTimer);
  sendTimer = 0;
}

// `over` replaces what the server found in the script's place (a link, another user's file) by the
// text: the user's own choice, never made for them.
async function save(over) {
  if (!exact && !confirm("This file holds bytes the editor cannot keep (text that is not UTF-8, or a " +
                         "CR on its own). Saving replaces them. Save anyway?")) return;
  cancelSend();
  const shown = text.value, body = wireText();
  try {
    const r = await change(over === true ? "/save?over=1" : "/save", body);
    if (!r.ok) { status(await r.text()); return; }
    const j = await r.json();
    version = Math.max(version, j.version);
    knowText(j.version, shown);
    if (text.value === shown) setDirty(false);
    showOnDisk(true);
    showRefused("", false);
    exact = true;
    $("notice").hidden = true;
    status("Saved");
  } catch (err) {
    if (!locked) status("The server does not answer; not saved.");
  }
}

$("save").addEventListener("click", () => save(false));
$("save-over").addEventListener("click", () => save(true));
document.addEventListener("keydown", (e) => {
  if ((e.ctrlKey || e.metaKey) && (e.key === "s" || e.key === "S")) {
    e.preventDefault();
    save();
  } else if (e.altKey && !e.ctrlKey && !e.metaKey && (e.key === "ArrowLeft" || e.key === "ArrowRight") &&
             !(onMac && document.activeElement === text)) {
    // Alt+Left is also the browser's Back, which would leave the page. On a Mac, Option+arrow moves
    // the caret by words, and the editor keeps it.
    e.preventDefault();
    stepBy(e.key === "ArrowLeft" ? -1 : 1);
  } else if ((e.key === "[" || e.key === "]") && !e.altKey && !e.ctrlKey && !e.metaKey &&
             document.activeElement !== text) {
    e.preventDefault();
    stepBy(e.key === "[" ? -1 : 1);
  } else if (e.key === "Escape" && stepping) {
    e.preventDefault();
    leaveSteps();
  }
});

function showOnDisk(on) { $("gone").hidden = on; }

// What stands in the script's place was not read (it is not the script, no regular file, or too
// large): the text here stays, and the page says why.
function showRefused(why, saveOver) {
  $("refused-why").textContent = why;
  $("save-over").hidden = !saveOver;
  $("refused").hidden = why === "";
}

function headerText(r, name) {
  const raw = r.headers.get(name) || "";
  try { return decodeURIComponent(raw); } catch (err) { return raw; }
}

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
  knowText(v, text.value);
  setDirty(r.headers.get("X-Penrill-Unsaved") === "1");
  showOnDisk(r.headers.get("X-Penrill-On-Disk") !== "0");
  showRefused(headerText(r, "X-Penrill-Refused"), r.headers.get("X-Penrill-Save-Over") === "1");
  const name = headerText(r, "X-Penrill-Script");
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
  showRefused(ev.refused || "", ev.saveOver === true);
  if (ev.refused) return;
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
    proof = null;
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
