// progress_line_test.cpp: the progress line's text, and the line as penrill and penrill-check draw it on a terminal.
#include "progress_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

using namespace penrill_test;

namespace {

TEST(ProgressLine, TextGivesCountsRateAndTimeLeft) {
  struct Row {
    std::uint64_t done, total;
    const char* unit;
    double perSecond;
    const char* detail;
    const char* text;
  };
  const Row rows[] = {
      {412000, 1000000, "lines", 1.9e6, "", "412,000 of 1,000,000 lines, 1.9 M lines/s, 0.3 s left"},
      {0, 7, "files", 0, "a.pen", "0 of 7 files, a.pen"},
      {3, 40, "files", 2.5, "b.pen", "3 of 40 files, 2.5 files/s, 15 s left, b.pen"},
      {1500, 901500, "lines", 1500, "", "1,500 of 901,500 lines, 1.5 k lines/s, 10 min 00 s left"},
      {12, 1000012, "lines", 250, "", "12 of 1,000,012 lines, 250 lines/s, 1 h 06 min left"},
      {5, 3, "lines", 45000, "", "5 of 3 lines, 45 k lines/s"},
  };
  for (const Row& r : rows)
    EXPECT_EQ(penrill::progressText(r.done, r.total, r.unit, r.perSecond, r.detail), r.text) << r.text;
}

constexpr char kErase[] = "\r\033[K";

// What the terminal shows once the progress line is taken out of `bytes`, which must erase every
// line it draws before anything else is written and at the end; `draws` counts the lines drawn.
testing::AssertionResult withoutProgress(const std::string& bytes, const std::string& head, std::string& rest,
                                         int& draws) {
  const std::string drawStart = "\r" + head;
  bool drawn = false;
  draws = 0;
  rest.clear();
  for (std::string::size_type i = 0; i < bytes.size();) {
    if (bytes.compare(i, sizeof kErase - 1, kErase) == 0) {
      drawn = false;
      i += sizeof kErase - 1;
    } else if (bytes.compare(i, drawStart.size(), drawStart) == 0) {
      std::string::size_type end = bytes.find("\033[K", i);
      if (end == std::string::npos) return testing::AssertionFailure() << "a line drawn without its end at " << i;
      drawn = true;
      ++draws;
      i = end + 3;
    } else {
      if (drawn) return testing::AssertionFailure() << "written over the line at byte " << i << ": " << bytes.substr(i, 60);
      rest += bytes[i++];
    }
  }
  if (drawn) return testing::AssertionFailure() << "the line is still there at the end";
  return testing::AssertionSuccess();
}

// How the terminal is set up for a run; `shown` when the line must appear.
struct Setting {
  const char* name;
  std::vector<std::string> env;
  bool shown;
};

// A small delay, so that a run of a fraction of a second is long enough; the rows without a line
// keep it, so that only what each turns off the line with differs.
const std::vector<Setting> kSettings = {
    {"terminal", {"TERM=xterm", "PENRILL_PROGRESS=0.001"}, true},
    {"dumb terminal", {"TERM=dumb", "PENRILL_PROGRESS=0.001"}, false},
    {"no TERM", {"TERM", "PENRILL_PROGRESS=0.001"}, false},
    {"turned off", {"TERM=xterm", "PENRILL_PROGRESS=0"}, false},
};

// Checks `got` of a run on the terminal against `expected`, what a run without the line writes.
void expectTerminal(const Setting& s, const std::string& head, const std::string& expected, const std::string& got) {
  if (!s.shown) {
    EXPECT_TRUE(sameText(expected, got)) << s.name;
    return;
  }
  std::string rest;
  int draws = 0;
  EXPECT_TRUE(withoutProgress(got, head, rest, draws)) << s.name;
  EXPECT_GE(draws, 1) << s.name;
  EXPECT_TRUE(sameText(expected, rest)) << s.name;
}

TEST(ProgressLine, PenrillsLineStepsAsideForEveryMessageAndIsGoneBeforeSaving) {
  TempDir dir;
  const std::string work = repeat("line(1,2,30,40)\n", 150000);
  // Prints on standard output and one of libgd's warnings on standard error, both on the terminal.
  writeFile(dir.file("s.pen"), "image(64,64)\n" + work + "print(first)\n" + work + "image(0,5)\nimage(64,64)\n" + work +
                                   "print(second)\n" + work);
  const std::string gdWarning =
      "GD Warning: one parameter to a memory allocation multiplication is negative or zero, failing operation "
      "gracefully\n";
  Outcome piped = runProgram(PENRILL_BINARY, {"s.pen"}, dir.path, "TERM=xterm PENRILL_PROGRESS=0.001");
  EXPECT_EQ(piped.status, 0);
  EXPECT_EQ(piped.out, "first\nsecond\nSaving s.png\n");
  EXPECT_EQ(piped.errText, gdWarning);
  for (const Setting& s : kSettings) {
    Outcome o = runOnTerminal(PENRILL_BINARY, {"s.pen"}, dir.path, s.env);
    EXPECT_EQ(o.status, 0) << s.name;
    expectTerminal(s, "penrill: ", "first\n" + gdWarning + "second\nSaving s.png\n", o.out);
  }
}

TEST(ProgressLine, PenrillCheckCountsTheFilesAndStepsAsideForFindings) {
  TempDir dir;
  const std::string work = repeat("line(1,2,30,40)\n", 100000);
  writeFile(dir.file("s.pen"), "image(64,64)\n" + work + "line(1)\n" + work);
  // Colours aside, the terminal gets what the pipe gets.
  const std::vector<std::string> args = {"--color=never", "s.pen", "s.pen", "s.pen", "missing.pen"};
  Outcome piped = runProgram(PENRILL_CHECK_BINARY, args, dir.path, "TERM=xterm PENRILL_PROGRESS=0.001");
  EXPECT_EQ(piped.status, 2);
  const std::string finding =
      "s.pen:100002:7: error: 'line' syntax error: not enough parameters - 1\n100002 | line(1)\n       |       ^\n"
      "s.pen:100002:7: note: 'line' takes 4 items: line(x1,y1,x2,y2)\n";
  EXPECT_EQ(piped.out, finding + finding + finding);
  EXPECT_EQ(piped.errText, "Error: cannot open script 'missing.pen': No such file or directory.\n");
  for (const Setting& s : kSettings) {
    Outcome o = runOnTerminal(PENRILL_CHECK_BINARY, args, dir.path, s.env);
    EXPECT_EQ(o.status, 2) << s.name;
    expectTerminal(s, "penrill-check: ", piped.out + piped.errText, o.out);
  }
}

}  // namespace
