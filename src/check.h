// check.h: the checker, which runs a script's logic without drawing and reports where penrill would stop and what it would silently read otherwise.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "mathparser.h"
#include "run.h"
#include "statement.h"

namespace penrill {

/// The warnings; each is turned off by -Wno-NAME with the name `warningName` gives.
enum Warning : unsigned {
  kWarnUnread,          ///< the engine stopped before the end of an item
  kWarnNumberForm,      ///< a hexadecimal number or an exponent, which the engine does not read
  kWarnStoredValue,     ///< a stored value whose six-digit text reads back as another number
  kWarnUnreadableName,  ///< a variable name that no reference can ever name
  kWarnExtraItems,      ///< parameter text beyond what the command reads
  kWarnPixelRange,      ///< a coordinate made of a value that is not finite or outside the int range
  kWarnAlpha,           ///< a colour literal that sets the alpha bits (or the top bit)
  kWarnUndrawnPolygon,  ///< polygon corners collected but never drawn
  kWarnBom,             ///< a byte-order mark at the start of the file
  kWarnSuggest,         ///< the hint under an unknown keyword
  kWarningCount
};

/// The name of `w` as -W and -Wno- take it ("unread", "number-form", ...).
const char* warningName(Warning w);
/// The warning called `name`; false when there is none.
bool findWarning(std::string_view name, Warning& w);

/// One finding: an error (a statement at which penrill would stop) or a warning.
struct Finding {
  std::uint32_t line = 0;
  std::uint32_t column = 0;         ///< 1-based byte column in the line as written
  bool error = false;
  Warning warning = kWarningCount;  ///< which warning; kWarningCount for an error
  std::string message;
  std::vector<std::string> notes;  ///< fixes and hints, printed under the finding
};

/// Which warnings are reported, and the run's canvas memory limit (`Run::canvasMemoryLimit`).
struct CheckOptions {
  CheckOptions() { enabled.fill(true); }
  std::array<bool, kWarningCount> enabled{};
  std::uint64_t canvasMemoryLimit = 0;
};

/// Checks a whole script as penrill would run it: every line, numbered from 1, each error reported
/// and the run continued as if the failing statement had had no effect. `sink` gets the findings
/// in order of line and column, each as soon as no earlier one can follow.
void checkScript(std::string_view script, const CheckOptions& options, const std::function<void(const Finding&)>& sink);
/// The same, all findings at once.
std::vector<Finding> checkScript(std::string_view script, const CheckOptions& options);

/// `f` as compilers write a diagnostic: "FILE:LINE:COL: error|warning: MESSAGE [-WNAME]", then
/// one indented line per note; every line ends with a line end.
std::string formatGcc(std::string_view file, const Finding& f);
/// `f` as one JSON object (no line end).
std::string formatJson(std::string_view file, const Finding& f);
/// The number of single-byte insertions, deletions and substitutions that turn `a` into `b`,
/// or `limit` + 1 when it is more than `limit`.
std::size_t editDistance(std::string_view a, std::string_view b, std::size_t limit);

/// What the checker keeps while it watches one run; the interpreter tells it what it reads
/// through the check* functions below.
struct Checker {
  Checker(Run& run, const CheckOptions& opts);

  Run& r;
  const CheckOptions& options;
  std::vector<Finding> findings;

  // The line being checked. Nothing is reset per line: what belongs to a statement carries the
  // number of its line, so a plain line costs a store and two compares.
  std::string_view line;
  std::uint32_t dispatchedLine = 0;  ///< line of the command statement held in `st`
  Statement st;
  /// What the command is, where that matters to a finding.
  enum Kind : unsigned char { kPlain, kImage, kDrawsPolygon, kLinecolor, kFillcolor };
  Kind kind = kPlain;
  const char* usedEnd = nullptr;     ///< end of what the command read, in the statement text
  std::size_t cornersBefore = 0;     ///< polygon corners before the command
  std::uint32_t pieceLine = 0;       ///< line of `piece`
  std::string_view piece;            ///< the piece of the statement text read last

  // Across lines.
  std::uint32_t noCanvasLine = 0;  ///< line of the last image statement, when it made no canvas
  std::uint32_t undrawnLine = 0;   ///< line of the first corner not drawn yet; 0 when none
  std::string_view undrawnText;    ///< that line
  std::vector<std::string_view> keywords;
  Parser readBack{false};  ///< reads stored values back

  /// Whether the line's statement is a command that was dispatched.
  bool dispatched() const { return dispatchedLine == r.lineno; }
  /// Whether the line's statement read a piece of its text.
  bool pieceRead() const { return pieceLine == r.lineno; }
  /// Whether the command that ran through may have left a finding: the plain case (a command
  /// that read all its items, or one more corner after the first not drawn yet) is told apart
  /// without a call.
  bool mayHaveFinding() const {
    if (!dispatched()) return false;
    std::size_t corners = r.polypts.size();
    return kind != kPlain || (undrawnLine == 0 ? corners > cornersBefore : corners < cornersBefore) ||
           (st.hasParams && usedEnd != st.params.data() + st.params.size());
  }
  /// The line's statement ran through and `mayHaveFinding`.
  void endStatement();
  /// The line's statement stopped with `message`.
  void failed(const std::string& message);
  /// After the last line: the corners never drawn.
  void endScript();
  /// The note under a missing canvas that an image statement failed to make.
  std::string noCanvasNote() const;

  /// Records a warning, if it is enabled, at a line and column.
  void warnAt(Warning w, std::uint32_t lineNumber, std::uint32_t column, std::string message,
              std::vector<std::string> notes = {});
  /// Records a warning, if it is enabled, at a byte of the statement text.
  void warn(Warning w, std::size_t at, std::string message, std::vector<std::string> notes = {});
  /// The column, in `text` as written, of the byte at `offset` of its statement text.
  static std::uint32_t columnOf(std::string_view text, std::size_t offset);
  /// The same in the line being checked.
  std::uint32_t columnOf(std::size_t offset) const { return columnOf(line, offset); }
  /// The offset in the statement text of the view `v`, which lies in it.
  std::size_t offsetOf(std::string_view v) const;
};

// ---- what a watching checker is told by the interpreter ----

/// The command statement `st` is about to be dispatched (assignments are not).
void checkStatement(Checker& c, const Statement& st);
/// The command reads `piece`, a view into the statement text: an item to evaluate, a colour, a text to print.
void checkRead(Checker& c, std::string_view piece);
/// The engine evaluated `text` (the piece last read, its variables substituted) to `value` and
/// stopped reading it at byte `stop`, before its end.
void checkEngineStop(Checker& c, std::string_view text, std::size_t stop, float value);
/// The piece last read, evaluated to `value`, becomes a pixel value.
void checkPixel(Checker& c, float value);
/// The assignment stored the text `value` under the name `name`, a view into the statement text.
void checkAssigned(Checker& c, std::string_view name, const std::string& value);

}  // namespace penrill
