// format_test.cpp: the findings' forms on made-up findings: the source lines quoted, the carets and fix-its placed, SARIF's columns.
#include "format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using penrill::Finding;
using penrill::FixIt;
using penrill::Span;

// Columns count bytes from 1 and `end` is exclusive: columns 1 to 6 give a caret and four tildes,
// `^~~~~`. An `end` of 0 gives a lone caret. The message and the warning are fixed, so the
// finding's own line differs between cases only in its line and column.
Finding warningAt(std::uint32_t line, std::uint32_t column, std::uint32_t end, std::vector<FixIt> fixits = {}) {
  Finding f;
  f.line = line;
  f.column = column;
  f.endColumn = end;
  f.warning = penrill::kWarnUnread;
  f.message = "m";
  f.fixits = std::move(fixits);
  return f;
}

// The finding goes through formatGcc with quoting on and `script` as the source of the lines. The
// result holds the finding's own line first, then the quoted rows.
std::string quoted(const std::string& script, const Finding& f) {
  penrill::ScriptLines lines(script);
  penrill::GccStyle style;
  style.quote = true;
  return penrill::formatGcc("s.pen", f, style, &lines);
}

// Each case compares the whole output, so an extra or missing row fails as surely as a misplaced
// mark. Spaces count: line numbers are right-aligned in five places, and only a longer one, such
// as 123457, moves the bar.
TEST(FormatGcc, PlacesEachFixItUnderWhatItChanges) {
  struct Case {
    const char* name;
    std::string script;
    // Each fix-it is a span of line, first column and exclusive end, then the new text. Equal
    // columns make an insertion, and an empty text makes a deletion. In the case of wide
    // characters, column 17 is a byte position: three bytes take two columns and a two-byte mark
    // takes none, so the caret stands in display column 14.
    Finding finding;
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
    EXPECT_EQ("s.pen:" + std::to_string(c.finding.line) + ":" + std::to_string(c.finding.column) +
                  ": warning: m [-Wunread]\n" + c.quote,
              quoted(c.script, c.finding));
  }
}

TEST(FormatGcc, ShownLineMakesEveryByteSafeAndCountsItsColumns) {
  struct Case {
    std::string line;
    std::string shown;
    // One entry for each byte, the display column where its character starts, and a last one for
    // the end of the line. In "a\tb" the tab starts in column 1 and runs to the next multiple of
    // 8, so b is at 8 and the end at 9. Later bytes of a character repeat its column: "\xc2\x85"
    // gives 0, 0, 8.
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

// The lines of `text`, without their line ends.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> out;
  // Text after the last line end is dropped, so a row counts only if it is ended by a newline.
  std::string::size_type from = 0, nl;
  while ((nl = text.find('\n', from)) != std::string::npos) out.push_back(text.substr(from, nl - from)), from = nl + 1;
  return out;
}

// The display columns `shown`, a line as quoted, takes.
std::uint32_t columnsOf(const std::string& shown) {
  // Measuring a line that is already shown works because tabs have become spaces and escapes such
  // as <U+001B> are plain characters, which take one column each.
  std::vector<std::uint32_t> cells;
  penrill::shownLine(shown, &cells);
  // The last entry is the end of the line, hence its width; even an empty line has one, 0.
  return cells.back();
}

// The window is 200 columns with the dots included, so one cut leaves 197 columns of the script
// and two leave 194.
TEST(FormatGcc, LongLineIsQuotedAsAWindowAroundTheCaret) {
  // Every byte tells where it stands: "0123456789" over and over, 1,000 bytes.
  std::string digits;
  for (int i = 0; i < 100; ++i) digits += "0123456789";
  const std::string cut = "...";
  const std::string xs(300, 'X');
  struct Case {
    const char* name;
    Finding finding;
    // For column 501 the text after the dots starts at offset 404, which stands in place 3; offset
    // 500 therefore stands in place 99, after 99 spaces.
    std::string shown;  // the quoted line after "    1 | "
    // Marks cut at the right end in dots too: 27 spaces, the caret, 169 tildes and three dots make
    // 200.
    std::string marks;  // the line under it after "      | "
    std::string fix = "";  // the fix-its' row after "      | ", if any
  } const cases[] = {
      {"a caret in the middle is centred, cut on both sides", warningAt(1, 501, 0),
       cut + digits.substr(404, 194) + cut, std::string(99, ' ') + "^"},
      {"a caret near the start keeps the start", warningAt(1, 10, 12), digits.substr(0, 197) + cut,
       std::string(9, ' ') + "^~"},
      {"a caret past the end keeps the end", warningAt(1, 1001, 0), cut + digits.substr(803), std::string(200, ' ') + "^"},
      {"a range wider than the window is clipped at the cut", warningAt(1, 101, 901),
       cut + digits.substr(76, 194) + cut, std::string(27, ' ') + "^" + std::string(169, '~') + cut},
      {"an insertion wider than the window is clipped at the cut", warningAt(1, 501, 0, {{{1, 501, 501}, xs}}),
       cut + digits.substr(404, 194) + cut, std::string(99, ' ') + "^", std::string(99, ' ') + xs.substr(0, 98) + cut},
      {"a deletion running out of the window is clipped at the cut", warningAt(1, 101, 901, {{{1, 101, 901}, ""}}),
       cut + digits.substr(76, 194) + cut, std::string(27, ' ') + "^" + std::string(169, '~') + cut,
       std::string(27, ' ') + std::string(170, '-') + cut},
      {"a fix-it outside the window is left out", warningAt(1, 501, 0, {{{1, 5, 5}, "("}, {{1, 990, 995}, ""}}),
       cut + digits.substr(404, 194) + cut, std::string(99, ' ') + "^"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> out = linesOf(quoted(digits + "\n", c.finding));
    // The rows are the finding's own line, the quoted line, the marks and, if expected, the
    // fix-its. Asserting the count first keeps the indexing below within bounds, and shows that a
    // fix-it outside the window leaves no empty row.
    ASSERT_EQ(c.fix.empty() ? 3u : 4u, out.size());
    EXPECT_EQ("    1 | " + c.shown, out[1]);
    EXPECT_EQ(200u, columnsOf(c.shown));
    EXPECT_EQ("      | " + c.marks, out[2]);
    if (!c.fix.empty()) {
      EXPECT_EQ("      | " + c.fix, out[3]);
    }
  }
  // A line of exactly 200 columns is quoted whole, one of 201 is cut.
  EXPECT_EQ("    1 | " + digits.substr(0, 200), linesOf(quoted(digits.substr(0, 200), warningAt(1, 1, 0)))[1]);
  // One column too many costs four digits, as the dots take three of the 200.
  EXPECT_EQ("    1 | " + digits.substr(0, 197) + cut, linesOf(quoted(digits.substr(0, 201), warningAt(1, 1, 0)))[1]);
}

TEST(FormatGcc, WindowTakesExactlyItsColumnsWhateverTheCharacters) {
  // Tabs, wide characters, characters shown by number, bytes that are no UTF-8 and marks of no
  // width, so that the edges fall inside characters of every width.
  const std::string pieces[] = {"\tab", "\xe4\xb8\xad", "\x1b", "\xff", "e\xcc\x81", "x"};
  std::string line;
  for (int i = 0; i < 3000; ++i) line += pieces[(i * 7 + i / 5) % 6];
  const auto size = static_cast<std::uint32_t>(line.size());
  // Columns are bytes, so neighbouring values may fall within one character; the last ones are
  // around the end of the line.
  for (std::uint32_t column : {1u, 2u, 3000u, 3001u, 3002u, 5000u, size - 1, size, size + 1}) {
    SCOPED_TRACE(column);
    std::vector<std::string> out = linesOf(quoted(line + "\n", warningAt(1, column, 0)));
    ASSERT_EQ(3u, out.size());
    // The gutter "    1 | " is 8 characters long and is no part of the window.
    const std::string shown = out[1].substr(8);
    EXPECT_EQ(200u, columnsOf(shown));
    // The caret stands inside the window.
    const std::string marks = out[2].substr(8);
    ASSERT_NE(std::string::npos, marks.find('^'));
    EXPECT_GT(200u, marks.find('^'));
  }
  // Nothing of what a terminal acts on comes through, cut or not.
  EXPECT_EQ(std::string::npos, quoted(line + "\n", warningAt(1, 5000, 0)).find('\x1b'));
}

// A line ends at "\n" or "\r\n", while a lone "\r" stays in its line. Lines are numbered from 1.
TEST(FormatGcc, ScriptLinesAreTheCheckersLines) {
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
  // An empty line is still found; only the return value tells it from a line that does not exist.
  ASSERT_TRUE(lines.line(3, text));
  EXPECT_EQ("", text);
  EXPECT_FALSE(lines.line(5, text));
  EXPECT_FALSE(lines.line(0, text));
  // A final line end closes the last line without starting another, so "a\n" has one line and an
  // empty script has none.
  penrill::ScriptLines ended("a\n");
  EXPECT_TRUE(ended.line(1, text));
  EXPECT_FALSE(ended.line(2, text));
  penrill::ScriptLines empty("");
  EXPECT_FALSE(empty.line(1, text));
}

}  // namespace
