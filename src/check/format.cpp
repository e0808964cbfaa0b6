// format.cpp: the checker's findings as text: the compilers' form with the source quoted under it, JSON and SARIF.
#include "format.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "json.h"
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

constexpr std::uint32_t kTabStop = 8;
// The narrowest line-number column of a quoted line, as compilers draw it.
constexpr int kMinGutter = 5;

std::string painted(const GccStyle& style, const char* colour, std::string_view text) {
  if (!style.color) return std::string(text);
  return colour + std::string(text) + kReset;
}

// The code point of the well-formed sequence of `n` bytes at the start of `s`.
char32_t decode(std::string_view s, std::size_t n) {
  auto b = [&s](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
  if (n == 1) return b(0);
  if (n == 2) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
  if (n == 3) return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
  return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
}

// Characters that a terminal acts on, or that turn the text around it: they are shown by number.
bool shownByNumber(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x200E || c == 0x200F || c == 0x2028 || c == 0x2029 ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

// How many columns a terminal gives `c`: none for combining marks, two for the wide scripts.
std::uint32_t cellWidth(char32_t c) {
  if ((c >= 0x0300 && c <= 0x036F) || (c >= 0x200B && c <= 0x200D)) return 0;
  if ((c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F) || (c >= 0xAC00 && c <= 0xD7A3) ||
      (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
      (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) || (c >= 0x1F900 && c <= 0x1F9FF) ||
      (c >= 0x20000 && c <= 0x3FFFD))
    return 2;
  return 1;
}

// A span's end as an exclusive column: one byte where it marks no stretch of its own.
std::uint32_t endOf(const Span& s) { return s.endColumn > s.column ? s.endColumn : s.column + 1; }

std::string location(std::string_view file, std::uint32_t line, std::uint32_t column) {
  return std::string(file) + ':' + std::to_string(line) + ':' + std::to_string(column) + ':';
}

// One quoted line: its text as shown, and the display column of each byte.
struct Quoted {
  std::string shown;
  std::vector<std::uint32_t> cells;
  // The display column of the 1-based byte column `column`, which may lie past the end.
  std::uint32_t cell(std::uint32_t column) const {
    std::size_t at = column == 0 ? 0 : column - 1;
    std::size_t last = cells.size() - 1;
    return at <= last ? cells[at] : cells[last] + static_cast<std::uint32_t>(at - last);
  }
};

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
    Quoted q;
    q.shown = shownLine(text, &q.cells);
    std::string number = std::to_string(n);
    out += std::string(static_cast<std::size_t>(gutter) - number.size(), ' ') + number;
    out += q.shown.empty() ? " |\n" : " | " + q.shown + '\n';
    if (n == at.line) {
      std::uint32_t from = q.cell(at.column);
      std::uint32_t to = std::max(from + 1, q.cell(endOf(at)));
      std::string marks = "^" + std::string(to - from - 1, '~');
      out += blank + " | " + std::string(from, ' ') + painted(style, kGreen, marks) + '\n';
    }
    FixRows rows;
    std::vector<const FixIt*> here;
    for (const FixIt& fix : fixits)
      if (fix.span.line == n) here.push_back(&fix);
    std::stable_sort(here.begin(), here.end(),
                     [](const FixIt* a, const FixIt* b) { return a->span.column < b->span.column; });
    for (const FixIt* fix : here) {
      std::uint32_t from = q.cell(fix->span.column);
      if (fix->text.empty()) {
        // A deletion is marked under what it removes.
        std::uint32_t width = std::max(from + 1, q.cell(endOf(fix->span))) - from;
        rows.place(from, std::string(width, '-'), width, kFixDelete, style);
      } else {
        std::vector<std::uint32_t> cells;
        std::string replacement = shownLine(fix->text, &cells);
        rows.place(from, replacement, cells.back(), kFixInsert, style);
      }
    }
    rows.write(out, blank);
  }
}

void appendSpanJson(std::string& out, std::uint32_t line, std::uint32_t column, std::uint32_t end) {
  out += "\"line\": " + std::to_string(line) + ", \"column\": " + std::to_string(column) +
         ", \"endColumn\": " + std::to_string(end);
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

std::string sarifRegion(ScriptLines& lines, std::uint32_t line, std::uint32_t column, std::uint32_t end) {
  // SARIF counts both from 1; a place before the first column is the first.
  line = std::max<std::uint32_t>(line, 1);
  column = std::max<std::uint32_t>(column, 1);
  end = std::max(end, column);
  return "{\"startLine\": " + std::to_string(line) + ", \"startColumn\": " +
         std::to_string(utf16Column(lines, line, column)) + ", \"endColumn\": " +
         std::to_string(utf16Column(lines, line, end)) + "}";
}

std::string sarifLocation(const std::string& uri, const std::string& region) {
  return "\"physicalLocation\": {\"artifactLocation\": {\"uri\": " + jsonString(uri) + "}, \"region\": " + region + "}";
}

}  // namespace

bool ScriptLines::line(std::uint32_t n, std::string_view& text) {
  if (n == 0) return false;
  while (starts_.size() < n && starts_.back() < script_.size()) {
    std::size_t nl = script_.find('\n', starts_.back());
    starts_.push_back(nl == std::string_view::npos ? script_.size() : nl + 1);
  }
  if (starts_.size() < n || starts_[n - 1] >= script_.size()) return false;
  // As the checker cuts them: a CR before the line end is part of the line end.
  std::size_t from = starts_[n - 1];
  std::size_t nl = script_.find('\n', from);
  text = script_.substr(from, (nl == std::string_view::npos ? script_.size() : nl) - from);
  if (nl != std::string_view::npos && !text.empty() && text.back() == '\r') text.remove_suffix(1);
  return true;
}

std::string shownLine(std::string_view line, std::vector<std::uint32_t>* cells) {
  std::string out;
  std::uint32_t col = 0;
  if (cells) cells->clear();
  std::size_t i = 0;
  while (i < line.size()) {
    std::size_t n = utf8Length(line.substr(i));
    if (cells) cells->insert(cells->end(), n == 0 ? 1 : n, col);
    if (line[i] == '\t') {
      std::uint32_t width = kTabStop - col % kTabStop;
      out.append(width, ' ');
      col += width;
    } else if (n == 0) {
      char bad[8];
      std::snprintf(bad, sizeof bad, "<%02x>", static_cast<unsigned char>(line[i]));
      out += bad;
      col += 4;
    } else {
      char32_t c = decode(line.substr(i), n);
      if (shownByNumber(c)) {
        char code[16];
        int len = std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(c));
        out += code;
        col += static_cast<std::uint32_t>(len);
      } else {
        out.append(line.substr(i, n));
        col += cellWidth(c);
      }
    }
    i += n == 0 ? 1 : n;
  }
  if (cells) cells->push_back(col);
  return out;
}

std::string shownMessage(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t n = utf8Length(text.substr(i));
    if (n == 0) {
      char bad[8];
      std::snprintf(bad, sizeof bad, "<%02x>", static_cast<unsigned char>(text[i]));
      out += bad;
      ++i;
      continue;
    }
    char32_t c = decode(text.substr(i), n);
    if (c != '\t' && c != 0xFEFF && shownByNumber(c)) {
      char code[16];
      std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(c));
      out += code;
    } else {
      out.append(text.substr(i, n));
    }
    i += n;
  }
  return out;
}

std::string formatGcc(std::string_view file, const Finding& f, const GccStyle& style, ScriptLines* lines) {
  const char* colour = f.error ? kRed : kMagenta;
  std::string out = painted(style, kBold, location(file, f.line, f.column)) + ' ' +
                    painted(style, colour, f.error ? "error: " : "warning: ") + shownMessage(f.message);
  if (!f.error)
    out += " [" + painted(style, colour, std::string(style.werror ? "-Werror=" : "-W") + warningName(f.warning)) + "]";
  out += '\n';
  const bool quoted = style.quote && lines;
  if (quoted) quote(out, f.span(), f.fixits, *lines, style);
  for (const Note& note : f.notes) {
    Span at = f.where(note);
    out += painted(style, kBold, location(file, at.line, at.column)) + ' ' + painted(style, kCyan, "note: ") +
           shownMessage(note.message) + '\n';
    if (quoted && at.line != f.line) quote(out, at, {}, *lines, style);
  }
  return out;
}

std::string formatJson(std::string_view file, const Finding& f) {
  std::string out = "{\"file\": " + jsonString(file) + ", ";
  appendSpanJson(out, f.line, f.column, endOf(f.span()));
  out += f.error ? ", \"severity\": \"error\", \"warning\": null"
                 : std::string(", \"severity\": \"warning\", \"warning\": \"") + warningName(f.warning) + "\"";
  out += ", \"message\": " + jsonString(f.message) + ", \"notes\": [";
  for (std::size_t i = 0; i < f.notes.size(); ++i) out += (i ? ", " : "") + jsonString(f.notes[i].message);
  out += "], \"related\": [";
  bool first = true;
  for (const Note& note : f.notes) {
    if (note.span.line == 0) continue;
    out += first ? "{" : ", {";
    appendSpanJson(out, note.span.line, note.span.column, endOf(note.span));
    out += ", \"message\": " + jsonString(note.message) + "}";
    first = false;
  }
  out += "], \"fixits\": [";
  for (std::size_t i = 0; i < f.fixits.size(); ++i) {
    const Span& s = f.fixits[i].span;
    out += i ? ", {" : "{";
    appendSpanJson(out, s.line, s.column, std::max(s.column, s.endColumn));
    out += ", \"text\": " + jsonString(f.fixits[i].text) + "}";
  }
  return out + "]}";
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
  for (unsigned w = 0; w <= kErrorRule; ++w) {
    bool error = w == kErrorRule;
    const char* id = error ? "error" : warningName(static_cast<Warning>(w));
    const char* text = error ? "A statement at which penrill stops with an error."
                             : warningDescription(static_cast<Warning>(w));
    out += "            {\"id\": " + jsonString(id) + ", \"shortDescription\": {\"text\": " + jsonString(text) +
           "}, \"defaultConfiguration\": {\"level\": \"" + (error ? "error" : "warning") + "\"}}" +
           (error ? "\n" : ",\n");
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
  std::string out = first ? "\n        {" : ",\n        {";
  out += std::string("\"ruleId\": \"") + (f.error ? "error" : warningName(f.warning)) + "\", \"ruleIndex\": " +
         std::to_string(rule) + ", \"level\": \"" + (f.error ? "error" : "warning") + "\", \"message\": {\"text\": " +
         jsonString(f.message) + "}, \"locations\": [{" +
         sarifLocation(uri, sarifRegion(lines, f.line, f.column, endOf(f.span()))) + "}]";
  if (!f.notes.empty()) {
    out += ", \"relatedLocations\": [";
    for (std::size_t i = 0; i < f.notes.size(); ++i) {
      Span at = f.where(f.notes[i]);
      out += (i ? ", {\"id\": " : "{\"id\": ") + std::to_string(i) + ", " +
             sarifLocation(uri, sarifRegion(lines, at.line, at.column, endOf(at))) + ", \"message\": {\"text\": " +
             jsonString(f.notes[i].message) + "}}";
    }
    out += "]";
  }
  // The fix-its of a finding are one change, made together.
  if (!f.fixits.empty()) {
    out += ", \"fixes\": [{\"artifactChanges\": [{\"artifactLocation\": {\"uri\": " + jsonString(uri) +
           "}, \"replacements\": [";
    for (std::size_t i = 0; i < f.fixits.size(); ++i) {
      const Span& s = f.fixits[i].span;
      out += (i ? ", {\"deletedRegion\": " : "{\"deletedRegion\": ") +
             sarifRegion(lines, s.line, s.column, std::max(s.column, s.endColumn)) +
             ", \"insertedContent\": {\"text\": " + jsonString(f.fixits[i].text) + "}}";
    }
    out += "]}]}]";
  }
  return out + "}";
}

std::string sarifEnd() { return "\n      ]\n    }\n  ]\n}\n"; }

}  // namespace penrill
