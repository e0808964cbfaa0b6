// check.h: the checker, which runs a script's logic without drawing and reports where penrill would stop and what it would silently read otherwise.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>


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

}  // namespace penrill
