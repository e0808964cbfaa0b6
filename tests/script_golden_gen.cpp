// script_golden_gen.cpp: writes the script golden corpus: scripts with what penrill and penrill-check give for each.
//
//   ./build/tests/script_golden_gen build/penrill build/penrill-check | gzip -9n > tests/data/script_golden.txt.gz
//
// The scripts are the fuzzer's script seeds and the examples (their bytes read now and kept in the
// corpus, so it stands on its own), every keyword in the forms of items that its messages and
// drawing tell apart, the hostile scripts at sizes cheap to replay, and the runner's cases of line
// ends and empty scripts; all are made in code, so every run writes the same corpus. The format is
// in script_golden.h. Each case's two runs should take well under 50 ms: the slower ones are named
// on standard error, so that the replay stays fast.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "command_table.h"
#include "script_golden.h"
#include "statement.h"
#include "test_support.h"

using penrill_test::garbage;
using penrill_test::repeat;
using script_golden::Case;

namespace {

// Builds a list of small scripts in memory, runs each through the two binaries and writes the
// scripts with their results to standard output as one text. Each add function appends named cases
// to a shared Corpus, and the order of the calls in main is the order of the records. Command
// cases come from fixtures matched against penrill::kCommands, so a command without a fixture, or
// a fixture without a command, ends the program before a case has run. Messages go to standard
// error, because standard output carries the corpus.
const std::string kCanvas = "image(8,6)\n";

// The cases, with names that must not repeat.
class Corpus {
 public:
  // Appends one case under a name that must be new. A repeated name ends the program with status 2
  // while the list is still being built, so nothing has reached standard output by then.
  void add(const std::string& name, const std::string& script) {
    if (!names_.insert(name).second) {
      std::fprintf(stderr, "script_golden_gen: two cases named '%s'\n", name.c_str());
      std::exit(2);
    }
    cases_.push_back({name, script});
  }
  const std::vector<Case>& cases() const { return cases_; }

 private:
  // Serves only to detect a repeated name; the set sorts its entries, so the order of the corpus
  // comes from cases_ instead.
  std::set<std::string> names_;
  std::vector<Case> cases_;
};

// Puts the separator before every item but the first, so {"1", "2"} gives "1,2", a single item
// stands alone and an empty list gives an empty string.
std::string join(const std::vector<std::string>& items, const std::string& separator = ",") {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? separator : "") + items[i];
  return out;
}

// `k` with its first letter upper-case, which makes it no keyword: keywords match byte for byte.
std::string capitalised(const std::string& k) { return static_cast<char>(k[0] - 'a' + 'A') + k.substr(1); }

// The whole of the literal `s`, NUL bytes included.
template <std::size_t N>
std::string bytes(const char (&s)[N]) {
  // N counts the literal's closing NUL, hence N - 1. The length has to be passed: a std::string
  // made from a bare pointer ends at the first NUL, and bytes("li\0ne(0,0,1,1)\n") would shrink to
  // "li".
  return std::string(s, N - 1);
}


// --- The commands of the table -------------------------------------------------------------------

[[noreturn]] void stop(const std::string& why) {
  std::fprintf(stderr, "script_golden_gen: %s\n", why.c_str());
  std::exit(2);
}

// The sections below that make a command's cases, by what its row says it reads.
enum class Section { kNumeric, kColour, kBare, kText };

// The order of the tests decides. A command that reads its whole text is kText whatever its kind
// or item count, and a colour command is kColour even if its row counts an item; only the rest are
// split by whether they read items.
Section sectionOf(const penrill::Command& c) {
  if (c.reads == penrill::CommandReads::kParams) return Section::kText;
  if (c.kind == penrill::CommandKind::kLineColour || c.kind == penrill::CommandKind::kFillColour)
    return Section::kColour;
  return c.items > 0 ? Section::kNumeric : Section::kBare;
}

// The fixtures of `section`'s commands (what each needs beside its row), in the order of the
// command table: every command of the table has one, so that a new command gets its cases, and
// every fixture names a command of the section.
template <typename Fixture, std::size_t N>
std::vector<const Fixture*> inTableOrder(Section section, const Fixture (&fixtures)[N]) {
  // The result points into the caller's array, so that array must outlive it.
  std::vector<const Fixture*> out;
  // Walking the table rather than the fixtures gives the table's order and finds a command nobody
  // wrote a fixture for. Fixtures may therefore stand in any order in their arrays.
  for (const penrill::Command& c : penrill::kCommands) {
    if (sectionOf(c) != section) continue;
    const Fixture* f = std::find_if(fixtures, fixtures + N, [&](const Fixture& x) { return c.keyword == x.keyword; });
    if (f == fixtures + N) stop("the command '" + std::string(c.keyword) + "' has no fixture in its section");
    out.push_back(f);
  }
  // Each command of the section has added one pointer by now, so a smaller count than N means that
  // a fixture was left over: its keyword is misspelt, repeated, gone from the table or belongs to
  // another section.
  if (out.size() != N) stop("a fixture names no command of its section");
  return out;
}

// --- Files of the tree ---------------------------------------------------------------------------

void addFiles(Corpus& corpus, const std::string& group, const std::string& folder, const std::string& suffix) {
  for (const std::string& name : penrill_test::listFolder(folder)) {
    // The length test must come first: for a name shorter than the suffix the unsigned subtraction
    // would wrap round and compare would throw. An empty suffix accepts every name.
    if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
    corpus.add(group + "/" + name, penrill_test::readFile(folder + "/" + name));
  }
}

// --- Commands with numeric items ------------------------------------------------------------------

// A command whose items are numbers: valid items, what runs before it and what after it, so that
// its effect reaches the picture.
struct Numeric {
  const char* keyword;
  std::vector<std::string> items;
  // Holds the canvas line as well, where one is needed. It is empty for image, which makes its own
  // canvas.
  std::string before;
  std::string after;
};

// The forms of a numeric command's items, each as the line that stands for the command (assignments
// it needs go before it).
std::vector<std::pair<std::string, std::string>> numericForms(const std::string& k, const std::vector<std::string>& v) {
  // Must be at least 1, since the forms below read v[0] and write to index n - 1.
  const std::size_t n = v.size();
  auto each = [&](auto f) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < n; ++i) out.push_back(f(i));
    return out;
  };
  // Fills the n items from the pool in turn, starting over when it runs out. A command with one
  // item gets only the pool's first entry and one with two items the first two, so the entry that
  // matters most belongs at the front.
  auto from = [&](const std::vector<std::string>& pool) {
    return each([&](std::size_t i) { return pool[i % pool.size()]; });
  };
  auto call = [&](const std::vector<std::string>& items) { return k + "(" + join(items) + ")"; };
  std::vector<std::string> emptyFirst = v, emptyLast = v, unbalanced = v, unknown = v;
  // Each of these copies spoils one item and leaves the others valid, so what the record shows can
  // be traced to that item.
  emptyFirst[0] = "";
  emptyLast[n - 1] = "";
  unbalanced[0] = "(" + v[0];
  unknown[0] = "$nosuch";
  std::string assignments;
  // Gives one assignment line per item: for items 8 and 6 it is "$v0 = 8" and then "$v1 = 6".
  // Forms that use it hold several lines, so the command itself is not on the form's first line.
  for (std::size_t i = 0; i < n; ++i) assignments += "$v" + std::to_string(i) + " = " + v[i] + "\n";

  // The first of each pair becomes the end of the case name and must be unique within the list;
  // the second has no final line end, which addNumeric adds.
  std::vector<std::pair<std::string, std::string>> forms = {
      {"bare", k},
      {"empty-parentheses", k + "()"},
      {"exact", call(v)},
      {"too-many", k + "(" + join(v) + ",9)"},
      {"unread-extras", k + "(" + join(v) + ",$nosuch,abc,)"},
      {"empty-first", call(emptyFirst)},
      {"empty-last", call(emptyLast)},
      {"only-commas", k + "(" + std::string(n, ',') + ")"},
      // 8-3-2+v-7 is v grouped either way, v*4/2/2 is 4v grouped to the right and v to the left.
      {"expressions", call(each([&](std::size_t i) { return i % 2 ? v[i] + "*4/2/2" : "8-3-2+" + v[i] + "-7"; }))},
      {"parentheses", call(each([&](std::size_t i) { return "((((" + v[i] + "))))"; }))},
      {"unbalanced", call(unbalanced)},
      {"double-close", call(v) + ")"},
      {"unclosed", k + "(" + join(v)},
      {"variables", assignments + call(each([&](std::size_t i) { return "$v" + std::to_string(i); }))},
      {"variable-arithmetic",
       assignments + call(each([&](std::size_t i) { return "$v" + std::to_string(i) + "*2-$v" + std::to_string(i); }))},
      {"unknown-variable", call(unknown)},
      {"sign-before-variable", "$n = -" + v[0] + "\n" + k + "(-$n" +
                                   (n > 1 ? "," + join(std::vector<std::string>(v.begin() + 1, v.end())) : "") + ")"},
      {"negative", call(each([&](std::size_t i) { return "-" + v[i]; }))},
      {"huge",
       call(from({"2147483647", "-2147483648", "99999999999999999999", "340282356779733661637539395458142568448"}))},
      {"past-int", call(from({"2147483648", "-2147483649", "4294967296", "-99999999999"}))},
      {"infinite", call(from({"1/0", "0/0", "-1/0", "1e+06"}))},
      {"fractions", call(from({"1.9", "-0.9", "2.5", "5.99"}))},
      {"names", call(from({"abc"}))},
      {"trailing-letters", call(each([&](std::size_t i) { return v[i] + "O"; }))},
      {"hexadecimal", call(from({"0x1F", "0x02", "0X3", "0x"}))},
      {"unknown-token", call(from({"3&4", "2|1", "1^1", "5!"}))},
      {"quoted", call(from({"'black'", "'white'"}))},
      {"remainder-by-zero", call(from({"5%0", "7%0.5"}))},
      {"spaces-and-semicolons", k + " ( " + join(v, " ;, ") + " ) ;"},
      {"tabs", call(each([&](std::size_t i) { return "\t" + v[i] + "\t"; }))},
      {"comment", call(v) + " # a comment, with (parentheses)"},
      {"comment-inside", k + "(" + v[0] + " # ," + join(v) + ")"},
      {"keyword-spaced", k.substr(0, 2) + " " + k.substr(2) + "(" + join(v) + ")"},
      {"keyword-capital", capitalised(k) + "(" + join(v) + ")"},
  };
  // With a single item, leaving out the last would give the same line as empty-parentheses, so
  // only longer commands get this form.
  if (n > 1) forms.push_back({"too-few", call(std::vector<std::string>(v.begin(), v.end() - 1))});
  return forms;
}

void addNumeric(Corpus& corpus) {
  const std::vector<std::string> corners = {"1", "1", "6", "4"};
  const std::string triangle = "polypt(1,1)\npolypt(6,1)\npolypt(3,4)\n";
  const std::string shown = "line(0,0,7,5)\nrectangle(1,1,6,4)\n";
  // The text after a command makes its effect visible. A pen size shows only in the lines drawn
  // afterwards, and polypt gets one point before it and one after, so that the point under test is
  // a corner of a drawn triangle.
  const Numeric commands[] = {
      {"image", {"8", "6"}, "", "line(0,0,7,5)\nfilledrectangle(5,3,20,20)\n"},
      {"pensize", {"2"}, kCanvas, shown},
      {"penSize", {"3"}, kCanvas, shown},
      {"polypt", {"3", "2"}, kCanvas + "polypt(6,1)\n", "polypt(1,5)\nfilledlinepoly\n"},
      {"polyoffset", {"1", "1"}, kCanvas + triangle, "filledpoly\n"},
      {"line", corners, kCanvas, ""},
      {"rectangle", corners, kCanvas, ""},
      {"filledrectangle", corners, kCanvas, ""},
      {"filledlinerectangle", corners, kCanvas, ""},
  };
  for (const Numeric* command : inTableOrder(Section::kNumeric, commands)) {
    const Numeric& c = *command;
    const std::string k = c.keyword;
    // The forms take their item count from the fixture. With a wrong count, "exact", "too-many"
    // and "too-few" would no longer test what their names say, so a changed table row stops the
    // generator here.
    if (c.items.size() != penrill::commandNamed(k)->items)
      stop("the fixture of '" + k + "' has another number of items than its command reads");
    for (const auto& [form, line] : numericForms(k, c.items))
      corpus.add(k + "/" + form, c.before + line + "\n" + c.after);
    const std::string exact = k + "(" + join(c.items) + ")\n";
    // Before any canvas: the canvas is checked before the items, and polypt needs none.
    corpus.add(k + "/no-canvas", exact + c.after);
    corpus.add(k + "/no-canvas-bad-items", k + "($nosuch)\n");
    // Only image has an empty `before`, and it gets a canvas here so that its case replaces one
    // already drawn on. The others bring kCanvas in `before`, and adding it again would make a
    // second canvas.
    const std::string canvas = c.before.empty() ? kCanvas : c.before;
    corpus.add(k + "/after-drawing", canvas + "filledrectangle(0,0,3,2)\nline(7,0,0,5)\n" + exact + c.after);
    corpus.add(k + "/twice", c.before + exact + exact + c.after);
    // An unknown keyword stands between the command and the text that shows its effect, so the
    // record tells what an error does to the lines on either side of it.
    corpus.add(k + "/after-error-line", c.before + exact + "nosuch\n" + c.after);
  }
  // The canvas's own sizes.
  const std::pair<const char*, const char*> sizes[] = {{"zero", "0,0"},
                                                       {"zero-width", "0,5"},
                                                       {"zero-height", "5,0"},
                                                       {"negative", "-5,3"},
                                                       {"one", "1,1"},
                                                       {"wide", "1000,1"},
                                                       {"tall", "1,1000"},
                                                       {"too-large", "100000,100000"},
                                                       {"int-max", "2147483647,2147483647"},
                                                       {"product-past-int", "46341,46341"},
                                                       {"infinite", "1/0,1"},
                                                       {"fractions", "8.9,6.9"},
                                                       {"exponent", "1e10,1"}};
  // 46341 is the smallest side whose square passes a 32-bit int: 46341 * 46341 is 2147488281,
  // above 2147483647, while 46340 * 46340 is 2147395600 and fits. Each side alone is a valid int,
  // so only the product is out of range.
  for (const auto& [name, items] : sizes)
    corpus.add(std::string("image/size-") + name, "image(" + std::string(items) + ")\nline(0,0,7,5)\n");
  corpus.add("image/refused-after-canvas", kCanvas + "line(0,0,7,5)\nimage(0,100)\nline(0,0,9,9)\n");
  corpus.add("image/refused-nothing-to-save", kCanvas + "image(-5,100)\n");
  // Colours, pen size and two points are set on the first canvas; the third point and the drawing
  // come on the second. Were any of that state reset by image, the picture and so its digest would
  // change.
  corpus.add("image/keeps-colours-and-path",
             kCanvas +
                 "fillcolor(0xFF0000)\nlinecolor(0x00FF00)\npensize(2)\npolypt(1,1)\npolypt(6,1)\n"
                 "image(7,5)\npolypt(3,4)\nfilledlinepoly\n");
  // Neither variable is assigned, so the one that the message names is the one evaluated first.
  // With a single unknown variable the order would not show.
  corpus.add("image/height-evaluated-first", "image($w,$h)\n");
  corpus.add("image/at-the-end", "line(0,0,1,1)\nimage(8,6)\n");
  corpus.add("image/last-of-several", "image(3,3)\nimage(5,4)\nimage(8,6)\nline(0,0,7,5)\n");
  // The widths go to both ends of a 32-bit int. Each pen draws a line, a rectangle, a filled
  // outlined rectangle and a polygon, so one case covers the different ways a width is used.
  for (const char* pen : {"0", "-3", "1", "7", "100", "30000", "221474836", "2147483647", "-2147483648"})
    corpus.add(std::string("pensize/width-") + pen,
               kCanvas + "pensize(" + pen + ")\n" + shown + "filledlinerectangle(2,2,5,3)\n" + triangle + "polygon\n");
}

// --- Colours -------------------------------------------------------------------------------------

void addColours(Corpus& corpus) {
  const std::pair<const char*, const char*> colours[] = {
      {"hex", "0xFF0000"},
      {"hex-capital-x", "0X00ff00"},
      {"hex-lower", "0x0000ff"},
      {"octal", "0777"},
      {"octal-bad-digit", "08"},
      {"decimal", "16711680"},
      {"zero", "0"},
      {"black", "'black'"},
      {"white", "'white'"},
      {"unquoted-black", "black"},
      {"capital-black", "'Black'"},
      {"double-quoted", "\"white\""},
      {"alpha-half", "0x40FF0000"},
      {"alpha-transparent", "0x7F00FF00"},
      {"alpha-past-127", "0x80000000"},
      {"int-max", "2147483647"},
      {"minus-one", "-1"},
      {"special-2", "-2"},
      {"special-3", "-3"},
      {"special-4", "-4"},
      {"special-5", "-5"},
      {"special-6", "-6"},
      {"antialiased", "-7"},
      {"minus-eight", "-8"},
      {"int-min", "-2147483648"},
      {"past-int-min", "-2147483649"},
      {"huge", "99999999999999999999"},
      {"empty", ""},
      {"expression", "0xFF+1"},
      {"variable", "$c"},
      {"spaces", "0x FF 00"},
      {"semicolons", "0xFF;00"},
      {"trailing-letters", "255abc"},
      {"plus", "+255"},
      {"two-items", "0xFF,0x00"},
      {"comment", "0xFF # red"},
      {"parentheses", "(255)"},
      {"hex-empty", "0x"},
      {"fraction", "2.5"},
  };
  // keyword, what shows the colour after it.
  const struct {
    const char* keyword;
    // Uses the colour in several drawing commands, since a colour command by itself changes no
    // pixel.
    std::string after;
  } commands[] = {
      {"linecolor", "line(0,0,7,5)\nrectangle(1,1,6,4)\n"},
      {"fillcolor", "filledrectangle(1,1,6,4)\nbackgroundfill\nfilledlinerectangle(2,2,5,3)\n"},
  };
  for (const auto* command : inTableOrder(Section::kColour, commands)) {
    const std::string key = command->keyword;
    const std::string& after = command->after;
    // Every script assigns $c, though only the colour named "variable" reads it. This keeps the
    // scripts alike, so two cases of one command differ in the colour text alone.
    for (const auto& [name, colour] : colours)
      corpus.add(key + "/colour-" + name, kCanvas + "$c = 255\n" + key + "(" + colour + ")\n" + after);
    corpus.add(key + "/bare", kCanvas + key + "\n" + after);
    corpus.add(key + "/no-canvas", key + "(0xFF0000)\n" + after);
    corpus.add(key + "/survives-new-canvas", kCanvas + key + "(0xFF0000)\nimage(8,6)\n" + after);
    corpus.add(key + "/anti-aliased-thick", kCanvas + "pensize(3)\n" + key + "(-7)\n" + after +
                                                "polypt(1,1)\npolypt(6,2)\npolypt(2,5)\nfilledlinepoly\n");
    corpus.add(key + "/keyword-capital", kCanvas + capitalised(key) + "(0xFF0000)\n");
  }
  // The red background matters: a partly transparent colour looks different from an opaque one
  // only where something is already drawn beneath it. The last line uses the alpha byte 0x7F that
  // the list above names transparent, here over the red.
  corpus.add("colour/alpha-over-drawing",
             kCanvas +
                 "fillcolor(0xFF0000)\nbackgroundfill\nfillcolor(0x400000FF)\nfilledrectangle(0,0,7,2)\n"
                 "linecolor(0x7FFFFFFF)\nline(0,5,7,5)\n");
}

// --- Commands without items ----------------------------------------------------------------------

void addBare(Corpus& corpus) {
  const std::string triangle = "polypt(1,1)\npolypt(6,1)\npolypt(3,4)\n";
  // Not symmetric in either direction: the block sits in the top left corner and the line runs
  // from bottom left to top right. A flip that did nothing, or went the wrong way, would give
  // another picture.
  const std::string lopsided = "filledrectangle(0,0,2,1)\nline(0,5,7,0)\n";
  // keyword, what goes before it (after the canvas), what after it.
  const struct {
    const char* keyword;
    // `before` goes after the canvas line in the usual cases, but in the no-canvas case it opens
    // the script.
    std::string before, after;
  } commands[] = {
      {"backgroundfill", "fillcolor(0xFF0000)\nline(0,3,7,3)\n", ""},
      {"polyclear", "polypt(0,5)\npolypt(7,5)\n", triangle + "polygon\n"},
      {"polygon", triangle, ""},
      {"filledpoly", triangle, ""},
      {"filledlinepoly", "linecolor(0xFF0000)\n" + triangle, ""},
      {"flipvertical", lopsided, ""},
      {"fliphorizontal", lopsided, ""},
      {"print_variables", "$b = 2\n$a = 1/3\n$A = -0\n", ""},
  };
  for (const auto* command : inTableOrder(Section::kBare, commands)) {
    const std::string k = command->keyword;
    const std::string &before = command->before, &after = command->after;
    // One form breaks the keyword after its third letter, so polygon becomes "  pol ygon ; ;".
    // Every keyword in the fixtures is longer than three letters, so the break falls inside the
    // word.
    const std::pair<const char*, std::string> forms[] = {
        {"bare", k},
        {"empty-parentheses", k + "()"},
        {"text", k + "(junk)"},
        {"items", k + "(1,2,3)"},
        {"unknown-variable", k + "($nosuch)"},
        {"unclosed", k + "("},
        {"double-close", k + "())"},
        {"comment", k + " # a comment"},
        {"spaces-and-semicolons", "  " + k.substr(0, 3) + " " + k.substr(3) + " ; ;"},
        {"tab", k + "\t"},
        {"keyword-capital", capitalised(k)},
        {"keyword-plural", k + "s"},
        {"twice", k + "\n" + k},
    };
    for (const auto& [form, line] : forms) corpus.add(k + "/" + form, kCanvas + before + line + "\n" + after);
    corpus.add(k + "/no-canvas", before + k + "\n" + after);
  }
  // What the path holds when it is drawn.
  for (int points = 0; points <= 4; ++points) {
    // The points zigzag down the canvas: (1,1), (6,2), (1,3), (6,4). All four lie inside 8 by 6,
    // and counts from 0 to 4 cover an empty path, a single point, a bare edge and real polygons.
    std::string path;
    for (int i = 0; i < points; ++i)
      path += "polypt(" + std::to_string(1 + 5 * (i % 2)) + "," + std::to_string(1 + i) + ")\n";
    for (const char* k : {"polygon", "filledpoly", "filledlinepoly"})
      corpus.add(std::string(k) + "/points-" + std::to_string(points), kCanvas + path + k + "\n");
  }
  corpus.add("polygon/drawn-twice-and-offset",
             kCanvas + triangle + "polygon\npolyoffset(1,1)\nfilledpoly\npolyoffset(-2,0)\nfilledlinepoly\n");
  corpus.add("polygon/path-before-canvas", triangle + kCanvas + "filledlinepoly\n");
  corpus.add("polygon/offset-of-empty-path",
             kCanvas + "polyoffset(3,3)\npolypt(1,1)\npolypt(6,1)\npolypt(3,4)\npolygon\n");
  // The offset is added to a point whose x is already 2147483647, so the sum, 4294967294, lies far
  // outside a 32-bit int.
  corpus.add(
      "polygon/far-corners",
      kCanvas + "polypt(2147483647,1)\npolypt(1,-2147483648)\npolypt(3,4)\npolyoffset(2147483647,1)\nfilledlinepoly\n");
  // Each direction is mirrored twice, which cancels out, so this picture can be compared with the
  // same drawing left unflipped.
  corpus.add("flip/both-twice", kCanvas + lopsided + "flipvertical\nfliphorizontal\nflipvertical\nfliphorizontal\n");
  corpus.add("print_variables/none", "print_variables\n" + kCanvas);
  // The names are assigned neither alphabetically nor in byte order, and $b and $B differ only in
  // case, so the printed order tells a sorted listing from one in order of assignment.
  corpus.add(
      "print_variables/order-and-values",
      kCanvas +
          "$b=2\n$a=1\n$B=3\n$a1=4\n$_=5\n$big=1000000\n$third=1/3\n$inf=1/0\n$nan=0/0\n$neg=-0\nprint_variables\n");
}

// --- print and assignments -----------------------------------------------------------------------

void addPrintAndAssignments(Corpus& corpus) {
  // The one command that reads its whole text: its cases are written out below.
  const struct {
    const char* keyword;
  } printing[] = {{"print"}};
  // Called for its checks alone; the returned list is dropped. A second command that reads its
  // whole text would stop the generator here until it has a fixture, a reminder to write its cases
  // too.
  inTableOrder(Section::kText, printing);
  // Both $a and $a_b exist, so print($a_b $a-b) shows where a name ends: at the minus sign but not
  // at the underscore, if the longest name is taken.
  const std::string vars = "$a = 5\n$b = 1/3\n$a_b = 7\n";
  const std::pair<const char*, std::string> prints[] = {
      {"bare", "print"},
      {"empty-parentheses", "print()"},
      {"word", "print(hello)"},
      {"spaces-and-semicolons", "print(Hello World; again)"},
      {"variable", "print($a)"},
      {"variables-adjacent", "print($a$b)"},
      {"labelled", "print(a=$a, b=$b)"},
      {"unknown-variable", "print($nosuch)"},
      {"bare-dollar", "print(cost$)"},
      {"name-stops", "print($a_b $a-b)"},
      {"parentheses", "print((a))"},
      {"double-close", "print(a))"},
      {"unclosed", "print(a"},
      {"not-evaluated", "print(1+2 $a*2)"},
      {"comment", "print(a # b)"},
      {"only-comment", "print(# b)"},
      {"tab", "print(\ta\tb)"},
      {"quotes", "print('single' \"double\")"},
      {"high-bytes", "print(\xC3\xA9t\xC3\xA9 \xFF)"},
      {"long", "print(" + repeat("abcdefghij", 200) + ")"},
      {"keyword-capital", "Print(a)"},
      {"commas", "print(,,,)"},
      {"dollar-dollar", "print($$a)"},
  };
  for (const auto& [name, line] : prints) corpus.add(std::string("print/") + name, kCanvas + vars + line + "\n");
  corpus.add("print/no-canvas", vars + "print($a)\n");
  corpus.add("print/before-error", kCanvas + "print(one)\nprint(two)\nnosuch\nprint(three)\n");

  // Values are chosen so that a wrong rule gives another number. 8-3-2 is 3 grouped to the left
  // but 7 to the right, and 8/4/2 is 1 or 4. 16777217 is the first whole number that a 32-bit
  // float cannot hold.
  const std::pair<const char*, const char*> assignments[] = {
      {"number", "$a=5"},
      {"spaced", "$a = 5"},
      {"minus-chain", "$a = 8-3-2"},
      {"divide-chain", "$a=8/4/2"},
      {"mixed-levels", "$a = 2*3%4+10-2*3+1"},
      {"third", "$a=1/3"},
      {"million", "$a=1000000"},
      {"exponent", "$a=1e+06"},
      {"hexadecimal", "$a=0x1F + 3"},
      {"trailing-letters", "$a=20O"},
      {"no-value", "$a="},
      {"two-equals", "$a==5"},
      {"no-equals", "$a"},
      {"call-form", "$a(1)"},
      {"equals-twice", "$a = 1 = 2 # note"},
      {"trailing-equals", "$a=5="},
      {"bare-dollar", "$=7"},
      {"underscore", "$a_b=1"},
      {"unknown-variable", "$a=$b+1"},
      {"remainder-by-zero", "$a=5%0"},
      {"remainder-by-fraction", "$a=5%0.5"},
      {"remainder-out-of-range", "$a=5%(1/0)"},
      {"remainder-negative", "$a=-7%3"},
      {"remainder-fractions", "$a=7.9%2.5"},
      {"remainder-int-min", "$a=-2147483648%-1"},
      {"sign-before-parenthesis", "$a=-(2)"},
      {"double-sign", "$a=--5"},
      {"unclosed", "$a=(1+2"},
      {"adjacent-parentheses", "$a=2(3)"},
      {"unknown-token", "$a=3&4"},
      {"name", "$a=abc"},
      {"infinity", "$a=1/0"},
      {"nan", "$a=0/0"},
      {"minus-zero", "$a=-0"},
      {"past-float-digits", "$a=16777217"},
      {"float-max", "$a=340282356779733661637539395458142568448"},
      {"past-float-max", "$a=99999999999999999999999999999999999999999"},
      {"nested", "$a=((((((1))))))"},
      {"semicolons", "$a = 1 ; + ; 2"},
      {"comment", "$a=1 # c"},
      {"tab", "$a\t=1"},
      {"tab-in-value", "$a=1\t+\t2"},
      {"high-byte-name", "$\xC3\xA9=3"},
      {"digit-name", "$1=3"},
      {"empty-item-comma", "$a=1,2"},
      {"dot-dot", "$a=1..2"},
      {"trailing-dot", "$a=5."},
      {"leading-dot", "$a=.5"},
  };
  // print_variables follows each assignment, so an accepted line leaves its stored value in the
  // recorded output and not just an exit status.
  for (const auto& [name, line] : assignments)
    corpus.add(std::string("assign/") + name, kCanvas + line + "\nprint_variables\n");
  corpus.add("assign/reads-old-value", kCanvas + "$a=1\n$a = $a + 1\nprint_variables\n");
  // 1/3 has no exact float or finite decimal form, so multiplying the stored value by 3 shows how
  // much precision was kept between the two statements.
  corpus.add("assign/stored-text-read-back", kCanvas + "$big=1000000\n$z=$big*2\n$t=1/3\n$u=$t*3\nprint_variables\n");
  corpus.add("assign/minus-negative", kCanvas + "$n=-5\n$m=2-$n\nprint_variables\n");
  corpus.add("assign/sign-before-negative", kCanvas + "$n=-5\n$m=-$n\nprint_variables\n");
  corpus.add("assign/case-sensitive", kCanvas + "$A=1\n$a=2\nprint($A$a)\n");
  corpus.add("assign/failed-creates-nothing", kCanvas + "$a = $a + 1\n");
  corpus.add("assign/no-canvas", "$a=1\n$b=$a*2\nprint_variables\n");
  corpus.add("assign/values-as-coordinates", "$w=6\n$h=$w/2\nimage($w,$h)\nfilledrectangle(0,0,$w,$h)\n");
}

// --- Hostile scripts, at sizes cheap to replay ---------------------------------------------------

void addHostile(Corpus& corpus) {
  std::string high;
  for (int c = 128; c < 256; ++c) high += static_cast<char>(c);
  // The fixed first byte is no '#', so the script cannot pass as one that opens with a comment,
  // whatever bytes follow.
  const std::string junk = "\xC3" + garbage(4096, 7);
  corpus.add("hostile/binary-garbage", junk);
  corpus.add("hostile/garbage-after-valid-lines", "image(2,2)\n# note\n" + junk);
  for (std::uint32_t seed : {1u, 2u, 3u})
    corpus.add("hostile/garbage-seed-" + std::to_string(seed), garbage(512, seed));
  corpus.add("hostile/nul-in-keyword", bytes("li\0ne(0,0,1,1)\n"));
  corpus.add("hostile/nul-after-keyword", bytes("image\0(2,2)\n"));
  corpus.add("hostile/nul-as-expression", bytes("image(4,4)\nline(0,0,\0,3)\n"));
  corpus.add("hostile/nul-after-number", bytes("image(4,4)\nline(0,0,3\0,3)\n"));
  corpus.add("hostile/nul-in-comment", bytes("image(2,2) #\0 junk\n"));
  corpus.add("hostile/nul-in-print", bytes("image(2,2)\nprint(a\0b)\n"));
  corpus.add("hostile/nul-in-colour", bytes("image(2,2)\nlinecolor(0xFF\0)\n"));
  corpus.add("hostile/nul-and-letters-in-colour", bytes("image(2,2)\nfillcolor(0xFF\0zz)\nbackgroundfill\n"));
  corpus.add("hostile/nul-in-variable-name", bytes("image(2,2)\n$a\0b=1\nprint_variables\n"));
  corpus.add("hostile/bom-on-line-2", "image(2,2)\n\xEF\xBB\xBF\n");
  corpus.add("hostile/every-high-byte-as-keyword", high + "\n");
  corpus.add("hostile/high-byte-in-keyword", "imag\xE9(2,2)\n");
  corpus.add("hostile/high-byte-in-number", "image(2\xFF,2)\n");
  // The literal is split because a hex escape takes every hex digit after it: written in one
  // piece, "\xFF2" would be read as a single escape too large for a char.
  corpus.add("hostile/high-byte-starts-number",
             "image(\xFF"
             "2,2)\n");
  corpus.add("hostile/high-byte-colour", "image(2,2)\nlinecolor(\xFE)\n");
  corpus.add("hostile/high-bytes-everywhere",
             "image(2,2)\n$\xE9\xE8=3\n$a=1\nprint($a\xE9 \xFF) # \xFE\xFD\nprint_variables\n");
  corpus.add("hostile/every-control-byte", [] {
    std::string s = "image(2,2)\n";
    // NUL has cases of its own above, and a line feed would end the print line in the middle. That
    // leaves 30 of the 31 values, one print line for each.
    for (int c = 1; c < 32; ++c)
      if (c != '\n') s += "print(" + std::string(1, static_cast<char>(c)) + ")\n";
    return s;
  }());

  const std::string long4k = repeat("x", 4000);
  corpus.add("hostile/long-line-printed", "image(2,2)\nprint(" + long4k + ")\n");
  corpus.add("hostile/long-comment", "image(2,2) #" + long4k + "\n");
  corpus.add("hostile/long-unknown-keyword", long4k + "(1,2)\n");
  corpus.add("hostile/many-erroneous-lines", repeat("bad\n", 1000));
  corpus.add("hostile/many-valid-lines-then-error", "$a=0\n" + repeat("$a=$a+1\n", 999) + "print($a)\nnosuch\n");
  corpus.add("hostile/many-unread-items", "image(4,4)\nline(0,0,3,3," + repeat("$nosuch,", 500) + ")\n");
  const std::string commas = repeat(",", 3000);
  // The parenthesis is left open so that the commas and the closing one can be appended. The text
  // before it gives the case name: "line(0,0,1,1" becomes hostile/commas-after-line.
  for (const char* line : {"line(0,0,1,1", "polypt(0,0", "pensize(3", "linecolor(0xFF"})
    corpus.add(std::string("hostile/commas-after-") + std::string(line).substr(0, std::string(line).find('(')),
               "image(4,4)\n" + std::string(line) + commas + ")\n");
  corpus.add("hostile/commas-after-image", "image(4,4" + commas + ")\n");
  corpus.add("hostile/many-equals", "$a=1" + repeat("=", 3000) + "\n");

  // Far corners with pens small enough to stay cheap (the large pens of the hostile test take a
  // tenth of a second an edge).
  corpus.add("hostile/far-corner-outline",
             "image(36,4)\npensize(40)\npolypt(1,1)\npolypt(30,-2147483648)\npolypt(1,1)\npolygon\n");
  corpus.add(
      "hostile/far-corner-anti-aliased",
      "image(36,4)\npensize(4)\nlinecolor(-7)\nfillcolor(-7)\npolypt(35,-2147483648)\npolypt(-100000,35)\npolypt(1,1)\n"
      "filledlinepoly\n");

  // Depth: the limit of open parentheses is 100,000; these are the few large scripts.
  const std::size_t kParens = 100000;
  // nested(2) gives "((1))", so the argument is exactly the number of parentheses open at once.
  // That lets the cases below sit right at the limit and one past it.
  auto nested = [](std::size_t depth) { return repeat("(", depth) + "1" + repeat(")", depth); };
  corpus.add("deep/1000-parentheses", "image(2,2)\n$a=" + nested(1000) + "\nprint($a)\n");
  corpus.add("deep/limit-parentheses", "image(2,2)\n$a=" + nested(kParens) + "*2\nprint($a)\n");
  corpus.add("deep/past-limit-parentheses", "$a=" + nested(kParens + 1) + "\n");
  corpus.add("deep/past-limit-in-command", "image(2,2)\nline(" + nested(kParens + 1) + ",0,1,1)\n");
  corpus.add("deep/unclosed-parentheses", "$a=" + repeat("(", 2000) + "\n");
  // Each of the 1000 repeats opens two parentheses, 2000 in all, and adds 1 to what is inside, so
  // the value is 1001.
  corpus.add("deep/parentheses-inside-chains",
             "$a=" + repeat("1+(1*(", 1000) + "1" + repeat("))", 1000) + "\nprint($a)\n");
  corpus.add("deep/plus-chain", "image(2,2)\n$a=" + repeat("1+", 10000) + "1\nprint($a)\n");
  // Grouped to the left this is 1 - 10000, or -9999; grouped to the right the ones cancel in pairs
  // and leave 1. The divide chain below likewise gives 4 to the left and 16 to the right.
  corpus.add("deep/minus-chain", "image(2,2)\n$a=" + repeat("1-", 10000) + "1\nprint($a)\n");
  corpus.add("deep/divide-chain", "image(2,2)\n$a=8" + repeat("/1", 9999) + "/2\nprint($a)\n");
  corpus.add("deep/chain-ends-in-operator", "$a=" + repeat("1+", 10000) + "\n");
}

// --- The runner ----------------------------------------------------------------------------------

void addRunner(Corpus& corpus) {
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"only-line-end", "\n"},
      {"only-comments", "# one\n#two\n"},
      {"crlf", "image(3,3)\r\nfillcolor(0xFF0000)\r\nbackgroundfill\r\n"},
      {"crlf-numbering", "\r\n\r\nbad\r\n"},
      {"mixed-line-ends", "image(3,3)\r\nfillcolor(0xFF0000)\nbackgroundfill\r\n\r\n$a=2\nprint($a)\r\n"},
      {"mixed-line-ends-numbering", "image(3,3)\r\n\n\r\n# c\r\nbad\r\nimage(1,1)\n"},
      {"cr-before-crlf", "image(3,3)\nbad\r\r\n"},
      {"lone-cr", "bad\rimage(2,2)\n"},
      {"no-final-line-end", "image(3,3)\nfillcolor(0xFF0000)\nbackgroundfill"},
      {"no-final-line-end-error", "image(3,3)\nbad"},
      {"final-comment-without-line-end", "image(3,3)\n# end"},
      {"bom-before-command", "\xEF\xBB\xBFimage(2,2)\n"},
      {"bom-before-comment", "\xEF\xBB\xBF# comment\nimage(3,3)\n"},
      {"bom-alone", "\xEF\xBB\xBF"},
      {"missing-canvas", "print(hello)\n$a=1\npolypt(1,1)\n"},
      {"missing-canvas-draws", "line(0,0,1,1)\n"},
      {"spaces-only-line", "image(2,2)\n   \n"},
      {"semicolon-only-line", ";\n"},
      {"indented-comment", "image(2,2)\n  # note\n"},
      {"comment-after-canvas", "image(2,2) # canvas # again\n"},
      {"blank-lines", "\n\n\nimage(2,2)\n\n\n"},
  };
  for (const auto& [name, script] : cases) corpus.add(std::string("runner/") + name, script);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: script_golden_gen PENRILL PENRILL_CHECK > corpus.txt\n");
    return 2;
  }
  // The cases run in folders of their own, so the binaries are named from the root.
  std::string binaries[2];
  // Resolved before any case is added, so a mistyped path fails at once with status 2.
  for (int i = 0; i < 2; ++i) {
    // With a null second argument realpath allocates the result itself, so the path is copied into
    // a string and then released with free. It returns null when the path does not exist.
    char* full = realpath(argv[i + 1], nullptr);
    if (!full) {
      std::fprintf(stderr, "script_golden_gen: cannot find '%s'\n", argv[i + 1]);
      return 2;
    }
    binaries[i] = full;
    std::free(full);
  }
  Corpus corpus;
  addFiles(corpus, "seed", PENRILL_SOURCE_DIR "/fuzz/seeds/script", "");
  addFiles(corpus, "example", PENRILL_SOURCE_DIR "/examples", ".pen");
  addRunner(corpus);
  addNumeric(corpus);
  addColours(corpus);
  addBare(corpus);
  addPrintAndAssignments(corpus);
  addHostile(corpus);

  // One case at a time, so that each one's time is its own; most of it is starting the processes,
  // so a case is slow when it takes well over the fastest.
  std::vector<script_golden::Record> records;
  std::vector<long long> times;
  for (const Case& c : corpus.cases()) {
    const auto start = std::chrono::steady_clock::now();
    // A single worker starts no extra thread, so the case runs on this one. One case gives exactly
    // one record, which makes front() valid.
    records.push_back(script_golden::runAll(binaries[0], binaries[1], {c}, 1).front());
    times.push_back(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
    // The status is penrill's own, and such a record still goes into the corpus; the message is
    // there so that whoever regenerates it notices before keeping the result.
    if (records.back().status >= penrill_test::kSignalled)
      std::fprintf(stderr, "script_golden_gen: %s ended by a signal\n", c.name.c_str());
  }
  // Needs at least one case, since the minimum of an empty list cannot be read; the cases written
  // out above ensure that.
  const long long fastest = *std::min_element(times.begin(), times.end());
  // times and records share an index because each pass of the loop above adds one to both. With a
  // fastest case of 5 ms, one of 55 ms passes silently and one of 56 ms is named.
  for (std::size_t i = 0; i < times.size(); ++i)
    if (times[i] > fastest + 50)
      std::fprintf(stderr, "script_golden_gen: %s took %lld ms, the fastest case %lld ms\n", records[i].name.c_str(),
                   times[i], fastest);
  // The comment lines begin with a space because format puts the '#' directly in front of them.
  const std::string text =
      script_golden::format({" penrill's script golden corpus: what penrill and penrill-check give for each script.",
                             " Written by tests/script_golden_gen.cpp; the format is in tests/script_golden.h."},
                            records);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fprintf(stderr, "script_golden_gen: %zu cases\n", records.size());
  return std::fflush(stdout) == 0 ? 0 : 1;
}
