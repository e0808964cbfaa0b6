// messages_test.cpp: penrill's messages on a terminal and elsewhere, through the real binary on a pseudo-terminal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

using namespace penrill_test;

namespace {

const std::string kClipboard = "n\x1b]52;c;aGk=\x07";  // a name that writes the clipboard
const std::string kClipboardShown = "n<U+001B>]52;c;aGk=<U+0007>";

// Names and quoted statements reach a terminal by number where it would act on them, and a pipe or
// a file byte for byte.
TEST(Messages, NamesAndStatementsOnATerminalAreShownByNumber) {
  struct Case {
    const char* name;
    std::string script;  // the file's name
    std::string text;
    std::vector<std::string> args;
    std::string onTerminal;  // standard output on a terminal
    std::string elsewhere;   // standard output into a file
  } const cases[] = {
      {"the saving line", kClipboard + ".pen", "image(2,2)\n", {kClipboard + ".pen"},
       "Saving " + kClipboardShown + ".png\n", "Saving " + kClipboard + ".png\n"},
      {"a quoted statement", "s.pen", "image(2,2)\nlien\x1b[2J\n", {"s.pen"},
       "Line 2 syntax error: unknown keyword: lien<U+001B>[2J.\n", "Line 2 syntax error: unknown keyword: lien\x1b[2J.\n"},
      {"a byte-order mark, which a message cannot show", "s.pen", "\xef\xbb\xbfimage(2,2)\n", {"s.pen"},
       "Line 1 syntax error: unknown keyword: <U+FEFF>image.\n",
       "Line 1 syntax error: unknown keyword: \xef\xbb\xbfimage.\n"},
      {"a tab, which a message cannot show either", "s.pen", "image(2,2)\nli\tne\n", {"s.pen"},
       "Line 2 syntax error: unknown keyword: li<U+0009>ne.\n", "Line 2 syntax error: unknown keyword: li\tne.\n"},
      {"a script that cannot be opened", "s.pen", "", {"no\x1b[2J.pen"},
       "Error: cannot open script 'no<U+001B>[2J.pen': No such file or directory.\n",
       "Error: cannot open script 'no\x1b[2J.pen': No such file or directory.\n"},
      {"a print is the script's own and goes as it is", "s.pen", "print(\x1b[1mbold)\n", {"s.pen", "nodir/s.png"},
       "\x1b[1mbold\nSaving nodir/s.png\nImage not created for saving.\n",
       "\x1b[1mbold\nSaving nodir/s.png\nImage not created for saving.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    if (!c.text.empty()) writeFile(dir.file(c.script), c.text);
    Outcome shown = runOnTerminal(PENRILL_BINARY, c.args, dir.path, {"TERM=dumb"}, OnTerminal::kOutput);
    EXPECT_EQ(c.onTerminal, shown.out);
    Outcome plain = runPenrill(dir, c.args);
    EXPECT_EQ(c.elsewhere, plain.out);
    EXPECT_EQ(shown.status, plain.status);
  }
}

// A picture that cannot be written names it on standard error, shown there as on standard output.
TEST(Messages, FailedWriteNamesThePictureAsTheTerminalShowsIt) {
  TempDir dir;
  writeFile(dir.file("s.pen"), "image(2,2)\n");
  const std::string out = "no" + kClipboard + "/s.png";
  Outcome o = runOnTerminal(PENRILL_BINARY, {"s.pen", out}, dir.path, {"TERM=xterm"});
  EXPECT_EQ("Saving no" + kClipboardShown + "/s.png\npenrill: cannot write 'no" + kClipboardShown +
                "/s.png': No such file or directory\n" + kCantSave,
            o.out);
  EXPECT_EQ(1, o.status);
}

// After an error that stops the run, a terminal on standard error is told which checker command
// explains it; the messages themselves are unchanged.
TEST(Messages, StoppedRunPointsToTheCheckerOnATerminal) {
  struct Case {
    const char* name;
    std::string script;
    std::string text;
    std::vector<std::string> args;
    std::vector<std::string> env;
    std::string out;     // standard output, into a file
    std::string errText;  // standard error, on the terminal
  } const cases[] = {
      {"an error on a line", "s.pen", "image(2,2)\nfillcolor(#4E79A7)\n", {"s.pen"}, {"TERM=xterm"},
       "Line 2 'fillcolor' error: invalid colour ''.\n", "penrill: 'penrill-check s.pen' explains line 2\n"},
      {"an error of the run as a whole", "s.pen", "", {"s.pen"}, {"TERM=xterm"},
       "Error: cannot open script 's.pen': No such file or directory.\n",
       "penrill: 'penrill-check s.pen' explains the error\n"},
      {"no canvas to save", "s.pen", "print(1)\n", {"s.pen"}, {"TERM=xterm"},
       "1\nSaving s.png\nImage not created for saving.\n", "penrill: 'penrill-check s.pen' explains the error\n"},
      {"a name the shell would split", "my map.pen", "lien\n", {"my map.pen"}, {"TERM=xterm"},
       "Line 1 syntax error: unknown keyword: lien.\n", "penrill: 'penrill-check 'my map.pen'' explains line 1\n"},
      {"a name with a control byte", kClipboard + ".pen", "lien\n", {kClipboard + ".pen"}, {"TERM=xterm"},
       "Line 1 syntax error: unknown keyword: lien.\n",
       "penrill: 'penrill-check '" + kClipboardShown + ".pen'' explains line 1\n"},
      {"no TERM is not a dumb one", "s.pen", "lien\n", {"s.pen"}, {"TERM"},
       "Line 1 syntax error: unknown keyword: lien.\n", "penrill: 'penrill-check s.pen' explains line 1\n"},
      {"a dumb terminal", "s.pen", "lien\n", {"s.pen"}, {"TERM=dumb"}, "Line 1 syntax error: unknown keyword: lien.\n",
       ""},
      {"a run that ends well", "s.pen", "image(2,2)\n", {"s.pen"}, {"TERM=xterm"}, "Saving s.png\n", ""},
      {"a picture that cannot be written is nothing to check", "s.pen", "image(2,2)\n", {"s.pen", "nodir/s.png"},
       {"TERM=xterm"}, "Saving nodir/s.png\n" + kCantSave,
       "penrill: cannot write 'nodir/s.png': No such file or directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    if (!c.text.empty()) writeFile(dir.file(c.script), c.text);
    Outcome o = runOnTerminal(PENRILL_BINARY, c.args, dir.path, c.env, OnTerminal::kError);
    EXPECT_EQ(c.out, o.out);
    EXPECT_EQ(c.errText, o.errText);
    // Standard error into a file or a pipe gets nothing of it.
    Outcome piped = runPenrill(dir, c.args, "TERM=xterm");
    EXPECT_EQ(c.out, piped.out);
    EXPECT_EQ(std::string::npos, piped.errText.find("penrill-check"));
  }
  // On one terminal for both, the line follows the error.
  TempDir dir;
  writeFile(dir.file("s.pen"), "image(2,2)\nlien\n");
  Outcome both = runOnTerminal(PENRILL_BINARY, {"s.pen"}, dir.path, {"TERM=xterm"});
  EXPECT_EQ("Line 2 syntax error: unknown keyword: lien.\npenrill: 'penrill-check s.pen' explains line 2\n", both.out);
  EXPECT_EQ(1, both.status);
}

}  // namespace
