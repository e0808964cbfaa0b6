// inspect.h: a script run as the checker runs it up to one line, and what its variables and items hold there.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "check.h"

namespace penrill {

struct Run;

/// The assignment that last set a variable.
struct Assignment {
  std::string value;  ///< the text the variable holds
  Span name;          ///< where its name stands in the assignment's line as written
};

/// What an item gives at a line.
struct ItemValue {
  bool ok = false;
  std::string value;  ///< the value as penrill uses it ("99.5, as a pixel 99", "0xFF0000"), or the error's message
  /// For an item with a chain that groups otherwise from the left: how it is read, its variables'
  /// values in place ("100-(10-10)"), and each such chain grouped from the left with its value.
  std::string grouping;
};

/// The state of a run of a script when it reaches one line: every line before it run as the
/// checker runs them, each error passed over as if its statement had had no effect.
class Inspection {
 public:
  /// Runs the lines of `script` before the 1-based line `line`.
  Inspection(std::string_view script, std::uint32_t line);
  ~Inspection();
  Inspection(const Inspection&) = delete;
  Inspection& operator=(const Inspection&) = delete;

  /// The variable `name` (with its `$`) as the line finds it; null when no assignment set it.
  const Assignment* variable(std::string_view name) const;
  /// What the item `item` (as written) gives at the line in a statement of `keyword` (a colour for
  /// linecolor and fillcolor, the text for print, a value and its pixel for the rest); "" for an
  /// assignment's right side.
  ItemValue item(std::string_view keyword, std::string_view item);

 private:
  std::unique_ptr<Run> run_;
  std::map<std::string, Assignment, std::less<>> assignments_;
  std::uint32_t line_;
};

}  // namespace penrill
