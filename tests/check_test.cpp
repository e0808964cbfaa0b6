// check_test.cpp: penrill-check through the real binary, from tables of scripts and the findings they must give.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "check.h"
#include "file_read.h"
#include "format.h"
#include "json.h"
#include "test_support.h"

namespace {

using penrill_test::Outcome;
using penrill_test::readFile;
using penrill_test::runProgram;
using penrill_test::TempDir;
using penrill_test::writeFile;

// Runs the built penrill-check on small scripts and compares what it prints and its exit status
// with exact expected text, then tests the checking functions behind it in process. Rows of
// FindingCase feed the first part: check() writes a row's script to a file, runs the checker there
// and hands back its output for comparison. The same rows are used again for the quoted form and
// for SARIF logs. The tests near the end call checkScript and editDistance directly, so they can
// compare spans and apply fix-its to the script text.
const std::string kSource = PENRILL_SOURCE_DIR;

// Checks `script`, written as s.pen, with the options `flags` in front (after --one-line unless
// `quoted`, which gives the default form with the source quoted).
Outcome check(const std::string& script, const std::vector<std::string>& flags = {}, bool quoted = false) {
  // One folder serves all calls in the process, and each call overwrites s.pen in it, so a result
  // belongs to the script of its own call. The checker gets the bare name and runs in that folder,
  // which is why expected findings begin with 's.pen:' and hold no temporary path.
  static TempDir dir;
  writeFile(dir.file("s.pen"), script);
  std::vector<std::string> args;
  if (!quoted) args.push_back("--one-line");
  // The flags keep the order of the row, which matters where a later flag undoes an earlier one:
  // '-Wno-extra-items' followed by '-Wextra-items' must report the extra item again.
  args.insert(args.end(), flags.begin(), flags.end());
  args.push_back("s.pen");
  return runProgram(PENRILL_CHECK_BINARY, args, dir.path);
}

// One script and exactly what the checker must print for it. A row may stop after the status,
// because flags has a default. The kQuoted rows hold text with source lines and carets, so they go
// with quoted set to true; the rows of the other tables hold the one-line form.
struct FindingCase {
  const char* name;
  // A std::string and not a C string, so that a row can build a long script by joining pieces, as
  // the chain of 30 operators does.
  std::string script;
  // The complete text, line ends included, since it is compared as a whole: a missing, extra or
  // reordered finding fails the row. Empty means that the script must give no finding.
  std::string findings;  // standard output
  // 0 when the script gives nothing or warnings alone, 1 as soon as one finding is an error. A row
  // with both, such as the one with the byte-order mark, expects 1.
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
     "statement [-Wbom]\n"
     "s.pen:1:1: note: save the file without a byte-order mark\n"
     "s.pen:1:1: error: syntax error: unknown keyword: \xEF\xBB\xBFimage.\n"
     "s.pen:1:1: note: the keyword begins with a byte-order mark (U+FEFF), which is not removed as spaces are\n"
     "s.pen:1:1: error: Image not created for saving.\n"
     "s.pen:1:1: note: penrill writes no picture when no image statement made a canvas\n",
     1},
    {"misspelt keyword", "image(9,9)\nlien(1,2,3,4)\n",
     "s.pen:2:1: error: syntax error: unknown keyword: lien.\ns.pen:2:1: note: did you mean 'line'?\n", 1},
    {"keyword with a tab", "image(9,9)\n\tpolypt(1,2)\nPolygon\nfrobnicate(1)\n",
     "s.pen:2:1: error: syntax error: unknown keyword: \tpolypt.\n"
     "s.pen:2:1: note: the keyword begins with a tab, which is not removed as spaces are\n"
     "s.pen:3:1: error: syntax error: unknown keyword: Polygon.\n"
     "s.pen:3:1: note: keywords match case exactly: did you mean 'polygon'?\n"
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
     "polypt(1,2)\nlien\nfillcolor(0x10*2)\n$j = 5 6\npolypt(3,4)\npolypt(5,6)\npolygon\npolypt(7,8)\npolygon\n"
     "polyoffset(0.5,1)\nline(1,2,3)\n$k = -(2)\n",
     "s.pen:1:1: error: syntax error: unknown keyword: \xEF\xBB\xBF.\n"
     "s.pen:9:1: error: syntax error: unknown keyword: lien.\n"
     "s.pen:18:11: error: 'line' syntax error: not enough parameters - 3\n"
     "s.pen:19:6: error: Compile error: invalid number: (\n",
     1,
     {"-Wno-unread", "-Wno-number-form", "-Wno-stored-value", "-Wno-unreadable-name", "-Wno-extra-items",
      "-Wno-pixel-range", "-Wno-alpha", "-Wno-undrawn-polygon", "-Wno-bom", "-Wno-suggest", "-Wno-colour-rest",
      "-Wno-joining-space", "-Wno-polygon-path", "-Wno-fractional-offset"}},
    {"rest of a colour item not read",
     "image(9,9)\nfillcolor(0xFF00GG)\nlinecolor(255+256)\nfillcolor(0x10*2)\nlinecolor(09)\nlinecolor(0xFF0000) \n"
     "fillcolor('white')\n",
     "s.pen:2:17: warning: the colour '0xFF00GG' is read as 0xFF00, which is 0x00FF00, and the rest, 'GG', is ignored "
     "[-Wcolour-rest]\n"
     "s.pen:2:17: note: hexadecimal digits are 0 to 9 and A to F\n"
     "s.pen:3:14: warning: the colour '255+256' is read as 255, which is 0x0000FF, and the rest, '+256', is ignored "
     "[-Wcolour-rest]\n"
     "s.pen:3:14: note: a colour item is one number, never an expression: no arithmetic and no variables\n"
     "s.pen:4:15: warning: the colour '0x10*2' is read as 0x10, which is 0x000010, and the rest, '*2', is ignored "
     "[-Wcolour-rest]\n"
     "s.pen:4:15: note: a colour item is one number, never an expression: no arithmetic and no variables\n"
     "s.pen:5:12: warning: the colour '09' is read as 0, which is 0x000000, and the rest, '9', is ignored "
     "[-Wcolour-rest]\n"
     "s.pen:5:12: note: a leading 0 makes the number octal, whose digits are 0 to 7\n",
     0},
    {"a space joins digits or letters",
     "image(9,9)\n$w = 5 6\nline(0,0,$w,1 5)\n$a = 1\n$ab = 7\n$c = 2*$a b\nfillcolor(255 0 0)\n",
     "s.pen:2:7: warning: '5 6' is read as '56': spaces and ';' are removed before a statement is read, so they join "
     "what stands on either side [-Wjoining-space]\n"
     "s.pen:2:7: note: separate items with ',' and numbers with an operator\n"
     "s.pen:3:14: warning: '1 5' is read as '15': spaces and ';' are removed before a statement is read, so they join "
     "what stands on either side [-Wjoining-space]\n"
     "s.pen:3:14: note: separate items with ',' and numbers with an operator\n"
     "s.pen:6:10: warning: '$a b' is read as '$ab': spaces and ';' are removed before a statement is read, so they "
     "join what stands on either side [-Wjoining-space]\n"
     "s.pen:6:10: note: separate items with ',' and numbers with an operator\n"
     "s.pen:7:14: warning: '255 0 0' is read as '25500': spaces and ';' are removed before a statement is read, so "
     "they join what stands on either side [-Wjoining-space]\n"
     "s.pen:7:14: note: separate items with ',' and numbers with an operator\n",
     0},
    {"spaces that join nothing",
     "image(9,9)\n$w = 5 + 6\nline(0, 0, $w * 2, 1 )\nprint(a b 1 2 $w)\n$v = ( $w - 1 ) / 2 # 3 4\n  $u = 1;\n",
     "",
     0},
    // Lines are searched for spaces eight bytes at a time: these stand at other places of a word, and at its ends.
    {"joining spaces anywhere in a line",
     "image(99,99)\n$longname = 0.123456 7 + 1 2\nline(0,0,1,2       3)\n$abcd=1 2\n$abcde=1 2\n$abcdef = 1 2\n"
     "$abcdefg = 1 2\nline(10, 20, 30, 4 0)   # 5 6\n$q=1;2\n$r = 1.5 + 2 . 5\n",
     "s.pen:2:21: warning: '0.123456 7' is read as '0.1234567': spaces and ';' are removed before a statement is read, "
     "so they join what stands on either side [-Wjoining-space]\n"
     "s.pen:2:21: note: separate items with ',' and numbers with an operator\n"
     "s.pen:2:27: warning: '1 2' is read as '12': spaces and ';' are removed before a statement is read, so they join "
     "what stands on either side [-Wjoining-space]\n"
     "s.pen:2:27: note: separate items with ',' and numbers with an operator\n"
     "s.pen:3:13: warning: '2       3' is read as '23': spaces and ';' are removed before a statement is read, so they "
     "join what stands on either side [-Wjoining-space]\n"
     "s.pen:3:13: note: separate items with ',' and numbers with an operator\n"
     "s.pen:4:8: warning: '1 2' is read as '12': spaces and ';' are removed before a statement is read, so they join "
     "what stands on either side [-Wjoining-space]\n"
     "s.pen:4:8: note: separate items with ',' and numbers with an operator\n"
     "s.pen:5:9: warning: '1 2' is read as '12': spaces and ';' are removed before a statement is read, so they join "
     "what stands on either side [-Wjoining-space]\n"
     "s.pen:5:9: note: separate items with ',' and numbers with an operator\n"
     "s.pen:6:12: warning: '1 2' is read as '12': spaces and ';' are removed before a statement is read, so they join "
     "what stands on either side [-Wjoining-space]\n"
     "s.pen:6:12: note: separate items with ',' and numbers with an operator\n"
     "s.pen:7:13: warning: '1 2' is read as '12': spaces and ';' are removed before a statement is read, so they join "
     "what stands on either side [-Wjoining-space]\n"
     "s.pen:7:13: note: separate items with ',' and numbers with an operator\n"
     "s.pen:8:19: warning: '4 0' is read as '40': spaces and ';' are removed before a statement is read, so they join "
     "what stands on either side [-Wjoining-space]\n"
     "s.pen:8:19: note: separate items with ',' and numbers with an operator\n"
     "s.pen:9:5: warning: '1;2' is read as '12': spaces and ';' are removed before a statement is read, so they join "
     "what stands on either side [-Wjoining-space]\n"
     "s.pen:9:5: note: separate items with ',' and numbers with an operator\n"
     "s.pen:10:13: warning: '2 . 5' is read as '2.5': spaces and ';' are removed before a statement is read, so they "
     "join what stands on either side [-Wjoining-space]\n"
     "s.pen:10:13: note: separate items with ',' and numbers with an operator\n",
     0},
    {"a second shape without polyclear",
     "image(99,99)\npolypt(10,10)\npolypt(50,10)\npolypt(30,40)\nfilledpoly\npolygon\npolypt(60,60)\npolypt(90,60)\n"
     "polypt(75,90)\n  filledlinepoly\npolygon\n",
     "s.pen:10:3: warning: 'filledlinepoly' draws the 3 corners drawn on line 6 and the 3 corners added since as one "
     "polygon [-Wpolygon-path]\n"
     "s.pen:6:1: note: the corners drawn here stay in the path: a polyclear after this line starts the next shape on "
     "its own\n",
     0},
    {"one corner added to a drawn path",
     "image(99,99)\npolypt(1,1)\npolypt(9,1)\npolypt(9,9)\npolygon\npolypt(1,9)\nfilledpoly\n",
     "s.pen:7:1: warning: 'filledpoly' draws the 3 corners drawn on line 5 and the corner added since as one polygon "
     "[-Wpolygon-path]\n"
     "s.pen:5:1: note: the corners drawn here stay in the path: a polyclear after this line starts the next shape on "
     "its own\n",
     0},
    {"one path drawn twice or moved",
     "image(99,99)\npolypt(10,10)\npolypt(50,10)\npolypt(30,40)\nfilledpoly\npolygon\npolyoffset(20,0)\npolygon\n"
     "polyclear\npolypt(60,60)\npolypt(90,60)\npolypt(75,90)\nfilledlinepoly\n",
     "",
     0},
    {"fractional offsets",
     "image(99,99)\n$d = 0.5\npolypt(1,1)\npolypt(5,1)\npolypt(5,5)\npolyoffset(10,449.928)\npolyoffset($d*3,-2/4)\n"
     "polyoffset(2.0,1*3)\npolygon\n",
     "s.pen:6:15: warning: '449.928' gives 449.928, which polyoffset cuts to 449 [-Wfractional-offset]\n"
     "s.pen:6:15: note: offsets are cut toward zero to whole pixels, so repeated offsets lose their fractions and the "
     "corners drift: place them with polypt from positions computed whole\n"
     "s.pen:7:12: warning: '$d*3' gives 1.5, which polyoffset cuts to 1 [-Wfractional-offset]\n"
     "s.pen:7:12: note: offsets are cut toward zero to whole pixels, so repeated offsets lose their fractions and the "
     "corners drift: place them with polypt from positions computed whole\n"
     "s.pen:7:17: warning: '-2/4' gives -0.5, which polyoffset cuts to 0 [-Wfractional-offset]\n"
     "s.pen:7:17: note: offsets are cut toward zero to whole pixels, so repeated offsets lose their fractions and the "
     "corners drift: place them with polypt from positions computed whole\n",
     0},
    {"a hex number falls back to the rest not read", "image(9,9)\n$x = 0x1F\n",
     "s.pen:2:7: warning: '0x1F' is read as 0: the engine stops at 'x1F' and ignores the rest [-Wunread]\n", 0,
     {"-Wno-number-form"}},
    {"a warning turned on again", "image(9,9)\nline(0,0,1,1,2)\n",
     "s.pen:2:14: warning: 'line' reads 4 items; the rest, '2', is never evaluated [-Wextra-items]\n", 0,
     {"-Wno-extra-items", "-Wextra-items"}},
};

// Chains of one level that group from the right where grouping from the left is other arithmetic:
// at the operator that continues the chain, with both readings and their values for the run's
// variables at that statement; and the chains whose grouping changes nothing, which stay silent.
const FindingCase kGrouping[] = {
    {"a door placed by a chain", "image(400,300)\n$ox = 30\n$m = 50\n$doorend = $ox + 7*$m - $m - 10\n",
     "s.pen:4:28: warning: '-' applies before the '-' to its left: the chain '$ox+7*$m-$m-10' groups from the right "
     "[-Wgrouping]\n"
     "s.pen:4:28: note: $ox+7*$m-$m-10 is read as $ox+(7*$m-($m-10)) = 340, not (($ox+7*$m)-$m)-10 = 320\n"
     "s.pen:4:28: note: to group from the left, write '(($ox + 7*$m) - $m) - 10'\n",
     0},
    {"coordinates and a half", "image(100,100)\n$w = 100\nline(0,50,$w-10-10,50)\n$half = 100/2/2\n",
     "s.pen:3:16: warning: '-' applies before the '-' to its left: the chain '$w-10-10' groups from the right "
     "[-Wgrouping]\n"
     "s.pen:3:16: note: $w-10-10 is read as $w-(10-10) = 100, not ($w-10)-10 = 80\n"
     "s.pen:3:16: note: to group from the left, write '($w-10)-10'\n"
     "s.pen:4:14: warning: '/' applies before the '/' to its left: the chain '100/2/2' groups from the right "
     "[-Wgrouping]\n"
     "s.pen:4:14: note: 100/2/2 is read as 100/(2/2) = 100, not (100/2)/2 = 25\n"
     "s.pen:4:14: note: to group from the left, write '(100/2)/2'\n",
     0},
    {"a remainder after a product, and a sum after a difference", "image(9,9)\n$k = 3*3%4\n$d = 8 - 3 + 4\n",
     "s.pen:2:9: warning: '%' applies before the '*' to its left: the chain '3*3%4' groups from the right "
     "[-Wgrouping]\n"
     "s.pen:2:9: note: 3*3%4 is read as 3*(3%4) = 9, not (3*3)%4 = 1\n"
     "s.pen:2:9: note: to group from the left, write '(3*3)%4'\n"
     "s.pen:3:12: warning: '+' applies before the '-' to its left: the chain '8-3+4' groups from the right "
     "[-Wgrouping]\n"
     "s.pen:3:12: note: 8-3+4 is read as 8-(3+4) = 1, not (8-3)+4 = 9\n"
     "s.pen:3:12: note: to group from the left, write '(8 - 3) + 4'\n",
     0},
    // the values of the variables when the statement runs: $a is still 5 on its right side
    {"values that happen to agree", "image(9,9)\n$a = 5\n$z = 0\n$a = $a - $z - $z\n",
     "s.pen:4:14: warning: '-' applies before the '-' to its left: the chain '$a-$z-$z' groups from the right "
     "[-Wgrouping]\n"
     "s.pen:4:14: note: $a-$z-$z is read as $a-($z-$z) = 5; ($a-$z)-$z gives 5 too with this run's values, but not "
     "with every value\n"
     "s.pen:4:14: note: to group from the left, write '($a - $z) - $z'\n",
     0},
    // a negative value reads as a signed number, and a tab stays in the line
    {"a negative value and a tab", "image(9,9)\n$a = 10\n$b = 0-3\n$c = $a-$b-1\n$d = 8\t-\t3 - 2\n",
     "s.pen:4:11: warning: '-' applies before the '-' to its left: the chain '$a-$b-1' groups from the right "
     "[-Wgrouping]\n"
     "s.pen:4:11: note: $a-$b-1 is read as $a-($b-1) = 14, not ($a-$b)-1 = 12\n"
     "s.pen:4:11: note: to group from the left, write '($a-$b)-1'\n"
     "s.pen:5:12: warning: '-' applies before the '-' to its left: the chain '8\t-\t3-2' groups from the right "
     "[-Wgrouping]\n"
     "s.pen:5:12: note: 8\t-\t3-2 is read as 8-(3-2) = 7, not (8-3)-2 = 3\n"
     "s.pen:5:12: note: to group from the left, write '(8\t-\t3) - 2'\n",
     0},
    {"grouped from the left, no value", "image(9,9)\npolyoffset(7%0.5*4,0)\n",
     "s.pen:2:17: warning: '*' applies before the '%' to its left: the chain '7%0.5*4' groups from the right "
     "[-Wgrouping]\n"
     "s.pen:2:17: note: 7%0.5*4 is read as 7%(0.5*4) = 1, not (7%0.5)*4, which has no value: remainder by zero\n"
     "s.pen:2:17: note: to group from the left, write '(7%0.5)*4'\n",
     0},
    // each level is a chain of its own; the items of a line come in the order of their columns
    {"a chain inside a chain", "image(9,9)\nrectangle(0, 1-8/4/2-1, 9, 9)\n",
     "s.pen:2:19: warning: '/' applies before the '/' to its left: the chain '8/4/2' groups from the right "
     "[-Wgrouping]\n"
     "s.pen:2:19: note: 8/4/2 is read as 8/(4/2) = 4, not (8/4)/2 = 1\n"
     "s.pen:2:19: note: to group from the left, write '(8/4)/2'\n"
     "s.pen:2:21: warning: '-' applies before the '-' to its left: the chain '1-8/4/2-1' groups from the right "
     "[-Wgrouping]\n"
     "s.pen:2:21: note: 1-8/4/2-1 is read as 1-(8/4/2-1) = -2, not (1-8/4/2)-1 = -4\n"
     "s.pen:2:21: note: to group from the left, write '(1-8/4/2)-1'\n",
     0},
    {"chains whose grouping changes nothing",
     "image(90-(3-2),9)\n$a = 1\n$b = $a+2+3\n$c = $a*2*3\n$d = (8-3)-2\n$e = ($a-1)-(2-1)\n$f = -5-3\n$g = 2*3/4\n"
     "$h = 1+2*3-4\n$i = 8-3*2\nprint(8-3-2)\npolyoffset(-1-1,2)\n",
     "", 0},
    {"a long chain is named by its count",
     "image(9,9)\n$a = 100" + std::string("-1-1-1-1-1-1-1-1-1-1") + "-1-1-1-1-1-1-1-1-1-1" + "-1-1-1-1-1-1-1-1-1-1\n",
     "s.pen:2:11: warning: '-' applies before the '-' to its left: the chain "
     "'100-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-...' groups from the right [-Wgrouping]\n"
     "s.pen:2:11: note: the chain of 30 operators gives 100 from the right, not 70 as from the left\n",
     0},
    {"turned off", "image(9,9)\n$b = 8-3-2\nline(0,0,9-1-1,9)\n", "", 0, {"-Wno-grouping"}},
    {"silenced on its line", "image(9,9)\n$a = 8-3-2 # penrill-check: ignore grouping\n$b = 8-3-2\n",
     "s.pen:3:9: warning: '-' applies before the '-' to its left: the chain '8-3-2' groups from the right "
     "[-Wgrouping]\n"
     "s.pen:3:9: note: 8-3-2 is read as 8-(3-2) = 7, not (8-3)-2 = 3\n"
     "s.pen:3:9: note: to group from the left, write '(8-3)-2'\n",
     0},
};

// Every statement at which penrill would stop, with its message; the check goes on as if the
// statement had had no effect, so later errors come in the same pass.
const FindingCase kErrors[] = {
    {"no canvas, and the check goes on", "line(0,0,9,9)\nimage(9,9)\nline(0,0,9,9)\npolyclear\npolygon\n",
     "s.pen:1:1: error: 'line' error: 'image' not defined.\n"
     "s.pen:5:1: error: 'polygon' error: not enough polygon points - 0.\n",
     1},
    {"counts and canvases",
     "image\nimage(9)\nimage(0,9)\npensize(2)\nimage(9,9)\npensize\nfillcolor  # c\npolygon\nline(1,2,3)\n"
     "filledlinerectangle(1,2,3 )\npolyoffset(1)\n",
     "s.pen:1:6: error: 'image' syntax error: no parameters - 1\n"
     "s.pen:1:6: note: 'image' takes 2 items: image(width,height)\n"
     "s.pen:2:8: error: 'image' syntax error: not enough parameters - 1\n"
     "s.pen:2:8: note: 'image' takes 2 items: image(width,height)\n"
     "s.pen:4:1: error: 'pensize' error: 'image' not defined.\n"
     "s.pen:3:1: note: the image statement on line 3 made no canvas: libgd makes none of a size of 0 or less, or too "
     "large\n"
     "s.pen:6:8: error: 'pensize' syntax error: not enough parameters - 0\n"
     "s.pen:6:8: note: 'pensize' takes 1 item: pensize(width)\n"
     "s.pen:7:10: error: 'fillcolor' syntax error: not enough parameters - 0\n"
     "s.pen:7:10: note: 'fillcolor' takes 1 item: fillcolor(colour)\n"
     "s.pen:8:1: error: 'polygon' error: not enough polygon points - 0.\n"
     "s.pen:9:11: error: 'line' syntax error: not enough parameters - 3\n"
     "s.pen:9:11: note: 'line' takes 4 items: line(x1,y1,x2,y2)\n"
     "s.pen:10:27: error: 'rectangle' syntax error: not enough parameters - 3\n"
     "s.pen:10:27: note: 'filledlinerectangle' takes 4 items: filledlinerectangle(x1,y1,x2,y2)\n"
     "s.pen:11:13: error: 'polyoffset' syntax error: not enough parameters - 1\n"
     "s.pen:11:13: note: 'polyoffset' takes 2 items: polyoffset(dx,dy)\n",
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
    {"colours that are none",
     "image(9,9)\nlinecolor(0xFFFF0000)\nlinecolor(0x80FF0000)\nfillcolor(0xFF0000FF)\nfillcolor(0x00FF00FF)\n"
     "fillcolor(#FF0000)\nfillcolor( #F00) # red\nlinecolor(#)\nfillcolor(red)\nlinecolor(Black)\nlinecolor($c)\n"
     "linecolor(0x1FFFFFFFF)\n",
     "s.pen:2:11: error: 'linecolor' error: invalid colour '0xFFFF0000'.\n"
     "s.pen:2:11: note: penrill's alpha is the 7 bits above RRGGBB, from 0 (opaque) to 127 (invisible), so no colour "
     "is above 0x7FFFFFFF; read as 0xAARRGGBB with FF for opaque, '0xFFFF0000' is 0xFF0000\n"
     "s.pen:3:11: error: 'linecolor' error: invalid colour '0x80FF0000'.\n"
     "s.pen:3:11: note: penrill's alpha is the 7 bits above RRGGBB, from 0 (opaque) to 127 (invisible), so no colour "
     "is above 0x7FFFFFFF; read as 0xAARRGGBB with FF for opaque, '0x80FF0000' is 0x3FFF0000\n"
     "s.pen:4:11: error: 'fillcolor' error: invalid colour '0xFF0000FF'.\n"
     "s.pen:4:11: note: penrill's alpha is the 7 bits above RRGGBB, from 0 (opaque) to 127 (invisible), so no colour "
     "is above 0x7FFFFFFF; read as 0xAARRGGBB with FF for opaque, '0xFF0000FF' is 0x0000FF, and read as 0xRRGGBBAA "
     "0xFF0000\n"
     "s.pen:6:11: error: 'fillcolor' error: invalid colour ''.\n"
     "s.pen:6:11: note: '#' starts a comment, so the colour item ends before it and is empty: write 0xFF0000\n"
     "s.pen:7:12: error: 'fillcolor' error: invalid colour ''.\n"
     "s.pen:7:12: note: '#' starts a comment, so the colour item ends before it and is empty: write 0xFF0000\n"
     "s.pen:8:11: error: 'linecolor' error: invalid colour ''.\n"
     "s.pen:8:11: note: '#' starts a comment, so the colour item ends before it and is empty: write colours as "
     "0xRRGGBB\n"
     "s.pen:9:11: error: 'fillcolor' error: invalid colour 'red'.\n"
     "s.pen:9:11: note: the only colour names are 'black' and 'white', with their single quotes; other colours are "
     "written 0xRRGGBB, such as 0xFF0000 for red\n"
     "s.pen:10:11: error: 'linecolor' error: invalid colour 'Black'.\n"
     "s.pen:10:11: note: the only colour names are 'black' and 'white', with their single quotes; other colours are "
     "written 0xRRGGBB, such as 0xFF0000 for red\n"
     "s.pen:11:11: error: 'linecolor' error: invalid colour '$c'.\n"
     "s.pen:11:11: note: a colour item is read as one number, never evaluated, so no variable is substituted in it: "
     "write the colour itself\n"
     "s.pen:12:11: error: 'linecolor' error: invalid colour '0x1FFFFFFFF'.\n",
     1},
    {"keywords meant",
     "image(9,9)\nIMAGE(9,9)\nfilledrect(1,1,5,5)\nline 0,0,10,10\nprint hello\nlinecolor 0xFF) # c\n\tline(0,0,1,1)\n"
     "li\xC2\xA0ne\t(0,0,1,1)\n\x01polypt(1,1)\nclearpoly\nfillrect(1,1,2,2)\nfilledpolygon\nfill\nlines(1,2,3,4)\n"
     "frobnicate(1)\n",
     "s.pen:2:1: error: syntax error: unknown keyword: IMAGE.\n"
     "s.pen:2:1: note: keywords match case exactly: did you mean 'image'?\n"
     "s.pen:3:1: error: syntax error: unknown keyword: filledrect.\n"
     "s.pen:3:1: note: did you mean 'filledrectangle'?\n"
     "s.pen:4:1: error: syntax error: unknown keyword: line0,0,10,10.\n"
     "s.pen:4:1: note: a command's items stand in parentheses: did you mean 'line(0,0,10,10)'?\n"
     "s.pen:5:1: error: syntax error: unknown keyword: printhello.\n"
     "s.pen:5:1: note: a command's items stand in parentheses: did you mean 'print(hello)'?\n"
     "s.pen:6:1: error: syntax error: unknown keyword: linecolor0xFF.\n"
     "s.pen:6:1: note: a command's items stand in parentheses: did you mean 'linecolor(0xFF)'?\n"
     "s.pen:7:1: error: syntax error: unknown keyword: \tline.\n"
     "s.pen:7:1: note: the keyword begins with a tab, which is not removed as spaces are\n"
     "s.pen:8:1: error: syntax error: unknown keyword: li\xC2\xA0ne\t.\n"
     "s.pen:8:3: note: the keyword holds a no-break space (U+00A0) and 1 more, which are not removed as spaces are\n"
     "s.pen:9:1: error: syntax error: unknown keyword: <U+0001>polypt.\n"
     "s.pen:9:1: note: the keyword begins with the control byte 0x01, which is not removed as spaces are\n"
     "s.pen:10:1: error: syntax error: unknown keyword: clearpoly.\n"
     "s.pen:10:1: note: did you mean 'polyclear'?\n"
     "s.pen:11:1: error: syntax error: unknown keyword: fillrect.\n"
     "s.pen:11:1: note: did you mean 'filledrectangle'?\n"
     "s.pen:12:1: error: syntax error: unknown keyword: filledpolygon.\n"
     "s.pen:12:1: note: did you mean 'filledpoly'?\n"
     "s.pen:13:1: error: syntax error: unknown keyword: fill.\n"
     "s.pen:13:1: note: did you mean 'fillcolor', 'filledpoly', 'filledlinepoly', 'filledrectangle' or "
     "'filledlinerectangle'?\n"
     "s.pen:14:1: error: syntax error: unknown keyword: lines.\n"
     "s.pen:14:1: note: did you mean 'line'?\n"
     "s.pen:15:1: error: syntax error: unknown keyword: frobnicate.\n",
     1},
    {"a sign before a parenthesis or a reference",
     "image(9,9)\n$k = -(2)\n$n = 0-2\n$k = -$n\nline(0,0,2*-(3),1)\n$k = (-(1+2))\n$m = 2\n$k = -$m\n$k = 3&-(4)\n",
     "s.pen:2:6: error: Compile error: invalid number: (\n"
     "s.pen:2:6: note: a sign stands only directly before a number: write '0-(2)'\n"
     "s.pen:4:6: error: Compile error: invalid number: -\n"
     "s.pen:4:6: note: '$n' holds '-2', so '-$n' reads '--2', and a sign stands only directly before a number: write "
     "'0-$n'\n"
     "s.pen:5:10: error: Compile error: invalid number: (\n"
     "s.pen:5:12: note: a sign stands only directly before a number: write '(0-(3))'\n"
     "s.pen:6:6: error: Compile error: invalid number: (\n"
     "s.pen:6:7: note: a sign stands only directly before a number: write '0-(1+2)'\n"
     "s.pen:9:6: error: Compile error: unknown token: &\n",
     1},
    {"invalid colour", "image(9,9)\nlinecolor(red)\n",
     "s.pen:2:11: error: 'linecolor' error: invalid colour 'red'.\n"
     "s.pen:2:11: note: the only colour names are 'black' and 'white', with their single quotes; other colours are "
     "written 0xRRGGBB, such as 0xFF0000 for red\n",
     1},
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

// Runs one row in the one-line form. The checks here are EXPECTs, which do not end the test, so a
// wrong row leaves the rows after it to run, and the trace puts the row's name into each failure
// message.
void expectFindings(const FindingCase& c) {
  SCOPED_TRACE(c.name);
  Outcome o = check(c.script, c.flags);
  EXPECT_EQ(c.findings, o.out);
  // Findings belong on standard output even when they are errors, so standard error has to stay
  // empty for status 1 as well as for status 0.
  EXPECT_EQ("", o.errText);
  EXPECT_EQ(c.status, o.status);
}

// Columns count from 1 in the line as written, and an unread rest is reported where reading stops,
// not where the item starts. In 'line(150,150,100,20O)' the last item starts at column 18, '2' and
// '0' are read, and the finding stands at the 'O' in column 20. For 1000000 the stored text is
// '1e+06', of which '1' is read back, so both the assignment and the later use are reported.
TEST(PenrillCheck, FindsEachTrapAtItsLineAndColumn) {
  for (const FindingCase& c : kTraps) expectFindings(c);
}

// A finding stands at the operator that continues the chain, not at the chain's start. For '$ox +
// 7*$m - $m - 10' with 30 and 50 that is the second '-', in column 28: penrill computes
// 30+(350-(50-10)) = 340, while grouping from the left gives 380-50-10 = 320. Chains whose value
// cannot change, such as '$a+2+3', must stay silent.
TEST(PenrillCheck, FindsEachChainThatGroupsOtherwise) {
  for (const FindingCase& c : kGrouping) expectFindings(c);
}

// A failing statement is reported and then treated as having had no effect, which the later lines
// of a row show. After '$a = (1' and '$a = 1 = 2' have both failed, '$a' still does not exist, so
// 'line($a,0,0,0)' is an error too, while '$b', assigned properly, can be used. An image statement
// of size 0 likewise leaves the script without a canvas.
TEST(PenrillCheck, ReportsEveryErrorWithPenrillsMessage) {
  for (const FindingCase& c : kErrors) expectFindings(c);
}

// Every case of the tables above in the default form: the same findings and notes, each finding
// followed by its line as written and a caret at the column it states.
TEST(PenrillCheck, EveryTableCaseQuotesItsLineWithTheCaretAtItsColumn) {
  // The rows are copied into one list so that a single loop covers the three tables. kQuoted stays
  // out: its expected text already contains the quoted lines, so it could not equal the finding
  // lines gathered below.
  std::vector<FindingCase> all(std::begin(kTraps), std::end(kTraps));
  all.insert(all.end(), std::begin(kGrouping), std::end(kGrouping));
  all.insert(all.end(), std::begin(kErrors), std::end(kErrors));
  for (const FindingCase& c : all) {
    SCOPED_TRACE(c.name);
    Outcome o = check(c.script, c.flags, true);
    EXPECT_EQ(c.status, o.status);
    // The output and the script are both split into lines, so that a finding's line number can be
    // used to look up its source line. getline adds no empty line after a final line end, and an
    // empty script gives an empty list.
    std::vector<std::string> lines, script;
    std::istringstream out(o.out), in(c.script);
    for (std::string l; std::getline(out, l);) lines.push_back(l);
    for (std::string l; std::getline(in, l);) script.push_back(l);
    // Gathers the lines that start with the file name, which are the findings and notes. The
    // source, caret and fix-it lines start with the gutter's spaces and are left out, so this text
    // must equal the one-line form at the end.
    std::string located;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& l = lines[i];
      if (l.compare(0, 6, "s.pen:") != 0) continue;
      located += l + "\n";
      unsigned line = 0, column = 0;
      char kind[16] = {0};
      // All three fields must be read, or the position checks below would work on zeros. The width
      // 15 leaves room for the closing NUL in kind, and the set [a-z] stops at the colon, so
      // 's.pen:2:6: warning: ...' gives 2, 6 and 'warning'.
      ASSERT_EQ(3, std::sscanf(l.c_str(), "s.pen:%u:%u: %15[a-z]", &line, &column, kind)) << l;
      if (std::string(kind) == "note" || line > script.size()) continue;
      const std::string& written = script[line - 1];
      // Tabs and bytes shown another way move the display columns; the other tests cover them.
      if (std::any_of(written.begin(), written.end(), [](char ch) { return ch == '\t' || ch < 0x20 || ch > 0x7E; }))
        continue;
      // Two lines have to follow the finding, its source line and the caret line. This is an
      // ASSERT because both are indexed next.
      ASSERT_LT(i + 2, lines.size()) << l;
      std::string number = std::to_string(line);
      EXPECT_EQ(std::string(std::max<std::size_t>(5, number.size() + 1) - number.size(), ' ') + number + " | " + written,
                lines[i + 1]);
      // The caret line has the same gutter with the number left blank, so the bar marks where the
      // source text begins on both lines.
      std::string::size_type bar = lines[i + 2].find("| ");
      ASSERT_NE(std::string::npos, bar) << lines[i + 2];
      // The text starts two places after the bar and columns count from 1, hence the minus 1. With
      // the bar at index 6, a finding in column 6 needs its caret at 6+2+6-1 = 13. This holds only
      // where each byte takes one display column, which is why lines with other bytes were skipped
      // above.
      EXPECT_EQ(bar + 2 + column - 1, lines[i + 2].find('^')) << l << "\n" << lines[i + 2];
    }
    // Without the quoted lines, the default form is the one-line form.
    EXPECT_EQ(c.findings, located);
  }
}

// The default form: each finding with its source line, a caret and range under the piece and the
// fix-its' texts under those; a note elsewhere with its own line and caret.
const FindingCase kQuoted[] = {
    {"a warning with a range and a fix-it", "image(9,9)\n$x = 0x1F + 3\n",
     "s.pen:2:6: warning: '0x1F' is read as 0 and the rest of the item, 'x1F+3', is ignored: the engine reads no "
     "hexadecimal numbers [-Wnumber-form]\n"
     "    2 | $x = 0x1F + 3\n"
     "      |      ^~~~\n"
     "      |      31\n"
     "s.pen:2:6: note: write it in decimal: 31\n",
     0},
    {"a tab before the piece", "image(9,9)\nline(0,0,\t20O,1)\n",
     "s.pen:2:13: warning: '\t20O' is read as 20: the engine stops at 'O' and ignores the rest [-Wunread]\n"
     "    2 | line(0,0,       20O,1)\n"
     "      |                   ^\n",
     0},
    {"a tab in the piece, deleted by the fix-it", "image(9,9)\n\tpolypt(1,2)\n",
     "s.pen:2:1: error: syntax error: unknown keyword: \tpolypt.\n"
     "    2 |         polypt(1,2)\n"
     "      | ^~~~~~~~~~~~~~\n"
     "      | --------\n"
     "s.pen:2:1: note: the keyword begins with a tab, which is not removed as spaces are\n",
     1},
    {"a note on another line", "image(0,9)\n  backgroundfill\n",
     "s.pen:2:3: error: 'backgroundfill' error: 'image' not defined.\n"
     "    2 |   backgroundfill\n"
     "      |   ^\n"
     "s.pen:1:1: note: the image statement on line 1 made no canvas: libgd makes none of a size of 0 or less, or too large\n"
     "    1 | image(0,9)\n"
     "      | ^\n"
     "s.pen:2:1: error: Image not created for saving.\n"
     "    2 |   backgroundfill\n"
     "      | ^\n"
     "s.pen:1:1: note: the image statement on line 1 made no canvas: libgd makes none of a size of 0 or less, or too large\n"
     "    1 | image(0,9)\n"
     "      | ^\n",
     1},
    {"an error at its item", "image(9,9)\nline(0, 0, 3&4, 1)\n",
     "s.pen:2:12: error: Compile error: unknown token: &\n"
     "    2 | line(0, 0, 3&4, 1)\n"
     "      |            ^~~\n",
     1},
    // Control characters and bytes that are no UTF-8 never reach the terminal as they are; the
    // caret still stands under the piece after them.
    {"odd bytes in the source line and the message", "image(9,9)\n$a\x1b\xff = 20O\nline(1,2,3,4,\x1b[2J\xff)\n",
     "s.pen:2:1: warning: '$a<U+001B><ff>' can never be read: a reference ends at '<U+001B>', so '$a<U+001B><ff>' in "
     "an expression is '$a' followed by '<U+001B><ff>' [-Wunreadable-name]\n"
     "    2 | $a<U+001B><ff> = 20O\n"
     "      | ^\n"
     "s.pen:2:1: note: name variables with letters and digits only\n"
     "s.pen:2:10: warning: '20O' is read as 20: the engine stops at 'O' and ignores the rest [-Wunread]\n"
     "    2 | $a<U+001B><ff> = 20O\n"
     "      |                    ^\n"
     "s.pen:3:14: warning: 'line' reads 4 items; the rest, '<U+001B>[2J<ff>', is never evaluated [-Wextra-items]\n"
     "    3 | line(1,2,3,4,<U+001B>[2J<ff>)\n"
     "      |              ^~~~~~~~\n",
     0},
    {"no line to quote in an empty script", "",
     "s.pen:1:1: error: Image not created for saving.\ns.pen:1:1: note: penrill writes no picture when no image "
     "statement made a canvas\n",
     1},
};

// These rows state the whole default output, including carets, ranges and fix-it text. A tab shows
// the difference between the two kinds of column: in 'line(0,0,<tab>20O,1)' the 'O' is byte column
// 13, which the message states, but the tab fills the display up to a multiple of eight, so the
// caret stands under display column 19.
TEST(PenrillCheck, QuotesTheSourceUnderEachFinding) {
  for (const FindingCase& c : kQuoted) {
    SCOPED_TRACE(c.name);
    Outcome o = check(c.script, c.flags, true);
    EXPECT_EQ(c.findings, o.out);
    EXPECT_EQ(c.status, o.status);
  }
}

// Findings that point into one long line each quote a window of it, so that what is written grows
// with the findings and not with the line's length times their number.
TEST(PenrillCheck, ManyFindingsInALongLineQuoteAWindowEach) {
  // Gives 2000 pieces '1 1' joined by '+', each with a space that joins two digits and so one
  // finding each. With '+' as the sole operator no grouping warning is added to the count.
  std::string joined;
  for (int i = 0; i < 2000; ++i) joined += i ? "+1 1" : "1 1";
  // The comment of 200000 bytes makes the line about 208000 bytes long without adding a finding.
  // Quoted whole for each of the 2000 findings, it would come to more than 400 MB.
  const std::string script = "image(9,9)\n$a = " + joined + " #" + std::string(200000, 'c') + "\n";
  Outcome o = check(script, {}, true);
  std::size_t quotes = 0, from = 0;
  // Walks the output line by line without copying it as a whole: nl is the next line end and from
  // the start of the current line. Text after the last line end would not be visited.
  for (std::size_t nl; (nl = o.out.find('\n', from)) != std::string::npos; from = nl + 1) {
    std::string line = o.out.substr(from, nl - from);
    if (line.compare(0, 8, "    2 | ") != 0) continue;
    ++quotes;
    // 208 bytes are the gutter of 8 and a window of 200. The size has to be the same for findings
    // near the start of the line and for those near the end of the expression.
    EXPECT_EQ(208u, line.size()) << line.substr(0, 40);
  }
  EXPECT_EQ(2000u, quotes);
  // A loose bound of 1000 bytes per finding, messages and notes included. It fails if the output
  // grows with the length of the line again, and leaves room for changes in wording.
  EXPECT_GT(2000u * 1000u, o.out.size());
  EXPECT_EQ(0, o.status);
}

// On a terminal the file name and the messages are shown so that it acts on none of their bytes;
// through a pipe, as editors read it, they stay byte for byte as they are.
TEST(PenrillCheck, NamesAndMessagesOnATerminalAreShownByNumber) {
  TempDir dir;
  // The name holds an escape byte and a bell byte, the kind of sequence a terminal acts on instead
  // of showing it. Both are legal in a file name on Linux.
  const std::string name = "n\x1b]52;c;aGk=\x07.pen";
  // The same name as a terminal must get it: the two control bytes are spelled out by their code
  // points and the printable bytes between them are unchanged.
  const std::string shown = "n<U+001B>]52;c;aGk=<U+0007>.pen";
  writeFile(dir.file(name), "image(9,9)\nli\tne\n");
  // Ends directly before the tab in 'li<tab>ne', because the two forms differ from there:
  // '<U+0009>' on a terminal and the raw byte in a pipe. The note names column 3, which is where
  // that tab stands.
  const std::string finding = ":2:1: error: syntax error: unknown keyword: li";
  const std::string note = ":2:3: note: the keyword holds a tab, which is not removed as spaces are\n";
  // Standard output alone is the terminal here. '--color=never' is needed for the exact
  // comparison, since on a terminal the default would add colour sequences.
  Outcome terminal = penrill_test::runOnTerminal(PENRILL_CHECK_BINARY, {"--one-line", "--color=never", name}, dir.path,
                                                  {"PENRILL_PROGRESS=0"}, penrill_test::OnTerminal::kOutput);
  EXPECT_EQ(shown + finding + "<U+0009>ne.\n" + shown + note, terminal.out);
  EXPECT_EQ(1, terminal.status);
  Outcome piped = runProgram(PENRILL_CHECK_BINARY, {"--one-line", name}, dir.path);
  // The piped form keeps the raw escape and bell bytes in the name and the raw tab in the keyword,
  // so that a program reading the findings can open the file by the name it gets.
  EXPECT_EQ(name + finding + "\tne.\n" + name + note, piped.out);
  // The quoted line shows its tab as columns either way, and the name heads each finding.
  Outcome quoted = penrill_test::runOnTerminal(PENRILL_CHECK_BINARY, {"--color=never", name}, dir.path,
                                               {"PENRILL_PROGRESS=0"}, penrill_test::OnTerminal::kOutput);
  // No escape byte at all may be left in the output. This can be asked only because colours are
  // off, as a colour sequence starts with that same byte.
  EXPECT_EQ(std::string::npos, quoted.out.find('\x1b'));
  EXPECT_EQ(0u, quoted.out.find(shown + ":2:1:"));
  // A script that cannot be read is named on standard error as a terminal there shows it.
  Outcome missing = penrill_test::runOnTerminal(PENRILL_CHECK_BINARY, {"no" + name}, dir.path, {"PENRILL_PROGRESS=0"},
                                                penrill_test::OnTerminal::kError);
  // This time standard error is the terminal, since that is where an unreadable script is named.
  // The 'no' in front makes a name that does not exist in the folder.
  EXPECT_EQ("Error: cannot open script 'no" + shown + "': No such file or directory.\n", missing.errText);
  EXPECT_EQ(2, missing.status);
}

// Colours as compilers give them: bold place, magenta warning, red error, cyan note, green caret and fix-it.
TEST(PenrillCheck, ColoursOnlyWhereAskedOrOnATerminal) {
  // Gives an error and a warning, each with a note and a fix-it, so that every coloured part
  // appears at least once in the expected text below.
  const std::string script = "image(9,9)\nlien\n$x = 0x1\n";
  const std::string plain = check(script, {"--color=never"}, true).out;
  const std::string coloured =
      "\33[01m\33[Ks.pen:2:1:\33[m\33[K \33[01;31m\33[Kerror: \33[m\33[Ksyntax error: unknown keyword: lien.\n"
      "    2 | lien\n"
      "      | \33[01;32m\33[K^~~~\33[m\33[K\n"
      "      | \33[32m\33[Kline\33[m\33[K\n"
      "\33[01m\33[Ks.pen:2:1:\33[m\33[K \33[01;36m\33[Knote: \33[m\33[Kdid you mean 'line'?\n"
      "\33[01m\33[Ks.pen:3:6:\33[m\33[K \33[01;35m\33[Kwarning: \33[m\33[K'0x1' is read as 0 and the rest of the item, "
      "'x1', is ignored: the engine reads no hexadecimal numbers [\33[01;35m\33[K-Wnumber-form\33[m\33[K]\n"
      "    3 | $x = 0x1\n"
      "      |      \33[01;32m\33[K^~~\33[m\33[K\n"
      "      |      \33[32m\33[K1\33[m\33[K\n"
      "\33[01m\33[Ks.pen:3:6:\33[m\33[K \33[01;36m\33[Knote: \33[m\33[Kwrite it in decimal: 1\n";
  EXPECT_EQ(coloured, check(script, {"--color=always"}, true).out);
  // The comparisons below take this text as the uncoloured form, so it is first shown to contain
  // no escape byte.
  EXPECT_EQ(std::string::npos, plain.find('\33')) << plain;
  EXPECT_EQ(plain, check(script, {}, true).out);  // auto, into a pipe
  // Of two colour options the last one counts.
  EXPECT_EQ(plain, check(script, {"--color=always", "--color=never"}, true).out);

  // On a terminal, auto colours unless NO_COLOR is set to something.
  TempDir dir;
  writeFile(dir.file("s.pen"), script);
  // Each row starts its env with NO_COLOR: without a value, set to nothing, or set to 1. Of these,
  // only the value 1 turns off the colours of the automatic mode, and an explicit '--color=always'
  // still wins over it. Keep one env entry in each row, because the trace below reads the first
  // one without a check; flags may be empty.
  struct Case {
    std::vector<std::string> env;
    std::vector<std::string> flags;
    bool colours;
  } const cases[] = {
      {{"NO_COLOR"}, {}, true},
      {{"NO_COLOR="}, {"--color=auto"}, true},
      {{"NO_COLOR=1"}, {}, false},
      {{"NO_COLOR=1"}, {"--color=always"}, true},
      {{"NO_COLOR"}, {"--color=never"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.env[0] + (c.flags.empty() ? "" : " " + c.flags[0]));
    std::vector<std::string> env = c.env;
    env.push_back("PENRILL_PROGRESS=0");
    std::vector<std::string> args = c.flags;
    args.push_back("s.pen");
    Outcome o = penrill_test::runOnTerminal(PENRILL_CHECK_BINARY, args, dir.path, env);
    EXPECT_EQ(c.colours ? coloured : plain, o.out);
    // The error for 'lien' sets the status, so it has to be the same with and without colours.
    EXPECT_EQ(1, o.status);
  }
}

// -Werror: a warning fails the check as an error does, and the warning says why.
TEST(PenrillCheck, WerrorMakesWarningsFail) {
  // One warning and no error, so that the status depends on -Werror alone: 1 with it and 0 without
  // it.
  const std::string warned = "image(9,9)\nline(1,2,3,4,5)\n";
  Outcome o = check(warned, {"-Werror"});
  // The finding is still called a warning; the tag in brackets changes from '-Wextra-items' to
  // '-Werror=extra-items', and that is how a reader sees why the check failed.
  EXPECT_EQ("s.pen:2:14: warning: 'line' reads 4 items; the rest, '5', is never evaluated [-Werror=extra-items]\n",
            o.out);
  EXPECT_EQ(1, o.status);
  EXPECT_EQ(0, check(warned).status);
  // What is turned off or silenced by its comment fails nothing.
  EXPECT_EQ(0, check(warned, {"-Werror", "-Wno-extra-items"}).status);
  EXPECT_EQ(0, check("image(9,9)\nline(1,2,3,4,5) # penrill-check: ignore extra-items\n", {"-Werror"}).status);
  EXPECT_EQ(0, check("image(9,9)\n", {"-Werror"}).status);
  Outcome json = check(warned, {"-Werror", "--format=json"});
  EXPECT_EQ(1, json.status);
  // In JSON the severity also stays 'warning'. A program that reads it can therefore meet status 1
  // with no entry of severity 'error'.
  EXPECT_NE(std::string::npos, json.out.find("\"severity\": \"warning\"")) << json.out;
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
    // The text cut up below is taken from penrill's error line, so a script that does not fail
    // must end the test here.
    ASSERT_EQ(1, run.status);
    Outcome checked = runProgram(PENRILL_CHECK_BINARY, {"s.pen"}, dir.path);
    EXPECT_EQ(1, checked.status);
    // "Line N message" against "s.pen:N:COL: error: message".
    std::string line = run.out.substr(5, run.out.find(' ', 5) - 5);
    std::string message = run.out.substr(6 + line.size(), run.out.find('\n') - 6 - line.size());
    // Searches for the first error, not the first finding, since warnings for earlier statements
    // may stand before it.
    std::string::size_type error = checked.out.find(": error: ");
    ASSERT_NE(std::string::npos, error) << checked.out;
    // Goes back from the match to the start of its line. No line end before it means that the
    // error is on the first line of the output, which starts at 0.
    std::string::size_type start = checked.out.rfind('\n', error);
    start = start == std::string::npos ? 0 : start + 1;
    std::string first = checked.out.substr(start, checked.out.find('\n', error) - start);
    // rfind with position 0 tests whether the text starts with the given prefix. The column is
    // left out of the prefix because penrill's own message has none to compare with.
    EXPECT_EQ(0u, first.rfind("s.pen:" + line + ":", 0)) << first;
    // ': error: ' is nine characters long, so the message starts nine after it. The comparison is
    // exact, including the closing full stop.
    EXPECT_EQ(message, first.substr(first.find(": error: ") + 9)) << first;
  }
}

TEST(PenrillCheck, ExamplesCheckClean) {
  std::vector<std::string> examples = penrill_test::exampleScripts();
  // With an empty list the loop would compare nothing and the test would pass, for example after
  // the examples were moved.
  ASSERT_FALSE(examples.empty());
  for (const std::string& example : examples) {
    SCOPED_TRACE(example);
    // The examples are listed without their ending, and the checker runs in the source folder so
    // that their relative names resolve. A new example therefore has to be free of warnings as
    // well as errors, or silence them with a comment.
    Outcome o = runProgram(PENRILL_CHECK_BINARY, {example + ".pen"}, kSource);
    EXPECT_EQ("", o.out);
    EXPECT_EQ(0, o.status);
  }
}

// Findings of several scripts come in the order of the arguments, each under its own file name,
// and a script without findings prints nothing.
TEST(PenrillCheck, SeveralScriptsAndUnreadableOnes) {
  TempDir dir;
  writeFile(dir.file("good.pen"), "image(9,9)\n");
  writeFile(dir.file("bad.pen"), "image(9,9)\nlien\n");
  Outcome both = runProgram(PENRILL_CHECK_BINARY, {"good.pen", "bad.pen"}, dir.path);
  EXPECT_EQ("bad.pen:2:1: error: syntax error: unknown keyword: lien.\n"
            "    2 | lien\n"
            "      | ^~~~\n"
            "      | line\n"
            "bad.pen:2:1: note: did you mean 'line'?\n",
            both.out);
  EXPECT_EQ(1, both.status);

  // An unreadable script is a status of its own, and the others are still checked.
  Outcome missing = runProgram(PENRILL_CHECK_BINARY, {"nope.pen", "bad.pen", "."}, dir.path);
  // The same text as for the first run: 'good.pen' printed nothing there, and the two unreadable
  // names print nothing on standard output here.
  EXPECT_EQ(both.out, missing.out);
  EXPECT_EQ("Error: cannot open script 'nope.pen': No such file or directory.\n"
            "Error: cannot read script '.': Is a directory.\n",
            missing.errText);
  // Status 2 for the unreadable scripts outranks the 1 that the error in 'bad.pen' would give.
  EXPECT_EQ(2, missing.status);
}

TEST(PenrillCheck, ScriptTooLargeForMemoryIsNotCheckedAndTheOthersAre) {
#ifdef PENRILL_UNDER_SANITIZER
  // The sanitizer runtimes reserve far more address space than this limit allows, so the checker
  // could not even start under it.
  GTEST_SKIP() << "address-space limits cannot be tested under the sanitizer runtime";
#else
  TempDir dir;
  // Files of NUL bytes with no disk blocks behind them. Under the limit the first cannot be held
  // at all; the second is read whole, and its one line of 160 MB cannot be checked (its keyword is
  // copied for the message).
  const std::string limit = "ulimit -v 300000;";
  // The limit is in KiB, so 300000 is about 293 MiB. 400 MiB do not fit at all; 160 MiB fit once,
  // but a second copy would bring the total to 320 MiB. If the limit or a size is changed, this
  // relation has to hold, or the two files no longer fail at different steps.
  for (const auto& [name, megabytes] : {std::pair{"unheld.pen", 400}, std::pair{"unchecked.pen", 160}}) {
    writeFile(dir.file(name), "");
    // Lengthens the empty file without writing to it; the new part reads as NUL bytes. The
    // conversion to off_t comes before the shift, so the size is computed in that wider type.
    ASSERT_EQ(0, truncate(dir.file(name).c_str(), off_t{megabytes} << 20)) << name;
  }
  writeFile(dir.file("warn.pen"), "image(200,200)\nline(150,150,100,20O)\n");
  const std::string warning =
      "warn.pen:2:20: warning: '20O' is read as 20: the engine stops at 'O' and ignores the rest [-Wunread]\n"
      "    2 | line(150,150,100,20O)\n"
      "      |                    ^\n";
  for (const char* big : {"unheld.pen", "unchecked.pen"}) {
    SCOPED_TRACE(big);
    // The limit is passed as a piece of shell text to be run before the checker, so it binds the
    // checker and not this test process.
    Outcome o = runProgram(PENRILL_CHECK_BINARY, {big, "warn.pen"}, dir.path, limit);
    EXPECT_EQ(std::string("Error: cannot check script '") + big + "': out of memory.\n", o.errText);
    // The script after the big one is still checked completely, which shows that running out of
    // memory for one script does not spoil the next.
    EXPECT_EQ(warning, o.out);
    EXPECT_EQ(2, o.status);
  }
  // The JSON array stays whole around a script that could not be checked.
  Outcome json = runProgram(PENRILL_CHECK_BINARY, {"--format=json", "warn.pen", "unchecked.pen", "warn.pen"},
                            dir.path, limit);
  EXPECT_EQ("Error: cannot check script 'unchecked.pen': out of memory.\n", json.errText);
  const std::string finding =
      "{\"file\": \"warn.pen\", \"line\": 2, \"column\": 20, \"endColumn\": 21, \"severity\": \"warning\", "
      "\"warning\": \"unread\", \"message\": \"'20O' is read as 20: the engine stops at 'O' and ignores the rest\", "
      "\"notes\": [], \"related\": [], \"fixits\": []}";
  // The comma belongs between two findings, not between two scripts: the failed script in the
  // middle may leave neither a doubled comma nor an empty entry, and the closing bracket still has
  // to come.
  EXPECT_EQ("[\n  " + finding + ",\n  " + finding + "\n]\n", json.out);
  EXPECT_EQ(2, json.status);
#endif
}

// Each faulty command line must give status 2, the usage text on standard error and nothing on
// standard output, so that a program reading findings does not take the usage for one.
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
  // Help that was asked for goes to standard output and starts with the usage line, while after a
  // mistake the usage follows on standard error, possibly after a message.
  EXPECT_EQ(0u, help.out.rfind("Usage: penrill-check", 0));
  Outcome version = runProgram(PENRILL_CHECK_BINARY, {"--version"}, kSource);
  EXPECT_EQ(std::string("penrill-check ") + PENRILL_VERSION + "\n", version.out);
  // After "--" a name that looks like an option is a script.
  Outcome dashed = runProgram(PENRILL_CHECK_BINARY, {"--", "-x.pen"}, kSource);
  // The error names the argument as a file that cannot be opened, which shows that it was not
  // taken for an option; the script need not exist for that.
  EXPECT_EQ("Error: cannot open script '-x.pen': No such file or directory.\n", dashed.errText);
  EXPECT_EQ(2, dashed.status);
}

TEST(PenrillCheck, JsonGivesTheSameFindings) {
  Outcome o = check("image(9,9)\nline(1,2,3,4,\"5\\\x01\xff)\nlien\n", {"--format=json"});
  EXPECT_EQ(1, o.status);
  // endColumn is the column after the last one covered: 'lien' in columns 1 to 4 gives 1 and 5,
  // and its fix-it replaces the same range. An error has null as its warning, so the key is
  // present in both kinds of finding.
  EXPECT_EQ("[\n"
            "  {\"file\": \"s.pen\", \"line\": 2, \"column\": 14, \"endColumn\": 15, \"severity\": \"warning\", "
            "\"warning\": \"extra-items\", \"message\": \"'line' reads 4 items; the rest, '\\\"5\\\\\\u0001\\ufffd', is never "
            "evaluated\", \"notes\": [], \"related\": [], \"fixits\": []},\n"
            "  {\"file\": \"s.pen\", \"line\": 3, \"column\": 1, \"endColumn\": 5, \"severity\": \"error\", \"warning\": null, "
            "\"message\": \"syntax error: unknown keyword: lien.\", \"notes\": [\"did you mean 'line'?\"], \"related\": [], "
            "\"fixits\": [{\"line\": 3, \"column\": 1, \"endColumn\": 5, \"text\": \"line\"}]}\n"
            "]\n",
            o.out);
  Outcome clean = check("image(9,9)\n", {"--format=json"});
  // A script without findings still gives a complete array, so a reader can parse the output
  // without treating this case on its own.
  EXPECT_EQ("[]\n", clean.out);
  EXPECT_EQ(0, clean.status);
}

// A note with a place of its own is also in "related", at that place; the notes' texts stay in "notes".
TEST(PenrillCheck, JsonGivesLocatedNotesAndFixIts) {
  // The image of height 9 and width 0 makes no canvas, which gives two errors: one at
  // 'backgroundfill' and one for the picture that cannot be saved. Both point back to the image
  // statement.
  Outcome o = check("image(0,9)\n  backgroundfill\n", {"--format=json"});
  penrill::JsonValue v;
  ASSERT_TRUE(penrill::parseJson(o.out, v)) << o.out;
  ASSERT_EQ(2u, v.items.size());
  const penrill::JsonValue& first = v.items[0];
  ASSERT_NE(nullptr, first.member("related"));
  ASSERT_EQ(1u, first.member("related")->items.size());
  const penrill::JsonValue& related = first.member("related")->items[0];
  EXPECT_EQ(1, related.member("line")->number);
  EXPECT_EQ(1, related.member("column")->number);
  // The related place is one column wide, from 1 up to but not including 2.
  EXPECT_EQ(2, related.member("endColumn")->number);
  // The text stands in both lists, so a reader that knows only 'notes' loses the place but not the
  // words.
  EXPECT_EQ(first.member("notes")->items[0].text, related.member("message")->text);
  EXPECT_EQ(0u, first.member("fixits")->items.size());

  Outcome fixed = check("image(9,9)\n$x = 0x1F + 3\n", {"--format=json"});
  // Parses into the same value again. 'first' and 'related' above refer to entries of the earlier
  // result and must not be used from here on.
  ASSERT_TRUE(penrill::parseJson(fixed.out, v)) << fixed.out;
  ASSERT_EQ(1u, v.items.size());
  // '0x1F' covers columns 6 to 9, so the end is 10. The note about writing it in decimal has no
  // place of its own, and the related list checked next is therefore empty.
  EXPECT_EQ(10, v.items[0].member("endColumn")->number);
  EXPECT_EQ(0u, v.items[0].member("related")->items.size());
  ASSERT_EQ(1u, v.items[0].member("fixits")->items.size());
  const penrill::JsonValue& fix = v.items[0].member("fixits")->items[0];
  EXPECT_EQ(2, fix.member("line")->number);
  EXPECT_EQ(6, fix.member("column")->number);
  EXPECT_EQ(10, fix.member("endColumn")->number);
  EXPECT_EQ("31", fix.member("text")->text);
}

// The output is UTF-8 that a strict decoder takes, whatever bytes the script holds: here an encoded
// surrogate half, which is no character.
TEST(PenrillCheck, JsonIsValidUtf8ForAnyBytes) {
  // Besides the surrogate half this holds a two-byte form that UTF-8 forbids (C0 AF), a byte that
  // occurs in no UTF-8 text (FF) and a sequence cut off before its last byte (E2 82).
  Outcome o = check("image(9,9)\nline(1,2,3,4,\xED\xA0\x80)\nprint(\xC0\xAF\xFF)\nlien \xE2\x82\n", {"--format=json"});
  EXPECT_EQ(1, o.status);
  EXPECT_TRUE(penrill::isUtf8(o.out)) << o.out;
  // Each of the three bytes of the surrogate half is replaced on its own, hence three replacement
  // characters and not one.
  EXPECT_NE(std::string::npos, o.out.find("'\\ufffd\\ufffd\\ufffd', is never evaluated")) << o.out;
  penrill::JsonValue v;
  ASSERT_TRUE(penrill::parseJson(o.out, v)) << o.out;
  ASSERT_EQ(penrill::JsonValue::Kind::kArray, v.kind);
  // The extra item of 'line' and the unknown keyword. Odd bytes inside the text of 'print' are no
  // finding.
  EXPECT_EQ(2u, v.items.size());
}

// The member `key` of `v`, failing the test where there is none.
const penrill::JsonValue& at(const penrill::JsonValue& v, const char* key) {
  // Static, because a reference to it is returned. Handing out an empty value where the key is
  // missing lets nested calls such as at(at(run, "tool"), "driver") go on and report each missing
  // key, where following a null pointer would end the whole test program.
  static const penrill::JsonValue none;
  const penrill::JsonValue* m = v.member(key);
  EXPECT_NE(nullptr, m) << key;
  return m ? *m : none;
}

// SARIF's columns are UTF-16 code units: a two-byte character is one, a four-byte one two.
TEST(PenrillCheck, SarifGivesRulesResultsFixesAndRelatedPlaces) {
  // The emoji in the variable's name takes four bytes and two UTF-16 units, so columns after it
  // differ between the two ways of counting.
  Outcome o = check("image(0,9)\n$a\xf0\x9f\x98\x80 = 0x1F\n  backgroundfill\n", {"--format=sarif"});
  EXPECT_EQ(1, o.status);
  penrill::JsonValue log;
  ASSERT_TRUE(penrill::parseJson(o.out, log)) << o.out;
  EXPECT_EQ("2.1.0", at(log, "version").text);
  ASSERT_EQ(1u, at(log, "runs").items.size());
  const penrill::JsonValue& run = at(log, "runs").items[0];
  EXPECT_EQ("utf16CodeUnits", at(run, "columnKind").text);
  const penrill::JsonValue& driver = at(at(run, "tool"), "driver");
  EXPECT_EQ("penrill-check", at(driver, "name").text);
  const std::vector<penrill::JsonValue>& rules = at(driver, "rules").items;
  // One rule for each warning, in the order of the Warning values, and a last one for errors. A
  // new warning is covered by the loop below without a change here.
  ASSERT_EQ(penrill::kWarningCount + 1u, rules.size());
  for (unsigned w = 0; w < penrill::kWarningCount; ++w) {
    EXPECT_EQ(penrill::warningName(static_cast<penrill::Warning>(w)), at(rules[w], "id").text);
    EXPECT_EQ(penrill::warningDescription(static_cast<penrill::Warning>(w)),
              at(at(rules[w], "shortDescription"), "text").text);
  }
  EXPECT_EQ("error", at(rules.back(), "id").text);

  const std::vector<penrill::JsonValue>& results = at(run, "results").items;
  ASSERT_EQ(4u, results.size()) << o.out;  // the name, the number, the missing canvas twice
  // Turns a location into 'file:line:start-end', so that one comparison covers four fields and a
  // failure shows them together.
  auto region = [](const penrill::JsonValue& location) {
    const penrill::JsonValue& physical = at(location, "physicalLocation");
    const penrill::JsonValue& r = at(physical, "region");
    auto n = [&r](const char* key) { return std::to_string(static_cast<long>(at(r, key).number)); };
    return at(at(physical, "artifactLocation"), "uri").text + ":" + n("startLine") + ":" + n("startColumn") + "-" +
           n("endColumn");
  };
  const penrill::JsonValue& number = results[1];
  EXPECT_EQ("number-form", at(number, "ruleId").text);
  // The rules stand in the order of the Warning values, so a result's index into them is the value
  // itself. A reordered rule list would make results point at the wrong rule.
  EXPECT_EQ(penrill::kWarnNumberForm, at(number, "ruleIndex").number);
  EXPECT_EQ("warning", at(number, "level").text);
  ASSERT_EQ(1u, at(number, "locations").items.size());
  // "$a" and the four-byte character before " = ": byte column 10 is code unit 8.
  EXPECT_EQ("s.pen:2:8-12", region(at(number, "locations").items[0]));
  // items.at(0) throws on an empty list and so fails the test, where [0] would read past the end.
  const penrill::JsonValue& change = at(at(number, "fixes").items.at(0), "artifactChanges").items.at(0);
  EXPECT_EQ("s.pen", at(at(change, "artifactLocation"), "uri").text);
  const penrill::JsonValue& replacement = at(change, "replacements").items.at(0);
  EXPECT_EQ("31", at(at(replacement, "insertedContent"), "text").text);
  const penrill::JsonValue& deleted = at(replacement, "deletedRegion");
  // The emoji is columns 3 and 4 in UTF-16 units, then come a space, '=' and a space, so '0x1F'
  // covers 8 to 11 and ends at 12. In bytes the same text starts at column 10.
  EXPECT_EQ(8, at(deleted, "startColumn").number);
  EXPECT_EQ(12, at(deleted, "endColumn").number);
  // The note at the finding's place stands there; the note about the image statement at line 1.
  EXPECT_EQ("s.pen:2:8-12", region(at(number, "relatedLocations").items.at(0)));
  // The error at 'backgroundfill'. It has no warning name, so both its rule and its level are
  // 'error'.
  const penrill::JsonValue& noCanvas = results[2];
  EXPECT_EQ("error", at(noCanvas, "ruleId").text);
  EXPECT_EQ("error", at(noCanvas, "level").text);
  EXPECT_EQ("s.pen:1:1-2", region(at(noCanvas, "relatedLocations").items.at(0)));
  // Without a fix-it the key is absent, not an empty list as 'fixits' is in the plain JSON form.
  EXPECT_EQ(nullptr, noCanvas.member("fixes"));
}

// Every log validates against the published SARIF 2.1.0 schema, kept beside the tests.
TEST(PenrillCheck, SarifValidatesAgainstTheSchema) {
  const std::string python = PENRILL_PYTHON3;
  // Without an interpreter the test is skipped and not passed, so the report shows that nothing
  // was validated.
  if (python.empty() || python.find("NOTFOUND") != std::string::npos) GTEST_SKIP() << "python3 is not installed";
  TempDir dir;
  std::vector<std::string> scripts;
  for (const FindingCase& c : kQuoted) scripts.push_back(c.script);
  for (const FindingCase& c : kTraps) scripts.push_back(c.script);
  for (const FindingCase& c : kErrors) scripts.push_back(c.script);
  // Fix-its, notes at their own place and odd bytes in one script.
  scripts.push_back("image(0,9)\n$x\x1b\xff = 0x1F + 1e-05\n\tlien(1,2,3,4)\n$w = \"\xed\xa0\x80\" ; 20O\nbackgroundfill\n");
  // The arguments in the order the validator is called with: its script, the schema, then the
  // logs, which are added as they are written. The first two are used once more for the broken log
  // at the end.
  std::vector<std::string> args = {kSource + "/tests/sarif_validate.py", kSource + "/tests/data/sarif-schema-2.1.0.json"};
  std::vector<std::string> names;
  for (std::size_t i = 0; i < scripts.size(); ++i) {
    // A space may not stand in a URI as it is, so these names also test how a path is turned into
    // the log's uri.
    names.push_back(dir.file("s" + std::to_string(i) + ": odd name.pen"));
    writeFile(names.back(), scripts[i]);
  }
  // One log of several scripts, one that cannot be read among them, and one log per script.
  std::vector<std::string> all = {"--format=sarif", "missing.pen"};
  all.insert(all.end(), names.begin(), names.end());
  Outcome together = runProgram(PENRILL_CHECK_BINARY, all, dir.path);
  // Status 2 comes from 'missing.pen'. The log of the other scripts must still be complete, so it
  // is kept and validated like the rest.
  EXPECT_EQ(2, together.status);
  writeFile(dir.file("all.sarif"), together.out);
  args.push_back("all.sarif");
  for (std::size_t i = 0; i < names.size(); ++i) {
    Outcome o = runProgram(PENRILL_CHECK_BINARY, {"--format=sarif", names[i]}, dir.path);
    // 0 and 1 are both right here, as some scripts give errors and some do not. A 2 would mean
    // that the script was not checked and its log says nothing about it.
    ASSERT_NE(2, o.status) << scripts[i];
    std::string log = "log" + std::to_string(i) + ".sarif";
    writeFile(dir.file(log), o.out);
    args.push_back(log);
  }
  // All logs go to a single run of the validator, which saves starting Python once for each
  // script.
  Outcome validated = runProgram(python, args, dir.path);
  // 77 is the usual exit status for a skipped test. The validator's own output is passed on as the
  // reason.
  if (validated.status == 77) GTEST_SKIP() << validated.out;
  EXPECT_EQ(0, validated.status) << validated.out << validated.errText;
  EXPECT_EQ("", validated.out);
  // The validator does find what breaks the schema.
  writeFile(dir.file("broken.sarif"), "{\"version\": \"2.1.0\", \"runs\": [{\"results\": []}]}");
  // A validator that accepted everything would also be silent above. This log lacks the required
  // 'tool', and the validator has to reject it for that very reason.
  Outcome broken = runProgram(python, {args[0], args[1], "broken.sarif"}, dir.path);
  EXPECT_EQ(1, broken.status);
  EXPECT_NE(std::string::npos, broken.out.find("'tool' is a required property")) << broken.out;
}

TEST(PenrillCheck, FailedWriteIsReported) {
  // /dev/full is a device of Linux on which each write fails as on a full disk; other systems may
  // not have it.
  if (!penrill_test::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TempDir dir;
  writeFile(dir.file("s.pen"), "lien\n");
  // The shell is there for the redirection, which sends standard output to the device and leaves
  // standard error to be captured.
  Outcome o = runProgram("/bin/sh", {"-c", std::string(PENRILL_CHECK_BINARY) + " s.pen >/dev/full"}, dir.path);
  EXPECT_EQ(1, o.status);
  // The errors in the script give status 1 as well, so it is this message that shows the failed
  // write was noticed.
  EXPECT_NE(std::string::npos, o.errText.find("cannot write")) << o.errText;
}

// ---- the pure parts ----

// penrill-check reads its file into padded room and runs its plain lines straight from it; the
// findings must be those of the same script checked line by line: random scripts of plain lines,
// lines with spaces (before the keyword too), comments and errors, LF and CR LF ends and a last
// line with or without one.
TEST(CheckText, ScriptsReadStraightFromPaddedRoomGiveTheSameFindings) {
  // The lines are mixed so that runs of plain corners are broken by other things: spaces or ';'
  // inside an item, a comment straight after a keyword, a missing parenthesis, a misspelt keyword,
  // a value out of range and a carriage return at the end. New line forms can be added freely,
  // since both results are computed.
  static const char* const kLines[] = {
      "image(200,100)", "polypt(1,2)", "polypt(10,20)", "polypt(3,40)", "polygon", "filledpoly", "polyclear",
      "polyclear#x", "polypt(1,2,3)", "line(1,2,3,4)", "line(1, 2,3,4)", "rectangle(1,2,3)", "polypt(5,6",
      "polyoffset(1,2)", "polyoffset(1.5,2)", "pensize(2)", "$a = 7", "polypt($a,1)", "lin(1,2,3,4)",
      "", "# a comment", "polypt(99999999,1)", "backgroundfill", "flipvertical", "polypt(1,2)\r",
      "linecolor(0x12345678)", "polypt(1;,2)", "fillpoly", "  polypt(4,5)", "filledlinepoly"};
  // A fixed start, so each run builds the same 300 scripts and a failure can be repeated.
  std::uint32_t state = 5;
  // A number from 0 to n-1, so n must not be 0. The unsigned arithmetic wraps at 32 bits, as this
  // kind of generator needs, and the lowest eight bits are dropped because they repeat after short
  // periods.
  const auto pick = [&](std::uint32_t n) {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) % n;
  };
  // Puts each finding into its JSON text, so that one string comparison covers message, place,
  // notes and fix-its and also the order of the findings.
  const auto all = [](std::vector<penrill::Finding> findings) {
    std::string out;
    for (const penrill::Finding& f : findings) out += penrill::formatJson("s.pen", f) + "\n";
    return out;
  };
  std::size_t found = 0;
  for (int script = 0; script < 300; ++script) {
    std::string text;
    const std::uint32_t lines = 1 + pick(25);
    for (std::uint32_t k = 0; k < lines; ++k) {
      // The condition covers the first line only: three times out of four it is an image
      // statement, otherwise a random line, so that some scripts run without a canvas. For later
      // lines pick(4) is not called, and changing that would change every script built after it.
      text += k == 0 && pick(4) ? "image(200,100)" : kLines[pick(sizeof kLines / sizeof *kLines)];
      // Lines inside the script have a line end, the last one about half the time. Two ends in
      // three are LF and the others CR LF, mixed within one script.
      if (k + 1 < lines || pick(2)) text += pick(3) ? "\n" : "\r\n";
    }
    penrill::PaddedText padded;
    padded.assign(text);
    std::vector<penrill::Finding> straight;
    // This form hands over each finding as it is made, the one below returns them as a list. They
    // are collected first, so that a difference in order shows as well.
    penrill::checkScript(padded, penrill::CheckOptions(), [&](const penrill::Finding& f) { straight.push_back(f); });
    const std::string expected = all(penrill::checkScript(text, penrill::CheckOptions()));
    ASSERT_EQ(expected, all(straight)) << text;
    found += straight.size();
  }
  // Two empty results would agree too. More than 300 findings in 300 scripts show that the
  // comparison had something to compare.
  EXPECT_GT(found, 300u);
}

// The third argument is the largest distance of interest, here 2, and anything beyond it comes
// back as 3: 'xxxxxxxx' and 'line' are 8 apart and still give 3. Swapped letters count as two
// changes, so 'lien' to 'line' is 2, just within the limit.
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
  // 'at' is the finding's own range and 'fix' the range that its fix-it replaces, both as line,
  // first column and the column after the last. They agree for a misspelt keyword, but for a chain
  // the fix starts earlier: in '$k = 1 - 2 - 3 - 4' the finding runs from the second '-' in column
  // 12 to 19, while the fix rewrites the whole chain from column 6.
  struct Case {
    const char* script;
    penrill::Span at;
    penrill::Span fix;
    const char* text;
  } cases[] = {
      {"image(9,9)\n lien(1,2,3,4)\n", {2, 2, 6}, {2, 2, 6}, "line"},
      {"image(9,9)\n$x = 0x1F + 3\n", {2, 6, 10}, {2, 6, 10}, "31"},
      {"image(9,9)\nline(0, 0, 2.5E3, 1)\n", {2, 12, 17}, {2, 12, 17}, "2500"},
      // a chain: the fix-it writes the fewest parentheses for the reading penrill takes, spaces kept
      {"image(9,9)\n$ox = 30\n$m = 50\n$d = $ox + 7*$m - $m - 10\n", {4, 22, 26}, {4, 6, 26}, "$ox + 7*$m - ($m - 10)"},
      {"image(9,9)\n$w = 100\nline(0,50,$w-10-10,50)\n", {3, 16, 19}, {3, 11, 19}, "$w-(10-10)"},
      {"image(9,9)\n$k = 1 - 2 - 3 - 4\n", {2, 12, 19}, {2, 6, 19}, "1 - (2 - (3 - 4))"},
      {"image(9,9)\n$k = 2-3+4-5 # why\n", {2, 9, 13}, {2, 6, 13}, "2-(3+4-5)"},
      {"image(9,9)\n$k = 3*3%4\n", {2, 9, 11}, {2, 6, 11}, "3*(3%4)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    std::vector<penrill::Finding> all = penrill::checkScript(c.script, penrill::CheckOptions());
    // Each script has exactly one mistake, and the entry read next must exist.
    ASSERT_EQ(1u, all.size());
    const penrill::Finding& f = all[0];
    EXPECT_EQ(c.at.line, f.line);
    EXPECT_EQ(c.at.column, f.column);
    EXPECT_EQ(c.at.endColumn, f.endColumn);
    // For a chain the one fix-it writes out the reading penrill takes, so applying it leaves the
    // value as it was. In '2-3+4-5' it adds a single pair, '2-(3+4-5)', because '3+4-5' gives 2
    // with either grouping.
    ASSERT_EQ(1u, f.fixits.size());
    EXPECT_EQ(c.fix.line, f.fixits[0].span.line);
    EXPECT_EQ(c.fix.column, f.fixits[0].span.column);
    EXPECT_EQ(c.fix.endColumn, f.fixits[0].span.endColumn);
    EXPECT_EQ(c.text, f.fixits[0].text);
  }
}

// The fix-its under a line's findings, applied from the right, give the line that was meant, on
// which penrill no longer stops.
TEST(CheckText, FixItsMendTheLine) {
  const std::string before = "image(9,9)\n$n = 0-2\n";
  // The line as written and the line after all its fix-its. Spaces and comments that no fix-it
  // covers must come through unchanged, as in 'fillcolor( 0xFF0000) # red'.
  struct Case {
    const char* line;
    const char* mended;
  } cases[] = {
      {"IMAGE(9,9)", "image(9,9)"},
      {"filledrect(1,1,5,5)", "filledrectangle(1,1,5,5)"},
      {"clearpoly", "polyclear"},
      {"line 0,0,10,10", "line (0,0,10,10)"},
      {"linecolor 0xFF) # c", "linecolor (0xFF) # c"},
      {"\tline(0,0,1,1)", "line(0,0,1,1)"},
      {"li\xC2\xA0ne\t(0,0,1,1)", "line(0,0,1,1)"},
      {"fillcolor(#FF0000)", "fillcolor(0xFF0000)"},
      {"fillcolor( #F00) # red", "fillcolor( 0xFF0000) # red"},
      {"linecolor(0xFFFF0000)", "linecolor(0xFF0000)"},
      {"linecolor(0x80FF0000)", "linecolor(0x3FFF0000)"},
      {"fillcolor(red)", "fillcolor(0xFF0000)"},
      {"fillcolor(Black)", "fillcolor('black')"},
      {"$k = -(2)", "$k = 0-(2)"},
      {"$k = -$n", "$k = 0-$n"},
      {"$k = 1*+$n", "$k = 1*(0+$n)"},
      {"$k = (-(1+2))", "$k = (0-(1+2))"},
      {"line(0,0,2*-(3),1)", "line(0,0,2*(0-(3)),1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<penrill::FixIt> fixits;
    for (const penrill::Finding& f : penrill::checkScript(before + c.line + "\n", penrill::CheckOptions())) {
      // Also shows that the two lines in front give no finding and that nothing is reported at the
      // end of the script.
      EXPECT_EQ(3u, f.line);
      for (const penrill::FixIt& x : f.fixits) {
        EXPECT_EQ(3u, x.span.line);
        fixits.push_back(x);
      }
    }
    // Without a fix-it the line would stay as it is, and the comparison below would not say why.
    ASSERT_FALSE(fixits.empty());
    // Sorted from the right, because a replacement shifts whatever stands after it. An edit in
    // column 7 made first leaves column 3 where the other span expects it.
    std::sort(fixits.begin(), fixits.end(),
              [](const penrill::FixIt& a, const penrill::FixIt& b) { return a.span.column > b.span.column; });
    std::string line = c.line;
    for (const penrill::FixIt& x : fixits) {
      // An empty span is allowed and stands for an insertion: text is put in front of that column
      // and nothing is removed.
      ASSERT_LE(x.span.column, x.span.endColumn);
      ASSERT_LE(x.span.endColumn, line.size() + 1);
      // Columns count from 1 and string positions from 0. A span from 11 to 14 in 'fillcolor(red)'
      // replaces three bytes from position 10, which gives 'fillcolor(0xFF0000)'.
      line.replace(x.span.column - 1, x.span.endColumn - x.span.column, x.text);
    }
    EXPECT_EQ(c.mended, line);
    // Checks the mended line again in the same place. Warnings may remain, but no error, since the
    // line has to run in penrill.
    for (const penrill::Finding& f : penrill::checkScript(before + line + "\n", penrill::CheckOptions()))
      EXPECT_FALSE(f.error) << f.message;
  }
}
