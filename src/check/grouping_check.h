// grouping_check.h: the `grouping` findings of an evaluated item: the chains that group from the right where grouping
// from the left is other arithmetic.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "check.h"
#include "run.h"

namespace penrill {

/// The `grouping` findings of the item `piece`, which the run `r` read with its variables
/// substituted as `text`: one per chain, at the operator that continues it, with a note of both
/// readings and their values for this run's variables, a fix-it that writes the parentheses of the
/// reading penrill takes and a note with the text for the other. `where` is where `piece` stands in
/// `line`, the line as written.
std::vector<Finding> groupingFindings(const Run& r, std::string_view piece, std::string_view text,
                                      std::string_view line, Span where);

}  // namespace penrill
