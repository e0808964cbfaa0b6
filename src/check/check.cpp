// check.cpp: the checker: what the interpreter tells it while it runs a script without drawing, and the findings it makes of that.
#include "check.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <memory>
#include <utility>

#include "check_canvas.h"
#include "commands.h"
#include "grouping.h"
#include "grouping_check.h"
#include "textutil.h"
#include "variables.h"

namespace penrill {

namespace {

struct WarningInfo {
  const char* name;
  const char* description;
};

// In the order of the Warning enumeration.
const WarningInfo kWarnings[kWarningCount] = {
    {"unread", "The engine stops before the end of an item and ignores the rest of it."},
    {"number-form", "A hexadecimal number or an exponent, which the engine reads only up to the letter."},
    {"stored-value", "A value stored with six significant digits whose text reads back as another number."},
    {"unreadable-name", "A variable name that no reference can name, because a reference ends at its first "
                        "byte that is not a letter or a digit."},
    {"extra-items", "Parameter text beyond the items a command reads, which is never evaluated."},
    {"pixel-range", "A coordinate or size that is not finite or lies outside the range of an int."},
    {"alpha", "A colour that sets bits above its 24 of red, green and blue: alpha, or the top bit."},
    {"undrawn-polygon", "Polygon corners collected but cleared or left at the end without being drawn."},
    {"bom", "A byte-order mark at the start of the file, which becomes part of line 1's statement."},
    {"suggest", "Hints under an error: the keyword meant, the items a command takes, a form that reads."},
    {"grouping", "A chain of one level that groups from the right where grouping from the left would "
                 "give other arithmetic, such as 8-3-2."},
    {"colour-rest", "A colour item of which only the start is read, such as 0xFF00GG or 255+256."},
    {"joining-space", "A space between two digits or letters in an evaluated item, which joins them "
                      "when spaces are removed."},
    {"polygon-path", "A polygon command whose path holds corners an earlier polygon command drew and "
                     "corners added since, without polyclear between the two shapes."},
    {"fractional-offset", "A polyoffset item with a fractional part, which is cut to an integer so that "
                          "repeated offsets drift."},
};

// Keywords this close to an unknown one are offered in its place.
constexpr std::size_t kSuggestEdits = 2;
// Longest piece of script text quoted in a message; longer ones are shortened with "...".
constexpr std::size_t kMaxQuoted = 60;

const std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool isSpaceByte(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// `text` between single quotes, shortened when it is long.
std::string quoted(std::string_view text) {
  if (text.size() > kMaxQuoted) return "'" + std::string(text.substr(0, kMaxQuoted)) + "...'";
  return "'" + std::string(text) + "'";
}

// A number written with an exponent, as a decimal without one ("1e-05" gives "0.00001"); empty
// when that would be unreasonably long.
std::string withoutExponent(const std::string& form) {
  double v = std::strtod(form.c_str(), nullptr);
  if (!(std::fabs(v) < 1e15) || (v != 0 && std::fabs(v) < 1e-12)) return std::string();
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.12f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

bool ignoredByComment(std::string_view text, Warning w) {
  std::size_t hash = text.find('#');
  if (hash == std::string_view::npos) return false;
  static constexpr std::string_view kMark = "penrill-check: ignore";
  std::size_t at = text.find(kMark, hash);
  if (at == std::string_view::npos) return false;
  // The names follow, separated by commas or spaces; none at all silences every warning.
  std::string_view rest = text.substr(at + kMark.size());
  bool any = false;
  std::size_t i = 0;
  while (i < rest.size()) {
    while (i < rest.size() && (rest[i] == ' ' || rest[i] == ',' || rest[i] == '\t')) ++i;
    std::size_t end = i;
    while (end < rest.size() && rest[end] != ' ' && rest[end] != ',' && rest[end] != '\t' && rest[end] != '\r') ++end;
    if (end == i) break;
    any = true;
    if (rest.substr(i, end - i) == warningName(w)) return true;
    i = end;
  }
  return !any;
}

const char* warningName(Warning w) { return w < kWarningCount ? kWarnings[w].name : "?"; }

const char* warningDescription(Warning w) { return w < kWarningCount ? kWarnings[w].description : ""; }

bool findWarning(std::string_view name, Warning& w) {
  for (unsigned i = 0; i < kWarningCount; ++i) {
    if (name == kWarnings[i].name) {
      w = static_cast<Warning>(i);
      return true;
    }
  }
  return false;
}

std::size_t editDistance(std::string_view a, std::string_view b, std::size_t limit) {
  std::size_t gap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
  if (gap > limit) return limit + 1;
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    std::size_t best = row[0];
    for (std::size_t j = 1; j <= b.size(); ++j) {
      std::size_t above = row[j];
      row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
      best = std::min(best, row[j]);
    }
    if (best > limit) return limit + 1;
  }
  return std::min(row[b.size()], limit + 1);
}

// ---------------------------------------------------------------------------------------------
// Watching one run

namespace {

// What the checker keeps while it watches one run. It reads what the run holds after each line (the
// statement, the command's row in the dispatch table, the corners, the colours, the canvas) and
// the error a line stopped with; the run tells it the rest as its observer.
struct Checker final : RunObserver {
  Checker(Run& run, const CheckOptions& opts);

  Run& r;
  const CheckOptions& options;
  std::vector<Finding> findings;

  // The line being checked. Nothing is reset per line: what belongs to a statement carries the
  // number of its line, so a plain line costs a store and two compares.
  std::string_view line;
  std::size_t cornersBefore = 0;  ///< polygon corners before the line

  // Across lines.
  std::uint32_t noCanvasLine = 0;  ///< line of the last image statement, when it made no canvas
  std::uint32_t noCanvasColumn = 0;  ///< and the column of its keyword
  std::uint32_t undrawnLine = 0;   ///< line of the first corner not drawn yet; 0 when none
  std::string_view undrawnText;    ///< that line
  std::vector<std::string_view> keywords;
  Parser readBack{false};  ///< reads stored values back

  /// Whether the line's statement is a command that was dispatched.
  bool dispatched() const { return r.statementLine == r.lineno && r.st.command; }
  /// What the dispatched command is.
  CommandKind kind() const { return r.st.command->kind; }
  /// The end of what the dispatched command read, in the statement text; null when it read nothing.
  const char* usedEnd() const {
    const Statement& st = r.st;
    if (st.command->reads == CommandReads::kParams) return st.hasParams ? st.params.data() + st.params.size() : nullptr;
    if (st.command->items == 0) return nullptr;
    std::string_view last = st.items[st.command->items - 1];
    return last.data() + last.size();
  }
  /// Whether the command that ran through may have left a finding: the plain case (a command
  /// that read all its items, or one more corner after the first not drawn yet) is told apart
  /// without a call.
  bool mayHaveFinding() const {
    if (!dispatched()) return false;
    const CommandKind k = kind();
    if (k == CommandKind::kImage || k == CommandKind::kDrawsPolygon || k == CommandKind::kLineColour ||
        k == CommandKind::kFillColour)
      return true;
    std::size_t corners = r.polypts.size();
    const Statement& st = r.st;
    return (undrawnLine == 0 ? corners > cornersBefore : corners < cornersBefore) ||
           (st.hasParams && usedEnd() != st.params.data() + st.params.size());
  }
  /// The line's statement ran through and `mayHaveFinding`.
  void endStatement();
  /// The line's statement stopped with `e`.
  void failed(const ScriptError& e);
  /// After the last line: the corners never drawn.
  void endScript();
  /// The note under a missing canvas that an image statement failed to make.
  Note noCanvasNote() const;

  void engineStopped(std::string_view piece, std::string_view text, std::size_t stop, float value) override;
  void evaluated(std::string_view piece, std::string_view text, float value) override;
  void pixelOutOfRange(std::string_view piece, float value) override;
  void assigned(std::string_view name, std::string_view rhs, const std::string& value) override;

  /// Records a warning, if it is enabled, at a line and column.
  /// Records a warning, if it is enabled, at a line and column; gives it, or null when it is not
  /// reported, so that a caller can add its range and fix-its.
  Finding* warnAt(Warning w, std::uint32_t lineNumber, std::uint32_t column, std::string message,
                  std::vector<Note> notes = {});
  /// Records a warning, if it is enabled, at a byte of the statement text, as `warnAt`.
  Finding* warn(Warning w, std::size_t at, std::string message, std::vector<Note> notes = {});
  /// The span, in the line being checked, of the `length` bytes of statement text at `offset`.
  Span spanOf(std::size_t offset, std::size_t length) const;
  /// Whether a comment on line `lineNumber` silences `w` there.
  bool ignoredOn(Warning w, std::uint32_t lineNumber) const;
  /// The column, in `text` as written, of the byte at `offset` of its statement text.
  static std::uint32_t columnOf(std::string_view text, std::size_t offset);
  /// The same in the line being checked.
  std::uint32_t columnOf(std::size_t offset) const { return columnOf(line, offset); }
  /// The offset in the statement text of the view `v`, which lies in it.
  std::size_t offsetOf(std::string_view v) const;
};

Checker::Checker(Run& run, const CheckOptions& opts) : r(run), options(opts), keywords(commandKeywords()) {}

std::size_t Checker::offsetOf(std::string_view v) const {
  const char* base = r.stmt.data();
  if (v.data() < base || v.data() > base + r.stmt.size()) return 0;
  return static_cast<std::size_t>(v.data() - base);
}

std::uint32_t Checker::columnOf(std::string_view text, std::size_t offset) {
  // The statement text is the line before its '#' without its ';' and spaces: count the bytes kept.
  std::string_view part = text.substr(0, std::min(text.find('#'), text.size()));
  std::size_t kept = 0;
  for (std::size_t i = 0; i < part.size(); ++i) {
    if (part[i] == ';' || part[i] == ' ') continue;
    if (kept == offset) return static_cast<std::uint32_t>(i + 1);
    ++kept;
  }
  // Past the last byte kept (an empty statement, or the end of it): the first byte of the line.
  return offset == 0 ? 1 : static_cast<std::uint32_t>(part.size() + 1);
}

bool Checker::ignoredOn(Warning w, std::uint32_t lineNumber) const {
  std::string_view text = lineNumber == r.lineno ? line : lineNumber == undrawnLine ? undrawnText : std::string_view();
  return ignoredByComment(text, w);
}

Span Checker::spanOf(std::size_t offset, std::size_t length) const {
  Span s{r.lineno, columnOf(offset), 0};
  s.endColumn = length == 0 ? s.column : columnOf(offset + length - 1) + 1;
  return s;
}

Finding* Checker::warnAt(Warning w, std::uint32_t lineNumber, std::uint32_t column, std::string message,
                         std::vector<Note> notes) {
  if (!options.enabled[w] || ignoredOn(w, lineNumber)) return nullptr;
  Finding f;
  f.line = lineNumber;
  f.column = column;
  f.warning = w;
  f.message = std::move(message);
  f.notes = std::move(notes);
  findings.push_back(std::move(f));
  return &findings.back();
}

Finding* Checker::warn(Warning w, std::size_t at, std::string message, std::vector<Note> notes) {
  return options.enabled[w] ? warnAt(w, r.lineno, columnOf(at), std::move(message), std::move(notes)) : nullptr;
}

void Checker::endStatement() {
  if (!dispatched()) return;
  const Statement& st = r.st;
  const std::string_view kw = st.keyword;
  const CommandKind k = kind();

  if (st.hasParams) {
    const char* readUpTo = usedEnd();
    std::size_t start = offsetOf(st.params);
    std::size_t end = start + st.params.size();
    std::size_t used = readUpTo ? static_cast<std::size_t>(readUpTo - r.stmt.data()) : start;
    if (!readUpTo) {
      if (!st.params.empty())
        warn(kWarnExtraItems, start,
             quoted(kw) + " reads no parameters: " + quoted(st.params) + " is ignored");
    } else if (used < end && end - used > 1) {
      // Past what was read comes a ',' and the items that are never looked at; a lone ',' at the
      // very end adds no item.
      std::string_view read = std::string_view(r.stmt).substr(start, used - start);
      std::size_t count = 1 + static_cast<std::size_t>(std::count(read.begin(), read.end(), ','));
      std::string_view rest = std::string_view(r.stmt).substr(used + 1, end - used - 1);
      warn(kWarnExtraItems, used + 1,
           quoted(kw) + " reads " + std::to_string(count) + (count == 1 ? " item" : " items") +
               "; the rest, " + quoted(rest) + ", is never evaluated");
    }
  }

  if (k == CommandKind::kImage) {
    noCanvasLine = r.canvas().exists() ? 0 : r.lineno;
    noCanvasColumn = columnOf(0);
  }

  if (k == CommandKind::kDrawsPolygon) {
    undrawnLine = 0;
  } else if (r.polypts.size() > cornersBefore) {
    if (undrawnLine == 0) {
      undrawnLine = r.lineno;
      undrawnText = line;
    }
  } else if (r.polypts.empty() && cornersBefore > 0 && undrawnLine != 0) {
    warnAt(kWarnUndrawnPolygon, undrawnLine, columnOf(undrawnText, 0),
           "the polygon corners collected from here on are cleared on line " + std::to_string(r.lineno) +
               " without being drawn",
           {"draw them with polygon, filledpoly or filledlinepoly before polyclear"});
    undrawnLine = 0;
  }

  if (k == CommandKind::kLineColour || k == CommandKind::kFillColour) {
    const std::string_view piece = st.items[0];
    const std::uint32_t color = static_cast<std::uint32_t>(k == CommandKind::kLineColour ? r.linecolor : r.fillcolor);
    const std::uint32_t alpha = (color >> 24) & 0x7F;
    if (color >> 24 != 0) {
      std::string message = "the colour " + quoted(piece) + " sets bits above the 24 of red, green and blue: ";
      if (alpha != 0)
        message += "alpha " + std::to_string(alpha) + " of 127 makes it " +
                   (alpha == 127 ? "invisible" : "partly transparent");
      else
        message += "the top bit makes it a negative number, which libgd does not draw as a colour";
      char rgb[16];
      std::snprintf(rgb, sizeof rgb, "0x%06X", color & 0xFFFFFF);
      warn(kWarnAlpha, offsetOf(piece), message,
           {std::string("alpha is the two hexadecimal digits before RRGGBB; the opaque colour is ") + rgb});
    }
  }
}

void Checker::failed(const ScriptError& e) {
  Finding f;
  f.line = r.lineno;
  f.error = true;
  // The location stands in front, so the message loses its "Line N ".
  f.message = e.body();

  std::size_t at = 0;
  if (e.piece.data()) {
    const std::string_view piece = e.piece;
    at = offsetOf(piece);
    // An unknown variable: the first reference of the piece that names none.
    if (e.code == ErrorCode::kUnknownVariable) {
      for (std::size_t i = 0; i < piece.size(); ++i) {
        if (piece[i] != '$') continue;
        std::size_t k = referenceEnd(piece, i);
        if (r.vars.find(piece.substr(i, k - i)) == r.vars.end()) {
          at += i;
          break;
        }
        i = k - 1;
      }
    }
  }
  f.column = columnOf(at);
  if (e.piece.data() && at >= offsetOf(e.piece)) {
    const std::size_t left = e.piece.size() - (at - offsetOf(e.piece));
    f.endColumn = spanOf(at, left).endColumn;
  }

  if (noCanvasLine != 0 && e.code == ErrorCode::kNoCanvas) f.notes.push_back(noCanvasNote());

  if (e.code == ErrorCode::kUnknownKeyword && options.enabled[kWarnSuggest]) {
    const std::string_view keyword = e.piece;
    if (keyword.empty()) {
      if (line.find('#') != std::string_view::npos)
        f.notes.push_back("the spaces or ';' before '#' are a statement: start the comment at the beginning of the line");
      else
        f.notes.push_back("a line of only spaces or ';' is a statement: leave it empty");
    } else {
      std::size_t best = kSuggestEdits + 1;
      std::string_view match;
      for (std::string_view k : keywords) {
        std::size_t d = editDistance(keyword, k, kSuggestEdits);
        if (d < best) {
          best = d;
          match = k;
        }
      }
      if (!match.empty()) {
        f.notes.push_back("did you mean " + quoted(match) + "?");
        f.fixits.push_back(FixIt{spanOf(offsetOf(keyword), keyword.size()), std::string(match)});
      }
    }
  }
  findings.push_back(std::move(f));
}

Note Checker::noCanvasNote() const {
  return Note(Span{noCanvasLine, noCanvasColumn, noCanvasColumn}, "the image statement on line " + std::to_string(noCanvasLine) +
         " made no canvas: libgd makes none of a size of 0 or less, or too large");
}

void Checker::endScript() {
  if (undrawnLine != 0)
    warnAt(kWarnUndrawnPolygon, undrawnLine, columnOf(undrawnText, 0),
           "the polygon corners collected from here on are never drawn",
           {"draw them with polygon, filledpoly or filledlinepoly"});
}

// ---------------------------------------------------------------------------------------------
// What the run tells its checker

void Checker::engineStopped(std::string_view piece, std::string_view text, std::size_t stop, float value) {
  Checker& c = *this;
  if (stop >= text.size()) return;
  if (std::all_of(text.begin() + static_cast<std::ptrdiff_t>(stop), text.end(), isSpaceByte)) return;
  const std::size_t base = c.offsetOf(piece);

  // Where the stop lies in the piece as written: the text is the piece with each reference
  // replaced by its value.
  std::size_t at = piece.size();
  for (std::size_t i = 0, j = 0; i < piece.size();) {
    if (j == stop) {
      at = i;
      break;
    }
    if (piece[i] != '$') {
      ++i;
      ++j;
      continue;
    }
    std::size_t k = referenceEnd(piece, i);
    std::string_view name = piece.substr(i, k - i);
    auto found = c.r.vars.find(name);
    std::size_t length = found == c.r.vars.end() ? 0 : found->second.text().size();
    if (stop < j + length) {
      // Inside a variable's value: its stored text does not read back whole.
      const std::string& held = found->second.text();
      c.warn(kWarnUnread, base + i,
             quoted(name) + " holds " + quoted(held) + ", of which only " + quoted(held.substr(0, stop - j)) +
                 " is read");
      return;
    }
    j += length;
    i = k;
  }
  const std::string_view rest = piece.substr(at);

  // The number the engine read last, when the rest goes on with a form it does not read.
  std::size_t begin = at;
  while (begin > 0 && (isDigit(piece[begin - 1]) || piece[begin - 1] == '.')) --begin;
  const std::string_view number = piece.substr(begin, at - begin);
  if (!number.empty() && c.options.enabled[kWarnNumberForm]) {
    if (number == "0" && rest.size() > 1 && (rest[0] == 'x' || rest[0] == 'X') && isHexDigit(rest[1])) {
      std::size_t end = 1;
      while (end < rest.size() && isHexDigit(rest[end])) ++end;
      std::string form = "0" + std::string(rest.substr(0, end));
      std::string decimal = std::to_string(std::strtoull(form.c_str(), nullptr, 16));
      Finding* f = c.warn(kWarnNumberForm, base + begin,
                          quoted(form) + " is read as 0 and the rest of the item, " + quoted(rest) +
                              ", is ignored: the engine reads no hexadecimal numbers",
                          {"write it in decimal: " + decimal});
      if (f) {
        const Span written = c.spanOf(base + begin, form.size());
        f->endColumn = written.endColumn;
        f->fixits.push_back(FixIt{written, decimal});
      }
      return;
    }
    std::size_t digit = rest.size() > 1 && (rest[1] == '+' || rest[1] == '-') ? 2 : 1;
    if ((rest[0] == 'e' || rest[0] == 'E') && digit < rest.size() && isDigit(rest[digit])) {
      std::size_t end = digit;
      while (end < rest.size() && isDigit(rest[end])) ++end;
      std::string form = std::string(number) + std::string(rest.substr(0, end));
      std::string plain = withoutExponent(form);
      std::vector<Note> notes;
      if (!plain.empty()) notes.push_back("write it without an exponent: " + plain);
      Finding* f = c.warn(kWarnNumberForm, base + begin,
                          quoted(form) + " is read as " + std::string(number) + " and the rest of the item, " +
                              quoted(rest) + ", is ignored: the engine reads no exponents",
                          std::move(notes));
      if (f) {
        const Span written = c.spanOf(base + begin, form.size());
        f->endColumn = written.endColumn;
        if (!plain.empty()) f->fixits.push_back(FixIt{written, plain});
      }
      return;
    }
  }
  c.warn(kWarnUnread, base + at,
         quoted(piece) + " is read as " + tostr(static_cast<double>(value)) + ": the engine stops at " +
             quoted(rest) + " and ignores the rest");
}

void Checker::evaluated(std::string_view piece, std::string_view text, float) {
  // Most items hold no operator after a '-', '/' or '%', and so no chain to read.
  if (!options.enabled[kWarnGrouping] || !mayRegroup(piece)) return;
  for (Finding& g : groupingFindings(r, piece, text, line, spanOf(offsetOf(piece), piece.size()))) {
    if (Finding* f = warnAt(kWarnGrouping, g.line, g.column, std::move(g.message), std::move(g.notes))) {
      f->endColumn = g.endColumn;
      f->fixits = std::move(g.fixits);
    }
  }
}

void Checker::pixelOutOfRange(std::string_view piece, float value) {
  warn(kWarnPixelRange, offsetOf(piece),
         quoted(piece) + " gives " + tostr(static_cast<double>(value)) +
             ", which as a coordinate or size becomes -2147483648");
}

void Checker::assigned(std::string_view name, std::string_view rhs, const std::string& value) {
  Checker& c = *this;
  const std::size_t nameAt = c.offsetOf(name);
  std::size_t end = referenceEnd(name, 0);
  if (end < name.size()) {
    c.warn(kWarnUnreadableName, nameAt,
           quoted(name) + " can never be read: a reference ends at " + quoted(name.substr(end, 1)) + ", so " +
               quoted(name) + " in an expression is " + quoted(name.substr(0, end)) + " followed by " +
               quoted(name.substr(end)),
           {"name variables with letters and digits only"});
  }

  // A text without a letter (digits, '.', '-') is a decimal number, which the engine reads whole;
  // only exponents, inf and nan need reading back.
  if (std::none_of(value.begin(), value.end(), [](char ch) { return (ch >= 'a' && ch <= 'z'); })) return;
  float back = 0;
  bool ok = c.readBack.parse(value, back);
  if (ok && c.readBack.getPos() >= value.size()) return;
  if (!ok) c.readBack = Parser(false);
  const std::size_t valueAt = c.offsetOf(rhs);
  if (ok)
    c.warn(kWarnStoredValue, valueAt,
           quoted(name) + " is stored as " + quoted(value) + ", which reads back as " +
               tostr(static_cast<double>(back)),
           {"values are stored with six significant digits, and from 1000000 up and below 0.0001 with an "
            "exponent, which the engine does not read"});
  else
    c.warn(kWarnStoredValue, valueAt, quoted(name) + " is stored as " + quoted(value) + ", which cannot be read back");
}

// ---------------------------------------------------------------------------------------------
// A whole script

// Hands `sink` the findings of lines before `limit`, in order of line and column, and keeps the rest.
void flush(std::vector<Finding>& findings, std::uint32_t limit, const std::function<void(const Finding&)>& sink) {
  std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
    return a.line != b.line ? a.line < b.line : a.column < b.column;
  });
  std::size_t n = 0;
  while (n < findings.size() && findings[n].line < limit) sink(findings[n++]);
  findings.erase(findings.begin(), findings.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace

void checkScript(std::string_view script, const CheckOptions& options, const std::function<void(const Finding&)>& sink) {
  // The commands evaluate and check as always, but neither draw nor print; every expression takes
  // the textual path, whose steps the findings follow.
  Run r(std::make_unique<CheckCanvas>());
  r.canvas().setMemoryLimit(options.canvasMemoryLimit);
  r.messages.sendTo(Messages::To::kNowhere);
  r.compiledExpressions = false;
  Checker c(r, options);
  r.observer = &c;
  if (script.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    c.warnAt(kWarnBom, 1, 1,
             "the file begins with a byte-order mark, which penrill reads as the start of line 1's statement",
             {"save the file without a byte-order mark"});
  r.lineno = 1;
  forEachLine(script, [&](std::string_view text) {
    c.line = text;
    c.cornersBefore = r.polypts.size();
    try {
      parseLine(r, text);
      if (c.mayHaveFinding()) c.endStatement();
    } catch (const ScriptError& e) {
      c.failed(e);
    }
    // A line's findings are complete after it, except that corners not drawn yet may still get
    // one at the line of the first of them; so findings are kept only from that line on.
    if (!c.findings.empty()) flush(c.findings, c.undrawnLine != 0 ? c.undrawnLine : r.lineno + 1, sink);
    ++r.lineno;
  });
  c.endScript();
  flush(c.findings, UINT32_MAX, sink);
  // What penrill stops with after the last line comes after everything the lines gave.
  if (!r.canvas().exists()) {
    Finding f;
    f.line = std::max<std::uint32_t>(1, r.lineno - 1);
    f.column = 1;
    f.error = true;
    f.message = "Image not created for saving.";
    f.notes.push_back(c.noCanvasLine != 0 ? c.noCanvasNote()
                                          : Note("penrill writes no picture when no image statement made a canvas"));
    sink(f);
  }
}

std::vector<Finding> checkScript(std::string_view script, const CheckOptions& options) {
  std::vector<Finding> all;
  checkScript(script, options, [&all](const Finding& f) { all.push_back(f); });
  return all;
}

}  // namespace penrill
