// compiled.h: expressions compiled once to a small program over variables, and the bounded cache of
// them that a run keeps by expression text.
//
// The textual rules stay the definition of a value: each reference is replaced by its variable's
// value text and the result is parsed. A program gives the value that parse would give, and answers
// only where it is sure to; everywhere else the caller takes the textual path:
//   - a text that does not compile: anything but numbers, references, + - * / % and parentheses
//     (white space included), a syntax error, text left after a complete expression, a reference
//     glued to other text (`$a$b`, `2$x`, `$x.5`);
//   - a referenced variable that does not exist, or whose value text is not a plain number
//     (digits and dots after a digit, with at most a '-' before them; `1e+06`, `inf`, `nan` are not);
//   - a negative value after a sign (`-$x` with -5 reads as `--5`);
//   - a % that cannot be computed.
// Errors therefore always come from the textual path, with its messages and its order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "mathparser.h"
#include "reader.h"
#include "textutil.h"
#include "value.h"

namespace penrill {

/// One expression as a postfix program: numbers and variables pushed in the order of the text,
/// operators applied in the order the engine applies them.
struct Program {
  enum Kind : std::uint8_t { kNumber, kVariable, kApply };
  struct Step {
    Kind kind = kNumber;
    std::uint8_t code = 0;      ///< kApply: the operator (a ttype); kVariable: the sign before it ('+', '-'), or 0
    std::uint8_t nameAt = 0;    ///< kVariable: where its name (with the `$`) starts in the text
    std::uint8_t nameSize = 0;  ///< and its length
    float number = 0;           ///< kNumber: the value, its sign applied
  };
  std::vector<Step> steps;
};

/// Longest text that is compiled; a longer one takes the textual path.
constexpr std::size_t kMaxCompiledText = 160;

/// Compiles `text` into `out`; false when it is one that only the textual path can read.
bool compileExpression(std::string_view text, Program& out);

/// The programs of the expression texts a run has seen, in a table of fixed size where a text takes
/// the place of another only when it is met there a second time in a row, within a memory budget.
class ExprCache {
 public:
  static constexpr std::size_t kEntries = 2048;
  static constexpr std::size_t kBudgetBytes = 1u << 20;

  ExprCache() = default;
  ExprCache(const ExprCache&) = delete;
  ExprCache& operator=(const ExprCache&) = delete;
  ~ExprCache();

  /// The value of `text` by its program (compiled now if it is not cached) against the variables
  /// `vars`: true with it in value, false where the textual path must answer.
  bool evaluate(Variables& vars, std::string_view text, float& value);
  /// The variable named by the `size` bytes at `name` (its `$` first), as `vars` finds it; eight
  /// bytes from `name` must be readable, whatever `size` is.
  Value* variable(Variables& vars, const char* name, std::size_t size) {
    if (size > 8) return vars.find(std::string_view(name, size));
    std::uint64_t word;
    std::memcpy(&word, name, sizeof word);
    return lookUpKey(vars, std::string_view(name, size), word & kLowBytes[size]);
  }
  /// Bytes the cache holds: the table and the texts and programs in it.
  std::size_t bytes() const { return bytes_; }

  /// What the grammar's reader (reader.h) makes of a text when it evaluates it as it reads (inline
  /// in the reader, which keeps the stack's top in a register): its value, with the values on
  /// `values` (room for one more than the operators that may wait) and the references found
  /// through the cache, by one load of the eight bytes from a name's '$' where the text holds them
  /// (always with kPadded, else where `end` is far enough).
  template <bool kPadded>
  class Now {
   public:
    static constexpr bool kDigitsOnly = false;
    Now(ExprCache& cache, Variables& vars, float* values, const char* end)
        : cache_(cache), vars_(vars), top_(values), end_(end) {}
    [[gnu::always_inline]] bool number(const char*, const char*, float v) {
      *top_++ = v;
      return true;
    }
    [[gnu::always_inline]] bool variable(std::uint8_t sign, const char* name, std::size_t size) {
      Value* found;
      if constexpr (kPadded)
        found = cache_.variable(vars_, name, size);
      else
        found = end_ - name >= 8 ? cache_.variable(vars_, name, size) : cache_.lookUp(vars_, std::string_view(name, size));
      return found && readReference(*found, sign, *top_++);
    }
    [[gnu::always_inline]] bool apply(std::uint8_t op) {
      --top_;
      // The operators tested in turn, the commonest first, which costs less than the engine's
      // switch; each computes what the engine's does.
      if (op == T_plus) {
        top_[-1] = top_[-1] + top_[0];
        return true;
      }
      if (op == T_mod) return applyOperator(T_mod, top_[-1], top_[0], top_[-1]);
      if (op == T_div) {
        top_[-1] = top_[-1] / top_[0];
        return true;
      }
      if (op == T_mult) {
        top_[-1] = top_[-1] * top_[0];
        return true;
      }
      top_[-1] = top_[-1] - top_[0];  // the one left, T_minus
      return true;
    }
    /// The value, once the reader has read the text whole: the one value left.
    float value() const { return top_[-1]; }

   private:
    ExprCache& cache_;
    Variables& vars_;
    float* top_;  ///< past the last value
    const char* const end_;
  };

 private:
  /// What a lookup reads first, kept apart from the entries so that the table it makes stays in
  /// the processor's cache: a text met once costs no read of an entry.
  struct Tag {
    std::uint32_t hash = 0;      ///< hash of the entry's text (never 0), or 0 for a free place
    std::uint32_t lastMiss = 0;  ///< hash of the last text that missed this place
  };
  struct Entry {
    std::string text;
    bool compiled = false;  ///< false: the text takes the textual path
    Program program;
  };
  static std::size_t entryBytes(const Entry& e);
  /// Runs `p`, compiled from `text`: true with the value, false where the textual path must answer.
  bool run(Variables& vars, std::string_view text, Program& p, float& value);
  /// The value of `text` evaluated as it is read, without a program (Now); false as `evaluate`.
  bool readNow(Variables& vars, std::string_view text, float& value);
  /// lop = lop op rop as the engine computes it; false for a % that has no value.
  bool applyOp(std::uint8_t op, float& lop, float rop);
  /// The value of the variable `name`, as `vars` finds it.
  Value* lookUp(Variables& vars, std::string_view name);
  /// lookUp of a name of up to eight bytes whose key, its bytes from the first up, is `key`.
  Value* lookUpKey(Variables& vars, std::string_view name, std::uint64_t key) {
    // No key is 0, whose first byte is the name's '$': a free slot never matches.
    NameSlot& slot = names_[(key * 0x9e3779b97f4a7c15u) >> 58];
    if (slot.key == key) return slot.value;
    Value* value = vars.find(name);
    if (value) slot = NameSlot{key, value};
    return value;
  }

  /// A variable found by its name of up to eight bytes, which make the key; as variables are never
  /// removed, its value stays where it is for the run.
  struct NameSlot {
    std::uint64_t key = 0;
    Value* value = nullptr;
  };

  /// The entry of a place, made there when a text first takes the place.
  Entry& entryAt(std::size_t place);

  std::vector<Tag> tags_;  ///< kEntries places, made on first use
  /// Their entries, in room that is zero until used (a short script touches few of its pages):
  /// an entry exists exactly where its tag's hash is not 0.
  struct FreeRoom {
    void operator()(Entry* room) const { std::free(room); }
  };
  std::unique_ptr<Entry, FreeRoom> table_;
  Program scratch_;           ///< what a miss compiles into; its room is kept
  /// The variables the texts evaluated as they are read refer to: most of those texts are met
  /// once, but their names come back.
  std::array<NameSlot, 64> names_{};
  std::size_t bytes_ = 0;
};

}  // namespace penrill
