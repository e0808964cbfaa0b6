// lines_test.cpp: a text cut into lines by penrill's rule and by the editor protocol's, which differ only on a lone CR.
#include "lines.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using penrill::LineRule;
using Lines = std::vector<std::string>;

template <LineRule rule>
Lines cut(std::string_view text) {
  Lines out;
  penrill::forEachLine<rule>(text, [&out](std::string_view line) { out.emplace_back(line); });
  return out;
}

// Walks `text` by lineAt: every line is followed by one line end of `rule` (none only at the very
// end), and the lines with their line ends are the whole text.
template <LineRule rule>
Lines walked(std::string_view text) {
  Lines out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const penrill::LineSpan s = penrill::lineAt<rule>(text, pos);
    EXPECT_LE(pos, s.end);
    EXPECT_LT(s.end, s.next + (s.next == text.size() ? 1 : 0));
    const std::string_view lineEnd = text.substr(s.end, s.next - s.end);
    const bool ends = lineEnd == "\n" || lineEnd == "\r\n" || (rule == LineRule::kEditor && lineEnd == "\r");
    EXPECT_TRUE(ends || (lineEnd.empty() && s.next == text.size())) << "line end \"" << lineEnd << "\" at " << s.end;
    out.emplace_back(text.substr(pos, s.end - pos));
    pos = s.next;
  }
  return out;
}

TEST(Lines, CutByEitherRule) {
  using namespace std::string_literals;
  struct Case {
    const char* name;
    std::string text;
    Lines penrill, editor;
  } const cases[] = {
      {"empty text", "", {}, {}},
      {"a last line without a line end", "a\nbc", {"a", "bc"}, {"a", "bc"}},
      {"a final line end adds no empty line", "a\n", {"a"}, {"a"}},
      {"only line ends", "\n\n", {"", ""}, {"", ""}},
      {"CR LF is one line end", "a\r\nb\r\n", {"a", "b"}, {"a", "b"}},
      {"only CR LF", "\r\n", {""}, {""}},
      {"a lone CR inside a line", "a\rb\nc", {"a\rb", "c"}, {"a", "b", "c"}},
      {"a lone CR at the end", "a\r", {"a\r"}, {"a"}},
      {"a lone CR after a line end", "a\n\r", {"a", "\r"}, {"a", ""}},
      {"a CR before CR LF", "a\r\r\nb", {"a\r", "b"}, {"a", "", "b"}},
      {"NUL bytes", "a\0b\n\0"s, {"a\0b"s, "\0"s}, {"a\0b"s, "\0"s}},
      {"invalid UTF-8", "\xFF\xC3\n\xE2\x82\r\nz\xC3\rx", {"\xFF\xC3", "\xE2\x82", "z\xC3\rx"}, {"\xFF\xC3", "\xE2\x82", "z\xC3", "x"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.penrill, cut<LineRule::kPenrill>(c.text));
    EXPECT_EQ(c.editor, cut<LineRule::kEditor>(c.text));
    EXPECT_EQ(c.penrill, walked<LineRule::kPenrill>(c.text));
    EXPECT_EQ(c.editor, walked<LineRule::kEditor>(c.text));
  }
}

// The pointer form the script readers walk with is penrill's rule, line by line.
TEST(Lines, PointerFormIsPenrillsRule) {
  const std::string text = "one\r\ntwo\rx\n\n\xFFlast";
  Lines out;
  const char* end = text.data() + text.size();
  for (const char* p = text.data(); p < end;) {
    const char* next = penrill::nextLineStart(p, end);
    out.emplace_back(penrill::lineUpTo(p, next));
    p = next;
  }
  EXPECT_EQ(cut<LineRule::kPenrill>(text), out);
  EXPECT_EQ(Lines({"one", "two\rx", "", "\xFFlast"}), out);
}

}  // namespace
