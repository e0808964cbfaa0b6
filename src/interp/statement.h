// statement.h: one script line as a statement, and the dispatch of a command statement to its command.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "command.h"
#include "run.h"
#include "textutil.h"

namespace penrill {

/// Executes one script line.
void parseLine(Run& r, std::string_view line);
/// parseLine for a line that runInPlace has given up on: it is read as a statement text.
void parseLineAsText(Run& r, std::string_view line);
/// The rows of the dispatch table by a hash of their keyword's first eight bytes (all of a shorter
/// one) and its size, so that a keyword is compared with one row, or two for the two spellings of
/// pensize; each place lists its rows in the table's order and ends with a null one.
struct KeywordPlaces {
  static constexpr std::size_t kLongest = 19;  ///< the longest keyword
  static constexpr std::size_t kPlaces = 64;
  static constexpr std::size_t kSamePlace = 2;
  struct Row {
    std::uint64_t head = 0;  ///< the keyword's first bytes, as a word loaded from them holds them
    const Command* command = nullptr;
  };
  Row rows[kPlaces][kSamePlace + 1] = {};

  constexpr KeywordPlaces();
  static constexpr std::size_t placeOf(std::uint64_t head, std::size_t size) {
    return static_cast<std::size_t>(((head + size) * 0x9e3779b97f4a7c15u) >> 58);
  }
};
extern const KeywordPlaces kKeywordPlaces;

/// The row of the dispatch table whose keyword is the `size` bytes at `text` byte for byte, or
/// null; eight bytes from `text` must be readable whatever `size` is.
inline const Command* keywordCommandAt(const char* text, std::size_t size) {
  if (size == 0 || size > KeywordPlaces::kLongest) return nullptr;
  const auto word = [](const char* at) {
    std::uint64_t w;
    std::memcpy(&w, at, sizeof w);
    return w;
  };
  const std::uint64_t first = word(text);
  const std::uint64_t head = size >= 8 ? first : first & kLowBytes[size];
  for (const KeywordPlaces::Row* row = kKeywordPlaces.rows[KeywordPlaces::placeOf(head, size)]; row->command; ++row) {
    if (row->head != head || row->command->keyword.size() != size) continue;
    // The bytes past the eighth, eight at a time, the last word overlapping the one before.
    const char* const known = row->command->keyword.data();
    std::size_t k = 8;
    for (; k + 8 < size; k += 8)
      if (word(known + k) != word(text + k)) break;
    if (size <= 8 || (k + 8 >= size && word(known + size - 8) == word(text + size - 8))) return row->command;
  }
  return nullptr;
}

/// The row of the dispatch table whose keyword is `keyword` byte for byte, or null: what parseLine
/// dispatches to.
const Command* keywordCommand(std::string_view keyword);
/// The row of the dispatch table for `keyword`, or null when it is none.
const Command* commandNamed(std::string_view keyword);
/// The keywords of the dispatch table, in the order they are tried.
std::vector<std::string_view> commandKeywords();

}  // namespace penrill
