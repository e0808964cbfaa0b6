// format.h: the checker's findings as text: the compilers' form with the source quoted under it, JSON and SARIF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "shown_text.h"

namespace penrill {

/// A script's lines by number, cut by penrill's rule (lines.h) as the checker numbers them, found
/// as far as they are asked for.
class ScriptLines {
 public:
  /// `script` must outlive this.
  explicit ScriptLines(std::string_view script) : script_(script) {}
  /// Line `n` (from 1) without its line end in `text`; false when the script has no such line.
  bool line(std::uint32_t n, std::string_view& text);

 private:
  std::string_view script_;
  std::vector<std::size_t> starts_{0};  // where each line found so far begins
};

/// How `formatGcc` writes a finding.
struct GccStyle {
  bool quote = false;   ///< the source line with caret, range and fix-its under a finding and a note elsewhere
  bool color = false;   ///< the colours compilers use on a terminal
  bool werror = false;  ///< warnings count as errors: the name is given as "[-Werror=NAME]"
  bool terminal = false;  ///< for a terminal: the file name and the messages as shownOnTerminal writes them
};

/// `f` as compilers write a diagnostic, "FILE:LINE:COL: error|warning: MESSAGE [-WNAME]", then one
/// "FILE:LINE:COL: note: MESSAGE" line per note; with `style.quote`, and `lines` to quote from, the
/// finding's source line follows it ("    2 | line(1,2)"), then its caret and range ("      |   ^~~")
/// and the fix-its' texts under them, and a note on another line has its own source line and caret.
/// A source line wider than 200 display columns is quoted as a window of exactly 200 around the
/// caret, "..." where it is cut, the range and fix-its clipped at the same marks. Every line ends
/// with a line end.
std::string formatGcc(std::string_view file, const Finding& f, const GccStyle& style = {},
                      ScriptLines* lines = nullptr);

/// `f` as one JSON object (no line end): file, line, column, endColumn, severity, warning (null for
/// an error), message, notes (their texts), related (the notes with a place of their own: line,
/// column, endColumn, message) and fixits (line, column, endColumn, text).
std::string formatJson(std::string_view file, const Finding& f);

/// The start of a SARIF 2.1.0 log of one run of penrill-check `version`, up to its results.
std::string sarifBegin(std::string_view version);
/// `f` as a SARIF result, its columns in UTF-16 code units of the lines `lines` holds; `first` for
/// the first result of the log.
std::string formatSarif(std::string_view file, const Finding& f, ScriptLines& lines, bool first);
/// The end of the SARIF log, after its results.
std::string sarifEnd();

}  // namespace penrill
