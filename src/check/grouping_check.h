// grouping_check.h: the `grouping` findings of an evaluated item: the chains that group from the right where grouping
// from the left is other arithmetic.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"

namespace penrill {

/// The texts the variables of a run hold, by name with its '$', as their assignments stored them.
using HeldTexts = std::map<std::string, std::string, std::less<>>;

/// The `grouping` findings of the item `piece`, which the run read with its variables (`held`)
/// substituted as `text`: one per chain, at the operator that continues it, with a note of both
/// readings and their values for this run's variables, a fix-it that writes the parentheses of the
/// reading penrill takes and a note with the text for the other. `where` is where `piece` stands in
/// `line`, the line as written.
std::vector<Finding> groupingFindings(const HeldTexts& held, std::string_view piece, std::string_view text,
                                      std::string_view line, Span where);

}  // namespace penrill
