// check.h: the checker, which runs a script's logic without drawing and reports where penrill would stop and what it would silently read otherwise.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "file_read.h"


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
  kWarnSuggest,         ///< the hints under an error: a keyword meant, a count of items, a form that reads
  kWarnGrouping,        ///< a chain of one level whose grouping from the right changes its arithmetic
  kWarnColourRest,      ///< a colour item of which only the start is read
  kWarnJoiningSpace,    ///< a space between two digits or letters, which removing spaces joins
  kWarnPolygonPath,     ///< a polygon command drawing corners an earlier one drew and new ones together
  kWarnFractionalOffset,  ///< a polyoffset item with a fractional part, which is cut to an integer
  kWarningCount
};

/// The name of `w` as -W and -Wno- take it ("unread", "number-form", ...).
const char* warningName(Warning w);
/// What `w` reports, in one sentence (for the help, the manual and SARIF's rules).
const char* warningDescription(Warning w);
/// The warning called `name`; false when there is none.
bool findWarning(std::string_view name, Warning& w);

/// A stretch of one line: the 1-based byte columns from `column` up to, not including, `endColumn`
/// (a tab is one column). `endColumn` at or before `column` marks the one byte at `column`.
struct Span {
  std::uint32_t line = 0;
  std::uint32_t column = 0;
  std::uint32_t endColumn = 0;
};

/// A change a finding proposes: the bytes of `span` replaced by `text` (inserted where the span
/// is empty, `endColumn` equal to `column`).
struct FixIt {
  Span span;
  std::string text;
};

/// A hint under a finding, or a fact it rests on elsewhere in the script. A note whose span has
/// line 0 stands at its finding's place.
struct Note {
  Note() = default;
  Note(std::string text) : message(std::move(text)) {}  // NOLINT: a hint at the finding's place
  Note(const char* text) : message(text) {}             // NOLINT
  Note(Span where, std::string text) : span(where), message(std::move(text)) {}
  Span span;
  std::string message;
};

/// One finding: an error (a statement at which penrill would stop) or a warning.
struct Finding {
  std::uint32_t line = 0;
  std::uint32_t column = 0;         ///< 1-based byte column in the line as written
  std::uint32_t endColumn = 0;      ///< the end of the piece it is about, as in `Span`
  bool error = false;
  Warning warning = kWarningCount;  ///< which warning; kWarningCount for an error
  std::string message;
  std::vector<Note> notes;     ///< hints and related places, printed under the finding
  std::vector<FixIt> fixits;   ///< changes that mend what it reports

  /// Where the finding stands, as a span.
  Span span() const { return Span{line, column, endColumn}; }
  /// Where `n` stands: its own span, or the finding's.
  Span where(const Note& n) const { return n.span.line != 0 ? n.span : span(); }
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
/// The same for a script read into a PaddedText, whose plain lines are run straight from it.
void checkScript(const PaddedText& script, const CheckOptions& options, const std::function<void(const Finding&)>& sink);
/// The same, all findings at once.
std::vector<Finding> checkScript(std::string_view script, const CheckOptions& options);

/// Whether the comment of the line `text` silences `w`: "# penrill-check: ignore NAME", several
/// names separated by commas, or none for every warning of the line.
bool ignoredByComment(std::string_view text, Warning w);
/// The number of single-byte insertions, deletions and substitutions that turn `a` into `b`,
/// or `limit` + 1 when it is more than `limit`.
std::size_t editDistance(std::string_view a, std::string_view b, std::size_t limit);

}  // namespace penrill
