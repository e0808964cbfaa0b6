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
#include "checker.h"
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

namespace checking {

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


}  // namespace checking

namespace {

using namespace checking;

// In the order of the Warning enumeration, which the names are found by and SARIF lists its rules
// in; within a line, the handlers are told in this order.
constexpr WarningRow kWarnings[kWarningCount] = {
    {kWarnUnread, "unread", "The engine stops before the end of an item and ignores the rest of it.",
     on(Event::kEngineStopped), reportUnread},
    {kWarnNumberForm, "number-form",
     "A hexadecimal number or an exponent, which the engine reads only up to the letter.",
     on(Event::kEngineStopped), reportNumberForm},
    {kWarnStoredValue, "stored-value",
     "A value stored with six significant digits whose text reads back as another number.",
     on(Event::kAssigned), reportStoredValue},
    {kWarnUnreadableName, "unreadable-name",
     "A variable name that no reference can name, because a reference ends at its first "
     "byte that is not a letter or a digit.",
     on(Event::kAssigned), reportUnreadableName},
    {kWarnExtraItems, "extra-items", "Parameter text beyond the items a command reads, which is never evaluated.",
     on(Event::kStatement), reportExtraItems},
    {kWarnPixelRange, "pixel-range", "A coordinate or size that is not finite or lies outside the range of an int.",
     on(Event::kPixelRange), reportPixelRange},
    {kWarnAlpha, "alpha", "A colour that sets bits above its 24 of red, green and blue: alpha, or the top bit.",
     on(Event::kStatement), reportAlpha},
    {kWarnUndrawnPolygon, "undrawn-polygon",
     "Polygon corners collected but cleared or left at the end without being drawn.",
     on(Event::kStatement) | on(Event::kEnd), reportUndrawnPolygon},
    {kWarnBom, "bom", "A byte-order mark at the start of the file, which becomes part of line 1's statement.",
     on(Event::kStart), reportBom},
    {kWarnSuggest, "suggest", "Hints under an error: the keyword meant, the items a command takes, a form that reads.",
     on(Event::kError), reportSuggest},
    {kWarnGrouping, "grouping",
     "A chain of one level that groups from the right where grouping from the left would "
     "give other arithmetic, such as 8-3-2.",
     on(Event::kEvaluated), reportGrouping},
    {kWarnColourRest, "colour-rest", "A colour item of which only the start is read, such as 0xFF00GG or 255+256.",
     on(Event::kStatement), reportColourRest},
    {kWarnJoiningSpace, "joining-space",
     "A space between two digits or letters in an evaluated item, which joins them "
     "when spaces are removed.",
     on(Event::kLine), reportJoiningSpace},
    {kWarnPolygonPath, "polygon-path",
     "A polygon command whose path holds corners an earlier polygon command drew and "
     "corners added since, without polyclear between the two shapes.",
     on(Event::kStatement), reportPolygonPath},
    {kWarnFractionalOffset, "fractional-offset",
     "A polyoffset item with a fractional part, which is cut to an integer so that "
     "repeated offsets drift.",
     on(Event::kStatement), reportFractionalOffset},
};

static_assert([] {
  for (unsigned i = 0; i < kWarningCount; ++i)
    if (kWarnings[i].warning != static_cast<Warning>(i)) return false;
  return true;
}(), "kWarnings follows the order of the Warning enumeration");
static_assert([] {
  for (const WarningRow& row : kWarnings)
    if (row.events == 0 || row.events >> kEvents != 0 || !row.handler) return false;
  return true;
}(), "every warning has a handler and listens to something the checker hears of");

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

namespace checking {

Checker::Checker(Run& run, const CheckOptions& opts) : r(run), options(opts), keywords(commandKeywords()) {
  for (const WarningRow& row : kWarnings)
    if (options.enabled[row.warning])
      for (std::size_t e = 0; e < kEvents; ++e)
        if (row.events & (1u << e)) listeners[e].push_back(row.handler);
}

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
  const CommandKind k = kind();
  tell(Told(Event::kStatement));

  // What the warnings of later lines need to know.
  if (k == CommandKind::kImage) {
    noCanvasLine = canvasExists ? 0 : r.lineno;
    noCanvasColumn = columnOf(0);
  }
  if (k == CommandKind::kDrawsPolygon) {
    pathDrawn();
  } else if (corners > cornersBefore) {
    if (undrawnLine == 0) {
      undrawnLine = r.lineno;
      undrawnText = line;
    }
  } else if (corners == 0 && cornersBefore > 0 && undrawnLine != 0) {
    undrawnLine = 0;
  }
}

std::uint32_t Checker::endColumn() const { return cut->text.empty() ? 1 : columnOf(cut->text.size() - 1) + 1; }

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
        if (!heldText(piece.substr(i, k - i))) {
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
  }
  Told t(Event::kError);
  t.error = &e;
  t.finding = &f;
  tell(t);
  findings.push_back(std::move(f));
}

Note Checker::noCanvasNote() const {
  return Note(Span{noCanvasLine, noCanvasColumn, noCanvasColumn}, "the image statement on line " + std::to_string(noCanvasLine) +
         " made no canvas: libgd makes none of a size of 0 or less, or too large");
}

void Checker::endScript() { tell(Told(Event::kEnd)); }

// ---------------------------------------------------------------------------------------------
// What the run tells its checker

void Checker::engineStopped(std::string_view piece, std::string_view text, std::size_t stop, float value) {
  if (stop >= text.size()) return;
  if (std::all_of(text.begin() + static_cast<std::ptrdiff_t>(stop), text.end(), isSpaceByte)) return;
  Told t(Event::kEngineStopped, piece, text);
  t.stop = stop;
  t.value = value;
  tell(t);
}

void Checker::evaluated(std::string_view piece, std::string_view text, float value) {
  if (valuesLine != r.lineno) {
    valuesLine = r.lineno;
    valueCount = 0;
  }
  if (valueCount < values.size()) values[valueCount++] = Evaluated{piece.data(), piece.size(), value};
  Told t(Event::kEvaluated, piece, text);
  t.value = value;
  tell(t);
}

void Checker::pixelOutOfRange(std::string_view piece, float value) {
  Told t(Event::kPixelRange, piece);
  t.value = value;
  tell(t);
}

void Checker::assigned(std::string_view name, std::string_view rhs, const std::string& value) {
  const auto found = held.find(name);
  if (found != held.end())
    found->second = value;
  else
    held.emplace(std::string(name), value);
  Told t(Event::kAssigned, name, rhs);
  t.stored = &value;
  tell(t);
}

void reportBom(Checker& c, const Told& t) {
  if (t.text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    c.warnAt(kWarnBom, 1, 1,
             "the file begins with a byte-order mark, which penrill reads as the start of line 1's statement",
             {"save the file without a byte-order mark"});
}

// ---------------------------------------------------------------------------------------------
// What the run tells its checker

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

}  // namespace checking

namespace {

using namespace checking;

// What the checker makes of each line of the run.
struct CheckedLines : LineWatch {
  static constexpr bool kReadsCut = true;
  static constexpr bool kGoesOn = true;
  static constexpr bool kWantsLine = true;
  Checker& c;
  const std::function<void(const Finding&)>& sink;

  CheckedLines(Checker& checker, const std::function<void(const Finding&)>& to) : c(checker), sink(to) {}
  void begin(Run&) { c.cornersBefore = c.corners; }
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
    if (c.cut->text.size() < text.size()) c.tell(Told(Event::kLine, {}, text));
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
  c.tell(Told(Event::kStart, {}, script));
  CheckedLines lines{c, sink};
  runScriptLines<kPadded>(r, script, lines);
  c.endScript();
  flush(c.findings, UINT32_MAX, sink);
  // What penrill stops with after the last line comes after everything the lines gave.
  if (!c.canvasExists) {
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
