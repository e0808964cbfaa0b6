// grouping.h: how the engine groups an expression: what it read with every grouping written out, and
// the chains whose grouping from the right is other arithmetic than grouping from the left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace penrill {

/// A chain of one level (three or more operands joined by operators of one level) that the engine
/// groups from the right, 8-(3-2), where grouping from the left, (8-3)-2, is other arithmetic: a
/// '-', '/' or '%' is followed by another operator of its level, or a '*' by a '%'.
struct GroupingChain {
  /// One operand: its bytes [start, end) of the text and its value.
  struct Operand {
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    float value = 0;
  };
  std::vector<Operand> operands;          ///< in the order of the text
  std::string operators;                  ///< operators[i] joins operands i and i + 1
  std::vector<std::uint32_t> operatorAt;  ///< where each operator is in the text
  std::size_t continues =
      0;                 ///< the operator that continues the chain after the first '-', '/' or '%' (or '*' before '%')
  std::uint32_t at = 0;  ///< where that operator is in the text
  float value = 0;       ///< the chain's value as the engine computes it
  bool leftHasValue = false;  ///< whether every operation grouped from the left has a value (a % may have none)
  float leftValue = 0;        ///< and that value
  std::string leftFailure;    ///< otherwise why not ("remainder by zero", ...)
  std::string reading;        ///< the chain as the engine groups it, its operands as in the text: 8-(3-2)
  std::string leftReading;    ///< the chain grouped from the left: (8-3)-2
  /// The fewest parentheses that make the text say how the engine groups it: a '(' before each of
  /// these operands, and as many ')' after the last one.
  std::vector<std::size_t> opens;
};

/// What the engine reads of an expression.
struct ExprReading {
  bool ok = false;                    ///< the engine gave a value
  std::string reason;                 ///< otherwise why not, as `failureReason` gives it
  float value = 0;                    ///< the value
  std::uint32_t read = 0;             ///< the bytes read: the rest of the text is ignored
  std::string reading;                ///< what was read, with every chain's grouping written out: 8-(3-2)
  std::vector<GroupingChain> chains;  ///< the chains whose grouping matters, in the order of `at`
};

/// Reads `text` as the engine does, from the parse tree the engine itself records.
ExprReading readExpression(std::string_view text);

/// Whether an operator `first` followed by `next` of its level makes grouping from the right other
/// arithmetic than grouping from the left.
bool regroups(char first, char next);

/// Whether `text` may hold a chain `readExpression` reports: within one pair of parentheses, a '-'
/// of a sum followed by another '+' or '-', or within one term a '/' or '%' followed by another
/// '*', '/' or '%', or a '*' by a '%'. It never misses a chain and decides nothing else, so a
/// caller reads only the texts it lets through.
bool mayRegroup(std::string_view text);

/// The chain `c` grouped as the engine groups it, from the right, or from the left, each operand
/// spelled by `spell(i)`.
std::string groupedText(const GroupingChain& c, bool fromLeft, const std::function<std::string(std::size_t)>& spell);

}  // namespace penrill
