// hints.h: the guesses under the checker's errors: the keyword meant, the colour meant, the names of invisible bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace penrill {

/// How an unknown keyword stands to the keyword it most likely meant.
enum class KeywordGuessKind {
  kNone,          ///< no keyword is near
  kCase,          ///< the keyword in other case (`IMAGE`)
  kClose,         ///< a keyword a few edits away (`lien`)
  kBeginning,     ///< the beginning of one keyword (`filledrect`)
  kAbbreviation,  ///< the keyword with bytes left out, or with bytes added (`fillrect`, `polypoint`)
  kSeveral,       ///< the beginning of several keywords (`flip`)
};

/// The keyword an unknown one most likely meant.
struct KeywordGuess {
  KeywordGuessKind kind = KeywordGuessKind::kNone;
  std::string_view keyword;                ///< the keyword meant; for kSeveral the first of them
  std::vector<std::string_view> keywords;  ///< kSeveral: every keyword it begins, in table order
};

/// The keyword of `keywords` (the dispatch table's, in its order) that `word`, which is none of
/// them, most likely meant: the same in other case first, then one within `edits` edits, then
/// one it begins (at least 3 bytes), then one that it abbreviates or that abbreviates it.
KeywordGuess guessKeyword(std::string_view word, const std::vector<std::string_view>& keywords, std::size_t edits);
/// The length of the longest keyword of a command that takes items (or text) with which `word`
/// begins and goes on: `line0,0,9,9` gives 4. 0 when there is none.
std::size_t commandPrefix(std::string_view word);

/// The invisible byte or character at the start of `text`, named ("a tab", "a no-break space
/// (U+00A0)", "the control byte 0x01"), its length in `length`; empty, `length` 0, when `text` starts
/// with a visible one.
std::string invisibleAt(std::string_view text, std::size_t& length);

/// What a colour item that is no colour most likely meant.
struct ColourGuess {
  std::string note;         ///< the hint; empty when there is none
  std::string replacement;  ///< the item that means it; empty when none is certain
};

/// The hint for the colour item `item`, which readColor refused: a number with alpha in its top
/// byte written as 0xAARRGGBB or 0xRRGGBBAA, a colour's name, a variable.
ColourGuess guessColour(std::string_view item);
/// The hint for a colour item left empty by the comment that `comment` (from its '#' on) starts;
/// for `#FF0000` and `#F00` the colour they mean in `replacement`, for the first `length` bytes
/// of `comment` (0 without one). Empty when `comment` does not start with '#'.
ColourGuess guessHashColour(std::string_view comment, std::size_t& length);

}  // namespace penrill
