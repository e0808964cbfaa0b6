// format_test.cpp: the findings' forms on made-up findings: the source lines quoted, the carets and fix-its placed, SARIF's columns.
#include "format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using penrill::Finding;
using penrill::FixIt;
using penrill::Span;

// Every finding carries the same warning and message, so the first line of the expected output
// differs only in its line and column.
Finding warningAt(std::uint32_t line, std::uint32_t column, std::uint32_t end, std::vector<FixIt> fixits = {}) {
  Finding f;
  f.line = line;
  f.column = column;
  // The end is one past the last column marked: columns 6 to 8 give "^~". An end of 0, or one
  // equal to the column, still gives a single caret.
  f.endColumn = end;
  f.warning = penrill::kWarnUnread;
  f.message = "m";
  f.fixits = std::move(fixits);
  return f;
}

// `lines` is passed by address, so it has to live until formatGcc returns; the result is a string
// of its own.
std::string quoted(const std::string& script, const Finding& f) {
  penrill::ScriptLines lines(script);
  penrill::GccStyle style;
  style.quote = true;
  return penrill::formatGcc("s.pen", f, style, &lines);
}

TEST(FormatGcc, PlacesEachFixItUnderWhatItChanges) {
  struct Case {
    const char* name;
    std::string script;
    Finding finding;
    // Columns in a finding count bytes, while the caret is placed by display cells. In the
    // wide-character case, column 17 has 16 bytes before it but only 13 cells: the three-byte
    // character takes two cells and the two-byte combining mark none.
    std::string quote;  // the lines after the finding's own
  } const cases[] = {
      {"an insertion at an empty span", "line(1,2,3\n", warningAt(1, 11, 11, {{{1, 11, 11}, ")"}}),
       "    1 | line(1,2,3\n      |           ^\n      |           )\n"},
      {"a deletion is marked with dashes", "line(1,2,3,4,,)\n", warningAt(1, 13, 14, {{{1, 13, 14}, ""}}),
       "    1 | line(1,2,3,4,,)\n      |             ^\n      |             -\n"},
      {"two fix-its side by side share a row", "8-3-2\n", warningAt(1, 2, 3, {{{1, 1, 1}, "("}, {{1, 4, 4}, ")"}}),
       "    1 | 8-3-2\n      |  ^\n      | (  )\n"},
      {"a fix-it that would run into the one before it goes below", "8-3-2\n",
       warningAt(1, 1, 6, {{{1, 1, 1}, "(8-3)"}, {{1, 3, 3}, "(3"}}),
       "    1 | 8-3-2\n      | ^~~~~\n      | (8-3)\n      |   (3\n"},
      {"a fix-it on another line quotes that line too", "$a = 1\n$b = $a\n",
       warningAt(2, 6, 8, {{{1, 6, 7}, "2"}}),
       "    1 | $a = 1\n      |      2\n    2 | $b = $a\n      |      ^~\n"},
      {"a caret past the end of the line", "line(1,2,3)\n", warningAt(1, 12, 0),
       "    1 | line(1,2,3)\n      |            ^\n"},
      {"wide characters and combining marks take their columns", "print(\xe4\xb8\xad,e\xcc\x81) 20O\n",
       warningAt(1, 17, 18), "    1 | print(\xe4\xb8\xad,e\xcc\x81) 20O\n      |              ^\n"},
      {"a long line number widens the gutter", std::string(123456, '\n') + "x\n", warningAt(123457, 1, 2),
       "123457 | x\n       | ^\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole output is compared as one string, so a missing, extra or misplaced row fails the
    // case.
    EXPECT_EQ("s.pen:" + std::to_string(c.finding.line) + ":" + std::to_string(c.finding.column) +
                  ": warning: m [-Wunread]\n" + c.quote,
              quoted(c.script, c.finding));
  }
}

TEST(FormatGcc, ShownLineMakesEveryByteSafeAndCountsItsColumns) {
  struct Case {
    std::string line;
    std::string shown;
    // One entry for each byte, giving the cell where its character starts, plus a last entry for
    // the total width. In "a\tb" the tab starts at cell 1 and runs to the next multiple of 8,
    // giving 0, 1, 8, 9. Bytes of one character share a cell, so "\xc2\x85" gives 0, 0, 8.
    std::vector<std::uint32_t> cells;
  } const cases[] = {
      {"a\tb", "a       b", {0, 1, 8, 9}},
      {"\t\t", "                ", {0, 8, 16}},
      {"\x1b[m", "<U+001B>[m", {0, 8, 9, 10}},
      {"\xff\xc3", "<ff><c3>", {0, 4, 8}},
      {"\xc2\x85", "<U+0085>", {0, 0, 8}},
      {"\xe2\x80\xae" "ab", "<U+202E>ab", {0, 0, 0, 8, 9, 10}},
      {"\xc3\xa9", "\xc3\xa9", {0, 0, 1}},
      {"", "", {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::uint32_t> cells;
    EXPECT_EQ(c.shown, penrill::shownLine(c.line, &cells));
    EXPECT_EQ(c.cells, cells);
  }
  // A message keeps its tabs and the byte-order mark it names.
  EXPECT_EQ("a\tb\xef\xbb\xbf<U+001B><ff>", penrill::shownMessage("a\tb\xef\xbb\xbf\x1b\xff"));
}

TEST(FormatGcc, ScriptLinesAreTheCheckersLines) {
  // Covers a CRLF ending, a lone carriage return (which stays inside its line), an empty line and
  // a last line without a newline.
  const std::string script = "one\r\ntwo\rx\n\nlast";
  penrill::ScriptLines lines(script);
  std::string_view text;
  // Asked out of order, as notes ask for earlier lines.
  ASSERT_TRUE(lines.line(4, text));
  EXPECT_EQ("last", text);
  ASSERT_TRUE(lines.line(1, text));
  EXPECT_EQ("one", text);
  ASSERT_TRUE(lines.line(2, text));
  EXPECT_EQ("two\rx", text);
  ASSERT_TRUE(lines.line(3, text));
  EXPECT_EQ("", text);
  // Lines are numbered from 1, so both 5 and 0 fall outside these four.
  EXPECT_FALSE(lines.line(5, text));
  EXPECT_FALSE(lines.line(0, text));
  penrill::ScriptLines ended("a\n");
  EXPECT_TRUE(ended.line(1, text));
  EXPECT_FALSE(ended.line(2, text));
  penrill::ScriptLines empty("");
  EXPECT_FALSE(empty.line(1, text));
}

}  // namespace
