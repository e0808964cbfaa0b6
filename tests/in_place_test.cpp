// in_place_test.cpp: lines run where they lie against the same lines read as statement texts: a
// table of the forms taken and given up, the engine's golden corpus in assignments and items, and
// random lines with spaces, ';' and comments anywhere.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "expr_golden.h"
#include "file_read.h"
#include "in_place.h"
#include "run.h"
#include "statement.h"

namespace {

// A canvas that writes down every call it is given.
class LogCanvas final : public penrill::Canvas {
 public:
  std::string log;
  void setThickness(int width) override { log += "pen " + std::to_string(width) + ";"; }
  void shape(Shape s, int x1, int y1, int x2, int y2, int color, int lineColor) override {
    log += "shape " + std::to_string(s) + " " + std::to_string(x1) + " " + std::to_string(y1) + " " +
           std::to_string(x2) + " " + std::to_string(y2) + " " + std::to_string(color) + " " +
           std::to_string(lineColor) + ";";
  }
  void polygon(Corners c, const penrill::Point* p, int n, int color, int lineColor) override {
    log += "polygon " + std::to_string(c) + " " + std::to_string(color) + " " + std::to_string(lineColor);
    for (int k = 0; k < n; ++k) log += " " + std::to_string(p[k].x) + "," + std::to_string(p[k].y);
    log += ";";
  }
  void fill(int color) override { log += "fill " + std::to_string(color) + ";"; }
  void flip(bool vertical) override { log += vertical ? "flip v;" : "flip h;"; }
  int thickness() override { return 1; }
  int pixel(int, int) override { return 0; }
  bool encodePng(penrill::Png&) override { return false; }

 protected:
  bool create(int width, int height) override {
    log += "make " + std::to_string(width) + " " + std::to_string(height) + ";";
    return true;
  }
  void destroy() override {}
};

// A run on a LogCanvas, with lines in place on or off.
struct Logged {
  explicit Logged(bool inPlace) : r(std::unique_ptr<penrill::Canvas>(canvas = new LogCanvas)) {
    r.linesInPlace = inPlace;
    r.messages.sendTo(penrill::Messages::To::kNowhere);
  }
  // Runs one line: "" or the message of its error.
  std::string line(const std::string& text) {
    ++r.lineno;
    try {
      penrill::parseLine(r, text);
    } catch (const penrill::ScriptError& e) {
      return e.what();
    }
    return "";
  }
  // Everything a line can change.
  std::string state() const {
    std::string s = canvas->log + "|";
    for (const auto& [name, value] : r.vars) s += name + "=" + value.text() + ";";
    s += "|";
    for (const penrill::Point& p : r.polypts) s += std::to_string(p.x) + "," + std::to_string(p.y) + ";";
    return s;
  }
  LogCanvas* canvas;
  penrill::Run r;
};

// `s` `n` times over.
std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int k = 0; k < n; ++k) out += s;
  return out;
}

// The text with its control bytes shown, for a message.
std::string golden_escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += "\\n\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\0') out += "\\0";
    else out += c;
  }
  return out;
}

// Variables whose value texts include every kind a reference reads otherwise than a plain number.
const char* const kPrelude[] = {"image(400,300)", "$a = 7",         "$b = 3",        "$n = -3",
                                "$f = 1/4",       "$big = 999999+1", "$z = 0",        "$long9 = 12",
                                "$tiny = 1/3000000"};

void prelude(Logged& run) {
  for (const char* line : kPrelude) ASSERT_EQ("", run.line(line)) << line;
}

TEST(InPlace, TakesTheCommonFormsAndLeavesTheRestAsItWas) {
  struct Case {
    std::string line;
    bool taken;
  } cases[] = {
      {"line(1,2,3,4)", true},
      {"  line ( $a + 1 , $b*2 ; , 3 , 4 ) # a comment, with (", true},
      {"polypt($a,$b)", true},
      {"polypt(1,2,3,4)", true},  // the items past the two read are never looked at
      {"polypt(1,2,)", true},
      {"line(1,2,3,4", true},
      {"filledrectangle(1,2,3,(4))", true},
      {"rectangle((1+2)*3, -$a, +4, 8%3 - 2 - 1)", true},
      {"filledlinerectangle($a*$b%5, $f*8, 2/$z, 1.5.2)", true},
      {"polypt($n, -$f*12345678)", true},
      {"polyoffset($long9, 99999999)", true},
      {"pensize( 3 )", true},
      {"polygon", true},
      {"filledpoly ;", true},
      {"polyclear # all", true},
      {"backgroundfill", true},
      {"flipvertical", true},
      {"$x = ($a + 3) % 5", true},
      {"$x=-$a", true},
      {"$x = $n", true},
      {"$q = $a * 2 # new", true},
      {"$x = 2 - 3 - 4", true},
      {"$x = $tiny * 3", false},  // 3.33333e-07 is no plain number
      {"line(1,2,3,(4)", false},  // the final ')' is the statement's: (4 stays open
      {"polypt(1,(2)", false},
      {"polypt(1 2, 3;4)", false},  // 12 and 34 in the statement text
      {"polypt($a b, 1)", false},   // $ab
      {"polypt(2 $a, 1)", false},
      {"polypt($a .5, 1)", false},
      {"polypt(1,2))", false},
      {"polypt(1,2) x", false},
      {"line(1,2,(3))", false},
      {"line(1,2,3)", false},
      {"polypt(1,,2)", false},
      {"polypt(1%0, 2)", false},
      {"polypt($nope, 1)", false},
      {"polypt(-$n, 1)", false},
      {"polypt($big, 1)", false},
      {"polypt(1,2\t)", false},
      {std::string("polypt(1,\0 2)", 13), false},
      {"polypt(1,2)\r", false},
      {"polygon)", false},
      {"polygon(", false},
      {"polyg on", false},
      {"linecolor(5)", false},
      {"image(4,4)", false},
      {"print(1)", false},
      {"$x = 1 =", false},
      {"$x = 3,4", false},
      {"$x = ($a", false},
      {"$x = 2)", false},
      {"$x =", false},
      {"$ x = 1", false},
      {"$x(1) = 1", false},
      {" ;", false},
      {"lines(1,2,3,4)", false},
      {std::string(241, ' ') + "polygon", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Logged in(true), out(false), tried(true);
    prelude(in);
    prelude(out);
    prelude(tried);
    // The line as a run reads it, with and without reading lines in place.
    const std::string message = in.line(c.line);
    EXPECT_EQ(out.line(c.line), message);
    EXPECT_EQ(out.state(), in.state());
    // What runInPlace itself did: all of it, or nothing at all.
    const std::string before = tried.state();
    ++tried.r.lineno;
    bool taken = false;
    try {
      taken = penrill::runInPlace(tried.r, c.line);
    } catch (const penrill::ScriptError& e) {
      taken = true;  // a command that failed once it ran, as parseLine's would
    }
    EXPECT_EQ(c.taken, taken);
    if (!taken) {
      EXPECT_EQ(before, tried.state());
    } else {
      EXPECT_EQ(in.state(), tried.state());
    }
  }
  // Without a canvas a command needs one: the error is parseLine's.
  Logged bare(true);
  EXPECT_FALSE(penrill::runInPlace(bare.r, "line(1,2,3,4)"));
  EXPECT_EQ("Line 1 'line' error: 'image' not defined.", bare.line("line(1,2,3,4)"));
}

TEST(InPlace, KeepsTheRowOfTheLinesCommand) {
  Logged run(true);
  prelude(run);
  run.r.lineno = 20;
  ASSERT_TRUE(penrill::runInPlace(run.r, "polypt(1, 2)"));
  const penrill::Command* c = run.r.commandOfLine();
  ASSERT_NE(nullptr, c);
  EXPECT_EQ(penrill::CommandKind::kPolygonPath, c->kind);
  EXPECT_EQ("polypt", std::string(c->keyword));
  run.r.lineno = 21;
  ASSERT_TRUE(penrill::runInPlace(run.r, "$a = 2"));
  EXPECT_EQ(nullptr, run.r.commandOfLine()) << "an assignment is no command statement";
}

// Random lines of the forms taken and of their near misses: spaces and ';' between and inside
// tokens, comments, parentheses that close and do not, operators without operands, odd bytes.
std::string randomLine(std::mt19937& rng) {
  const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const auto gap = [&]() -> std::string {
    switch (pick(12)) {
      case 0: return " ";
      case 1: return "  ";
      case 2: return ";";
      case 3: return " ; ";
      default: return "";
    }
  };
  static const char* const kNames[] = {"$a", "$b", "$n", "$f", "$big", "$z", "$long9", "$tiny", "$x", "$nope"};
  static const char* const kNumbers[] = {"0", "1", "7", "12", "999", "1.5", "0.25", "1.2.3", "12345678", "2147483648", "00"};
  std::function<std::string(int)> expr = [&](int depth) -> std::string {
    std::string s;
    const int terms = 1 + pick(3);
    for (int t = 0; t < terms; ++t) {
      if (t) s += gap() + std::string(1, "+-*/%"[pick(5)]) + gap();
      if (pick(6) == 0) s += std::string(1, "+-"[pick(2)]) + gap();
      if (depth < 3 && pick(5) == 0) {
        s += "(" + gap() + expr(depth + 1) + gap() + (pick(12) ? ")" : "");
      } else if (pick(2)) {
        s += kNames[pick(10)];
      } else {
        std::string number = kNumbers[pick(11)];
        if (pick(20) == 0) number.insert(1, gap() + " ");  // a number the statement text glues
        s += number;
      }
      if (pick(40) == 0) s += std::string(1, "x$.\t,)="[pick(7)]);
    }
    return s;
  };
  static const char* const kCommands[] = {"line", "rectangle", "filledrectangle", "filledlinerectangle",
                                          "polypt", "polyoffset", "pensize", "polygon", "polyclear", "filledpoly"};
  std::string line = gap();
  if (pick(3) == 0) {
    line += "$x" + gap() + "=" + gap() + expr(0);
  } else {
    const int c = pick(10);
    line += kCommands[c];
    if (c < 7 || pick(4) == 0) {
      const int items = 1 + pick(5);
      line += gap() + "(";
      for (int i = 0; i < items; ++i) line += (i ? "," : "") + gap() + expr(0) + gap();
      if (pick(8)) line += ")";
      if (pick(10) == 0) line += ")";
    }
  }
  line += gap();
  if (pick(6) == 0) line += "# " + expr(0);
  return line;
}

// Every text of the engine's golden corpus as an assignment's right side, and with spaces around
// its operators and parentheses as an item of a drawing command: read where the line lies, by the
// grammar's reader, against the statement text, which hands the text to the engine.
TEST(InPlace, CorpusTextsRunAsTheirStatementTextsDo) {
  std::vector<golden::Entry> entries;
  std::string failure;
  ASSERT_TRUE(golden::load(PENRILL_SOURCE_DIR "/tests/data/expr_golden.txt.gz", entries, failure)) << failure;
  Logged in(true), out(false), count(true);
  prelude(in);
  prelude(out);
  prelude(count);
  std::size_t taken = 0;
  for (const golden::Entry& e : entries) {
    // A longer line is never read in place.
    if (e.text.size() > 200) continue;
    std::string spaced;
    for (char c : e.text) {
      const bool apart = std::strchr("+-*/%()", c) != nullptr && c != '\0';
      if (apart) spaced += ' ';
      spaced += c;
      if (apart) spaced += ' ';
    }
    for (const std::string& line : {"$v = " + e.text, "line(" + spaced + " , $a, 3, 4)"}) {
      const std::string message = in.line(line);
      ASSERT_EQ(out.line(line), message) << golden_escape(line);
      ASSERT_EQ(out.state(), in.state()) << golden_escape(line);
      in.canvas->log.clear();
      out.canvas->log.clear();
      ++count.r.lineno;
      try {
        taken += penrill::runInPlace(count.r, line);
      } catch (const penrill::ScriptError&) {
        ++taken;
      }
    }
  }
  // Most corpus texts are ones the engine reads: a reader that gave every line up would pass the
  // comparisons above and test nothing.
  EXPECT_GT(taken, entries.size() / 4);
}

TEST(InPlace, RandomLinesRunAsTheirStatementTextsDo) {
  std::mt19937 rng(20261221);
  std::size_t taken = 0;
  for (int script = 0; script < 40; ++script) {
    Logged in(true), out(false);
    prelude(in);
    prelude(out);
    for (int k = 0; k < 500; ++k) {
      const std::string line = randomLine(rng);
      const std::string message = in.line(line);
      ASSERT_EQ(out.line(line), message) << line;
      ASSERT_EQ(out.state(), in.state()) << line;
    }
    // How many of those lines the run took in place, measured apart: a run that gives up on
    // every line would pass the comparisons above and test nothing.
    Logged count(true);
    prelude(count);
    std::mt19937 again(static_cast<std::uint32_t>(script));
    for (int k = 0; k < 100; ++k) {
      ++count.r.lineno;
      try {
        if (penrill::runInPlace(count.r, randomLine(again))) ++taken;
      } catch (const penrill::ScriptError&) {
        ++taken;
      }
    }
  }
  EXPECT_GT(taken, 1000u) << "of 4000 lines tried";
}

// Whole scripts read straight from their text (as penrill reads a script file) against the same
// scripts read line by line as statement texts: line ends of LF and CR LF, a CR alone, blank and
// comment lines, NUL bytes, a last line with and without its LF.
TEST(InPlace, ScriptsReadStraightFromTheirTextRunAsTheirLinesDo) {
  std::mt19937 rng(4242);
  const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::size_t failures = 0;
  for (int script = 0; script < 300; ++script) {
    std::string text;
    for (const char* line : kPrelude) text += std::string(line) + "\n";
    const int lines = 1 + pick(30);
    for (int k = 0; k < lines; ++k) {
      // Mostly lines that run, so that scripts go on past their first lines.
      static const char* const kRunning[] = {"polypt($a + 1, $b * 2)", " line ( 1 , 2 ,$a, 4 )", "$x = $a % 5 + 1",
                                             "backgroundfill", "polyclear", "rectangle(1,2,3,4) # r", "$a = $a + 1;"};
      std::string line = pick(20) ? std::string(kRunning[pick(7)]) : randomLine(rng);
      switch (pick(60)) {
        case 0: line = ""; break;
        case 1: line = "# " + line; break;
        case 2: line.insert(static_cast<std::size_t>(pick(static_cast<int>(line.size()) + 1)), 1, '\0'); break;
        case 3: line += '\r'; break;
        case 4: line = "$x = " + repeat("1+", 300 + pick(2)) + "1"; break;  // more operators waiting than the room holds
        case 5: line = "polypt(" + repeat("(", 255 + pick(3)) + "2" + repeat(")", 257) + ", 1)"; break;
        default: break;
      }
      text += line;
      if (k + 1 < lines || pick(2)) text += pick(4) ? "\n" : "\r\n";
    }
    // The text with the padding a PaddedText gives it.
    const std::string padded = text + std::string(penrill::PaddedText::kPadding, '\0');
    const std::string_view view(padded.data(), text.size());
    Logged straight(true), cut(false);
    std::string straightMessage, cutMessage;
    try {
      penrill::runPaddedLines(straight.r, view);
    } catch (const penrill::ScriptError& e) {
      straightMessage = e.what();
    }
    try {
      penrill::runLines(cut.r, view);
    } catch (const penrill::ScriptError& e) {
      cutMessage = e.what();
    }
    failures += !cutMessage.empty();
    ASSERT_EQ(cutMessage, straightMessage) << golden_escape(text);
    ASSERT_EQ(cut.r.lineno, straight.r.lineno) << golden_escape(text);
    ASSERT_EQ(cut.state(), straight.state()) << golden_escape(text);
  }
  // Both ends must be met often: scripts that fail at a line and scripts that run through.
  EXPECT_GT(failures, 30u);
  EXPECT_LT(failures, 270u);
}

}  // namespace
