// hostile_test.cpp: malformed, huge and deeply nested scripts through the real binary: each ends with its message and status, never by a signal.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "test_support.h"

using namespace penrill_test;

namespace {

// Stacks small enough that only the nesting guard, not spare stack, keeps a deep expression safe:
// a deep expression must evaluate or stop with its message under each, never die.
const std::string kSmallStacks[] = {"ulimit -s 1024;", "ulimit -s 256;", "ulimit -s 128;"};

// What the unknown-keyword message shows for `line`: the statement part without ';' and spaces,
// one final ')' dropped, cut at the first '('; the message's text ends at a NUL byte.
std::string shownKeyword(const std::string& line) {
  std::string stmt;
  for (char c : line.substr(0, line.find('#')))
    if (c != ';' && c != ' ') stmt += c;
  if (!stmt.empty() && stmt.back() == ')') stmt.pop_back();
  stmt = stmt.substr(0, stmt.find('('));
  return stmt.substr(0, stmt.find('\0'));
}

std::string unknownKeyword(int line, const std::string& keyword) {
  return "Line " + std::to_string(line) + " syntax error: unknown keyword: " + keyword + ".\n";
}

const std::string kSaved = "Saving s.png\n";

}  // namespace

TEST(Hostile, GarbageAndOddBytes) {
  // Garbage whose first byte is above 127, so line 1 is a command whatever follows.
  std::string junk = "\xC3" + garbage(1 << 16, 7);
  std::string firstLine = junk.substr(0, junk.find('\n'));
  if (!firstLine.empty() && firstLine.back() == '\r') firstLine.pop_back();

  std::string high;
  for (int c = 128; c < 256; ++c) high += static_cast<char>(c);

  runTable({
      {"binary garbage", junk, unknownKeyword(1, shownKeyword(firstLine)), 1},
      {"garbage after valid lines", "image(2,2)\n# note\n" + junk, unknownKeyword(3, shownKeyword(firstLine)), 1},
      {"NUL inside a keyword: the message ends at it", std::string("li\0ne(0,0,1,1)\n", 15),
       unknownKeyword(1, "li"), 1},
      {"NUL after a whole keyword still makes it unknown", std::string("image\0(2,2)\n", 12),
       unknownKeyword(1, "image"), 1},
      {"NUL as an expression", std::string("image(4,4)\nline(0,0,\0,3)\n", 25),
       "Line 2 Compile error: invalid number: \n", 1},
      {"NUL after a number", std::string("image(4,4)\nline(0,0,3\0,3)\n", 26),
       "Line 2 Compile error: unknown token: \n", 1},
      {"NUL in a comment", std::string("image(2,2) #\0 junk\n", 19), kSaved, 0},
      {"NUL in printed text is printed", std::string("image(2,2)\nprint(a\0b)\n", 22),
       std::string("a\0b\n", 4) + kSaved, 0},
      {"byte-order mark before a command", "\xEF\xBB\xBFimage(2,2)\n", unknownKeyword(1, "\xEF\xBB\xBFimage"), 1},
      {"byte-order mark on line 2 only", "image(2,2)\n\xEF\xBB\xBF\n", unknownKeyword(2, "\xEF\xBB\xBF"), 1},
      {"every high byte as a keyword", high + "\n", unknownKeyword(1, high), 1},
      {"high byte in a keyword", "imag\xE9(2,2)\n", unknownKeyword(1, "imag\xE9"), 1},
      {"high byte in a number", "image(2\xFF,2)\n", "Line 1 Compile error: unknown token: \xFF\n", 1},
      {"high byte where a number starts", "image(\xFF" "2,2)\n", "Line 1 Compile error: invalid number: \xFF\n", 1},
      {"high byte in a colour", "image(2,2)\nlinecolor(\xFE)\n",
       "Line 2 'linecolor' error: invalid colour '\xFE'.\n", 1},
      {"high bytes in a variable name, a reference, a comment and printed text",
       "image(2,2)\n$\xE9\xE8=3\n$a=1\nprint($a\xE9 \xFF) # \xFE\xFD\nprint_variables\n",
       "1\xE9\xFF\n$a: 1\n$\xE9\xE8: 3\n" + kSaved, 0},
  });
}

TEST(Hostile, LineEnds) {
  runTable({
      {"mixed CR LF and LF run as one script",
       "image(3,3)\r\nfillcolor(0xFF0000)\nbackgroundfill\r\n\r\n$a=2\nprint($a)\r\n", "2\n" + kSaved, 0},
      {"mixed line ends count lines alike", "image(3,3)\r\n\n\r\n# c\r\nbad\r\nimage(1,1)\n", unknownKeyword(5, "bad"),
       1},
      {"a CR before CR LF stays in the line", "\r\r\n", unknownKeyword(1, "\r"), 1},
      {"a lone CR does not end a line", "bad\rimage(2,2)\n", unknownKeyword(1, "bad\rimage"), 1},
  });
}

TEST(Hostile, HugeInputs) {
  const std::string tenMegabytes = repeat("x", 10u << 20);
  const std::string longKeyword = repeat("k", 100000);
  // $a counts to 999999, the largest count that six significant digits still hold exactly.
  const std::string counted = "$a=0\n" + repeat("$a=$a+1\n", 999999) + "print($a)\nnosuch\n";

  runTable({
      {"a single line of 10 MB printed whole", "image(2,2)\nprint(" + tenMegabytes + ")\n",
       tenMegabytes + "\n" + kSaved, 0},
      {"a 10 MB comment", "image(2,2) #" + tenMegabytes + "\n", kSaved, 0},
      {"a 10 MB unknown keyword", tenMegabytes + "\n", unknownKeyword(1, tenMegabytes), 1},
      {"an unknown keyword of 100 KB is printed whole", longKeyword + "(1,2)\n", unknownKeyword(1, longKeyword), 1},
      {"a million erroneous lines stop at the first", repeat("bad\n", 1000000), unknownKeyword(1, "bad"), 1},
      {"a million valid lines, then an error", counted, "999999\n" + unknownKeyword(1000002, "nosuch"), 1},
      {"a million items of which four are read", "image(4,4)\nline(0,0,3,3," + repeat("$nosuch,", 1000000) + ")\n",
       kSaved, 0},
  });
}

TEST(Hostile, OutlinesWithFarCornersCostOneLine) {
  // Each edge from (1,1) to (30,-2147483648) overflows libgd's clipping into about a tenth of a
  // second of work at this pen, and so does each anti-aliased edge of the second pair at pen 46:
  // a statement of 2,000 such edges took minutes when every edge had a line's budget of its own.
  // Under the CPU limit (a hundred times what one statement now takes) that ends by a signal.
  auto corners = [](const std::string& a, const std::string& b) {
    return repeat("polypt(" + a + ")\npolypt(" + b + ")\n", 1000);
  };
  const std::string wide = "image(36,4)\npensize(366381)\n" + corners("1,1", "30,-2147483648");
  const std::string antiAliased = "image(36,4)\npensize(46)\n" + corners("35,-2147483648", "-100000,35");
  const std::string limit = "ulimit -t 20;";
  runTable({
      {"polygon", wide + "polygon\n", kSaved, 0, {}, limit},
      {"filledlinepoly", wide + "filledlinepoly\n", kSaved, 0, {}, limit},
      {"anti-aliased polygon", "image(36,4)\nlinecolor(-7)\n" + antiAliased + "polygon\n", kSaved, 0, {}, limit},
      {"outline of an anti-aliased filledpoly", "image(36,4)\nfillcolor(-7)\n" + antiAliased + "filledpoly\n", kSaved,
       0, {}, limit},
      {"both anti-aliased outlines of filledlinepoly",
       "image(36,4)\nfillcolor(-7)\nlinecolor(-7)\n" + antiAliased + "filledlinepoly\n", kSaved, 0, {}, limit},
  });
}

TEST(Hostile, ItemsNobodyReadsCostNoMemory) {
#ifdef PENRILL_UNDER_SANITIZER
  GTEST_SKIP() << "address-space limits cannot be tested under the sanitizer runtime";
#else
  // 20,000,000 items of which a command reads at most four: the script and its normalised text
  // take 40 MB, a cut of every item took a gigabyte. The limit leaves room for four times the text.
  const std::string commas = repeat(",", 20000000);
  const std::string limit = "ulimit -v 400000;";
  runTable({
      {"line", "image(4,4)\nline(0,0,1,1" + commas + ")\n", kSaved, 0, {}, limit},
      {"polypt", "image(4,4)\npolypt(0,0" + commas + ")\n", kSaved, 0, {}, limit},
      {"image", "image(4,4" + commas + ")\n", kSaved, 0, {}, limit},
      {"pensize", "image(4,4)\npensize(3" + commas + ")\n", kSaved, 0, {}, limit},
      {"linecolor", "image(4,4)\nlinecolor(0xFF" + commas + ")\n", kSaved, 0, {}, limit},
      {"an assignment of many '=' is malformed, and shown whole", "$a=1" + repeat("=", 20000000) + "\n",
       "Line 1 syntax error: malformed assignment ($a=1" + repeat("=", 20000000) + ").\n", 1, {}, limit},
  });
#endif
}

TEST(Hostile, DeepAndLongExpressions) {
  const std::size_t kParens = 100000;  // the most parentheses an expression may hold open
  auto nested = [](std::size_t depth) { return repeat("(", depth) + "1" + repeat(")", depth); };
  const std::string mixedNesting = repeat("1+(1*(", kParens) + "1" + repeat("))", kParens);
  const std::string tooDeep = "Line 1 Compile error: expression nested too deeply\n";
  const std::string plusChain = repeat("1+", 1000000) + "1";
  const std::string minusChain = repeat("1-", 1000000) + "1";
  const std::string divChain = "8" + repeat("/1", 999999) + "/2";

  std::vector<ScriptCase> cases = {
      {"1,000 nested parentheses", "image(2,2)\n$a=" + nested(1000) + "\nprint($a)\n", "1\n" + kSaved, 0},
      {"100,000 nested parentheses", "image(2,2)\n$a=" + nested(kParens) + "*2\nprint($a)\n", "2\n" + kSaved, 0},
      {"100,000 nested parentheses in a drawing command", "image(2,2)\nline(" + nested(kParens) + ",0,1,1)\n",
       kSaved, 0},
      {"100,001 nested parentheses", "$a=" + nested(kParens + 1) + "\n", tooDeep, 1},
      {"100,001 nested parentheses in a drawing command", "image(2,2)\nline(" + nested(kParens + 1) + ",0,1,1)\n",
       "Line 2 Compile error: expression nested too deeply\n", 1},
      {"200,000 parentheses inside chains", "$a=" + mixedNesting + "\n", tooDeep, 1},
      {"100,000 unclosed parentheses", "$a=" + repeat("(", kParens) + "\n", "Line 1 Compile error: invalid number: \n", 1},
      {"a million unclosed parentheses", "$a=" + repeat("(", 1000000) + "\n", tooDeep, 1},
      {"a 1,000,000-operator + chain", "image(2,2)\n$a=" + plusChain + "\nprint($a)\n", "1e+06\n" + kSaved, 0},
      {"a 1,000,000-operator - chain groups to the right", "image(2,2)\n$a=" + minusChain + "\nprint($a)\n",
       "1\n" + kSaved, 0},
      {"a 1,000,000-operator / chain groups to the right", "image(2,2)\n$a=" + divChain + "\nprint($a)\n",
       "16\n" + kSaved, 0},
      {"a 1,000,000-operator chain that ends in an operator", "$a=" + plusChain + "+\n",
       "Line 1 Compile error: invalid number: \n", 1},
  };
  // The same again under small stacks: the engine keeps its work on the heap, so depth and limit
  // are the same at any stack size.
  runTable(cases);
  for (const std::string& prefix : kSmallStacks) {
    SCOPED_TRACE(prefix);
    std::vector<ScriptCase> small = cases;
    for (ScriptCase& c : small) c.shellPrefix = prefix;
    runTable(small);
  }
}
