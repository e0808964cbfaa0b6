// reason.cpp: the reason of a failed parse.
#include "reason.h"

#include <string_view>

namespace penrill {

std::string failureReason(const Parser& p) {
  std::string reason = p.getError();
  const std::string_view prefix = "Error: ";
  if (reason.compare(0, prefix.size(), prefix) == 0) reason.erase(0, prefix.size());
  if (!reason.empty() && reason.back() == '\n') reason.pop_back();
  if (reason.empty()) reason = "missing ')'";
  return reason;
}

}  // namespace penrill
