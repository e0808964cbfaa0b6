// reader_scratch.h: the reader's scratch in a run, for the readers of interp alone; whoever watches
// a run hears of what the reader cut through the run's observer (observer.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "run.h"

namespace penrill {

/// The way in to a run's private scratch, for the readers of lines and expressions.
struct ReaderScratch {
  static Statement& statement(Run& r) { return r.st_; }
  static std::uint32_t& statementLine(Run& r) { return r.statementLine_; }
  static Parser& parser(Run& r) { return r.parser_; }
  static std::string& text(Run& r) { return r.stmtText_; }
  static std::array<std::string_view, kMostItems>& items(Run& r) { return r.items_; }
  static ExprCache& expressions(Run& r) { return r.exprCache_; }
};

}  // namespace penrill
