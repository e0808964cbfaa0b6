// statement.h: one script line as a statement, and the dispatch of a command statement to its command.
#pragma once

#include <string_view>
#include <vector>

#include "command.h"
#include "run.h"

namespace penrill {

/// Executes one script line.
void parseLine(Run& r, std::string_view line);
/// parseLine for a line that runInPlace has given up on: it is read as a statement text.
void parseLineAsText(Run& r, std::string_view line);
/// The row of the dispatch table whose keyword is `keyword` byte for byte, or null: what parseLine
/// dispatches to.
const Command* keywordCommand(std::string_view keyword);
/// The row of the dispatch table for `keyword`, or null when it is none.
const Command* commandNamed(std::string_view keyword);
/// The keywords of the dispatch table, in the order they are tried.
std::vector<std::string_view> commandKeywords();

}  // namespace penrill
