// hints_test.cpp: the guesses under the checker's errors: the keyword meant, the invisible bytes, the colour meant.
#include "hints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "statement.h"

namespace {

using penrill::KeywordGuessKind;

// Every row is judged against the full command list, so adding a keyword can change the kind or
// choice expected for an existing word.
TEST(Hints, GuessKeyword) {
  struct Case {
    const char* word;
    KeywordGuessKind kind;
    // Empty for `kNone`. For `kSeveral` it is only the first candidate; the full list for "flip"
    // is compared after the loop, in order.
    const char* keyword;
  };
  // Near spelling outranks the looser kinds: "fillpoly" lacks two letters of "filledpoly" and is
  // `kClose`, while "fillrect" lacks seven of "filledrectangle" and is `kAbbreviation`. Likewise
  // "li" is `kClose` to "line" although it also begins it.
  const Case cases[] = {
      {"IMAGE", KeywordGuessKind::kCase, "image"},
      {"PENSIZE", KeywordGuessKind::kCase, "pensize"},
      {"Polygon", KeywordGuessKind::kCase, "polygon"},
      {"lien", KeywordGuessKind::kClose, "line"},
      {"linecolour", KeywordGuessKind::kClose, "linecolor"},
      {"clearpoly", KeywordGuessKind::kClose, "polyclear"},
      {"filledrect", KeywordGuessKind::kBeginning, "filledrectangle"},
      {"filledlinerect", KeywordGuessKind::kBeginning, "filledlinerectangle"},
      {"background", KeywordGuessKind::kBeginning, "backgroundfill"},
      {"flipv", KeywordGuessKind::kBeginning, "flipvertical"},
      {"pens", KeywordGuessKind::kBeginning, "pensize"},
      {"fillrect", KeywordGuessKind::kAbbreviation, "filledrectangle"},
      {"fillpoly", KeywordGuessKind::kClose, "filledpoly"},
      {"fldrect", KeywordGuessKind::kAbbreviation, "filledrectangle"},
      {"polypoint", KeywordGuessKind::kAbbreviation, "polypt"},
      {"filledpolygon", KeywordGuessKind::kAbbreviation, "filledpoly"},
      {"flip", KeywordGuessKind::kSeveral, "flipvertical"},
      {"frobnicate", KeywordGuessKind::kNone, ""},
      {"circle", KeywordGuessKind::kNone, ""},
      {"li", KeywordGuessKind::kClose, "line"},
      {"xy", KeywordGuessKind::kNone, ""},
      {"", KeywordGuessKind::kNone, ""},
  };
  const std::vector<std::string_view> keywords = penrill::commandKeywords();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    penrill::KeywordGuess g = penrill::guessKeyword(c.word, keywords, 2);
    EXPECT_EQ(c.kind, g.kind);
    EXPECT_EQ(c.keyword, g.keyword);
  }
  // Every keyword the word begins, pensize's second spelling left out.
  EXPECT_EQ((std::vector<std::string_view>{"flipvertical", "fliphorizontal"}),
            penrill::guessKeyword("flip", keywords, 2).keywords);
}

TEST(Hints, CommandPrefixIsTheLongestKeywordThatTakesItems) {
  struct Case {
    const char* word;
    std::size_t length;
  };
  // A keyword counts only if it takes items and something follows it: "line" alone and "polygon3"
  // both give 0. "linecolor0xFF" gives 9, not the 4 of "line", while "print_variablesx" falls back
  // to the 5 of "print".
  const Case cases[] = {{"line0,0,9,9", 4},
                        {"linecolor0xFF", 9},
                        {"filledrectangle1,2,3,4", 15},
                        {"printhello", 5},
                        {"print_variablesx", 5},
                        {"polygon3", 0},
                        {"line", 0},
                        {"lin0", 0},
                        {"image100,100", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(c.length, penrill::commandPrefix(c.word));
  }
}

TEST(Hints, InvisibleBytesAreNamed) {
  struct Case {
    // A `std::string`, since one row holds a NUL byte, at which a C string would end.
    std::string text;
    const char* name;
    // Bytes taken by the invisible character at the start of the text, 0 when it is visible, cut
    // short or absent.
    std::size_t length;
  };
  // The bytes are UTF-8: E2 80 83 carries the bits 2, 0 and 3, so 2 * 4096 + 0 * 64 + 3 = 0x2003.
  // In a new row, a hex digit right after a \x escape would be read as part of it.
  const Case cases[] = {
      {"\tline", "a tab", 1},
      {"\r", "a carriage return", 1},
      {std::string("\0x", 2), "the control byte 0x00", 1},
      {"\x7F", "the control byte 0x7F", 1},
      {"\xC2\xA0x", "a no-break space (U+00A0)", 2},
      {"\xE2\x80\x8B", "a zero-width space (U+200B)", 3},
      {"\xE2\x80\x83", "a wide or narrow space (U+2003)", 3},
      {"\xE2\x81\xA0", "a word joiner (U+2060)", 3},
      {"\xEF\xBB\xBFimage", "a byte-order mark (U+FEFF)", 3},
      {"\xE3\x80\x80", "an ideographic space (U+3000)", 3},
      {"line", "", 0},
      {"\xC3\xA9", "", 0},
      {"\xE2\x80", "", 0},
      {"", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No row expects 99, so a call that leaves `length` unset fails even where 0 is wanted.
    std::size_t length = 99;
    EXPECT_EQ(c.name, penrill::invisibleAt(c.text, length));
    EXPECT_EQ(c.length, length);
  }
}

TEST(Hints, GuessColour) {
  struct Case {
    const char* item;
    const char* replacement;
    const char* noteHas;
  };
  // Eight digits can put alpha first or last. 0x80FF00FF is opaque only with alpha last, so that
  // reading wins; 0xFF0000FF is opaque both ways with different colours, so the note names both
  // and nothing is replaced. 0xFFFFFFFF gives white either way and is replaced.
  const Case cases[] = {
      {"0xFFFF0000", "0xFF0000", "read as 0xAARRGGBB with FF for opaque, '0xFFFF0000' is 0xFF0000"},
      {"0x80FF0000", "0x3FFF0000", "is 0x3FFF0000"},
      {"0x00FF00FF", "", ""},  // no alpha beyond the int range: a colour readColor takes
      {"0xFF00FF80", "0x00FF80", "read as 0xAARRGGBB"},
      {"0x1FF00FF00", "", ""},
      {"0x0000FFFF", "", ""},
      {"0x80FF00FF", "0x80FF00", "read as 0xRRGGBBAA with FF for opaque, '0x80FF00FF' is 0x80FF00"},
      {"0xFF0000FF", "", "'0xFF0000FF' is 0x0000FF, and read as 0xRRGGBBAA 0xFF0000"},
      {"0xFFFFFFFF", "0xFFFFFF", "is 0xFFFFFF"},
      {"4294901760", "0xFF0000", "'4294901760' is 0xFF0000"},
      {"red", "0xFF0000", "the only colour names are 'black' and 'white'"},
      {"'Black'", "'black'", "the only colour names"},
      {"\"white\"", "'white'", "the only colour names"},
      {"WHITE", "'white'", "the only colour names"},
      {"teal", "", "0xRRGGBB"},
      {"$c", "", "never evaluated"},
      {"+x", "", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    penrill::ColourGuess g = penrill::guessColour(c.item);
    EXPECT_EQ(c.replacement, g.replacement);
    // An empty `noteHas` is found in any text, so the next check is what demands that such a row
    // has no note.
    EXPECT_NE(std::string::npos, g.note.find(c.noteHas)) << g.note;
    EXPECT_EQ(*c.noteHas == '\0', g.note.empty()) << g.note;
  }
}

TEST(Hints, GuessHashColour) {
  struct Case {
    const char* comment;
    const char* replacement;
    // Characters the replacement stands for, '#' included: 7 for "#FF0000", 4 for "#f00", whose
    // digits are each doubled.
    std::size_t length;
    bool note;
  };
  // A note can come without a replacement, as for four or eight digits or plain words; only a text
  // that does not start with '#' gets neither.
  const Case cases[] = {
      {"#FF0000)", "0xFF0000", 7, true}, {"#f00 red", "0xff0000", 4, true}, {"#FF00", "", 0, true},
      {"# a comment", "", 0, true},      {"#FF0000FF", "", 0, true},        {"x#FF0000", "", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comment);
    std::size_t length = 99;
    penrill::ColourGuess g = penrill::guessHashColour(c.comment, length);
    EXPECT_EQ(c.replacement, g.replacement);
    EXPECT_EQ(c.length, length);
    EXPECT_EQ(c.note, !g.note.empty());
  }
}

}  // namespace
