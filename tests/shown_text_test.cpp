// shown_text_test.cpp: names and statements as a terminal is given them, words for the shell, and where a character begins.
#include "shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ShownText, OnATerminalNothingIsActedOn) {
  struct Case {
    std::string text;
    std::string shown;
  } const cases[] = {
      {"n\x1b]52;c;aGk=\x07.pen", "n<U+001B>]52;c;aGk=<U+0007>.pen"},  // a clipboard write
      {"lien\x1b[2J", "lien<U+001B>[2J"},                            // clearing the screen
      {"a\tb", "a<U+0009>b"},
      {"\xef\xbb\xbfimage", "<U+FEFF>image"},
      {"\xc2\x9b" "2J", "<U+009B>2J"},                                // the one-byte CSI of C1
      {"abc\xe2\x80\xae" "cba", "abc<U+202E>cba"},                     // a direction mark
      {"\xff\xc3(", "<ff><c3>("},
      {"\r\n", "<U+000D><U+000A>"},
      {"caf\xc3\xa9 \xe4\xb8\xad.pen", "caf\xc3\xa9 \xe4\xb8\xad.pen"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(c.shown, penrill::shownOnTerminal(c.text));
  }
  // A message elsewhere keeps its tabs and the byte-order mark it names.
  EXPECT_EQ("a\tb\xef\xbb\xbf<U+001B>", penrill::shownMessage("a\tb\xef\xbb\xbf\x1b"));
}

TEST(ShownText, ShellWordQuotesWhatTheShellWouldReadOtherwise) {
  struct Case {
    std::string text;
    std::string word;
  } const cases[] = {
      {"s.pen", "s.pen"},
      {"dir/a-b_c+1,2@x:y=z%.pen", "dir/a-b_c+1,2@x:y=z%.pen"},
      {"caf\xc3\xa9.pen", "caf\xc3\xa9.pen"},
      {"my map.pen", "'my map.pen'"},
      {"it's.pen", "'it'\\''s.pen'"},
      {"$HOME.pen", "'$HOME.pen'"},
      {"a*b;c&d|e(f)<g>`h`\"i\"~#!\\.pen", "'a*b;c&d|e(f)<g>`h`\"i\"~#!\\.pen'"},
      {"n\x1b.pen", "'n\x1b.pen'"},
      {"\xff.pen", "'\xff.pen'"},
      {"", "''"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(c.word, penrill::shellWord(c.text));
  }
}

TEST(ShownText, CharStartFindsTheLeadByteAReadingFromTheStartFinds) {
  // "a", "é" (2 bytes), "中" (3), "😀" (4), a lone continuation byte, an ill-formed lead then 'x'.
  const std::string text = "a\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80\x80\xe4x";
  const std::size_t starts[] = {0, 1, 1, 3, 3, 3, 6, 6, 6, 6, 10, 11, 12, 13};
  for (std::size_t at = 0; at <= text.size(); ++at) {
    SCOPED_TRACE(at);
    EXPECT_EQ(starts[at], penrill::charStart(text, at));
  }
}

}  // namespace
