// script_test.cpp: whole scripts through the real binary: standard output, exit status, and the picture's pixels.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "test_support.h"

using namespace penrill_test;

namespace {

// Pixel values are 0xRRGGBB integers, compared with what Picture reads back from the saved file.
// White and blue double as the starting line and fill colours, so a case that sets no colour
// expects white lines and blue fills on black. A table row gives a name, the script, the expected
// standard output, the exit status and then pixels as x, y, colour.
constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;
constexpr int kBlue = 0x0000FF;
constexpr int kRed = 0xFF0000;
constexpr int kGreen = 0x00FF00;

// The "Saving" line is printed before the picture is written, so it also heads the output of runs
// whose save then fails.
const std::string kSaved = "Saving s.png\n";
const std::string kNoImage = "Saving s.png\nImage not created for saving.\n";

}  // namespace

// The runs share one folder, so pictures from earlier steps are still there in later ones; each
// step therefore uses an output name of its own. With no arguments the error goes to standard
// output and the usage line to standard error.
TEST(Runner, CommandLineAndOutputName) {
  TempDir dir;
  Outcome none = runPenrill(dir, {});
  EXPECT_EQ("Error: no script filename.\n", none.out);
  EXPECT_EQ("usage: penrill SCRIPT [OUT]\n", none.errText);
  EXPECT_EQ(1, none.status);

  // With no second argument the output name is the script's path up to its last dot plus ".png",
  // so pic.txt gives pic.png.
  writeFile(dir.file("pic.txt"), "image(4,4)\n");
  Outcome one = runPenrill(dir, {"pic.txt"});
  EXPECT_EQ("Saving pic.png\n", one.out);
  EXPECT_EQ(0, one.status);
  EXPECT_NE(nullptr, Picture(dir.file("pic.png")).im);

  // The second path is taken as it is, and a third changes nothing.
  Outcome two = runPenrill(dir, {"pic.txt", "out.gif", "ignored"});
  EXPECT_EQ("Saving out.gif\n", two.out);
  EXPECT_NE(nullptr, Picture(dir.file("out.gif")).im);
  EXPECT_FALSE(exists(dir.file("ignored")));

  // The cut is at the last dot anywhere, directories included.
  mkdir(dir.file("old.dir").c_str(), 0755);
  // The script's own name has no dot, so the last one is in "old.dir": the path is cut to "old"
  // and the picture lands beside the directory, not in it.
  writeFile(dir.file("old.dir/pic"), "image(2,2)\n");
  EXPECT_EQ("Saving old.png\n", runPenrill(dir, {"old.dir/pic"}).out);
  EXPECT_TRUE(exists(dir.file("old.png")));
  // In "./pic" the last dot is the first character. Nothing is left before it, and the output name
  // is just ".png".
  writeFile(dir.file("pic"), "image(2,2)\n");
  EXPECT_EQ("Saving .png\n", runPenrill(dir, {"./pic"}).out);
  EXPECT_TRUE(exists(dir.file(".png")));
}

// Both failures end the run before any "Saving" line, with status 1 and no picture; the wording
// tells a failed open from a failed read.
TEST(Runner, UnreadableScriptStopsWithItsPath) {
  TempDir dir;
  Outcome missing = runPenrill(dir, {"missing.txt"});
  EXPECT_EQ("Error: cannot open script 'missing.txt': No such file or directory.\n", missing.out);
  EXPECT_EQ(1, missing.status);
  EXPECT_FALSE(exists(dir.file("missing.png")));

  // On Linux a directory can be opened for reading and fails only at the first read, which is why
  // this case expects "cannot read" where the missing file gave "cannot open".
  mkdir(dir.file("folder.txt").c_str(), 0755);
  Outcome folder = runPenrill(dir, {"folder.txt"});
  EXPECT_EQ("Error: cannot read script 'folder.txt': Is a directory.\n", folder.out);
  EXPECT_EQ(1, folder.status);
  EXPECT_FALSE(exists(dir.file("folder.png")));
}

TEST(Runner, ErrorLeavesEarlierPictureUntouched) {
  TempDir dir;
  writeFile(dir.file("s.png"), "old picture");
  writeFile(dir.file("s.txt"), "image(5,5)\n\n# comment\nnosuch(1)\nimage(2,2)\n");
  Outcome o = runPenrill(dir, {"s.txt"});
  EXPECT_EQ("Line 4 syntax error: unknown keyword: nosuch.\n", o.out);
  EXPECT_EQ(1, o.status);
  EXPECT_EQ("old picture", readFile(dir.file("s.png")));
}

// One CR before the LF is taken as part of the line end; a second one stays in the text, so
// "bad\r\r\n" reports "bad\r". In the byte-order mark case the comment is cut first, which leaves
// the three mark bytes as the keyword. An empty script runs without error but ends with status 1,
// since there is no canvas to save.
TEST(Runner, ReadsLines) {
  runTable({
      {"empty script", "", kNoImage, 1},
      {"CR LF line ends", "image(3,3)\r\nfillcolor(0xFF0000)\r\nbackgroundfill\r\n", kSaved, 0, {{1, 1, kRed}}},
      {"CR LF keeps numbering", "\r\n\r\nbad\r\n", "Line 3 syntax error: unknown keyword: bad.\n", 1},
      {"last line without line end", "image(3,3)\nfillcolor(0xFF0000)\nbackgroundfill", kSaved, 0, {{0, 0, kRed}}},
      {"no extra line after final line end", "image(3,3)\n", kSaved, 0},
      {"a lone CR belongs to the line", "image(3,3)\nbad\r\r\n", "Line 2 syntax error: unknown keyword: bad\r.\n", 1},
      {"byte-order mark stays in line 1", "\xEF\xBB\xBF# comment\nimage(3,3)\n",
       "Line 1 syntax error: unknown keyword: \xEF\xBB\xBF.\n", 1},
  });
}

// The comment is cut before the line is tested for being empty, and spaces and the semicolon go
// later. So "# note" leaves nothing and is skipped, while "  # note" leaves two spaces, gets as
// far as the keyword lookup and fails there with an empty keyword. Tabs are not removed. In
// "line(0,0,10,10))" one parenthesis is dropped and the last item is "10)", which still reads as
// 10.
TEST(Statement, NormalisationAndDispatch) {
  runTable({
      {"empty lines and comments do nothing", "\n# note\n#\nimage(2,2) # canvas # again\n", kSaved, 0},
      {"spaces only", "image(2,2)\n   \n", "Line 2 syntax error: unknown keyword: .\n", 1},
      {"semicolon only", ";\n", "Line 1 syntax error: unknown keyword: .\n", 1},
      {"indented comment", "  # note\n", "Line 1 syntax error: unknown keyword: .\n", 1},
      {"case matters", "Image(100,100)\n", "Line 1 syntax error: unknown keyword: Image.\n", 1},
      {"no prefix matching", "images(100,100)\n", "Line 1 syntax error: unknown keyword: images.\n", 1},
      {"a tab stays in the keyword", "image(2,2)\nline\t(0,0,1,1)\n", "Line 2 syntax error: unknown keyword: line\t.\n",
       1},
      {"no dollar, no assignment", "a=5\n", "Line 1 syntax error: unknown keyword: a=5.\n", 1},
      {"spaces removed before the keyword is cut", "image(4,4)\nfill color(0xFF0000)\nbackgroundfill\n", kSaved, 0,
       {{3, 3, kRed}}},
      {"unclosed, semicolons, spaces", "image(12,12)\nline(0,0,10,10\nline (0, 10, 10, 0) ;\nline(0,5,10,5);\n", kSaved,
       0, {{3, 3, kWhite}, {3, 7, kWhite}, {7, 5, kWhite}, {3, 4, kBlack}}},
      {"one final parenthesis only", "image(12,12)\nline(0,0,10,10))\n", kSaved, 0, {{10, 10, kWhite}}},
      {"extra items are never evaluated", "image(12,12)\nline(0,0,10,10,$nosuchvariable)\n", kSaved, 0,
       {{5, 5, kWhite}}},
      {"parameterless commands ignore their text", "image(3,3)\nbackgroundfill(junk)\n", kSaved, 0, {{2, 2, kBlue}}},
  });
}

// Variables are substituted as text with six significant digits, and that text is what later lines
// read. 1/3 becomes 0.333333, so times 3 prints 0.999999. 1000000 becomes "1e+06", and "1e+06*2"
// is read as 1 with the rest ignored, so $z is 1. With $neg = -5, "2-$neg" becomes "2--5", which
// is 7. Listing order is by byte, so $B comes before $a. print substitutes and drops spaces but
// does no arithmetic.
TEST(Variables, AssignSubstituteAndPrint) {
  const std::string img = "image(2,2)\n";
  runTable({
      {"no variables", img + "print_variables\n", "no variables\n" + kSaved, 0},
      {"byte-wise order", img + "$b=2\n$a=1\n$B=3\n$a1=4\nprint_variables()\n", "$B: 3\n$a: 1\n$a1: 4\n$b: 2\n" + kSaved,
       0},
      {"parameters ignored", img + "$x=1\nprint_variables(x)\n", "$x: 1\n" + kSaved, 0},
      {"six significant digits", img + "$x = 1/3\n$y = $x*3\n$big = 1000000\n$z = $big*2\nprint_variables\n",
       "$big: 1e+06\n$x: 0.333333\n$y: 0.999999\n$z: 1\n" + kSaved, 0},
      {"double minus", img + "$neg = -5\n$r = 2-$neg\nprint($r)\n", "7\n" + kSaved, 0},
      {"names stop at non-alphanumerics", img + "$a_b = 1\n$a = 4\nprint($a_b)\n", "4_b\n" + kSaved, 0},
      {"bare dollar", img + "$=7\nprint(cost$)\n", "cost7\n" + kSaved, 0},
      {"trailing equals", img + "$a=5=\nprint($a)\n", "5\n" + kSaved, 0},
      {"old value used", img + "$a=1\n$a = $a + 1\nprint($a)\n", "2\n" + kSaved, 0},
      {"print is not evaluated", img + "$a=5\nprint($a*2)\nprint(Hello World; $a)\n", "5*2\nHelloWorld5\n" + kSaved, 0},
      {"print parentheses", img + "print\nprint()\nprint(a)\nprint((a))\nprint(a))\nprint(1,2) # c\n",
       "\n\na\n(a)\na)\n1,2\n" + kSaved, 0},
      {"case-sensitive names", img + "$A=1\n$a=2\nprint($A$a)\n", "12\n" + kSaved, 0},
      {"values as coordinates", "$w=6\n$h=$w/2\nimage($w,$h)\nfilledrectangle(0,0,$w,$h)\n", kSaved, 0,
       {{5, 2, kBlue}}},
  });
}

// The "=" count behaves like a split that drops an empty last piece: "$a=" has one piece and
// "$a==5" three, both malformed, while "$a=5=" has two and is accepted. A variable name takes as
// many letters and digits as follow, so $a2 is never read as $a followed by 2. The right side is
// looked up before the target exists, so "$a = $a + 1" fails on a new $a.
TEST(Variables, Messages) {
  runTable({
      {"malformed: no value", "$a=\n", "Line 1 syntax error: malformed assignment ($a=).\n", 1},
      {"malformed: two equals", "$a==5\n", "Line 1 syntax error: malformed assignment ($a==5).\n", 1},
      {"malformed: no equals", "\n$a\n", "Line 2 syntax error: malformed assignment ($a).\n", 1},
      {"malformed: call form", "$a(1)\n", "Line 1 syntax error: malformed assignment ($a(1)).\n", 1},
      {"malformed shows the part as written", "$a = 1 = 2 # note\n",
       "Line 1 syntax error: malformed assignment ($a = 1 = 2 ).\n", 1},
      {"unknown variable", "$a = $b + 1\n", "Line 1 Compile error: variable '$b' doesn't exist.\n", 1},
      {"unknown longer name", "$a=1\n$c=$a2\n", "Line 2 Compile error: variable '$a2' doesn't exist.\n", 1},
      {"unknown in print", "print($nosuch)\n", "Line 1 Compile error: variable '$nosuch' doesn't exist.\n", 1},
      {"unknown bare dollar", "print(cost$)\n", "Line 1 Compile error: variable '$' doesn't exist.\n", 1},
      {"failed assignment creates nothing", "image(2,2)\n$a = $a + 1\n",
       "Line 2 Compile error: variable '$a' doesn't exist.\n", 1},
  });
}

// A leading minus belongs to the number after it, so "-(2)" complains about "(". The remainder
// works on whole numbers: 0.5 is cut to 0 and counts as a zero divisor. Dividing by zero is no
// error in itself; 1/0 fails only because its result does not fit the remainder's operand range.
TEST(Evaluation, FailuresStopTheRun) {
  const std::string img = "image(10,10)\n";
  runTable({
      {"empty item", img + "line(0,0,,9)\n", "Line 2 Compile error: invalid number: \n", 1},
      {"dangling operator", "$a = 3+\n", "Line 1 Compile error: invalid number: \n", 1},
      {"a name", img + "line(0,0,abc,9)\n", "Line 2 Compile error: invalid number: abc\n", 1},
      {"unknown token", img + "line(0,0,3&4,9)\n", "Line 2 Compile error: unknown token: &\n", 1},
      {"sign before parenthesis", "$a=-(2)\n", "Line 1 Compile error: invalid number: (\n", 1},
      {"unclosed parenthesis", "$a=(1+2\n", "Line 1 Compile error: missing ')'\n", 1},
      {"remainder by zero", "$a=5%0\n", "Line 1 Compile error: remainder by zero\n", 1},
      {"remainder by a fraction", "$a=5%0.5\n", "Line 1 Compile error: remainder by zero\n", 1},
      {"remainder out of range", "$a=5%(1/0)\n", "Line 1 Compile error: remainder operand out of range\n", 1},
  });
}

// Operators group from the right, whichever they are: 8-3-2 is 8-(3-2) = 7, 8/4/2 is 8/(4/2) = 4
// and 2*3%4 is 2*(3%4) = 6, printed as "746" once the spaces are gone. In the second case the
// items read as 2, 0, 3 and 1, so column 4 stays black. The last case matters because the smallest
// int % -1 overflows in C++ and can trap the processor; 0 is expected.
TEST(Evaluation, ValuesReachTheCanvas) {
  runTable({
      {"right grouping", "image(10,10)\n$a=8-3-2\n$b=8/4/2\n$c=2*3%4\nprint($a $b $c)\n", "746\n" + kSaved, 0},
      {"trailing tokens ignored", "image(10,10)\nfilledrectangle(2(3),0,3),1e+06)\n", kSaved, 0,
       {{2, 0, kBlue}, {3, 1, kBlue}, {4, 1, kBlack}}},
      {"smallest int % -1", "image(2,2)\n$a=-2147483648%-1\nprint($a)\n", "0\n" + kSaved, 0},
  });
}

// These rows fix the order of the checks as well as the wording. Where both apply, a missing
// canvas is reported before a wrong count, and the count before a bad item. polypt and polyoffset
// need no canvas, but polyclear does and reports itself as 'clearpoly'. A refused image size is no
// error by itself: it drops the old canvas, and the next drawing command or the save then fails.
TEST(Drawing, Messages) {
  const std::string img = "image(10,10)\n";
  // A keyword with "()" counts as having one empty item, and without parentheses as none, so
  // linecolor() complains of the colour '' and linecolor of the count; image alone reports 1 in
  // both forms. Colour items are taken as written, without substitution, so '$c' is itself an
  // invalid colour. Numeric ones must fit a signed 32-bit int: 0x80000000 is one too large and
  // -2147483649 one too small.
  std::vector<ScriptCase> cases = {
      {"image without parentheses", "image\n", "Line 1 'image' syntax error: no parameters - 1\n", 1},
      {"image()", "image()\n", "Line 1 'image' syntax error: not enough parameters - 1\n", 1},
      {"image(640)", "image(640)\n", "Line 1 'image' syntax error: not enough parameters - 1\n", 1},
      {"image(640,)", "image(640,)\n", "Line 1 'image' syntax error: not enough parameters - 1\n", 1},
      {"image height first", "image($w,$h)\n", "Line 1 Compile error: variable '$h' doesn't exist.\n", 1},
      {"refused size leaves no canvas", "image(5,5)\nimage(0,100)\nline(0,0,9,9)\n",
       "Line 3 'line' error: 'image' not defined.\n", 1},
      {"refused size, nothing to save", "image(-5,100)\n", kNoImage, 1},
      {"pensize", "pensize(2)\n", "Line 1 'pensize' error: 'image' not defined.\n", 1},
      {"penSize", "penSize(2)\n", "Line 1 'pensize' error: 'image' not defined.\n", 1},
      {"pensize count", img + "penSize\n", "Line 2 'pensize' syntax error: not enough parameters - 0\n", 1},
      {"linecolor", "linecolor(255)\n", "Line 1 'linecolor' error: 'image' not defined.\n", 1},
      {"linecolor count", img + "linecolor\n", "Line 2 'linecolor' syntax error: not enough parameters - 0\n", 1},
      {"fillcolor", "fillcolor(255)\n", "Line 1 'fillcolor' error: 'image' not defined.\n", 1},
      {"fillcolor count", img + "fillcolor\n", "Line 2 'fillcolor' syntax error: not enough parameters - 0\n", 1},
      {"colour name", img + "linecolor(black)\n", "Line 2 'linecolor' error: invalid colour 'black'.\n", 1},
      {"colour case", img + "fillcolor('Black')\n", "Line 2 'fillcolor' error: invalid colour ''Black''.\n", 1},
      {"colour variable", img + "$c=1\nfillcolor($c)\n", "Line 3 'fillcolor' error: invalid colour '$c'.\n", 1},
      {"colour empty", img + "linecolor()\n", "Line 2 'linecolor' error: invalid colour ''.\n", 1},
      {"colour too large", img + "linecolor(0x80000000)\n",
       "Line 2 'linecolor' error: invalid colour '0x80000000'.\n", 1},
      {"colour too small", img + "linecolor(-2147483649)\n",
       "Line 2 'linecolor' error: invalid colour '-2147483649'.\n", 1},
      {"backgroundfill", "backgroundfill\n", "Line 1 'backgroundfill' error: 'image' not defined.\n", 1},
      {"flipvertical", "flipvertical\n", "Line 1 'flipvertical' syntax error: 'image' not defined.\n", 1},
      {"fliphorizontal", "fliphorizontal\n", "Line 1 'fliphorizontal' syntax error: 'image' not defined.\n", 1},
      {"polyclear", "polypt(1,1)\npolyoffset(5,5)\npolyclear\n", "Line 3 'clearpoly' error: 'image' not defined.\n",
       1},
      {"polypt count 1", "polypt(1)\n", "Line 1 'polypt' syntax error: not enough parameters - 1\n", 1},
      {"polypt count 1, empty", "polypt()\n", "Line 1 'polypt' syntax error: not enough parameters - 1\n", 1},
      {"polypt count 0", "polypt\n", "Line 1 'polypt' syntax error: not enough parameters - 0\n", 1},
      {"polypt item 1 first", "polypt($a,$b)\n", "Line 1 Compile error: variable '$a' doesn't exist.\n", 1},
      {"polyoffset count", "polyoffset(1)\n", "Line 1 'polyoffset' syntax error: not enough parameters - 1\n", 1},
      {"polyoffset bad item on empty list", "polyoffset(1,$b)\n",
       "Line 1 Compile error: variable '$b' doesn't exist.\n", 1},
      {"polygon canvas before count", "polygon\n", "Line 1 'polygon' error: 'image' not defined.\n", 1},
      {"polygon none", img + "polygon\n", "Line 2 'polygon' error: not enough polygon points - 0.\n", 1},
      {"polygon two", img + "polypt(1,1)\npolypt(2,2)\npolygon\n",
       "Line 4 'polygon' error: not enough polygon points - 2.\n", 1},
      {"filledpoly", "filledpoly\n", "Line 1 'filledpoly' error: 'image' not defined.\n", 1},
      {"filledpoly after clear", img + "polypt(1,1)\npolypt(2,2)\npolypt(3,1)\npolyclear\nfilledpoly\n",
       "Line 6 'filledpoly' error: not enough polygon points - 0.\n", 1},
      {"filledlinepoly", "filledlinepoly\n", "Line 1 'filledlinepoly' error: 'image' not defined.\n", 1},
      {"filledlinepoly count", img + "filledlinepoly\n",
       "Line 2 'filledlinepoly' error: not enough polygon points - 0.\n", 1},
  };
  // The four shapes share their checks; filledlinerectangle reports as 'rectangle'.
  for (auto [keyword, word] : {std::pair{"line", "line"}, {"rectangle", "rectangle"},
                               {"filledrectangle", "filledrectangle"}, {"filledlinerectangle", "rectangle"}}) {
    // The pairs hold plain C strings, which + cannot join to a string literal; the std::string
    // copies make the concatenations below possible.
    std::string k = keyword, w = word;
    // Two items are too few as well, so this row also shows that the canvas is checked before the
    // count.
    cases.push_back({keyword, k + "(1,2)\n", "Line 1 '" + w + "' error: 'image' not defined.\n", 1});
    cases.push_back({keyword, img + k + "(1,2,3)\n", "Line 2 '" + w + "' syntax error: not enough parameters - 3\n", 1});
    cases.push_back({keyword, img + k + "()\n", "Line 2 '" + w + "' syntax error: not enough parameters - 1\n", 1});
    // An empty item after the last comma is not counted, so this reports 3 and not 4.
    cases.push_back({keyword, img + k + "(1,2,3,)\n", "Line 2 '" + w + "' syntax error: not enough parameters - 3\n", 1});
    cases.push_back({keyword, img + k + "\n", "Line 2 '" + w + "' syntax error: not enough parameters - 0\n", 1});
    // Items are evaluated last to first.
    cases.push_back({keyword, img + k + "($a,0,0,$b)\n", "Line 2 Compile error: variable '$b' doesn't exist.\n", 1});
  }
  // The table is run only here, after the loop has added six rows for each of the four keywords.
  runTable(cases);
}

// The expected pixels follow from a few rules. Coordinates are cut toward zero, so (0.9,-0.9) is
// (0,0). A colour is read from its first item as a C-style number: 010 is octal 8, 255,0,0 is just
// 255 and so blue, and 65280abc is 65280, or green. backgroundfill spreads through one colour and
// stops at others: in the flip case the blue row 4 keeps the last red fill in rows 0 to 3, and
// rows 5 to 9 stay green.
TEST(Drawing, Pixels) {
  const std::string img = "image(10,10)\n";
  runTable({
      {"new canvas is black, colours start white and blue",
       img + "line(0,0,9,0)\nfilledrectangle(0,5,9,9)\n", kSaved, 0,
       {{0, 0, kWhite}, {9, 0, kWhite}, {0, 1, kBlack}, {0, 5, kBlue}, {9, 9, kBlue}, {5, 4, kBlack}}},
      {"truncation toward zero", img + "line(0.9,-0.9,9.5,9.99)\n", kSaved, 0, {{0, 0, kWhite}, {9, 9, kWhite}, {5, 5, kWhite}}},
      {"colour items", img +
           "fillcolor(0xFF0000)\nfilledrectangle(0,0,0,0)\nfillcolor(16711680)\nfilledrectangle(1,0,1,0)\n"
           "fillcolor(010)\nfilledrectangle(2,0,2,0)\nfillcolor(255,0,0)\nfilledrectangle(3,0,3,0)\n"
           "fillcolor(65280abc)\nfilledrectangle(4,0,4,0)\nfillcolor('white')\nfilledrectangle(5,0,5,0)\n"
           "fillcolor('black')\nfilledrectangle(6,0,6,0)\nlinecolor(0X00ff00)\nline(7,0,7,0)\n",
       kSaved, 0,
       {{0, 0, kRed}, {1, 0, kRed}, {2, 0, 8}, {3, 0, kBlue}, {4, 0, 65280}, {5, 0, kWhite}, {6, 0, kBlack},
        {7, 0, kGreen}}},
      {"colours survive a new canvas, which starts black",
       img + "fillcolor(0xFF0000)\nbackgroundfill\nimage(4,4)\nfilledrectangle(0,0,1,1)\n", kSaved, 0,
       {{0, 0, kRed}, {1, 1, kRed}, {3, 3, kBlack}}},
      {"rectangle outline, corners in either order", img + "rectangle(7,8,2,3)\n", kSaved, 0,
       {{2, 3, kWhite}, {7, 8, kWhite}, {2, 8, kWhite}, {7, 3, kWhite}, {4, 3, kWhite}, {2, 5, kWhite},
        {4, 5, kBlack}, {1, 3, kBlack}, {8, 8, kBlack}}},
      {"filledrectangle single pixel", img + "filledrectangle(5,5,5,5)\n", kSaved, 0,
       {{5, 5, kBlue}, {4, 5, kBlack}, {6, 5, kBlack}, {5, 4, kBlack}, {5, 6, kBlack}}},
      {"filledlinerectangle: outline over fill", img + "filledlinerectangle(0,0,9,9)\n", kSaved, 0,
       {{0, 0, kWhite}, {9, 0, kWhite}, {0, 9, kWhite}, {9, 5, kWhite}, {1, 1, kBlue}, {8, 8, kBlue}, {5, 5, kBlue}}},
      {"shapes are clipped", img + "filledrectangle(-5,-5,2,2)\nline(5,-20,5,50)\n", kSaved, 0,
       {{0, 0, kBlue}, {2, 2, kBlue}, {3, 3, kBlack}, {5, 0, kWhite}, {5, 9, kWhite}}},
      {"later colour change leaves shapes", img + "filledrectangle(0,0,1,1)\nfillcolor(0xFF0000)\n", kSaved, 0,
       {{0, 0, kBlue}}},
      {"backgroundfill stops at drawn shapes",
       img + "rectangle(3,3,6,6)\nbackgroundfill\n", kSaved, 0, {{0, 0, kBlue}, {9, 9, kBlue}, {4, 4, kBlack}, {3, 3, kWhite}}},
      {"backgroundfill again, after a flip and after a shape",
       img + "fillcolor(0xFF0000)\nbackgroundfill\nflipvertical\nfillcolor(0x00FF00)\nbackgroundfill\n"
             "fillcolor(0x0000FF)\nfilledrectangle(0,4,9,4)\nfillcolor(0xFF0000)\nbackgroundfill\n", kSaved, 0,
       {{0, 0, kRed}, {9, 3, kRed}, {5, 4, kBlue}, {0, 5, kGreen}, {9, 9, kGreen}}},
      {"flipvertical", img + "filledrectangle(0,0,9,0)\nflipvertical(9)\n", kSaved, 0, {{0, 9, kBlue}, {0, 0, kBlack}}},
      {"fliphorizontal", img + "filledrectangle(0,0,0,9)\nfliphorizontal\n", kSaved, 0, {{9, 0, kBlue}, {0, 0, kBlack}}},
      {"flip twice restores", img + "filledrectangle(0,0,2,1)\nflipvertical\nflipvertical\nfliphorizontal\nfliphorizontal\n",
       kSaved, 0, {{0, 0, kBlue}, {2, 1, kBlue}, {3, 2, kBlack}}},
      {"pen width", "image(20,20)\npensize(4.9)\nline(0,10,19,10)\n", kSaved, 0,
       {{10, 8, kWhite}, {10, 11, kWhite}, {10, 4, kBlack}, {10, 15, kBlack}}},
      {"new canvas resets the pen", "image(20,20)\npensize(5)\nimage(20,20)\nline(0,10,19,10)\n", kSaved, 0,
       {{10, 10, kWhite}, {10, 9, kBlack}, {10, 11, kBlack}}},
  });
}

namespace {

// The first and last pixel of the one run of non-black pixels on a row (`across` false: columns
// `from` to `to` of row `at`) or a column (`across` true); {-1, -1} where there is none, and a gap
// fails the test.
std::pair<int, int> litRun(const Picture& pic, bool across, int at, int from, int to) {
  // -1 stands for "nothing lit yet" in both, and is returned unchanged when the whole range is
  // black.
  int first = -1, last = -1;
  for (int i = from; i <= to; ++i) {
    if ((across ? pic.at(at, i) : pic.at(i, at)) == kBlack) continue;
    // The first lit pixel passes because last is still -1; after that each must directly follow
    // the one before. EXPECT is used because the ASSERT macros cannot return from a function that
    // has a result.
    EXPECT_TRUE(last < 0 || last == i - 1) << "a gap before " << i << " at " << at;
    if (first < 0) first = i;
    last = i;
  }
  // Both ends are inclusive. A run that goes past from or to is cut there without notice, so
  // callers need a range wider than the widest pen.
  return {first, last};
}

// A cell of the guide's pen table: "x1-1..x1+2" or "y", each end a coordinate with an offset, read
// with the coordinates' values in `values`.
std::pair<int, int> tableSpan(const std::string& cell, const std::map<std::string, int>& values) {
  // Turns one end into a number: with x1 = 110, "x1-1" is split at the sign into the name "x1" and
  // the offset -1, giving 109. stoi accepts the leading "+" of "+2" too.
  auto end = [&](const std::string& term) {
    const std::string::size_type sign = term.find_first_of("+-");
    const std::string name = term.substr(0, sign);
    EXPECT_EQ(1u, values.count(name)) << "no coordinate " << name << " in '" << cell << "'";
    const int offset = sign == std::string::npos ? 0 : std::stoi(term.substr(sign));
    // The expectation above does not stop the function, and values.at would throw for an unknown
    // name, so 0 is returned and the test fails with its message instead.
    return values.count(name) ? values.at(name) + offset : 0;
  };
  const std::string::size_type dots = cell.find("..");
  // A cell with no ".." is a single pixel, so it is both the first and the last: "y" with y = 60
  // gives {60, 60}.
  if (dots == std::string::npos) return {end(cell), end(cell)};
  return {end(cell.substr(0, dots)), end(cell.substr(dots + 2))};
}

}  // namespace

// The language guide's table of where a wide pen's pixels go is what penrill draws, row by row.
TEST(Drawing, PenWidthsAreAsTheGuideSays) {
  std::istringstream guide(readFile(std::string(PENRILL_SOURCE_DIR) + "/docs/language.md"));
  std::string line;
  // Skips to the marker comment that must stand directly above the table. If the marker is missing
  // the guide is read to its end, no row is found, and the check on width after the loop fails.
  while (std::getline(guide, line) && line.find("<!-- pen widths:") != 0) {
  }
  std::getline(guide, line);  // the header
  std::getline(guide, line);  // the rule under it
  // These are the coordinates of the shapes drawn for each row below: the vertical line at x, the
  // horizontal one at y, and the rectangle from (x1, y1) to (x2, y2). A change here needs the same
  // change in the script and in the scan ranges.
  const std::map<std::string, int> at = {{"x", 50}, {"y", 60}, {"x1", 110}, {"y1", 105}, {"x2", 170}, {"y2", 175}};
  TempDir dir;
  int width = 0;
  // The table ends at the first line that does not begin with a bar and a space.
  while (std::getline(guide, line) && line.rfind("| ", 0) == 0) {
    std::vector<std::string> cells;
    // The leading bar is dropped so that the split does not start with an empty cell; the closing
    // bar adds none, because getline finds nothing after it.
    std::istringstream row(line.substr(1));
    // Removes one padding character from each side, so cells must be written with exactly one
    // space around their text. An empty cell between two bars would make substr throw.
    for (std::string cell; std::getline(row, cell, '|');) cells.push_back(cell.substr(1, cell.size() - 2));
    ASSERT_EQ(7u, cells.size()) << line;
    // The first column must count 1, 2, 3 and so on without a gap, which also makes width the
    // number of rows read.
    ASSERT_EQ(std::to_string(++width), cells[0]) << line;
    SCOPED_TRACE("pen " + cells[0]);
    // The script s.pen gives s.png, so each row overwrites the picture of the row before.
    writeFile(dir.file("s.pen"), "image(200,200)\npensize(" + cells[0] +
                                     ")\nline(50,100,50,160)\nline(20,60,80,60)\nrectangle(110,105,170,175)\n");
    ASSERT_EQ(0, runPenrill(dir, {"s.pen"}).status);
    Picture pic(dir.file("s.png"));
    ASSERT_NE(nullptr, pic.im);
    // Each scan crosses one shape only. Row 130 meets the vertical line, which runs from row 100
    // to 160, and column 70 is well short of the rectangle at 110.
    EXPECT_EQ(tableSpan(cells[1], at), litRun(pic, false, 130, 30, 70)) << "vertical line";
    // Column 30 cuts the horizontal line, which runs from column 20 to 80, and misses the vertical
    // line at 50.
    EXPECT_EQ(tableSpan(cells[2], at), litRun(pic, true, 30, 40, 80)) << "horizontal line";
    // Row 140 crosses both upright sides of the rectangle, so the scan is split at 140 and 141 to
    // see one side at a time. The top and bottom sides are split the same way down column 140.
    EXPECT_EQ(tableSpan(cells[3], at), litRun(pic, false, 140, 100, 140)) << "left side";
    EXPECT_EQ(tableSpan(cells[4], at), litRun(pic, false, 140, 141, 190)) << "right side";
    EXPECT_EQ(tableSpan(cells[5], at), litRun(pic, true, 140, 95, 140)) << "top side";
    EXPECT_EQ(tableSpan(cells[6], at), litRun(pic, true, 140, 141, 190)) << "bottom side";
    // A line's ends stay at its end points, whatever the pen.
    EXPECT_EQ(std::make_pair(100, 160), litRun(pic, true, 50, 85, 175)) << "vertical line's ends";
    EXPECT_EQ(std::make_pair(20, 80), litRun(pic, false, 60, 5, 95)) << "horizontal line's ends";
  }
  // Guards against a loop that ran too few times, or not at all, and so compared almost nothing.
  EXPECT_LE(6, width) << "the guide's pen table is missing or short";
  // And the slanted line of the text before the table.
  writeFile(dir.file("s.pen"), "image(100,100)\npensize(4)\nline(10,10,90,90)\n");
  ASSERT_EQ(0, runPenrill(dir, {"s.pen"}).status);
  // Column 50 is far from both ends of the line, so the ends' shape does not affect the count.
  const std::pair<int, int> column = litRun(Picture(dir.file("s.png")), true, 50, 0, 99);
  // The run is inclusive, hence the + 1. A band 4 wide at 45 degrees measures 4 * 1.414 = 5.66
  // down a column, of which 5 whole pixels are expected.
  EXPECT_EQ(5, column.second - column.first + 1);
}

// The point list is separate from the canvas: it can be filled before image, outlives a new canvas
// and is not emptied by drawing. polyoffset moves the points collected so far, so (1,1) moved by
// (3,4) is (4,5). Offsets wrap at 32 bits: x = 0 goes to 2147483647, then -2147483648, then back
// to 0, which leaves the triangle where it began. In the clipping case the slanted edge is x + y =
// 10, so (9,0) is inside and (9,9) outside.
TEST(Drawing, Polygons) {
  const std::string tri = "image(100,100)\npolypt(10,10)\npolypt(90,10)\npolypt(50,90)\n";
  runTable({
      {"outline", tri + "polygon\n", kSaved, 0, {{10, 10, kWhite}, {50, 10, kWhite}, {50, 90, kWhite}, {50, 40, kBlack}}},
      {"points stay after drawing", tri + "polygon\nfilledpoly\n", kSaved, 0,
       {{50, 40, kBlue}, {50, 11, kBlue}, {5, 50, kBlack}, {95, 50, kBlack}}},
      {"fill with outline over it, thick pen", tri + "pensize(5)\nfilledlinepoly(ignored)\n", kSaved, 0,
       {{50, 40, kBlue}, {50, 10, kWhite}, {50, 12, kWhite}, {50, 30, kBlue}, {5, 50, kBlack}}},
      {"points collected before the canvas, kept across canvases",
       "polypt(0,0)\npolypt(9,0)\npolyoffset(0.5,0.5)\npolypt(0,9)\nimage(5,5)\nimage(10,10)\nfilledpoly\n", kSaved, 0,
       {{1, 1, kBlue}, {0, 0, kBlue}, {9, 9, kBlack}}},
      {"offset", "image(10,10)\npolypt(1,1)\npolypt(5,1)\npolypt(1,5)\npolyoffset(3,4)\nfilledpoly\n", kSaved, 0,
       {{4, 5, kBlue}, {1, 1, kBlack}, {5, 6, kBlue}}},
      {"extra items ignored, truncation", "image(10,10)\npolypt(2.9,-2.9,$x)\npolypt(9,-2,)\npolypt(9,9)\nfilledpoly\n",
       kSaved, 0, {{8, 3, kBlue}, {0, 8, kBlack}}},
      {"outside points are clipped", "image(10,10)\npolypt(-50,-50)\npolypt(60,-50)\npolypt(-50,60)\nfilledpoly\n", kSaved, 0,
       {{0, 0, kBlue}, {9, 0, kBlue}, {0, 9, kBlue}, {9, 9, kBlack}}},
      {"offset wraps", "image(10,10)\npolypt(0,0)\npolypt(9,0)\npolypt(0,9)\npolyoffset(2147483647,1)\n"
       "polyoffset(1,0)\npolyoffset(-2147483648,-1)\nfilledpoly\n", kSaved, 0,
       {{2, 2, kBlue}, {9, 9, kBlack}}},
  });
}

TEST(Saving, WriteFailuresAreReported) {
  TempDir dir;
  writeFile(dir.file("s.txt"), "image(20,20)\n");
  // Standard output carries only this general message, ending in an empty line; the path and the
  // system's reason go to standard error.
  const std::string cantSave = "Can't save png image.\n\n";

  // On Linux /dev/full opens normally and refuses each write with "No space left on device", so
  // this reaches the write failure where the next run fails for want of a directory.
  Outcome full = runPenrill(dir, {"s.txt", "/dev/full"});
  EXPECT_EQ("Saving /dev/full\n" + cantSave, full.out);
  EXPECT_EQ(1, full.status);
  EXPECT_EQ("penrill: cannot write '/dev/full': No space left on device\n", full.errText);

  Outcome noDir = runPenrill(dir, {"s.txt", "nosuchdir/out.png"});
  EXPECT_EQ("Saving nosuchdir/out.png\n" + cantSave, noDir.out);
  EXPECT_EQ(1, noDir.status);
  EXPECT_EQ("penrill: cannot write 'nosuchdir/out.png': No such file or directory\n", noDir.errText);

  // A write cut short by the file size limit fails the save, not the process, and leaves the old
  // picture and no temporary file.
  writeFile(dir.file("s.txt"), "image(3000,3000)\nline(0,0,2999,2999)\n");
  // Not a PNG, so that the comparison after the failed save can tell the old bytes from anything
  // penrill writes.
  writeFile(dir.file("s.png"), "old picture");
  // Going over the limit raises SIGXFSZ, which kills a process by default, so status 1 and the
  // "File too large" message show that the program survived it. The canvas is large enough to pass
  // the limit even when compressed: 27 MB of RGB data cannot shrink below about 26 KB with
  // deflate.
  Outcome limited = runPenrill(dir, {"s.txt"}, "ulimit -f 1;");
  EXPECT_EQ(kSaved + cantSave, limited.out);
  EXPECT_EQ(1, limited.status);
  EXPECT_EQ("penrill: cannot write 's.png': File too large\n", limited.errText);
  EXPECT_EQ("old picture", readFile(dir.file("s.png")));
  EXPECT_EQ((std::vector<std::string>{"s.png", "s.txt"}), listFolder(dir.path));
}

TEST(Saving, ReplacesPicturesSafely) {
  TempDir dir;
  writeFile(dir.file("s.txt"), "image(7,5)\n");

  // A new file gets what fopen would give it under the umask.
  ASSERT_EQ(0, runPenrill(dir, {"s.txt"}, "umask 027;").status);
  struct stat st;
  ASSERT_EQ(0, stat(dir.file("s.png").c_str(), &st));
  // fopen asks for 0666, and the umask 027 removes the group's write bit and all of the others'
  // bits, leaving 0640.
  EXPECT_EQ(0640u, st.st_mode & 07777);

  // An existing picture keeps its permissions and is replaced whole.
  chmod(dir.file("s.png").c_str(), 0604);
  // The new size differs from the first picture's 7 by 5, so the width check below proves that the
  // content was really replaced.
  writeFile(dir.file("s.txt"), "image(9,3)\n");
  ASSERT_EQ(0, runPenrill(dir, {"s.txt"}).status);
  ASSERT_EQ(0, stat(dir.file("s.png").c_str(), &st));
  // 0604 is not what the earlier umask or a common one would give, so finding it again means that
  // the mode was carried over from the old file.
  EXPECT_EQ(0604u, st.st_mode & 07777);
  EXPECT_EQ(9, Picture(dir.file("s.png")).width());

  // A symbolic link is written through and stays a link.
  ASSERT_EQ(0, symlink("real.png", dir.file("link.png").c_str()));
  ASSERT_EQ(0, runPenrill(dir, {"s.txt", "link.png"}).status);
  // lstat looks at the link itself; stat would follow it and report the regular file behind it.
  ASSERT_EQ(0, lstat(dir.file("link.png").c_str(), &st));
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(3, Picture(dir.file("real.png")).height());
  // With -A the listing includes names that begin with a dot, so a hidden temporary file left by
  // any of the three saves would show up.
  Outcome listing = runProgram("/bin/ls", {"-A"}, dir.path);
  EXPECT_EQ("link.png\nreal.png\ns.png\ns.txt\n", listing.out);
}

TEST(Saving, PngFormat) {
  TempDir dir;
  writeFile(dir.file("s.txt"), "image(3,2)\n");
  ASSERT_EQ(0, runPenrill(dir, {"s.txt"}).status);
  std::string png = readFile(dir.file("s.png"));
  // 33 bytes are the 8-byte signature and the whole IHDR chunk: 4 of length, 4 of type, 13 of data
  // and 4 of checksum. The check keeps the substr calls below within the string.
  ASSERT_GT(png.size(), 33u);
  // The length is given because these byte strings are binary; in the two below, a constructor
  // without it would stop at the first zero byte. The header comparison starts at 12, past the 8
  // signature bytes and the 4 length bytes.
  EXPECT_EQ(std::string("\x89PNG\r\n\x1a\n", 8), png.substr(0, 8));
  // IHDR: width 3, height 2, bit depth 8, colour type 2 (RGB, no alpha), not interlaced.
  EXPECT_EQ(std::string("IHDR\0\0\0\3\0\0\0\2\x08\x02\0\0\0", 17), png.substr(12, 17));
  // 96 dots per inch: 3780 pixels per metre on both axes.
  EXPECT_NE(std::string::npos, png.find(std::string("pHYs\0\0\x0e\xc4\0\0\x0e\xc4\x01", 13)));
}

TEST(Drawing, CanvasLargerThanMemoryIsRefusedWithAWarning) {
#ifdef PENRILL_UNDER_SANITIZER
  // A sanitizer such as AddressSanitizer reserves far more address space than the limit set below
  // allows, so the program could not even start.
  GTEST_SKIP() << "address-space limit";
#endif
  TempDir dir;
  // 1.6 GB of pixels pass libgd's own size checks but not a 1 GB address-space limit.
  writeFile(dir.file("s.txt"), "image(20000,20000)\nline(0,0,1,1)\n");
  // ulimit -v counts in units of 1024 bytes, so this allows about 1 GB, while 20000 * 20000 pixels
  // of 4 bytes need 1.6 GB.
  Outcome o = runPenrill(dir, {"s.txt"}, "ulimit -v 1000000;");
  EXPECT_EQ("Line 2 'line' error: 'image' not defined.\n", o.out);
  EXPECT_EQ(1, o.status);
  EXPECT_NE(std::string::npos, o.errText.find("needs more memory than this machine has"));
}
