// reason.h: the reason of a failed parse, as penrill's messages give it.
#pragma once

#include <string>

#include "mathparser.h"

namespace penrill {

/// The reason of a failed parse: the engine's text without "Error: " and its line end, or "missing ')'"
/// where the engine keeps no text (an unclosed parenthesis).
std::string failureReason(const Parser& p);

}  // namespace penrill
