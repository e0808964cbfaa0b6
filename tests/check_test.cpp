// check_test.cpp: penrill-check through the real binary, from tables of scripts and the findings they must give.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "check.h"
#include "json.h"
#include "test_support.h"

namespace {

using penrill_test::Outcome;
using penrill_test::readFile;
using penrill_test::runProgram;
using penrill_test::TempDir;
using penrill_test::writeFile;

const std::string kSource = PENRILL_SOURCE_DIR;

// Checks `script`, written as s.pen, with the options `flags` in front.
Outcome check(const std::string& script, const std::vector<std::string>& flags = {}) {
  static TempDir dir;
  writeFile(dir.file("s.pen"), script);
  std::vector<std::string> args = {"--one-line"};
  args.insert(args.end(), flags.begin(), flags.end());
  args.push_back("s.pen");
  return runProgram(PENRILL_CHECK_BINARY, args, dir.path);
}

struct FindingCase {
  const char* name;
  std::string script;
  std::string findings;  // standard output
  int status;
  std::vector<std::string> flags = {};
};

// Each trap where penrill exits 0 and draws something other than what was meant, at its line and column.
const FindingCase kTraps[] = {
    {"rest of an item not read", "image(200,200)\nline(150,150,100,20O)\n",
     "s.pen:2:20: warning: '20O' is read as 20: the engine stops at 'O' and ignores the rest [-Wunread]\n", 0},
    {"a comment silences the warnings it names on its line only",
     "image(9,9)\n$x = 0x1F # penrill-check: ignore number-form\n$y = 20O # penrill-check: ignore alpha, bom\n"
     "$z = 0x2 # penrill-check: ignore\n$w = 0x3\n",
     "s.pen:3:8: warning: '20O' is read as 20: the engine stops at 'O' and ignores the rest [-Wunread]\n"
     "s.pen:5:6: warning: '0x3' is read as 0 and the rest of the item, 'x3', is ignored: the engine reads no "
     "hexadecimal numbers [-Wnumber-form]\ns.pen:5:6: note: write it in decimal: 3\n",
     0},
    {"hexadecimal number", "image(9,9)\n$x = 0x1F + 3\n",
     "s.pen:2:6: warning: '0x1F' is read as 0 and the rest of the item, 'x1F+3', is ignored: the engine reads no "
     "hexadecimal numbers [-Wnumber-form]\ns.pen:2:6: note: write it in decimal: 31\n",
     0},
    {"exponent", "image(9,9)\n$y = 1e-05*100000\n",
     "s.pen:2:6: warning: '1e-05' is read as 1 and the rest of the item, 'e-05*100000', is ignored: the engine reads "
     "no exponents [-Wnumber-form]\ns.pen:2:6: note: write it without an exponent: 0.00001\n",
     0},
    {"exponent in a coordinate", "image(9,9)\nline(0,0,2.5E3,1)\n",
     "s.pen:2:10: warning: '2.5E3' is read as 2.5 and the rest of the item, 'E3', is ignored: the engine reads no "
     "exponents [-Wnumber-form]\ns.pen:2:10: note: write it without an exponent: 2500\n",
     0},
    {"stored value read back", "image(9,9)\n$big = 1000000\nline($big,0,10,10)\n",
     "s.pen:2:8: warning: '$big' is stored as '1e+06', which reads back as 1 [-Wstored-value]\n"
     "s.pen:2:8: note: values are stored with six significant digits, and from 1000000 up and below 0.0001 with an exponent, "
     "which the engine does not read\n"
     "s.pen:3:6: warning: '$big' holds '1e+06', of which only '1' is read [-Wunread]\n",
     0},
    {"stored infinity", "image(9,9)\n$inf = 1/0\n",
     "s.pen:2:8: warning: '$inf' is stored as 'inf', which cannot be read back [-Wstored-value]\n", 0},
    {"one third is no trap", "image(9,9)\n$t = 1/3\n$u = $t*3\n", "", 0},
    {"name never read", "image(9,9)\n$a_b = 2\n",
     "s.pen:2:1: warning: '$a_b' can never be read: a reference ends at '_', so '$a_b' in an expression is '$a' "
     "followed by '_b' [-Wunreadable-name]\ns.pen:2:1: note: name variables with letters and digits only\n",
     0},
    {"extra item", "image(9,9)\nline(1,2,3,4,5)\n",
     "s.pen:2:14: warning: 'line' reads 4 items; the rest, '5', is never evaluated [-Wextra-items]\n", 0},
    {"extra items of polypt and image", "image(640,480,32)\npolypt(1,2,$nope,)\npolypt(1,2,)\npolypt(3,4)\npolygon\n",
     "s.pen:1:15: warning: 'image' reads 2 items; the rest, '32', is never evaluated [-Wextra-items]\n"
     "s.pen:2:12: warning: 'polypt' reads 2 items; the rest, '$nope,', is never evaluated [-Wextra-items]\n",
     0},
    {"parameters of a command that reads none", "image(9,9)\nbackgroundfill(0xFF)\nflipvertical()\n",
     "s.pen:2:16: warning: 'backgroundfill' reads no parameters: '0xFF' is ignored [-Wextra-items]\n", 0},
    {"extra colour items", "image(9,9)\nlinecolor(255,0,0)\nprint(a,b,c)\n",
     "s.pen:2:15: warning: 'linecolor' reads 1 item; the rest, '0,0', is never evaluated [-Wextra-items]\n", 0},
    {"coordinate out of range", "image(9,9)\nline(1/0,0,3000000000,1)\npensize(0/0)\n",
     "s.pen:2:6: warning: '1/0' gives inf, which as a coordinate or size becomes -2147483648 [-Wpixel-range]\n"
     "s.pen:2:12: warning: '3000000000' gives 3e+09, which as a coordinate or size becomes -2147483648 "
     "[-Wpixel-range]\n"
     "s.pen:3:9: warning: '0/0' gives nan, which as a coordinate or size becomes -2147483648 [-Wpixel-range]\n",
     0},
    {"alpha bits", "image(9,9)\nlinecolor(0x7FFF0000)\nfillcolor(0x10FFFFFF)\nfillcolor(-1)\nlinecolor(0xFFFFFF)\n",
     "s.pen:2:11: warning: the colour '0x7FFF0000' sets bits above the 24 of red, green and blue: alpha 127 of 127 "
     "makes it invisible [-Walpha]\ns.pen:2:11: note: alpha is the two hexadecimal digits before RRGGBB; the opaque colour is 0xFF0000\n"
     "s.pen:3:11: warning: the colour '0x10FFFFFF' sets bits above the 24 of red, green and blue: alpha 16 of 127 "
     "makes it partly transparent [-Walpha]\n"
     "s.pen:3:11: note: alpha is the two hexadecimal digits before RRGGBB; the opaque colour is 0xFFFFFF\n"
     "s.pen:4:11: warning: the colour '-1' sets bits above the 24 of red, green and blue: alpha 127 of 127 makes it "
     "invisible [-Walpha]\ns.pen:4:11: note: alpha is the two hexadecimal digits before RRGGBB; the opaque colour is 0xFFFFFF\n",
     0},
    {"top bit of a colour", "image(9,9)\nlinecolor(-2147483648)\n",
     "s.pen:2:11: warning: the colour '-2147483648' sets bits above the 24 of red, green and blue: the top bit makes "
     "it a negative number, which libgd does not draw as a colour [-Walpha]\n"
     "s.pen:2:11: note: alpha is the two hexadecimal digits before RRGGBB; the opaque colour is 0x000000\n",
     0},
    {"corners never drawn", "image(9,9)\npolypt(1,1)\npolypt(5,1)\npolypt(5,5)\n",
     "s.pen:2:1: warning: the polygon corners collected from here on are never drawn [-Wundrawn-polygon]\n"
     "s.pen:2:1: note: draw them with polygon, filledpoly or filledlinepoly\n",
     0},
    {"corners cleared before they are drawn",
     "image(9,9)\npolypt(1,1)\npolypt(5,1)\npolypt(5,5)\nfilledpoly\npolyclear\n  polypt(2,2)\npolyclear\n",
     "s.pen:7:3: warning: the polygon corners collected from here on are cleared on line 8 without being drawn "
     "[-Wundrawn-polygon]\ns.pen:7:3: note: draw them with polygon, filledpoly or filledlinepoly before polyclear\n",
     0},
    // The warning about corners comes at their line, before the findings of the lines after it.
    {"corners cleared after later findings", "image(9,9)\npolypt(1,1)\nline(1,2,3,4,5)\npolyclear\n",
     "s.pen:2:1: warning: the polygon corners collected from here on are cleared on line 4 without being drawn "
     "[-Wundrawn-polygon]\ns.pen:2:1: note: draw them with polygon, filledpoly or filledlinepoly before polyclear\n"
     "s.pen:3:14: warning: 'line' reads 4 items; the rest, '5', is never evaluated [-Wextra-items]\n",
     0},
    {"byte-order mark", "\xEF\xBB\xBFimage(9,9)\n",
     "s.pen:1:1: warning: the file begins with a byte-order mark, which penrill reads as the start of line 1's "
     "statement [-Wbom]\ns.pen:1:1: note: save the file without a byte-order mark\n"
     "s.pen:1:1: error: syntax error: unknown keyword: \xEF\xBB\xBFimage.\n"
     "s.pen:1:1: error: Image not created for saving.\n"
     "s.pen:1:1: note: penrill writes no picture when no image statement made a canvas\n",
     1},
    {"misspelt keyword", "image(9,9)\nlien(1,2,3,4)\n",
     "s.pen:2:1: error: syntax error: unknown keyword: lien.\ns.pen:2:1: note: did you mean 'line'?\n", 1},
    {"keyword with a tab", "image(9,9)\n\tpolypt(1,2)\nPolygon\nfrobnicate(1)\n",
     "s.pen:2:1: error: syntax error: unknown keyword: \tpolypt.\ns.pen:2:1: note: did you mean 'polypt'?\n"
     "s.pen:3:1: error: syntax error: unknown keyword: Polygon.\ns.pen:3:1: note: did you mean 'polygon'?\n"
     "s.pen:4:1: error: syntax error: unknown keyword: frobnicate.\n",
     1},
    {"indented comment and blank statement", "image(9,9)\n  # note\n ; \n",
     "s.pen:2:1: error: syntax error: unknown keyword: .\ns.pen:2:1: note: the spaces or ';' before '#' are a statement: start "
     "the comment at the beginning of the line\n"
     "s.pen:3:1: error: syntax error: unknown keyword: .\ns.pen:3:1: note: a line of only spaces or ';' is a statement: "
     "leave it empty\n",
     1},
    {"warnings turned off",
     "\xEF\xBB\xBF\nimage(9,9)\nline(1,2,3,4O,5)\n$a_b = 0x1F\n$c = 1e9\nline(1/0,0,0,0)\nlinecolor(0x7F000000)\n"
     "polypt(1,2)\nlien\n",
     "s.pen:1:1: error: syntax error: unknown keyword: \xEF\xBB\xBF.\ns.pen:9:1: error: syntax error: unknown keyword: "
     "lien.\n",
     1,
     {"-Wno-unread", "-Wno-number-form", "-Wno-stored-value", "-Wno-unreadable-name", "-Wno-extra-items",
      "-Wno-pixel-range", "-Wno-alpha", "-Wno-undrawn-polygon", "-Wno-bom", "-Wno-suggest"}},
    {"a hex number falls back to the rest not read", "image(9,9)\n$x = 0x1F\n",
     "s.pen:2:7: warning: '0x1F' is read as 0: the engine stops at 'x1F' and ignores the rest [-Wunread]\n", 0,
     {"-Wno-number-form"}},
    {"a warning turned on again", "image(9,9)\nline(0,0,1,1,2)\n",
     "s.pen:2:14: warning: 'line' reads 4 items; the rest, '2', is never evaluated [-Wextra-items]\n", 0,
     {"-Wno-extra-items", "-Wextra-items"}},
};

// Every statement at which penrill would stop, with its message; the check goes on as if the
// statement had had no effect, so later errors come in the same pass.
const FindingCase kErrors[] = {
    {"no canvas, and the check goes on", "line(0,0,9,9)\nimage(9,9)\nline(0,0,9,9)\npolyclear\npolygon\n",
     "s.pen:1:1: error: 'line' error: 'image' not defined.\n"
     "s.pen:5:1: error: 'polygon' error: not enough polygon points - 0.\n",
     1},
    {"counts and canvases", "image\nimage(9)\nimage(0,9)\npensize(2)\nimage(9,9)\npensize\nfillcolor\npolygon\nline(1,2,3)\n",
     "s.pen:1:1: error: 'image' syntax error: no parameters - 1\n"
     "s.pen:2:1: error: 'image' syntax error: not enough parameters - 1\n"
     "s.pen:4:1: error: 'pensize' error: 'image' not defined.\n"
     "s.pen:3:1: note: the image statement on line 3 made no canvas: libgd makes none of a size of 0 or less, or too large\n"
     "s.pen:6:1: error: 'pensize' syntax error: not enough parameters - 0\n"
     "s.pen:7:1: error: 'fillcolor' syntax error: not enough parameters - 0\n"
     "s.pen:8:1: error: 'polygon' error: not enough polygon points - 0.\n"
     "s.pen:9:1: error: 'line' syntax error: not enough parameters - 3\n",
     1},
    {"evaluation errors at their item", "image(9,9)\n$w = 1\nline(0, 0, 3&4, 1)\nrectangle(1,$w + $h,2,3)\nprint(x $q)\n",
     "s.pen:3:12: error: Compile error: unknown token: &\n"
     "s.pen:4:18: error: Compile error: variable '$h' doesn't exist.\n"
     "s.pen:5:9: error: Compile error: variable '$q' doesn't exist.\n",
     1},
    {"a failed assignment has no effect", "image(9,9)\n$a = (1\n$a = 1 = 2 # note\nline($a,0,0,0)\n$b = 2\nline($b,0,0,0)\n",
     "s.pen:2:6: error: Compile error: missing ')'\n"
     "s.pen:3:1: error: syntax error: malformed assignment ($a = 1 = 2 ).\n"
     "s.pen:4:6: error: Compile error: variable '$a' doesn't exist.\n",
     1},
    {"invalid colour", "image(9,9)\nlinecolor(red)\n", "s.pen:2:11: error: 'linecolor' error: invalid colour 'red'.\n", 1},
    // The error after the last line comes last, even before a column further right.
    {"a refused canvas is no canvas", "image(0,9)\n  backgroundfill\n",
     "s.pen:2:3: error: 'backgroundfill' error: 'image' not defined.\n"
     "s.pen:1:1: note: the image statement on line 1 made no canvas: libgd makes none of a size of 0 or less, or too large\n"
     "s.pen:2:1: error: Image not created for saving.\n"
     "s.pen:1:1: note: the image statement on line 1 made no canvas: libgd makes none of a size of 0 or less, or too large\n",
     1},
    {"empty script", "",
     "s.pen:1:1: error: Image not created for saving.\ns.pen:1:1: note: penrill writes no picture when no image statement "
     "made a canvas\n",
     1},
    {"clean script", "image(9,9) # a comment\n\n# another\n$w = 4\nline(0,0,$w,$w);\nprint($w)\nprint_variables\n", "", 0},
};

void expectFindings(const FindingCase& c) {
  SCOPED_TRACE(c.name);
  Outcome o = check(c.script, c.flags);
  EXPECT_EQ(c.findings, o.out);
  EXPECT_EQ("", o.errText);
  EXPECT_EQ(c.status, o.status);
}

TEST(PenrillCheck, FindsEachTrapAtItsLineAndColumn) {
  for (const FindingCase& c : kTraps) expectFindings(c);
}

TEST(PenrillCheck, ReportsEveryErrorWithPenrillsMessage) {
  for (const FindingCase& c : kErrors) expectFindings(c);
}

// The checker runs the interpreter's own code, so its first error is exactly what penrill stops with.
TEST(PenrillCheck, FirstErrorIsPenrills) {
  const std::vector<std::string> scripts = {
      "line(1,2)\n",
      "image(9,9)\n\n# c\nlinecolor(0x1FFFFFFFF)\n",
      "image(9,9)\n$a=2\n$b=$a*3+\n",
      "image(9,9)\npolypt(1,2)\npolypt(3,4)\nfilledlinepoly\n",
      "image(9,9)\nflipvertical\nfliphorizontal\n$x==1\n",
      "image(9,9)\nfilledlinerectangle(1,2,3)\n",
      "image(2,2)\nline(0,0,1%0,1)\n",
      "image(9,9)\nimage(\n",
  };
  TempDir dir;
  for (const std::string& script : scripts) {
    SCOPED_TRACE(script);
    writeFile(dir.file("s.pen"), script);
    Outcome run = penrill_test::runPenrill(dir, {"s.pen", "out.png"});
    ASSERT_EQ(1, run.status);
    Outcome checked = runProgram(PENRILL_CHECK_BINARY, {"s.pen"}, dir.path);
    EXPECT_EQ(1, checked.status);
    // "Line N message" against "s.pen:N:COL: error: message".
    std::string line = run.out.substr(5, run.out.find(' ', 5) - 5);
    std::string message = run.out.substr(6 + line.size(), run.out.find('\n') - 6 - line.size());
    std::string::size_type error = checked.out.find(": error: ");
    ASSERT_NE(std::string::npos, error) << checked.out;
    std::string::size_type start = checked.out.rfind('\n', error);
    start = start == std::string::npos ? 0 : start + 1;
    std::string first = checked.out.substr(start, checked.out.find('\n', error) - start);
    EXPECT_EQ(0u, first.rfind("s.pen:" + line + ":", 0)) << first;
    EXPECT_EQ(message, first.substr(first.find(": error: ") + 9)) << first;
  }
}

TEST(PenrillCheck, ExamplesCheckClean) {
  std::vector<std::string> examples = penrill_test::exampleScripts();
  ASSERT_FALSE(examples.empty());
  for (const std::string& example : examples) {
    SCOPED_TRACE(example);
    Outcome o = runProgram(PENRILL_CHECK_BINARY, {example + ".pen"}, kSource);
    EXPECT_EQ("", o.out);
    EXPECT_EQ(0, o.status);
  }
}

TEST(PenrillCheck, SeveralScriptsAndUnreadableOnes) {
  TempDir dir;
  writeFile(dir.file("good.pen"), "image(9,9)\n");
  writeFile(dir.file("bad.pen"), "image(9,9)\nlien\n");
  Outcome both = runProgram(PENRILL_CHECK_BINARY, {"good.pen", "bad.pen"}, dir.path);
  EXPECT_EQ("bad.pen:2:1: error: syntax error: unknown keyword: lien.\nbad.pen:2:1: note: did you mean 'line'?\n", both.out);
  EXPECT_EQ(1, both.status);

  // An unreadable script is a status of its own, and the others are still checked.
  Outcome missing = runProgram(PENRILL_CHECK_BINARY, {"nope.pen", "bad.pen", "."}, dir.path);
  EXPECT_EQ(both.out, missing.out);
  EXPECT_EQ("Error: cannot open script 'nope.pen': No such file or directory.\n"
            "Error: cannot read script '.': Is a directory.\n",
            missing.errText);
  EXPECT_EQ(2, missing.status);
}

TEST(PenrillCheck, ScriptTooLargeForMemoryIsNotCheckedAndTheOthersAre) {
#ifdef PENRILL_UNDER_SANITIZER
  GTEST_SKIP() << "address-space limits cannot be tested under the sanitizer runtime";
#else
  TempDir dir;
  // Files of NUL bytes with no disk blocks behind them. Under the limit the first cannot be held
  // at all; the second is read whole, and its one line of 160 MB cannot be checked (its keyword is
  // copied for the message).
  const std::string limit = "ulimit -v 300000;";
  for (const auto& [name, megabytes] : {std::pair{"unheld.pen", 400}, std::pair{"unchecked.pen", 160}}) {
    writeFile(dir.file(name), "");
    ASSERT_EQ(0, truncate(dir.file(name).c_str(), off_t{megabytes} << 20)) << name;
  }
  writeFile(dir.file("warn.pen"), "image(200,200)\nline(150,150,100,20O)\n");
  const std::string warning =
      "warn.pen:2:20: warning: '20O' is read as 20: the engine stops at 'O' and ignores the rest [-Wunread]\n";
  for (const char* big : {"unheld.pen", "unchecked.pen"}) {
    SCOPED_TRACE(big);
    Outcome o = runProgram(PENRILL_CHECK_BINARY, {big, "warn.pen"}, dir.path, limit);
    EXPECT_EQ(std::string("Error: cannot check script '") + big + "': out of memory.\n", o.errText);
    EXPECT_EQ(warning, o.out);
    EXPECT_EQ(2, o.status);
  }
  // The JSON array stays whole around a script that could not be checked.
  Outcome json = runProgram(PENRILL_CHECK_BINARY, {"--format=json", "warn.pen", "unchecked.pen", "warn.pen"},
                            dir.path, limit);
  EXPECT_EQ("Error: cannot check script 'unchecked.pen': out of memory.\n", json.errText);
  const std::string finding =
      "{\"file\": \"warn.pen\", \"line\": 2, \"column\": 20, \"severity\": \"warning\", \"warning\": \"unread\", "
      "\"message\": \"'20O' is read as 20: the engine stops at 'O' and ignores the rest\", \"notes\": []}";
  EXPECT_EQ("[\n  " + finding + ",\n  " + finding + "\n]\n", json.out);
  EXPECT_EQ(2, json.status);
#endif
}

TEST(PenrillCheck, UsageErrors) {
  const std::vector<std::vector<std::string>> cases = {{}, {"--format=xml", "a.pen"}, {"-Wno-such", "a.pen"},
                                                       {"--bogus", "a.pen"}, {"-Wall"}};
  for (const std::vector<std::string>& args : cases) {
    SCOPED_TRACE(args.empty() ? "(none)" : args[0]);
    Outcome o = runProgram(PENRILL_CHECK_BINARY, args, kSource);
    EXPECT_EQ(2, o.status);
    EXPECT_EQ("", o.out);
    EXPECT_NE(std::string::npos, o.errText.find("Usage: penrill-check")) << o.errText;
  }
  Outcome help = runProgram(PENRILL_CHECK_BINARY, {"--help"}, kSource);
  EXPECT_EQ(0, help.status);
  EXPECT_EQ(0u, help.out.rfind("Usage: penrill-check", 0));
  Outcome version = runProgram(PENRILL_CHECK_BINARY, {"--version"}, kSource);
  EXPECT_EQ(std::string("penrill-check ") + PENRILL_VERSION + "\n", version.out);
  // After "--" a name that looks like an option is a script.
  Outcome dashed = runProgram(PENRILL_CHECK_BINARY, {"--", "-x.pen"}, kSource);
  EXPECT_EQ("Error: cannot open script '-x.pen': No such file or directory.\n", dashed.errText);
  EXPECT_EQ(2, dashed.status);
}

TEST(PenrillCheck, JsonGivesTheSameFindings) {
  Outcome o = check("image(9,9)\nline(1,2,3,4,\"5\\\x01\xff)\nlien\n", {"--format=json"});
  EXPECT_EQ(1, o.status);
  EXPECT_EQ("[\n"
            "  {\"file\": \"s.pen\", \"line\": 2, \"column\": 14, \"severity\": \"warning\", \"warning\": "
            "\"extra-items\", \"message\": \"'line' reads 4 items; the rest, '\\\"5\\\\\\u0001\\ufffd', is never "
            "evaluated\", \"notes\": []},\n"
            "  {\"file\": \"s.pen\", \"line\": 3, \"column\": 1, \"severity\": \"error\", \"warning\": null, "
            "\"message\": \"syntax error: unknown keyword: lien.\", \"notes\": [\"did you mean 'line'?\"]}\n"
            "]\n",
            o.out);
  Outcome clean = check("image(9,9)\n", {"--format=json"});
  EXPECT_EQ("[]\n", clean.out);
  EXPECT_EQ(0, clean.status);
}

// The output is UTF-8 that a strict decoder takes, whatever bytes the script holds: here an encoded
// surrogate half, which is no character.
TEST(PenrillCheck, JsonIsValidUtf8ForAnyBytes) {
  Outcome o = check("image(9,9)\nline(1,2,3,4,\xED\xA0\x80)\nprint(\xC0\xAF\xFF)\nlien \xE2\x82\n", {"--format=json"});
  EXPECT_EQ(1, o.status);
  EXPECT_TRUE(penrill::isUtf8(o.out)) << o.out;
  EXPECT_NE(std::string::npos, o.out.find("'\\ufffd\\ufffd\\ufffd', is never evaluated")) << o.out;
  penrill::JsonValue v;
  ASSERT_TRUE(penrill::parseJson(o.out, v)) << o.out;
  ASSERT_EQ(penrill::JsonValue::Kind::kArray, v.kind);
  EXPECT_EQ(2u, v.items.size());
}

TEST(PenrillCheck, FailedWriteIsReported) {
  if (!penrill_test::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TempDir dir;
  writeFile(dir.file("s.pen"), "lien\n");
  Outcome o = runProgram("/bin/sh", {"-c", std::string(PENRILL_CHECK_BINARY) + " s.pen >/dev/full"}, dir.path);
  EXPECT_EQ(1, o.status);
  EXPECT_NE(std::string::npos, o.errText.find("cannot write")) << o.errText;
}

// ---- the pure parts ----

TEST(CheckText, EditDistance) {
  struct Case {
    const char* a;
    const char* b;
    std::size_t distance;
  };
  const Case cases[] = {{"line", "line", 0}, {"lien", "line", 2}, {"Image", "image", 1}, {"polypt", "polyp", 1},
                        {"", "ab", 2},        {"abc", "", 3},      {"filledpoly", "line", 3}, {"xxxxxxxx", "line", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(c.distance, penrill::editDistance(c.a, c.b, 2));
  }
}

}  // namespace

TEST(CheckText, FindingsCarryTheirRangeAndFixIts) {
  struct Case {
    const char* script;
    penrill::Span at;
    penrill::Span fix;
    const char* text;
  } cases[] = {
      {"image(9,9)\n lien(1,2,3,4)\n", {2, 2, 6}, {2, 2, 6}, "line"},
      {"image(9,9)\n$x = 0x1F + 3\n", {2, 6, 10}, {2, 6, 10}, "31"},
      {"image(9,9)\nline(0, 0, 2.5E3, 1)\n", {2, 12, 17}, {2, 12, 17}, "2500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    std::vector<penrill::Finding> all = penrill::checkScript(c.script, penrill::CheckOptions());
    ASSERT_EQ(1u, all.size());
    const penrill::Finding& f = all[0];
    EXPECT_EQ(c.at.line, f.line);
    EXPECT_EQ(c.at.column, f.column);
    EXPECT_EQ(c.at.endColumn, f.endColumn);
    ASSERT_EQ(1u, f.fixits.size());
    EXPECT_EQ(c.fix.line, f.fixits[0].span.line);
    EXPECT_EQ(c.fix.column, f.fixits[0].span.column);
    EXPECT_EQ(c.fix.endColumn, f.fixits[0].span.endColumn);
    EXPECT_EQ(c.text, f.fixits[0].text);
  }
}
