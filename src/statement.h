// statement.h: one script line as a statement, and the dispatch of a command statement to its command.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "run.h"

namespace penrill {

/// What a command receives of its statement.
struct Statement {
  std::string_view keyword;
  bool hasParams = false;       ///< false when the statement has no '('
  std::string_view params;      ///< the text after the first '(', one final ')' removed
  /// The items the command reads, cut from `params` at ',' before it runs: at least as many as its
  /// row in the dispatch table asks for.
  const std::string_view* items = nullptr;
};

/// Executes one script line.
void parseLine(Run& r, std::string_view line);
/// The first `needed` items of the parameter text cut at ',' (all of them when there are fewer, so
/// that their count is the true one), kept in `r.items`; a statement without '(' has zero items.
const std::vector<std::string_view>& cutItems(Run& r, const Statement& st, std::size_t needed);
/// The keywords of the dispatch table, in the order they are tried.
std::vector<std::string_view> commandKeywords();

}  // namespace penrill
