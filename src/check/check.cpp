// check.cpp: the checker: what the interpreter tells it while it runs a script without drawing, and the findings it makes of that.
#include "check.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <functional>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <memory>
#include <utility>

#include "check_canvas.h"
#include "commands.h"
#include "grouping.h"
#include "grouping_check.h"
#include "hints.h"
#include "in_place.h"
#include "line_reading.h"
#include "reader.h"
#include "json.h"
#include "save.h"
#include "statement.h"
#include "textutil.h"
#include "variables.h"

namespace penrill {

namespace {

struct WarningInfo {
  Warning warning;
  const char* name;
  const char* description;
};

// In the order of the Warning enumeration, which the names are found by.
constexpr WarningInfo kWarnings[kWarningCount] = {
    {kWarnUnread, "unread", "The engine stops before the end of an item and ignores the rest of it."},
    {kWarnNumberForm, "number-form",
     "A hexadecimal number or an exponent, which the engine reads only up to the letter."},
    {kWarnStoredValue, "stored-value",
     "A value stored with six significant digits whose text reads back as another number."},
    {kWarnUnreadableName, "unreadable-name",
     "A variable name that no reference can name, because a reference ends at its first "
     "byte that is not a letter or a digit."},
    {kWarnExtraItems, "extra-items", "Parameter text beyond the items a command reads, which is never evaluated."},
    {kWarnPixelRange, "pixel-range", "A coordinate or size that is not finite or lies outside the range of an int."},
    {kWarnAlpha, "alpha", "A colour that sets bits above its 24 of red, green and blue: alpha, or the top bit."},
    {kWarnUndrawnPolygon, "undrawn-polygon",
     "Polygon corners collected but cleared or left at the end without being drawn."},
    {kWarnBom, "bom", "A byte-order mark at the start of the file, which becomes part of line 1's statement."},
    {kWarnSuggest, "suggest", "Hints under an error: the keyword meant, the items a command takes, a form that reads."},
    {kWarnGrouping, "grouping",
     "A chain of one level that groups from the right where grouping from the left would "
     "give other arithmetic, such as 8-3-2."},
    {kWarnColourRest, "colour-rest", "A colour item of which only the start is read, such as 0xFF00GG or 255+256."},
    {kWarnJoiningSpace, "joining-space",
     "A space between two digits or letters in an evaluated item, which joins them "
     "when spaces are removed."},
    {kWarnPolygonPath, "polygon-path",
     "A polygon command whose path holds corners an earlier polygon command drew and "
     "corners added since, without polyclear between the two shapes."},
    {kWarnFractionalOffset, "fractional-offset",
     "A polyoffset item with a fractional part, which is cut to an integer so that "
     "repeated offsets drift."},
};

static_assert([] {
  for (unsigned i = 0; i < kWarningCount; ++i)
    if (kWarnings[i].warning != static_cast<Warning>(i)) return false;
  return true;
}(), "kWarnings follows the order of the Warning enumeration");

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
  std::size_t drawnCorners = 0;    ///< corners of the path the last polygon command drew; 0 after polyclear
  std::uint32_t drawnLine = 0;     ///< that command's line
  std::string_view drawnText;      ///< that line
  std::size_t drawnKeyword = 0;    ///< the length of its keyword
  std::vector<std::string_view> keywords;
  Parser readBack{false};  ///< reads stored values back

  // The statement as the run last cut it (none before the first cut). Each line with a statement
  // is cut before anything of it runs; a line without one (empty, or a comment from its first
  // byte) is never looked at as a statement (CheckedLines::ran).
  const StatementCut noCut;
  const StatementCut* cut = &noCut;

  /// The line's statement was cut as `c`.
  void noteCut(const StatementCut& c) { cut = &c; }
  /// Whether the line's statement is a command that was dispatched.
  bool dispatched() const { return cut->command != nullptr; }
  /// What the dispatched command is.
  CommandKind kind() const { return cut->command->kind; }
  /// The end of what the dispatched command read, in the statement text; null when it read nothing.
  const char* usedEnd() const {
    const StatementCut& st = *cut;
    if (st.command->reads == CommandReads::kParams) return st.hasParams ? st.params.data() + st.params.size() : nullptr;
    if (st.command->items == 0) return nullptr;
    std::string_view last = st.items[st.command->items - 1];
    return last.data() + last.size();
  }
  /// Whether the command that ran through may have left a finding: the plain case (a command
  /// that read all its items, or one more corner after the first not drawn yet) is told apart
  /// without a call. A polyclear that emptied a drawn path ends its shape here, with no call either.
  bool mayHaveFinding() {
    if (!dispatched()) return false;
    const CommandKind k = kind();
    const StatementCut& st = *cut;
    if (k == CommandKind::kImage || k == CommandKind::kDrawsPolygon || k == CommandKind::kLineColour ||
        k == CommandKind::kFillColour || k == CommandKind::kPolygonOffset)
      return true;
    std::size_t corners = r.polypts.size();
    if (corners < cornersBefore) drawnCorners = 0;
    return (undrawnLine == 0 ? corners > cornersBefore : corners < cornersBefore) ||
           (st.hasParams && usedEnd() != st.params.data() + st.params.size());
  }
  /// mayHaveFinding for a line read where it lies, whose command (one of the polygon path, a shape,
  /// the pen, or one without parameters) read its items to the end of its parameters: what is left
  /// to tell is the corners. A path drawn that adds no corners to one drawn before, and the first
  /// corner after a drawn path, are marked here, which is all endStatement would do with them.
  bool wholeLineMayHaveFinding() {
    const Command& command = *cut->command;
    const std::size_t corners = r.polypts.size();
    if (command.kind == CommandKind::kDrawsPolygon) {
      // Corners added to a drawn path are endStatement's to tell; a path drawn is marked here.
      if (drawnCorners > 0 && corners > drawnCorners) return true;
      pathDrawn(corners);
      return false;
    }
    if (command.kind == CommandKind::kPolygonOffset) return true;
    if (corners < cornersBefore) {
      drawnCorners = 0;
      return undrawnLine != 0;
    }
    if (corners > cornersBefore && undrawnLine == 0) {
      undrawnLine = r.lineno;
      undrawnText = line;
    }
    return false;
  }
  /// The line's polygon command drew the path of `corners` corners. The line is kept, and its
  /// columns are worked out only when a warning needs them.
  void pathDrawn(std::size_t corners) {
    drawnCorners = corners;
    drawnLine = r.lineno;
    drawnText = line;
    drawnKeyword = cut->keyword.size();
    undrawnLine = 0;
  }
  /// The line's statement ran through and `mayHaveFinding`.
  void endStatement();
  /// The line's statement stopped with `e`.
  void failed(const ScriptError& e);
  /// After the last line: the corners never drawn.
  void endScript();
  /// The note under a missing canvas that an image statement failed to make.
  Note noCanvasNote() const;
  /// The colour item `piece` of the line's colour command, when readColor stopped before its end.
  void colourRest(std::string_view piece, int color);
  /// The items of the line's polyoffset, when they have a fractional part.
  void fractionalOffsets();
  /// The spaces of the line, as written, that join two digits or letters of an item that is read.
  void joiningSpaces();
  /// Whether the byte at `at` of the line's statement text lies in an item that is read as a number.
  bool readAt(std::size_t at) const;
  /// The space or ';' at `i` of the line's statement part `part`, which follows a digit or letter:
  /// its finding when it joins two items' bytes; gives where to look on.
  std::size_t joinedAt(std::string_view part, std::size_t i);
  /// The notes and fix-its under an unknown keyword `word`, which is not empty.
  void suggestKeyword(Finding& f, std::string_view word);
  /// The note under a colour item that is no colour.
  void suggestColour(Finding& f, std::string_view item);
  /// The note under an item the engine could not read, when a sign stands before a parenthesis
  /// or a reference to a negative value.
  void suggestSign(Finding& f, std::string_view item);
  /// The column just past the last byte of the line's statement text.
  std::uint32_t endColumn() const;

  void statementCut(const StatementCut& c) override { noteCut(c); }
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
  const std::string_view stmt = cut->text;
  const char* base = stmt.data();
  if (v.data() < base || v.data() > base + stmt.size()) return 0;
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
  const StatementCut& st = *cut;
  const std::string_view kw = st.keyword;
  const CommandKind k = kind();

  if (st.hasParams) {
    const char* readUpTo = usedEnd();
    std::size_t start = offsetOf(st.params);
    std::size_t end = start + st.params.size();
    std::size_t used = readUpTo ? static_cast<std::size_t>(readUpTo - st.text.data()) : start;
    if (!readUpTo) {
      if (!st.params.empty())
        warn(kWarnExtraItems, start,
             quoted(kw) + " reads no parameters: " + quoted(st.params) + " is ignored");
    } else if (used < end && end - used > 1) {
      // Past what was read comes a ',' and the items that are never looked at; a lone ',' at the
      // very end adds no item.
      std::string_view read = st.text.substr(start, used - start);
      std::size_t count = 1 + static_cast<std::size_t>(std::count(read.begin(), read.end(), ','));
      std::string_view rest = st.text.substr(used + 1, end - used - 1);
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
    // The same path drawn again (a fill, then its outline) is one shape; corners added to a path
    // that was drawn make the earlier shape and the new corners one polygon.
    const std::size_t corners = r.polypts.size();
    if (drawnCorners > 0 && corners > drawnCorners) {
      const std::size_t added = corners - drawnCorners;
      const Span keywordAt = spanOf(0, kw.size());
      const Span drawnAt{drawnLine, columnOf(drawnText, 0), columnOf(drawnText, drawnKeyword - 1) + 1};
      Finding* f = warnAt(kWarnPolygonPath, r.lineno, keywordAt.column,
                          quoted(kw) + " draws the " + std::to_string(drawnCorners) + " corners drawn on line " +
                              std::to_string(drawnLine) + " and " +
                              (added == 1 ? "the corner" : "the " + std::to_string(added) + " corners") +
                              " added since as one polygon",
                          {Note(drawnAt,
                                "the corners drawn here stay in the path: a polyclear after this line "
                                "starts the next shape on its own")});
      if (f) f->endColumn = keywordAt.endColumn;
    }
    pathDrawn(corners);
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
  if (k == CommandKind::kPolygonOffset) fractionalOffsets();

  if (k == CommandKind::kLineColour || k == CommandKind::kFillColour) {
    const std::string_view piece = st.items[0];
    const std::uint32_t color = static_cast<std::uint32_t>(k == CommandKind::kLineColour ? r.linecolor : r.fillcolor);
    colourRest(piece, static_cast<int>(color));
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

void Checker::colourRest(std::string_view piece, int color) {
  if (piece == "'black'" || piece == "'white'") return;
  // readColor's strtol, which skips white space in front and stops at the first byte that does
  // not continue the number.
  const std::string text(piece);
  char* end = nullptr;
  std::strtol(text.c_str(), &end, 0);
  const std::size_t read = static_cast<std::size_t>(end - text.c_str());
  if (read >= piece.size() || std::all_of(piece.begin() + static_cast<std::ptrdiff_t>(read), piece.end(), isSpaceByte))
    return;
  const std::string_view number = piece.substr(0, read), rest = piece.substr(read);
  char value[16];
  std::snprintf(value, sizeof value, "0x%06X", static_cast<unsigned>(color));
  const char* why = "a colour item is one number, never an expression: no arithmetic and no variables";
  const std::string_view digits = number.substr(number.find_first_not_of(" \t\n\v\f\r+-"));
  if (digits.size() >= 2 && (digits[1] == 'x' || digits[1] == 'X')) {
    if (std::isalnum(static_cast<unsigned char>(rest[0]))) why = "hexadecimal digits are 0 to 9 and A to F";
  } else if (digits[0] == '0' && (rest[0] == '8' || rest[0] == '9'))
    why = "a leading 0 makes the number octal, whose digits are 0 to 7";
  else if (digits == "0" && (rest[0] == 'x' || rest[0] == 'X'))
    why = "hexadecimal digits are 0 to 9 and A to F";
  const std::size_t at = offsetOf(piece) + read;
  Finding* f = warn(kWarnColourRest, at,
                    "the colour " + quoted(piece) + " is read as " + std::string(number) + ", which is " + value +
                        ", and the rest, " + quoted(rest) + ", is ignored",
                    {why});
  if (f) f->endColumn = spanOf(at, rest.size()).endColumn;
}

void Checker::fractionalOffsets() {
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string_view item = cut->items[i];
    float v = 0;
    if (Parser::plainInteger(item.data(), item.size(), v)) continue;
    // The run evaluated the item already; its value is not kept, so it is read again the same way.
    if (!readBack.parse(replaceVars(r, item), v)) {
      readBack = Parser(false);
      continue;
    }
    if (!inPixelRange(v) || v == std::trunc(v)) continue;
    const std::size_t at = offsetOf(item);
    Finding* f = warn(kWarnFractionalOffset, at,
                      quoted(item) + " gives " + tostr(static_cast<double>(v)) + ", which polyoffset cuts to " +
                          std::to_string(toPixel(v)),
                      {"offsets are cut toward zero to whole pixels, so repeated offsets lose their fractions and "
                       "the corners drift: place them with polypt from positions computed whole"});
    if (f) f->endColumn = spanOf(at, item.size()).endColumn;
  }
}

bool Checker::readAt(std::size_t at) const {
  // An assignment evaluates its right side; a command the items it reads, colours included (the
  // text of print is not evaluated).
  const std::string_view stmt = cut->text;
  if (stmt[0] == '$') {
    const std::size_t eq = stmt.find('=');
    return eq != std::string_view::npos && eq < at && stmt.find('=', eq + 1) == std::string_view::npos;
  }
  if (!dispatched() || !cut->hasParams) return false;
  const Command& c = *cut->command;
  const std::size_t start = offsetOf(cut->params), end = start + cut->params.size();
  if (c.reads != CommandReads::kItems || at <= start || at >= end) return false;
  const auto commas = std::count(stmt.begin() + static_cast<std::ptrdiff_t>(start),
                                 stmt.begin() + static_cast<std::ptrdiff_t>(at), ',');
  return static_cast<std::size_t>(commas) < c.items;
}

namespace {

// What a byte is to a space between two others (reader.h's join bits).
using namespace grammar::join;
constexpr auto& kJoin = grammar::kBytes.joins;

constexpr std::uint64_t kOnes = 0x0101010101010101u;
// The top bit of every byte of `w` that is zero, and perhaps of a byte above one.
std::uint64_t zeroBytes(std::uint64_t w) { return (w - kOnes) & ~w & (kOnes << 7); }

}  // namespace

void Checker::joiningSpaces() {
  const std::string_view part = line.substr(0, std::min(line.find('#'), line.size()));
  const auto* s = reinterpret_cast<const unsigned char*>(part.data());
  const std::size_t n = part.size();
  // Where a space may start that is not yet part of a finding.
  std::size_t next = 1;
  const auto look = [&](std::size_t k) {
    if (k < next || !(kJoin[s[k - 1]] & kJoinsLeft) || k + 1 == n ||
        !(kJoin[s[k + 1]] & (kJoinsRight | kRemoved)))
      return;
    next = joinedAt(part, k);
  };
  std::size_t i = 1;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  // Eight bytes at a time: lines written with spaces hold them after commas and around
  // operators, so a space is looked at only when the bytes beside it may join (at least '.' on
  // its left; that, '$' or another space on its right). A space at either end of a word has a
  // neighbour in the word beside it, and is looked at whenever it is one.
  for (i = 0; i + 8 <= n; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, s + i, sizeof w);
    const std::uint64_t spaces = zeroBytes(w ^ (kOnes * ' ')) | zeroBytes(w ^ (kOnes * ';'));
    if (spaces == 0) continue;
    const std::uint64_t high = kOnes << 7;
    const std::uint64_t joining = ((w | high) - kOnes * '.') & high;
    const std::uint64_t right = joining | spaces | zeroBytes(w ^ (kOnes * '$'));
    const std::uint64_t both = ((joining << 8) | 0x80u) & ((right >> 8) | (std::uint64_t{0x80} << 56));
    for (std::uint64_t m = spaces & both; m != 0; m &= m - 1) {
      const std::size_t k = i + static_cast<std::size_t>(__builtin_ctzll(m)) / 8;
      if (k > 0 && (kJoin[s[k]] & kRemoved)) look(k);
    }
  }
  if (i == 0) i = 1;
#endif
  for (; i < n; ++i)
    if (kJoin[s[i]] & kRemoved) look(i);
}

std::size_t Checker::joinedAt(std::string_view part, std::size_t i) {
  const auto removed = [](char c) { return (kJoin[static_cast<unsigned char>(c)] & kRemoved) != 0; };
  const auto joinsLeft = [](char c) { return (kJoin[static_cast<unsigned char>(c)] & kJoinsLeft) != 0; };
  const auto joinsRight = [](char c) { return (kJoin[static_cast<unsigned char>(c)] & kJoinsRight) != 0; };
  std::size_t j = i;
  while (j < part.size() && removed(part[j])) ++j;
  if (j == part.size() || !joinsRight(part[j])) return j;
  // The byte after the space, in the statement text.
  const std::size_t at =
      j - static_cast<std::size_t>(std::count_if(part.begin(), part.begin() + static_cast<std::ptrdiff_t>(j), removed));
  if (!readAt(at)) return j;
  // The words the space joins, and any that further spaces join on to them.
  const auto wordEnd = [&](std::size_t k) {
    if (k < part.size() && part[k] == '$') ++k;
    while (k < part.size() && joinsLeft(part[k])) ++k;
    return k;
  };
  std::size_t left = i, right = wordEnd(j), spacesEnd = j;
  while (left > 0 && joinsRight(part[left - 1]) && part[left] != '$') --left;
  for (std::size_t k = right; k < part.size() && removed(part[k]) && joinsLeft(part[right - 1]);) {
    while (k < part.size() && removed(part[k])) ++k;
    if (k == part.size() || !joinsRight(part[k])) break;
    spacesEnd = k;
    right = wordEnd(k);
    k = right;
  }
  const std::string_view written = part.substr(left, right - left);
  std::string joined;
  for (char ch : written)
    if (!removed(ch)) joined += ch;
  Finding* f = warnAt(kWarnJoiningSpace, r.lineno, static_cast<std::uint32_t>(i + 1),
                      quoted(written) + " is read as " + quoted(joined) +
                          ": spaces and ';' are removed before a statement is read, so they join what stands "
                          "on either side",
                      {"separate items with ',' and numbers with an operator"});
  if (f) f->endColumn = static_cast<std::uint32_t>(spacesEnd + 1);
  return right;
}

std::uint32_t Checker::endColumn() const { return cut->text.empty() ? 1 : columnOf(cut->text.size() - 1) + 1; }

void Checker::suggestKeyword(Finding& f, std::string_view word) {
  const std::size_t at = offsetOf(word);
  const Span whole = spanOf(at, word.size());
  // The invisible bytes, which the removal of spaces leaves: the first one named, the keyword
  // then read without them.
  std::string clean;
  std::size_t invisible = 0, first = 0, firstLength = 0;
  std::string firstName;
  for (std::size_t i = 0; i < word.size();) {
    std::size_t length = 0;
    std::string name = invisibleAt(word.substr(i), length);
    if (length == 0) {
      clean += word[i++];
      continue;
    }
    if (invisible++ == 0) {
      first = i;
      firstLength = length;
      firstName = std::move(name);
    }
    i += length;
  }
  if (invisible > 0) {
    const char* where = first == 0 ? "begins with " : first + firstLength == word.size() ? "ends with " : "holds ";
    std::string more = invisible == 1 ? ", which is" : " and " + std::to_string(invisible - 1) + " more, which are";
    f.notes.push_back(Note(spanOf(at + first, firstLength),
                           std::string("the keyword ") + where + firstName + more + " not removed as spaces are"));
    if (clean.empty() || commandNamed(clean)) {
      f.fixits.push_back(invisible == 1 ? FixIt{spanOf(at + first, firstLength), ""} : FixIt{whole, clean});
      return;
    }
  }

  const KeywordGuess g = guessKeyword(clean, keywords, kSuggestEdits);
  // Items written without their parentheses: the keyword runs on into them.
  const std::size_t prefix = invisible == 0 && g.kind != KeywordGuessKind::kCase ? commandPrefix(word) : 0;
  if (prefix > 0) {
    const char next = word[prefix];
    const std::uint32_t column = columnOf(at + prefix);
    const bool spaced = column >= 2 && (line[column - 2] == ' ' || line[column - 2] == ';');
    if (next != '[' && next != '{' && (spaced || !(std::isalpha(static_cast<unsigned char>(next)) || next == '_'))) {
      std::string meant = std::string(word.substr(0, prefix)) + "(" + std::string(word.substr(prefix)) + ")";
      f.notes.push_back("a command's items stand in parentheses: did you mean " + quoted(meant) + "?");
      f.fixits.push_back(FixIt{Span{r.lineno, column, column}, "("});
      // The statement ended with the ')' the keyword lost, or gets one.
      if (at + word.size() == cut->text.size()) {
        const std::uint32_t end = endColumn();
        f.fixits.push_back(FixIt{Span{r.lineno, end, end}, ")"});
      }
      return;
    }
  }
  switch (g.kind) {
    case KeywordGuessKind::kNone:
      return;
    case KeywordGuessKind::kSeveral: {
      std::string list;
      for (std::size_t i = 0; i < g.keywords.size(); ++i)
        list += (i == 0 ? "" : i + 1 == g.keywords.size() ? " or " : ", ") + quoted(g.keywords[i]);
      f.notes.push_back("did you mean " + list + "?");
      return;
    }
    case KeywordGuessKind::kCase:
      f.notes.push_back("keywords match case exactly: did you mean " + quoted(g.keyword) + "?");
      break;
    default:
      f.notes.push_back("did you mean " + quoted(g.keyword) + "?");
      break;
  }
  f.fixits.push_back(FixIt{whole, std::string(g.keyword)});
}

void Checker::suggestColour(Finding& f, std::string_view item) {
  const std::size_t at = offsetOf(item);
  if (std::all_of(item.begin(), item.end(), isSpaceByte)) {
    // An item left empty by a comment: the statement ended at its '#'.
    const std::size_t hash = line.find('#');
    if (hash == std::string_view::npos || at + item.size() != cut->text.size()) return;
    std::size_t length = 0;
    const ColourGuess g = guessHashColour(line.substr(hash), length);
    const std::uint32_t column = static_cast<std::uint32_t>(hash + 1);
    if (g.note.empty()) return;
    f.notes.push_back(Note(Span{r.lineno, column, column + 1}, g.note));
    if (!g.replacement.empty())
      f.fixits.push_back(FixIt{Span{r.lineno, column, column + static_cast<std::uint32_t>(length)}, g.replacement});
    return;
  }
  const ColourGuess g = guessColour(item);
  if (g.note.empty()) return;
  f.notes.push_back(g.note);
  if (!g.replacement.empty()) f.fixits.push_back(FixIt{spanOf(at, item.size()), g.replacement});
}

void Checker::suggestSign(Finding& f, std::string_view item) {
  for (std::size_t i = 0; i + 1 < item.size(); ++i) {
    const char sign = item[i];
    if ((sign != '-' && sign != '+') ||
        (i > 0 && std::string_view("+-*/%(").find(item[i - 1]) == std::string_view::npos))
      continue;
    std::size_t end = i + 1;
    std::string held;
    if (item[end] == '(') {
      for (int depth = 0; end < item.size(); ++end) {
        depth += item[end] == '(' ? 1 : item[end] == ')' ? -1 : 0;
        if (depth == 0) break;
      }
      end = std::min(end + 1, item.size());
    } else if (item[end] == '$') {
      end = referenceEnd(item, end);
      auto found = r.vars.find(item.substr(i + 1, end - i - 1));
      if (found == r.vars.end() || found->second.text().empty() ||
          (found->second.text()[0] != '-' && found->second.text()[0] != '+'))
        continue;
      held = found->second.text();
    } else {
      continue;
    }
    // Alone in its item or its parentheses the operand takes a 0 in front; among others it takes
    // parentheses too, so that the chain around it groups as before.
    const bool alone = (i == 0 || item[i - 1] == '(') && (end == item.size() || item[end] == ')');
    const std::string operand(item.substr(i + 1, end - i - 1));
    std::string meant = "0" + std::string(1, sign) + operand;
    if (!alone) meant = "(" + meant + ")";
    std::string note = "a sign stands only directly before a number: write " + quoted(meant);
    if (!held.empty())
      note = quoted(operand) + " holds " + quoted(held) + ", so " + quoted(std::string(1, sign) + operand) + " reads " +
             quoted(std::string(1, sign) + held) + ", and " + note;
    const std::size_t base = offsetOf(item);
    const Span written = spanOf(base + i, end - i);
    f.notes.push_back(Note(written, note));
    f.fixits.push_back(FixIt{Span{r.lineno, written.column, written.column}, alone ? "0" : "(0"});
    if (!alone) f.fixits.push_back(FixIt{Span{r.lineno, written.endColumn, written.endColumn}, ")"});
    return;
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

  // Too few items: at the end of the item list, where the missing ones would go.
  if ((e.code == ErrorCode::kTooFewItems || e.code == ErrorCode::kNoParameters) && dispatched()) {
    const StatementCut& st = *cut;
    const std::size_t end = st.hasParams ? offsetOf(st.params) + st.params.size() : st.text.size();
    f.column = end < st.text.size() ? columnOf(end) : endColumn();
    f.endColumn = f.column;
    if (options.enabled[kWarnSuggest]) {
      const Command& c = *st.command;
      f.notes.push_back(quoted(st.keyword) + " takes " + std::to_string(c.items) +
                        (c.items == 1 ? " item: " : " items: ") + std::string(st.keyword) + "(" +
                        std::string(c.itemNames) + ")");
    }
  }
  if (options.enabled[kWarnSuggest] && e.piece.data()) {
    if (e.code == ErrorCode::kInvalidColour) suggestColour(f, e.piece);
    if (e.code == ErrorCode::kExpression) suggestSign(f, e.piece);
  }

  if (e.code == ErrorCode::kUnknownKeyword && options.enabled[kWarnSuggest]) {
    const std::string_view keyword = e.piece;
    if (keyword.empty()) {
      if (line.find('#') != std::string_view::npos)
        f.notes.push_back("the spaces or ';' before '#' are a statement: start the comment at the beginning of the line");
      else
        f.notes.push_back("a line of only spaces or ';' is a statement: leave it empty");
    } else {
      suggestKeyword(f, keyword);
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

namespace {

// What the checker makes of each line of the run.
struct CheckedLines : LineWatch {
  static constexpr bool kReadsCut = true;
  static constexpr bool kGoesOn = true;
  static constexpr bool kWantsLine = true;
  Checker& c;
  const std::function<void(const Finding&)>& sink;

  CheckedLines(Checker& checker, const std::function<void(const Finding&)>& to) : c(checker), sink(to) {}
  void begin(Run& r) { c.cornersBefore = r.polypts.size(); }
  void cut(const StatementCut& cut) { c.noteCut(cut); }
  void reading(std::string_view text) { c.line = text; }
  void ran(std::string_view text, bool whole) {
    c.line = text;
    if (whole) {
      if (c.wholeLineMayHaveFinding()) c.endStatement();
    } else if (!text.empty() && text[0] != '#' && c.mayHaveFinding()) {
      c.endStatement();
    }
  }
  void failed(const ScriptError& e, std::string_view text) {
    c.line = text;
    c.failed(e);
  }
  bool after(Run& r, std::string_view text) {
    // Only a line that lost bytes to the cut of its statement or its comment can hold a space.
    // (A line without a statement leaves the last one's cut, whose text is of no matter there: such
    // a line is empty or a comment from its first byte, and has no statement part to look at.)
    if (c.cut->text.size() < text.size()) c.joiningSpaces();
    // A line's findings are complete after it, except that corners not drawn yet may still get
    // one at the line of the first of them; so findings are kept only from that line on.
    if (!c.findings.empty()) flush(c.findings, c.undrawnLine != 0 ? c.undrawnLine : r.lineno + 1, sink);
    return false;
  }
};

// The checker's run of `script`, every line handed to `sink` as its findings are complete. With
// kPadded, PaddedText::kPadding readable bytes follow the script, and its plain lines are run
// straight from it.
template <bool kPadded>
void checkLines(std::string_view script, const CheckOptions& options, const std::function<void(const Finding&)>& sink) {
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
  CheckedLines lines{c, sink};
  runScriptLines<kPadded>(r, script, lines);
  c.endScript();
  flush(c.findings, UINT32_MAX, sink);
  // What penrill stops with after the last line comes after everything the lines gave.
  if (!r.canvas().exists()) {
    Finding f;
    f.line = std::max<std::uint32_t>(1, r.lineno - 1);
    f.column = 1;
    f.error = true;
    f.message = kNoImageToSave;
    f.notes.push_back(c.noCanvasLine != 0 ? c.noCanvasNote()
                                          : Note("penrill writes no picture when no image statement made a canvas"));
    sink(f);
  }
}

}  // namespace

void checkScript(std::string_view script, const CheckOptions& options, const std::function<void(const Finding&)>& sink) {
  checkLines<false>(script, options, sink);
}

void checkScript(const PaddedText& script, const CheckOptions& options, const std::function<void(const Finding&)>& sink) {
  checkLines<true>(script.view(), options, sink);
}

std::vector<Finding> checkScript(std::string_view script, const CheckOptions& options) {
  std::vector<Finding> all;
  checkScript(script, options, [&all](const Finding& f) { all.push_back(f); });
  return all;
}

}  // namespace penrill
