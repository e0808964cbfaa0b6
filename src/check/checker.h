// checker.h: the checker's state while it watches one run, what it tells the handlers of the
// warnings, and the handlers, each in the file of its family (check.cpp keeps the table of them).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "grouping_check.h"
#include "command.h"
#include "mathparser.h"
#include "observer.h"
#include "run.h"

namespace penrill {
namespace checking {

// Keywords this close to an unknown one are offered in its place.
inline constexpr std::size_t kSuggestEdits = 2;
// Longest piece of script text quoted in a message; longer ones are shortened with "...".
inline constexpr std::size_t kMaxQuoted = 60;

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

inline bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

inline bool isSpaceByte(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// `text` between single quotes, shortened when it is long.
std::string quoted(std::string_view text);
// A number written with an exponent, as a decimal without one ("1e-05" gives "0.00001"); empty
// when that would be unreasonably long.
std::string withoutExponent(const std::string& form);

struct Checker;

/// What the checker hears of, and tells the handlers of the warnings that listen to it.
enum class Event : std::uint8_t {
  kStart,          ///< before the first line, `text` the script
  kStatement,      ///< a dispatched command ran through and may have left a finding
  kEngineStopped,  ///< the engine read `piece`, substituted as `text`, as `value` and stopped at `stop`
  kEvaluated,      ///< the engine read `piece`, substituted as `text`, as `value`
  kPixelRange,     ///< the item `piece` gave `value`, out of the int range, for a pixel
  kAssigned,       ///< the assignment of `text` stored `*stored` under the name `piece`
  kError,          ///< the line stopped with `*error`; `*finding` is the error's finding, being made
  kLine,           ///< after a line whose statement part lost bytes to its cut, `text` the line
  kEnd,            ///< after the last line
};
inline constexpr std::size_t kEvents = 9;
/// The mask of `e` among the events a warning listens to.
constexpr unsigned on(Event e) { return 1u << static_cast<unsigned>(e); }

/// One thing the checker heard of.
struct Told {
  explicit Told(Event e, std::string_view p = {}, std::string_view t = {}) : event(e), piece(p), text(t) {}
  Event event;
  std::string_view piece;
  std::string_view text;
  std::size_t stop = 0;
  float value = 0;
  const std::string* stored = nullptr;
  const ScriptError* error = nullptr;
  Finding* finding = nullptr;
};

/// What a warning does with what it is told.
using Handler = void (*)(Checker&, const Told&);

/// A row of the table of warnings: its name (-W and -Wno- take it), what it reports, the events it
/// listens to and its handler.
struct WarningRow {
  Warning warning;
  const char* name;
  const char* description;
  unsigned events;
  Handler handler;
};

// What the checker keeps while it watches one run. The run tells it each statement's cut and what
// the engine read as its observer, and it reads the corners, the colours, the canvas and the
// variables the run holds after each line; it tells each warning's handler (kWarningRows) of what
// it hears, those of the enabled warnings that listen to it.
struct Checker final : RunObserver {
  Checker(Run& run, const CheckOptions& opts);

  /// Tells the handlers that listen to `t.event`.
  void tell(const Told& t) {
    for (Handler h : listeners[static_cast<std::size_t>(t.event)]) h(*this, t);
  }
  std::array<std::vector<Handler>, kEvents> listeners;

  Run& r;
  const CheckOptions& options;
  std::vector<Finding> findings;

  // The line being checked. Nothing is reset per line: what belongs to a statement carries the
  // number of its line, so a plain line costs a store and two compares.
  std::string_view line;
  std::size_t cornersBefore = 0;  ///< polygon corners before the line

  // What the run told of its state as it changed.
  std::size_t corners = 0;     ///< the corners of the polygon path
  bool canvasExists = false;   ///< whether the last image statement made a canvas
  std::uint32_t colour = 0;    ///< the colour the last colour statement set
  HeldTexts held;              ///< what each variable holds, as its last assignment stored it
  /// The values the engine gave texts of the line `valuesLine` as the run evaluated them.
  struct Evaluated {
    const char* at;
    std::size_t size;
    float value;
  };
  std::array<Evaluated, kMostItems + 1> values{};
  std::size_t valueCount = 0;
  std::uint32_t valuesLine = 0;
  /// The value the engine gave the text `piece` of the line's statement; false when it told none
  /// (a plain integer, read without it, among them).
  bool valueOf(std::string_view piece, float& v) const {
    if (valuesLine != r.lineno) return false;
    for (std::size_t i = 0; i < valueCount; ++i)
      if (values[i].at == piece.data() && values[i].size == piece.size()) {
        v = values[i].value;
        return true;
      }
    return false;
  }

  /// The text the variable `name` (with its '$') holds, or null for none.
  const std::string* heldText(std::string_view name) const {
    const auto found = held.find(name);
    return found == held.end() ? nullptr : &found->second;
  }

  // Across lines.
  std::uint32_t noCanvasLine = 0;    ///< line of the last image statement, when it made no canvas
  std::uint32_t noCanvasColumn = 0;  ///< and the column of its keyword
  std::uint32_t undrawnLine = 0;     ///< line of the first corner not drawn yet; 0 when none
  std::string_view undrawnText;      ///< that line
  std::size_t drawnCorners = 0;      ///< corners of the path the last polygon command drew; 0 after polyclear
  std::uint32_t drawnLine = 0;       ///< that command's line
  std::string_view drawnText;        ///< that line
  std::size_t drawnKeyword = 0;      ///< the length of its keyword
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
    if (command.kind == CommandKind::kDrawsPolygon) {
      // Corners added to a drawn path are endStatement's to tell; a path drawn is marked here.
      if (drawnCorners > 0 && corners > drawnCorners) return true;
      pathDrawn();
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
  /// The line's polygon command drew the path, of `corners` corners. The line is kept, and its
  /// columns are worked out only when a warning needs them.
  void pathDrawn() {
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
  void pathChanged(std::size_t n) override { corners = n; }
  void canvasChanged(bool exists) override { canvasExists = exists; }
  void colourSet(int c) override { colour = static_cast<std::uint32_t>(c); }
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

// The handlers, by family.
// reading_warnings.cpp: what the engine reads of an item.
void reportUnread(Checker& c, const Told& t);
void reportNumberForm(Checker& c, const Told& t);
void reportPixelRange(Checker& c, const Told& t);
// assignment_warnings.cpp: what an assignment stores.
void reportStoredValue(Checker& c, const Told& t);
void reportUnreadableName(Checker& c, const Told& t);
// item_warnings.cpp: the items of a statement as written.
void reportExtraItems(Checker& c, const Told& t);
void reportJoiningSpace(Checker& c, const Told& t);
// colour_warnings.cpp: the colours set.
void reportAlpha(Checker& c, const Told& t);
void reportColourRest(Checker& c, const Told& t);
// polygon_warnings.cpp: the polygon path.
void reportUndrawnPolygon(Checker& c, const Told& t);
void reportPolygonPath(Checker& c, const Told& t);
void reportFractionalOffset(Checker& c, const Told& t);
// suggestions.cpp: the hints under an error.
void reportSuggest(Checker& c, const Told& t);
// grouping_check.cpp: a chain's grouping.
void reportGrouping(Checker& c, const Told& t);
// check.cpp: the file as a whole.
void reportBom(Checker& c, const Told& t);

}  // namespace checking
}  // namespace penrill
