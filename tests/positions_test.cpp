// positions_test.cpp: a document's lines, and byte offsets as the protocol's characters in UTF-8 and UTF-16.
#include "positions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using penrill::byteOf;
using penrill::characterOf;
using penrill::DocumentLines;
using penrill::PositionEncoding;

TEST(DocumentLines, CutAsPenrillCutsThem) {
  const std::string text = "a\r\nb\rc\n\nlast";
  DocumentLines lines(text);
  ASSERT_EQ(4u, lines.count());
  // A CR before LF is part of the line end; one elsewhere belongs to the line, as penrill reads it.
  EXPECT_EQ("a", lines.line(0));
  EXPECT_EQ("b\rc", lines.line(1));
  EXPECT_EQ("", lines.line(2));
  EXPECT_EQ("last", lines.line(3));
  EXPECT_EQ("", lines.line(4));
  EXPECT_EQ(8u, lines.start(3));
  EXPECT_EQ(text.size(), lines.start(9));
  EXPECT_EQ(0u, DocumentLines("").count());
  EXPECT_EQ(1u, DocumentLines("x\n").count());
  // An offset past the end of its line stands at the line's end, before the line end.
  EXPECT_EQ(1u, lines.offset(0, 7, PositionEncoding::kUtf16));
  EXPECT_EQ(text.size(), lines.offset(10, 0, PositionEncoding::kUtf8));
}

struct ColumnCase {
  const char* name;
  std::string line;
  std::size_t byte;
  std::uint32_t utf8, utf16;
};

TEST(Positions, ByteToCharacterAndBack) {
  const ColumnCase cases[] = {
      {"ASCII", "line(1,2)", 5, 5, 5},
      {"after a two-byte character", "\xC3\xA9x", 2, 2, 1},
      {"after a three-byte character", "\xE2\x82\xAC=", 3, 3, 1},
      {"after a four-byte character, two UTF-16 units", "\xF0\x9D\x84\x9Ey", 4, 4, 2},
      {"after an ill-formed byte, one unit as U+FFFD", "\xFFz", 1, 1, 1},
      {"after a cut sequence", "\xE2\x82z", 2, 2, 2},
      {"after a surrogate half written in UTF-8", "\xED\xA0\x80z", 3, 3, 3},
      {"at the end of the line", "ab", 2, 2, 2},
  };
  for (const ColumnCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.utf8, characterOf(c.line, c.byte, PositionEncoding::kUtf8));
    EXPECT_EQ(c.utf16, characterOf(c.line, c.byte, PositionEncoding::kUtf16));
    EXPECT_EQ(c.byte, byteOf(c.line, c.utf8, PositionEncoding::kUtf8));
    EXPECT_EQ(c.byte, byteOf(c.line, c.utf16, PositionEncoding::kUtf16));
  }
}

TEST(Positions, InsideACharacterOrPastTheEnd) {
  const std::string line = "a\xF0\x9D\x84\x9E" "b";
  // A UTF-16 offset between the two halves of a pair, or a UTF-8 one inside the sequence, stands at its start.
  EXPECT_EQ(1u, byteOf(line, 2, PositionEncoding::kUtf16));
  EXPECT_EQ(1u, byteOf(line, 3, PositionEncoding::kUtf8));
  // A byte inside a character stands after it: the end of a range takes in the whole character.
  EXPECT_EQ(3u, characterOf(line, 2, PositionEncoding::kUtf16));
  EXPECT_EQ(5u, characterOf(line, 2, PositionEncoding::kUtf8));
  EXPECT_EQ(line.size(), byteOf(line, 100, PositionEncoding::kUtf16));
  EXPECT_EQ(4u, characterOf(line, 100, PositionEncoding::kUtf16));
}

}  // namespace
