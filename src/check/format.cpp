// format.cpp: the checker's findings as text: the compilers' form with the source quoted under it, JSON and SARIF.
#include "format.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "json.h"
#include "lines.h"
#include "textutil.h"

namespace penrill {

namespace {

// The colours compilers use, as select-graphic-rendition sequences, each followed by erase to the
// end of the line so that a background colour never runs on.
const char kBold[] = "\33[01m\33[K";
const char kRed[] = "\33[01;31m\33[K";
const char kMagenta[] = "\33[01;35m\33[K";
const char kCyan[] = "\33[01;36m\33[K";
const char kGreen[] = "\33[01;32m\33[K";
const char kFixInsert[] = "\33[32m\33[K";
const char kFixDelete[] = "\33[31m\33[K";
const char kReset[] = "\33[m\33[K";

// The narrowest line-number column of a quoted line, as compilers draw it.
constexpr int kMinGutter = 5;

std::string painted(const GccStyle& style, const char* colour, std::string_view text) {
  if (!style.color) return std::string(text);
  return colour + std::string(text) + kReset;
}

// A span's end as an exclusive column: one byte where it marks no stretch of its own.
std::uint32_t endOf(const Span& s) { return s.endColumn > s.column ? s.endColumn : s.column + 1; }

std::string location(std::string_view file, std::uint32_t line, std::uint32_t column) {
  return std::string(file) + ':' + std::to_string(line) + ':' + std::to_string(column) + ':';
}

// How many display columns a quoted line takes at most: a longer one is quoted as a window of
// exactly this width around the caret, with kCut where it is cut, so that what is written grows
// with the findings and not with the length of the lines they point into.
constexpr std::uint32_t kQuoteCells = 200;
constexpr std::string_view kCut = "...";
constexpr std::uint32_t kCutCells = 3;
// The most bytes a window holds, however few columns they take: characters of no width do not
// make a line of any length a short one.
constexpr std::size_t kMostQuotedBytes = 4096;

// One quoted line: its text as shown (a long line's window with its cut marks and, where no
// character fits the last columns, spaces to the full width), and the display column of each byte
// shown.
struct Quoted {
  std::string shown;
  std::size_t from = 0;  // the line's first byte shown
  std::vector<std::uint32_t> cells;  // from `from` on, and one more for the end of what is shown
  bool cutBefore = false;
  bool cutAfter = false;
  // The display column of the 1-based byte column `column`, which may lie past the end; a column
  // beyond a cut is the edge of the window on that side.
  std::uint32_t cell(std::uint32_t column) const {
    std::size_t at = column == 0 ? 0 : column - 1;
    if (at < from) return cells.front();
    at -= from;
    std::size_t last = cells.size() - 1;
    if (at <= last) return cells[at];
    return cutAfter ? cells[last] : cells[last] + static_cast<std::uint32_t>(at - last);
  }
  // Whether the 1-based byte column `column` lies before the window, or past its end.
  bool before(std::uint32_t column) const { return cutBefore && (column == 0 ? 0 : column - 1) < from; }
  bool after(std::uint32_t column) const { return cutAfter && (column == 0 ? 0 : column - 1) >= from + cells.size() - 1; }
};

// The columns the character at the start of `rest` takes wherever it stands; a tab counts its most.
std::uint32_t widthAnywhere(std::string_view rest, std::size_t& bytes) {
  std::uint32_t width = 0;
  bytes = shownChar(rest, 0, nullptr, width);
  return width;
}

// How far back from byte `from` of `text` the characters reach that fit in `cells` columns.
std::size_t reachBack(std::string_view text, std::size_t from, std::uint32_t cells) {
  std::size_t start = from;
  std::uint32_t used = 0;
  while (start > 0) {
    std::size_t at = charStart(text, start - 1), bytes = 0;
    std::uint32_t width = widthAnywhere(text.substr(at), bytes);
    if (used + width > cells || from - at > kMostQuotedBytes / 2) break;
    used += width;
    start = at;
  }
  return start;
}

// The window of `text` that starts at byte `start`, shown; the columns it takes.
std::uint32_t showWindow(std::string_view text, std::size_t start, Quoted& q) {
  q = Quoted();
  q.from = start;
  q.cutBefore = start > 0;
  std::uint32_t col = 0;
  if (q.cutBefore) q.shown = kCut, col = kCutCells;
  std::size_t i = start;
  // Room is kept for the cut mark at the end, unless the rest of the line takes no more than it.
  auto take = [&](std::uint32_t limit) {
    while (i < text.size()) {
      std::string piece;
      std::uint32_t width = 0;
      std::size_t n = shownChar(text.substr(i), col, &piece, width);
      if (col + width > limit || i + n - start > kMostQuotedBytes) return;
      q.shown += piece;
      q.cells.insert(q.cells.end(), n, col);
      col += width;
      i += n;
    }
  };
  take(kQuoteCells - kCutCells);
  const Quoted kept = q;
  const std::size_t keptAt = i;
  const std::uint32_t keptCol = col;
  take(kQuoteCells);
  if (i < text.size()) q = kept, i = keptAt, col = keptCol;
  q.cells.push_back(col);
  q.cutAfter = i < text.size();
  if (q.cutAfter) q.shown += kCut, col += kCutCells;
  return col;
}

// Line `text` as quoted under a finding whose caret and range are at the 1-based byte columns
// `column` to `end` (exclusive): whole when it takes at most kQuoteCells columns, else a window
// of that many around the range (or, for a range too wide, around its start). Finding the window
// reads only the bytes near it.
Quoted quoted(std::string_view text, std::uint32_t column, std::uint32_t end) {
  Quoted q;
  std::uint32_t col = 0;
  std::size_t i = 0;
  while (i < text.size() && col <= kQuoteCells && i <= kMostQuotedBytes) {
    std::uint32_t width = 0;
    i += shownChar(text.substr(i), col, nullptr, width);
    col += width;
  }
  if (i == text.size() && col <= kQuoteCells && i <= kMostQuotedBytes) {
    q.shown = shownLine(text, &q.cells);
    return q;
  }
  const std::size_t caret = charStart(text, std::min<std::size_t>(column == 0 ? 0 : column - 1, text.size()));
  const std::size_t rangeEnd = std::min<std::size_t>(end == 0 ? 0 : end - 1, text.size());
  const std::uint32_t room = kQuoteCells - 2 * kCutCells;
  std::uint32_t rangeWidth = 0;
  for (std::size_t k = caret, bytes = 0; k < rangeEnd && rangeWidth <= room; k += bytes)
    rangeWidth += widthAnywhere(text.substr(k), bytes);
  std::size_t start = reachBack(text, caret, rangeWidth <= room ? (room - rangeWidth) / 2 : room / 8);
  col = showWindow(text, start, q);
  // A window that reaches the end of the line takes the columns left from before it, as far as
  // that leaves the end in it (a tab further on may widen).
  for (int tries = 0; tries < 8 && !q.cutAfter && q.cutBefore && col < kQuoteCells; ++tries) {
    std::size_t further = reachBack(text, start, kQuoteCells - col);
    if (further == start) break;
    Quoted wider;
    std::uint32_t widerCol = showWindow(text, further, wider);
    if (wider.cutAfter) break;
    start = further;
    q = std::move(wider);
    col = widerCol;
  }
  if (col < kQuoteCells) q.shown.append(kQuoteCells - col, ' ');
  return q;
}

// The marks under the 1-based byte columns `column` to `end` (exclusive) of `q`: `head` under the
// first, `body` under the rest, and the cut mark where they run out of the window, clipped as the
// line is; `at` gets the display column they begin at.
std::string marksUnder(const Quoted& q, std::uint32_t column, std::uint32_t end, char head, char body,
                       std::uint32_t& at) {
  const bool early = q.before(column);
  const bool late = q.after(end - 1);
  std::uint32_t from = q.cell(column);
  std::uint32_t to = late ? q.cells.back() : std::max(from + 1, q.cell(end));
  std::string marks = early ? std::string(kCut) : std::string();
  if (to > from) marks += std::string(1, early ? body : head) + std::string(to - from - 1, body);
  if (late) marks += kCut;
  at = early ? from - kCutCells : from;
  return marks;
}

// The rows under a quoted line that hold fix-its' texts, each placed at its column; one that would
// run into the text before it goes on a row of its own.
class FixRows {
 public:
  void place(std::uint32_t cell, const std::string& text, std::uint32_t width, const char* colour,
             const GccStyle& style) {
    auto row = std::find_if(rows_.begin(), rows_.end(), [cell](const Row& r) { return r.width <= cell; });
    if (row == rows_.end()) row = rows_.insert(rows_.end(), Row());
    row->text.append(cell - row->width, ' ');
    row->text += painted(style, colour, text);
    row->width = cell + width;
  }
  void write(std::string& out, const std::string& gutter) const {
    for (const Row& r : rows_) out += gutter + " | " + r.text + '\n';
  }

 private:
  struct Row {
    std::string text;
    std::uint32_t width = 0;
  };
  std::vector<Row> rows_;
};

// The source line of `at` with its caret and range, and the lines of `fixits` with their texts.
void quote(std::string& out, const Span& at, const std::vector<FixIt>& fixits, ScriptLines& lines,
           const GccStyle& style) {
  std::vector<std::uint32_t> shown = {at.line};
  for (const FixIt& fix : fixits) shown.push_back(fix.span.line);
  std::sort(shown.begin(), shown.end());
  shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
  const int gutter = std::max(kMinGutter, static_cast<int>(std::to_string(shown.back()).size()));
  const std::string blank(static_cast<std::size_t>(gutter), ' ');
  for (std::uint32_t n : shown) {
    std::string_view text;
    if (n == 0 || !lines.line(n, text)) continue;
    std::vector<const FixIt*> here;
    for (const FixIt& fix : fixits)
      if (fix.span.line == n) here.push_back(&fix);
    std::stable_sort(here.begin(), here.end(),
                     [](const FixIt* a, const FixIt* b) { return a->span.column < b->span.column; });
    // The window goes around the caret, or on a line of fix-its alone around the first of them.
    const Span& around = n == at.line || here.empty() ? at : here.front()->span;
    const Quoted q = quoted(text, around.column, endOf(around));
    std::string number = std::to_string(n);
    out += std::string(static_cast<std::size_t>(gutter) - number.size(), ' ') + number;
    out += q.shown.empty() ? " |\n" : " | " + q.shown + '\n';
    if (n == at.line) {
      std::uint32_t from = 0;
      std::string marks = marksUnder(q, at.column, endOf(at), '^', '~', from);
      out += blank + " | " + std::string(from, ' ') + painted(style, kGreen, marks) + '\n';
    }
    FixRows rows;
    for (const FixIt* fix : here) {
      const Span& s = fix->span;
      std::uint32_t from = 0;
      if (fix->text.empty()) {
        // A deletion is marked under what it removes.
        if (q.after(s.column) || q.before(endOf(s) - 1)) continue;
        std::string marks = marksUnder(q, s.column, endOf(s), '-', '-', from);
        rows.place(from, marks, static_cast<std::uint32_t>(marks.size()), kFixDelete, style);
        continue;
      }
      // An insertion shows where the window does, clipped at its end as the line is.
      if (q.before(s.column) || q.after(s.column)) continue;
      from = q.cell(s.column);
      std::vector<std::uint32_t> cells;
      std::string replacement = shownLine(fix->text, &cells);
      std::uint32_t width = cells.back();
      if (q.cutAfter && from + width > q.cells.back()) {
        const std::uint32_t room = q.cells.back() - from;
        std::size_t keep = 0;
        for (std::size_t k = 0; k <= fix->text.size(); ++k)
          if (cells[k] <= room && charStart(fix->text, k) == k) keep = k;
        replacement = shownLine(std::string_view(fix->text).substr(0, keep), &cells);
        replacement.append(room - cells.back(), ' ');
        replacement += kCut;
        width = room + kCutCells;
      }
      rows.place(from, replacement, width, kFixInsert, style);
    }
    rows.write(out, blank);
  }
}

// The place of a finding, a note or a fix, as the JSON form gives it.
void spanMembers(JsonWriter& w, std::uint32_t line, std::uint32_t column, std::uint32_t end) {
  w.key("line").number(line).key("column").number(column).key("endColumn").number(end);
}

// ---------------------------------------------------------------------------------------------
// SARIF

// The rule of an error comes after those of the warnings.
constexpr unsigned kErrorRule = kWarningCount;

// `path` as a URI reference: relative as it is, absolute as a file URI, percent-encoded (so that a
// ':' never reads as a scheme).
std::string fileUri(std::string_view path) {
  return (!path.empty() && path[0] == '/' ? "file://" : "") + percentEncoded(path);
}

// The 1-based byte column `column` of line `n` in UTF-16 code units; a byte that is no UTF-8
// counts as the one replacement character a reader makes of it, and columns past the end as one each.
std::uint32_t utf16Column(ScriptLines& lines, std::uint32_t n, std::uint32_t column) {
  std::string_view text;
  if (column <= 1 || !lines.line(n, text)) return column;
  std::size_t limit = column - 1;
  std::uint32_t units = 1;
  std::size_t i = 0;
  while (i < limit && i < text.size()) {
    std::size_t len = utf8Length(text.substr(i));
    units += len == 4 ? 2 : 1;
    i += len == 0 ? 1 : len;
  }
  return units + static_cast<std::uint32_t>(limit > i ? limit - i : 0);
}

void sarifRegion(JsonWriter& w, ScriptLines& lines, std::uint32_t line, std::uint32_t column, std::uint32_t end) {
  // SARIF counts both from 1; a place before the first column is the first.
  line = std::max<std::uint32_t>(line, 1);
  column = std::max<std::uint32_t>(column, 1);
  end = std::max(end, column);
  w.beginObject().key("startLine").number(line).key("startColumn").number(utf16Column(lines, line, column));
  w.key("endColumn").number(utf16Column(lines, line, end)).endObject();
}

void sarifArtifact(JsonWriter& w, const std::string& uri) {
  w.key("artifactLocation").beginObject().key("uri").string(uri).endObject();
}

void sarifLocation(JsonWriter& w, const std::string& uri, ScriptLines& lines, const Span& at) {
  w.key("physicalLocation").beginObject();
  sarifArtifact(w, uri);
  w.key("region");
  sarifRegion(w, lines, at.line, at.column, endOf(at));
  w.endObject();
}

}  // namespace

bool ScriptLines::line(std::uint32_t n, std::string_view& text) {
  if (n == 0) return false;
  // The start of the line after it is found too, so that a line asked for again is not searched again.
  while (starts_.size() <= n && starts_.back() < script_.size()) starts_.push_back(lineAt(script_, starts_.back()).next);
  if (starts_.size() <= n || starts_[n - 1] >= script_.size()) return false;
  text = lineUpTo(script_.data() + starts_[n - 1], script_.data() + starts_[n]);
  return true;
}

std::string formatGcc(std::string_view script, const Finding& f, const GccStyle& style, ScriptLines* lines) {
  const std::string file = style.terminal ? shownOnTerminal(script) : std::string(script);
  auto message = [&style](const std::string& text) {
    return style.terminal ? shownOnTerminal(text) : shownMessage(text);
  };
  const char* colour = f.error ? kRed : kMagenta;
  std::string out = painted(style, kBold, location(file, f.line, f.column)) + ' ' +
                    painted(style, colour, f.error ? "error: " : "warning: ") + message(f.message);
  if (!f.error)
    out += " [" + painted(style, colour, std::string(style.werror ? "-Werror=" : "-W") + warningName(f.warning)) + "]";
  out += '\n';
  const bool quoted = style.quote && lines;
  if (quoted) quote(out, f.span(), f.fixits, *lines, style);
  for (const Note& note : f.notes) {
    Span at = f.where(note);
    out += painted(style, kBold, location(file, at.line, at.column)) + ' ' + painted(style, kCyan, "note: ") +
           message(note.message) + '\n';
    if (quoted && at.line != f.line) quote(out, at, {}, *lines, style);
  }
  return out;
}

std::string formatJson(std::string_view file, const Finding& f) {
  JsonWriter w(JsonWriter::Style::kSpaced);
  w.beginObject().key("file").string(file);
  spanMembers(w, f.line, f.column, endOf(f.span()));
  w.key("severity").string(f.error ? "error" : "warning").key("warning");
  if (f.error)
    w.null();
  else
    w.string(warningName(f.warning));
  w.key("message").string(f.message).key("notes").beginArray();
  for (const Note& note : f.notes) w.string(note.message);
  w.endArray().key("related").beginArray();
  for (const Note& note : f.notes) {
    if (note.span.line == 0) continue;
    w.beginObject();
    spanMembers(w, note.span.line, note.span.column, endOf(note.span));
    w.key("message").string(note.message).endObject();
  }
  w.endArray().key("fixits").beginArray();
  for (const FixIt& fix : f.fixits) {
    w.beginObject();
    spanMembers(w, fix.span.line, fix.span.column, std::max(fix.span.column, fix.span.endColumn));
    w.key("text").string(fix.text).endObject();
  }
  w.endArray().endObject();
  return w.take();
}

std::string sarifBegin(std::string_view version) {
  std::string out =
      "{\n"
      "  \"$schema\": \"https://json.schemastore.org/sarif-2.1.0.json\",\n"
      "  \"version\": \"2.1.0\",\n"
      "  \"runs\": [\n"
      "    {\n"
      "      \"tool\": {\n"
      "        \"driver\": {\n"
      "          \"name\": \"penrill-check\",\n"
      "          \"version\": " +
      jsonString(version) +
      ",\n"
      "          \"rules\": [\n";
  for (unsigned rule = 0; rule <= kErrorRule; ++rule) {
    bool error = rule == kErrorRule;
    const char* id = error ? "error" : warningName(static_cast<Warning>(rule));
    const char* text = error ? "A statement at which penrill stops with an error."
                             : warningDescription(static_cast<Warning>(rule));
    JsonWriter w(JsonWriter::Style::kSpaced);
    w.beginObject().key("id").string(id).key("shortDescription").beginObject().key("text").string(text).endObject();
    w.key("defaultConfiguration").beginObject().key("level").string(error ? "error" : "warning").endObject();
    out += "            " + w.endObject().take() + (error ? "\n" : ",\n");
  }
  return out +
         "          ]\n"
         "        }\n"
         "      },\n"
         "      \"columnKind\": \"utf16CodeUnits\",\n"
         "      \"results\": [";
}

std::string formatSarif(std::string_view file, const Finding& f, ScriptLines& lines, bool first) {
  const std::string uri = fileUri(file);
  const unsigned rule = f.error ? kErrorRule : static_cast<unsigned>(f.warning);
  JsonWriter w(JsonWriter::Style::kSpaced);
  w.beginObject().key("ruleId").string(f.error ? "error" : warningName(f.warning)).key("ruleIndex").number(rule);
  w.key("level").string(f.error ? "error" : "warning");
  w.key("message").beginObject().key("text").string(f.message).endObject();
  w.key("locations").beginArray().beginObject();
  sarifLocation(w, uri, lines, f.span());
  w.endObject().endArray();
  if (!f.notes.empty()) {
    w.key("relatedLocations").beginArray();
    for (std::size_t i = 0; i < f.notes.size(); ++i) {
      w.beginObject().key("id").number(i);
      sarifLocation(w, uri, lines, f.where(f.notes[i]));
      w.key("message").beginObject().key("text").string(f.notes[i].message).endObject().endObject();
    }
    w.endArray();
  }
  // The fix-its of a finding are one change, made together.
  if (!f.fixits.empty()) {
    w.key("fixes").beginArray().beginObject().key("artifactChanges").beginArray().beginObject();
    sarifArtifact(w, uri);
    w.key("replacements").beginArray();
    for (const FixIt& fix : f.fixits) {
      w.beginObject().key("deletedRegion");
      sarifRegion(w, lines, fix.span.line, fix.span.column, std::max(fix.span.column, fix.span.endColumn));
      w.key("insertedContent").beginObject().key("text").string(fix.text).endObject().endObject();
    }
    w.endArray().endObject().endArray().endObject().endArray();
  }
  w.endObject();
  return (first ? "\n        " : ",\n        ") + w.take();
}

std::string sarifEnd() { return "\n      ]\n    }\n  ]\n}\n"; }

}  // namespace penrill
