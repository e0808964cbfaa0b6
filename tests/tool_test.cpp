// tool_test.cpp: penrill-expr through the real binary, the editor files against the dispatch table and penrill-check, and the manuals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "json.h"
#include "command_table.h"
#include "statement.h"
#include "test_support.h"

namespace {

using penrill_test::Outcome;
using penrill_test::readFile;
using penrill_test::runProgram;
using penrill_test::shellQuoted;
using penrill_test::TempDir;
using penrill_test::writeFile;

const std::string kSource = PENRILL_SOURCE_DIR;

Outcome runExpr(const std::vector<std::string>& args, const std::string& shellPrefix = "") {
  static TempDir dir;
  return runProgram(PENRILL_EXPR_BINARY, args, dir.path, shellPrefix);
}

bool haveProgram(const std::string& name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

std::string joined(const std::vector<std::string>& args) {
  std::string out;
  for (const std::string& a : args) out += (out.empty() ? "" : " ") + a;
  return out;
}

// ---- values ----

struct ValueCase {
  std::vector<std::string> args;
  std::string printed;
  std::string note = "";  // standard error: the text the engine did not read
};

// Values as a script variable holds them: six significant digits, right grouping, no exponent input.
const ValueCase kValues[] = {
    {{"8-3-2"}, "7"},
    {{"8/4/2"}, "4"},
    {{"2-3+4"}, "-5"},
    {{"2*3%4"}, "6"},
    {{"7.9%2.5"}, "1"},
    {{"-7%3"}, "-1"},
    {{"1e+06"}, "1", "penrill-expr: note: only '1' is read; the engine stops at 'e+06' and ignores the rest\n"},
    {{"1000000"}, "1e+06"},
    {{"999999"}, "999999"},
    {{"16777217"}, "1.67772e+07"},
    {{"1/3"}, "0.333333"},
    {{"0.1+0.2"}, "0.3"},
    {{"0.00001"}, "1e-05"},
    {{"1/0"}, "inf"},
    {{"-1/0"}, "-inf"},
    {{"0/0"}, "nan"},
    {{"2--5"}, "7"},
    {{"3)"}, "3", "penrill-expr: note: only '3' is read; the engine stops at ')' and ignores the rest\n"},
    {{"2abc"}, "2", "penrill-expr: note: only '2' is read; the engine stops at 'abc' and ignores the rest\n"},
    {{"-5+2"}, "-3"},          // an argument that is no option is the expression
    {{"--", "-5+2"}, "-3"},    // "--" ends the options
    {{"1", "+", "2"}, "3"},    // arguments are joined
    {{"2 3"}, "23"},           // spaces are removed as in a script line
    {{"4;2"}, "42"},           // so are semicolons
    {{"5 # a comment"}, "5"},  // and '#' starts a comment
};

TEST(PenrillExpr, PrintsTheStoredValue) {
  for (const ValueCase& c : kValues) {
    SCOPED_TRACE(joined(c.args));
    Outcome o = runExpr(c.args);
    EXPECT_EQ(c.printed + "\n", o.out);
    EXPECT_EQ(c.note, o.errText);
    EXPECT_EQ(0, o.status);
  }
}

struct ExplainCase {
  std::string expr;
  std::string out;
  std::string errText;
  int status;
};

// --explain: the grouping written out, the value with the float behind it, the chains that group
// otherwise from the left, the text not read.
const ExplainCase kExplained[] = {
    {"8-3-2", "8-(3-2) = 7\n  8-3-2 is read as 8-(3-2) = 7; from the left, (8-3)-2 = 3\n", "", 0},
    {"0.1+0.2", "0.1+0.2 = 0.3 (the float 0.300000012)\n", "", 0},
    {"1/3", "1/3 = 0.333333 (the float 0.333333343)\n", "", 0},
    {"16777217", "16777217 = 1.67772e+07 (the float 16777216)\n", "", 0},
    {"3*3%4", "3*(3%4) = 9\n  3*3%4 is read as 3*(3%4) = 9; from the left, (3*3)%4 = 1\n", "", 0},
    {"1+2+3*4*5", "1+(2+3*(4*5)) = 63\n", "", 0},
    {"2*(10 - 4 - 2)", "2*(10-(4-2)) = 16\n  10-4-2 is read as 10-(4-2) = 8; from the left, (10-4)-2 = 4\n", "", 0},
    {"7%0.5*4", "7%(0.5*4) = 1\n  7%0.5*4 is read as 7%(0.5*4) = 1; from the left, (7%0.5)*4 has no value: remainder by zero\n",
     "", 0},
    {"2abc", "2 = 2\n", "penrill-expr: note: only '2' is read; the engine stops at 'abc' and ignores the rest\n", 0},
    {"8-3-", "", "penrill-expr: invalid number: \n", 1},
    {"(1", "", "penrill-expr: missing ')'\n", 1},
};

TEST(PenrillExpr, ExplainWritesTheGroupingOut) {
  for (const ExplainCase& c : kExplained) {
    SCOPED_TRACE(c.expr);
    Outcome o = runExpr({"--explain", c.expr});
    EXPECT_EQ(c.out, o.out);
    EXPECT_EQ(c.errText, o.errText);
    EXPECT_EQ(c.status, o.status);
  }
  Outcome both = runExpr({"--graph", "--explain", "1"});
  EXPECT_EQ(2, both.status);
  EXPECT_EQ(0u, both.errText.rfind("penrill-expr: --graph and --explain cannot be combined\n", 0)) << both.errText;
}

// penrill-expr must print what the interpreter itself stores, so both are asked.
TEST(PenrillExpr, AgreesWithTheInterpreter) {
  const std::vector<std::string> exprs = {"8-3-2", "1e+06", "1000000", "1/3", "2*3%4", "-7%3", "16777217",
                                          "123456789", "0.1+0.2", "1/0", "99999.95", "2--5", "((2))",
                                          "12/3*2", "7%-3", "0.000123456789", "3.14159265"};
  TempDir dir;
  std::string script = "image(1,1)\n";
  for (std::size_t i = 0; i < exprs.size(); ++i) script += "print(" + std::to_string(i) + ")\n$v=" + exprs[i] + "\nprint($v)\n";
  writeFile(dir.file("values.pen"), script);
  Outcome run = penrill_test::runPenrill(dir, {"values.pen"});
  ASSERT_EQ(0, run.status) << run.out;
  std::istringstream lines(run.out);
  std::map<std::size_t, std::string> stored;
  std::string index, value;
  while (std::getline(lines, index) && index.rfind("Saving ", 0) != 0 && std::getline(lines, value))
    stored[static_cast<std::size_t>(std::stoul(index))] = value;
  ASSERT_EQ(exprs.size(), stored.size()) << run.out;
  for (std::size_t i = 0; i < exprs.size(); ++i) {
    SCOPED_TRACE(exprs[i]);
    Outcome o = runExpr({exprs[i]});
    EXPECT_EQ(stored[i] + "\n", o.out);
    EXPECT_EQ(0, o.status);
    // --explain gives the same value, after the reading.
    Outcome e = runExpr({"--explain", exprs[i]});
    EXPECT_NE(std::string::npos, e.out.find(" = " + stored[i])) << e.out;
  }
}

// ---- errors and usage ----

struct ErrorCase {
  std::vector<std::string> args;
  std::string errText;
  int status;
};

const ErrorCase kErrors[] = {
    {{"3&4"}, "penrill-expr: unknown token: &\n", 1},
    {{"abc"}, "penrill-expr: invalid number: abc\n", 1},
    {{"3+"}, "penrill-expr: invalid number: \n", 1},
    {{"3+*4"}, "penrill-expr: invalid number: *\n", 1},
    {{"-(2)"}, "penrill-expr: invalid number: (\n", 1},
    {{"--", "--5"}, "penrill-expr: invalid number: -\n", 1},
    {{"(1+2"}, "penrill-expr: missing ')'\n", 1},
    {{"1%0"}, "penrill-expr: remainder by zero\n", 1},
    {{"$a+1"}, "penrill-expr: Compile error: variable '$a' doesn't exist.\n", 1},
    {{""}, "penrill-expr: invalid number: \n", 1},
    {{"#only a comment"}, "penrill-expr: invalid number: \n", 1},
};

TEST(PenrillExpr, InvalidExpressionGivesTheReasonOnStandardError) {
  for (const ErrorCase& c : kErrors) {
    SCOPED_TRACE(joined(c.args));
    Outcome o = runExpr(c.args);
    EXPECT_EQ(c.errText, o.errText);
    EXPECT_EQ("", o.out);
    EXPECT_EQ(c.status, o.status);
  }
}

// ---- variables given with -D ----

struct DefineCase {
  std::vector<std::string> args;
  std::string out;
  std::string errText;
  int status;
};

const std::string kDefineUsage = "penrill-expr: -D wants NAME=VALUE\n";

const DefineCase kDefines[] = {
    // The value stored is the text an assignment stores, and it is substituted as text.
    {{"-D", "big=1000000", "$big"}, "1\n",
     "penrill-expr: note: only '1' is read; the engine stops at 'e+06' and ignores the rest\n", 0},
    {{"-D", "third=1/3", "$third*3"}, "0.999999\n", "", 0},
    {{"-D", "n=-5", "2-$n"}, "7\n", "", 0},
    {{"-D", "cx=100", "-D", "bw=20", "-D", "gap=5", "$cx - $bw/2 - $gap"}, "95\n", "", 0},
    // Each value sees those given before it, the joined form too; a second one replaces the first.
    {{"-Dx=3", "-D", "y=$x*2", "$y+$x"}, "9\n", "", 0},
    {{"-D", "a=1", "-D", "a = $a + 1 # again", "$a"}, "2\n", "", 0},
    {{"-D", "cx=100", "-D", "bw=20", "-D", "gap=5", "--explain", "$cx - $bw/2 - $gap"},
     "$cx-$bw/2-$gap becomes 100-20/2-5\n100-(20/2-5) = 95\n"
     "  100-20/2-5 is read as 100-(20/2-5) = 95; from the left, (100-20/2)-5 = 85\n",
     "", 0},
    // A name without a value is the interpreter's error, in the expression or in a later value.
    {{"-D", "a=1", "$b"}, "", "penrill-expr: Compile error: variable '$b' doesn't exist.\n", 1},
    {{"-D", "a=$nope", "1"}, "", "penrill-expr: -D a=$nope: Compile error: variable '$nope' doesn't exist.\n", 1},
    {{"-D", "a=1+", "$a"}, "", "penrill-expr: -D a=1+: Compile error: invalid number: \n", 1},
    // What is no NAME=VALUE is a usage error.
    {{"-D"}, "", kDefineUsage, 2},
    {{"1", "-D"}, "", "penrill-expr: invalid number: D\n", 1},  // after the expression, it is of it
    {{"-D", "a", "1"}, "", kDefineUsage, 2},
    {{"-D", "=1", "1"}, "", kDefineUsage, 2},
    {{"-D", "$a=1", "$a"}, "", kDefineUsage, 2},
    {{"-D", "a-b=1", "1"}, "", kDefineUsage, 2},
    {{"-D", "a= ", "1"}, "", kDefineUsage, 2},
    {{"-D", "a=1=2", "1"}, "", kDefineUsage, 2},
    {{"-D=1", "1"}, "", kDefineUsage, 2},
};

TEST(PenrillExpr, DefinedVariablesAreSubstitutedAsPenrillDoes) {
  for (const DefineCase& c : kDefines) {
    SCOPED_TRACE(joined(c.args));
    Outcome o = runExpr(c.args);
    EXPECT_EQ(c.out, o.out);
    EXPECT_EQ(c.status, o.status);
    if (c.status == 2) {
      EXPECT_EQ(0u, o.errText.rfind(c.errText + "Usage: penrill-expr", 0)) << o.errText;
    } else {
      EXPECT_EQ(c.errText, o.errText);
    }
  }
  // The same variables in a script: the values penrill stores and its message for a missing one.
  TempDir dir;
  writeFile(dir.file("s.pen"), "image(1,1)\n$big=1000000\n$third=1/3\nprint($big)\nprint($third)\n$v=$nope+1\n");
  Outcome run = penrill_test::runPenrill(dir, {"s.pen"});
  EXPECT_EQ("1e+06\n0.333333\nLine 6 Compile error: variable '$nope' doesn't exist.\n", run.out);
  Outcome shown = runExpr({"-D", "third=1/3", "--graph", "$third+1"});
  EXPECT_EQ(0, shown.status);
  EXPECT_NE(std::string::npos, shown.out.find("label=\"0.333333\"")) << shown.out;
}

// Runs penrill-expr with one argument per piece. The pieces go through files and a shell script, as
// a command line of them may exceed what one argument (128 KiB) can hold.
Outcome runExprPieces(const std::vector<std::string>& pieces, const std::string& shellPrefix = "") {
  TempDir dir;
  std::string script = "exec " + shellQuoted(PENRILL_EXPR_BINARY);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::string name = "piece" + std::to_string(i);
    writeFile(dir.file(name), pieces[i]);
    script += " \"$(cat " + name + ")\"";
  }
  writeFile(dir.file("run.sh"), script + "\n");
  return runProgram("/bin/sh", {"run.sh"}, dir.path, shellPrefix);
}

// Pieces of at most 100,000 bytes that penrill-expr joins into n nested parentheses around 1.
std::vector<std::string> nestedPieces(std::size_t n) {
  const std::string text = std::string(n, '(') + "1" + std::string(n, ')');
  std::vector<std::string> pieces;
  for (std::size_t at = 0; at < text.size(); at += 100000) pieces.push_back(text.substr(at, 100000));
  return pieces;
}

TEST(PenrillExpr, NestingIsTheSameAtAnyStackSize) {
  struct Case {
    std::size_t depth;
    std::string prefix;
    std::string out;
    std::string errText;
    int status;
  } cases[] = {
      {1000, "", "1\n", "", 0},
      {100000, "", "1\n", "", 0},
      {100001, "", "", "penrill-expr: expression nested too deeply\n", 1},
      // Under a small stack the kernel passes less than 128 KiB of arguments: 40,000 fit.
      {1000, "ulimit -s 256;", "1\n", "", 0},
      {40000, "ulimit -s 256;", "1\n", "", 0},
      {1000, "ulimit -s 128;", "1\n", "", 0},
      {40000, "ulimit -s 128;", "1\n", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix + " depth " + std::to_string(c.depth));
    Outcome o = runExprPieces(nestedPieces(c.depth), c.prefix);
    EXPECT_EQ(c.out, o.out);
    EXPECT_EQ(c.errText, o.errText);
    EXPECT_EQ(c.status, o.status);
  }
  // The graph of a deep expression, too, is built without recursion.
  Outcome o = runExprPieces({"--graph", std::string(1000, '(') + "1" + std::string(1000, ')')}, "ulimit -s 128;");
  EXPECT_EQ(0, o.status);
  EXPECT_EQ(0u, o.out.rfind("digraph G {\n", 0));
  EXPECT_NE(std::string::npos, o.out.find("\tE1000[label=\"E\"];\n"));
  // And so is the reading.
  std::vector<std::string> deep = nestedPieces(40000);
  deep.insert(deep.begin(), "--explain");
  o = runExprPieces(deep, "ulimit -s 128;");
  EXPECT_EQ(0, o.status);
  EXPECT_EQ(std::string(40000, '(') + "1" + std::string(40000, ')') + " = 1\n", o.out);
}

// Without --graph nothing is recorded: 15 arguments of a 65,000-operator chain cost a few
// megabytes, where their graph would take more than a gigabyte. The limit on memory cannot hold
// a sanitizer build, which reserves far more address space for itself.
TEST(PenrillExpr, ValueAloneRecordsNoGraph) {
#ifdef PENRILL_UNDER_SANITIZER
  const std::string limit;
#else
  const std::string limit = "ulimit -v 300000;";
#endif
  std::string chain;
  for (int i = 0; i < 65000; ++i) chain += "1+";
  Outcome o = runExprPieces(std::vector<std::string>(15, chain), limit);
  // The joined text ends in '+'.
  EXPECT_EQ("penrill-expr: invalid number: \n", o.errText);
  EXPECT_EQ(1, o.status);
  o = runExprPieces({chain + "1"}, limit);
  EXPECT_EQ("65001\n", o.out);
  EXPECT_EQ(0, o.status);
}

TEST(PenrillExpr, MissingExpressionIsAUsageError) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"--graph"}, {"--"}, {"--graph", "--"}}) {
    SCOPED_TRACE(joined(args));
    Outcome o = runExpr(args);
    EXPECT_EQ(2, o.status);
    EXPECT_EQ("", o.out);
    EXPECT_NE(std::string::npos, o.errText.find("Usage: penrill-expr")) << o.errText;
  }
}

TEST(PenrillExpr, HelpAndVersion) {
  Outcome shortHelp = runExpr({"-h"});
  Outcome longHelp = runExpr({"--help", "1+1"});
  EXPECT_EQ(0, shortHelp.status);
  EXPECT_EQ("", shortHelp.errText);
  EXPECT_EQ(0, shortHelp.out.rfind("Usage: penrill-expr", 0)) << shortHelp.out;
  EXPECT_NE(std::string::npos, shortHelp.out.find("--graph"));
  EXPECT_EQ(shortHelp.out, longHelp.out);
  EXPECT_EQ(0, longHelp.status);

  Outcome version = runExpr({"--version"});
  EXPECT_EQ(std::string("penrill-expr ") + PENRILL_VERSION + "\n", version.out);
  EXPECT_EQ(0, version.status);
}

TEST(PenrillExpr, FailedWriteIsReported) {
  if (!penrill_test::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TempDir dir;
  Outcome o = runProgram("/bin/sh", {"-c", shellQuoted(PENRILL_EXPR_BINARY) + " 1+1 >/dev/full"}, dir.path);
  EXPECT_EQ(1, o.status);
  EXPECT_NE(std::string::npos, o.errText.find("cannot write")) << o.errText;
}

// It draws nothing, so it must not need libgd to start.
TEST(PenrillExpr, DoesNotLoadLibgd) {
  if (!haveProgram("readelf")) GTEST_SKIP() << "no readelf";
  TempDir dir;
  Outcome o = runProgram("readelf", {"-d", PENRILL_EXPR_BINARY}, dir.path);
  ASSERT_EQ(0, o.status) << o.errText;
  EXPECT_NE(std::string::npos, o.out.find("(NEEDED)")) << o.out;
  EXPECT_EQ(std::string::npos, o.out.find("libgd")) << o.out;
}

// ---- parse graph ----

TEST(PenrillExpr, GraphShowsRightGrouping) {
  Outcome o = runExpr({"--graph", "8-3-2"});
  ASSERT_EQ(0, o.status) << o.errText;
  EXPECT_EQ(0, o.out.rfind("digraph", 0)) << o.out;
  EXPECT_EQ("}\n", o.out.substr(o.out.size() - 2));
  // The second '-' hangs below the rest of the chain that the first '-' started: 8-(3-2).
  EXPECT_NE(std::string::npos, o.out.find("\tEp0 -> tok1;\n")) << o.out;
  EXPECT_NE(std::string::npos, o.out.find("\tEp0 -> Ep1;\n")) << o.out;
  EXPECT_NE(std::string::npos, o.out.find("\tEp1 -> tok3;\n")) << o.out;
  EXPECT_NE(std::string::npos, o.out.find("\ttok3 [shape=box,label=\"-\"];\n")) << o.out;
  EXPECT_EQ(std::string::npos, o.out.find("-> E0;"));
}

TEST(PenrillExpr, GraphOfFailedParseIsPrintedWithTheReason) {
  Outcome o = runExpr({"--graph", "(1"});
  EXPECT_EQ(1, o.status);
  EXPECT_EQ("penrill-expr: missing ')'\n", o.errText);
  EXPECT_NE(std::string::npos, o.out.find("\tF0 -> tok2;\n")) << o.out;
  EXPECT_NE(std::string::npos, o.out.find("\ttok2 [shape=box,label=\"\"];\n")) << o.out;
}

// Token texts go into DOT labels; characters that mean something there must not break the document.
TEST(PenrillExpr, GraphIsAcceptedByDot) {
  if (!haveProgram("dot")) GTEST_SKIP() << "graphviz' dot is not installed";
  const std::vector<std::string> exprs = {"8-3-2", "(1+2)*-3%4-5/2", "(1", "\"", "\\", "3+\\", "-\"", "{", "<b>",
                                          "]", "1+;", std::string(300, '(') + "1" + std::string(300, ')')};
  TempDir dir;
  for (const std::string& e : exprs) {
    SCOPED_TRACE(e);
    writeFile(dir.file("expr"), e);
    Outcome o = runProgram(
        "/bin/sh", {"-c", shellQuoted(PENRILL_EXPR_BINARY) + " --graph -- \"$(cat expr)\" >graph.dot 2>/dev/null; dot -Tcanon graph.dot >/dev/null"},
        dir.path);
    EXPECT_EQ(0, o.status) << o.errText << readFile(dir.file("graph.dot"));
    EXPECT_EQ("", o.errText) << readFile(dir.file("graph.dot"));
  }
}

// ---- editor grammars ----

// The keywords of the interpreter's dispatch table, so that a new command without highlighting fails here.
std::vector<std::string> dispatchKeywords() {
  std::vector<std::string> keywords;
  for (std::string_view k : penrill::commandKeywords()) keywords.emplace_back(k);
  return keywords;
}

std::string jsonUnescape(const std::string& s) {
  std::string out;
  for (std::string::size_type i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) ++i;
    out.push_back(s[i]);
  }
  return out;
}

// The "match" pattern of the grammar rule called `name`.
std::string tmMatch(const std::string& json, const std::string& name) {
  std::regex rule("\"name\"\\s*:\\s*\"" + name + "\"\\s*,\\s*\"match\"\\s*:\\s*\"((?:[^\"\\\\]|\\\\.)*)\"");
  std::smatch m;
  if (!std::regex_search(json, m, rule)) return "";
  return jsonUnescape(m[1]);
}

TEST(EditorGrammar, EveryDispatchKeywordIsHighlightedByVim) {
  std::vector<std::string> keywords = dispatchKeywords();

  std::istringstream vim(readFile(kSource + "/editor/vim/syntax/penrill.vim"));
  std::set<std::string> highlighted;
  std::string line;
  while (std::getline(vim, line)) {
    std::istringstream words(line);
    std::string syn, kind, group, word;
    if (!(words >> syn >> kind >> group) || syn != "syn" || kind != "keyword" || group != "penrillCommand") continue;
    while (words >> word) highlighted.insert(word);
  }
  // Both ways: a keyword dropped from the interpreter must not stay highlighted either.
  EXPECT_EQ(std::set<std::string>(keywords.begin(), keywords.end()), highlighted);
}

TEST(EditorGrammar, EveryDispatchKeywordIsHighlightedByTextMate) {
  std::vector<std::string> keywords = dispatchKeywords();

  std::string json = readFile(kSource + "/editor/vscode/syntaxes/penrill.tmLanguage.json");
  std::string pattern = tmMatch(json, "keyword\\.other\\.command\\.penrill");
  ASSERT_FALSE(pattern.empty()) << "no command rule in the TextMate grammar";
  std::regex command(pattern);
  for (const std::string& k : keywords) {
    SCOPED_TRACE(k);
    // The whole keyword, not a shorter one inside it (line in linecolor, print in print_variables).
    std::smatch m;
    std::string stmt = k + "(1,2)";
    ASSERT_TRUE(std::regex_search(stmt, m, command));
    EXPECT_EQ(0, m.position(0));
    EXPECT_EQ(k, m.str(0));
  }
  for (const char* notKeyword : {"Image", "lines", "polygons", "xline", "Print", "pen"}) {
    SCOPED_TRACE(notKeyword);
    EXPECT_FALSE(std::regex_search(std::string(notKeyword), command));
  }
}

// A script whose findings have notes at their place and elsewhere, fix-its, and a source line that
// looks like a finding itself.
const char kEditorScript[] =
    "image(0,9)\n  backgroundfill\n$x = 0x1F\nlien\nprint(b.pen:1:2: error: x) # s.pen:9:9: warning: y\n";

// The entries an error list must hold for `file`: one per finding and one per note, as
// "LINE:COL:TYPE:TEXT" with TYPE e, w or n, from the JSON form of the same check.
std::vector<std::string> expectedEntries(const std::string& dir, const std::string& file) {
  Outcome json = runProgram(PENRILL_CHECK_BINARY, {"--format=json", file}, dir);
  penrill::JsonValue all;
  EXPECT_TRUE(penrill::parseJson(json.out, all)) << json.out;
  std::vector<std::string> entries;
  for (const penrill::JsonValue& f : all.items) {
    auto num = [](const penrill::JsonValue* v) { return std::to_string(static_cast<long>(v->number)); };
    const std::string place = num(f.member("line")) + ":" + num(f.member("column")) + ":";
    const penrill::JsonValue* warning = f.member("warning");
    bool error = f.member("severity")->text == "error";
    entries.push_back(place + (error ? "e:" : "w:") + f.member("message")->text +
                      (error ? "" : " [-W" + warning->text + "]"));
    // A note stands at its own place when it is among the related ones, else at the finding's.
    const std::vector<penrill::JsonValue>& related = f.member("related")->items;
    std::size_t r = 0;
    for (const penrill::JsonValue& note : f.member("notes")->items) {
      std::string at = place;
      if (r < related.size() && related[r].member("message")->text == note.text) {
        at = num(related[r].member("line")) + ":" + num(related[r].member("column")) + ":";
        ++r;
      }
      entries.push_back(at + "n:" + note.text);
    }
  }
  return entries;
}

// The VS Code matcher reads what penrill-check prints, as the task in editor/vscode/tasks.json runs
// it: one problem per finding and per note, none from the quoted lines under them.
TEST(EditorGrammar, ProblemMatcherFindsEachFindingAndNote) {
  std::string pkg = readFile(kSource + "/editor/vscode/package.json");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(pkg, m, std::regex("\"regexp\"\\s*:\\s*\"((?:[^\"\\\\]|\\\\.)*)\"")));
  std::regex matcher(jsonUnescape(m[1]));

  TempDir dir;
  writeFile(dir.file("bad.pen"), kEditorScript);
  Outcome run = runProgram(PENRILL_CHECK_BINARY, {dir.file("bad.pen")}, dir.path);
  ASSERT_EQ(1, run.status);
  std::istringstream lines(run.out);
  std::string line;
  std::vector<std::string> problems;
  while (std::getline(lines, line)) {
    std::smatch found;
    if (!std::regex_match(line, found, matcher)) continue;
    EXPECT_EQ(dir.file("bad.pen"), found.str(1));
    problems.push_back(found.str(2) + ":" + found.str(3) + ":" + found.str(4).substr(0, 1) + ":" + found.str(5));
  }
  EXPECT_EQ(expectedEntries(dir.path, dir.file("bad.pen")), problems);
}

// Vim's quickfix list, filled from penrill-check's output through the compiler file's errorformat:
// one entry per finding and per note, at its line and column, and nothing from the quoted lines.
TEST(EditorGrammar, VimQuickfixHoldsEachFindingAndNote) {
  // Debian's neovim, which the language server's test installs, makes itself `vim` where Vim is absent.
  if (std::system("vim --version 2>/dev/null | head -n 1 | grep -q '^VIM - Vi IMproved'") != 0)
    GTEST_SKIP() << "Vim is not installed (`vim` is missing or another editor)";
  TempDir dir;
  writeFile(dir.file("bad.pen"), kEditorScript);
  Outcome run = runProgram(PENRILL_CHECK_BINARY, {"bad.pen", "missing.pen"}, dir.path);
  ASSERT_EQ(2, run.status);
  writeFile(dir.file("out.txt"), run.out + run.errText);
  std::string vimCmd =
      "vim -Es -u NONE -i NONE -N --cmd " + shellQuoted("set rtp^=" + kSource + "/editor/vim") +
      " -c 'compiler penrill' -c 'cgetfile out.txt'" +
      " -c " +
      shellQuoted("call writefile(map(getqflist(), {_, e -> e.valid . ':' . bufname(e.bufnr) . ':' . e.lnum . ':' . "
                  "e.col . ':' . e.type . ':' . e.text}), 'qf.txt')") +
      " -c 'qa!' bad.pen";
  Outcome o = runProgram("/bin/sh", {"-c", vimCmd}, dir.path);
  ASSERT_EQ(0, o.status) << o.errText;
  std::vector<std::string> expected;
  for (const std::string& e : expectedEntries(dir.path, "bad.pen")) expected.push_back("1:bad.pen:" + e);
  // The reason a script cannot be read is kept as a line of text.
  expected.push_back("1::0:0::Error: cannot open script 'missing.pen': No such file or directory.");
  std::vector<std::string> entries;
  std::istringstream qf(readFile(dir.file("qf.txt")));
  for (std::string line; std::getline(qf, line);) entries.push_back(line);
  EXPECT_EQ(expected, entries);
  EXPECT_EQ(9u, expected.size());  // 4 findings with 4 notes, and the unreadable script
}

// ---- manuals ----

TEST(Manual, PagesFormatWithoutWarnings) {
  if (!haveProgram("groff")) GTEST_SKIP() << "groff is not installed";
  for (const char* page : {"man/penrill.1", "man/penrill-expr.1", "man/penrill-check.1"}) {
    SCOPED_TRACE(page);
    std::string path = kSource + "/" + page;
    ASSERT_TRUE(penrill_test::exists(path));
    Outcome o = runProgram("/bin/sh", {"-c", "groff -ww -man -z " + shellQuoted(path)}, kSource);
    EXPECT_EQ(0, o.status);
    EXPECT_EQ("", o.errText);
  }
}

// The manual promises every command and every message; the command table decides what "every" is:
// each command is an entry of its own under COMMANDS, with the table's item names
// ("image(width,height)"), and no entry names a command the table lacks.
TEST(Manual, NamesEveryCommandWithItsItems) {
  std::set<std::string> table;
  for (const penrill::Command& c : penrill::kCommands)
    table.insert(std::string(c.keyword) + (penrill::takesParameters(c) ? "(" + std::string(c.itemNames) + ")" : ""));

  std::istringstream man(readFile(kSource + "/man/penrill.1"));
  std::set<std::string> entries;
  bool commands = false, entry = false;
  for (std::string line; std::getline(man, line);) {
    if (line.rfind(".SH", 0) == 0) commands = line == ".SH COMMANDS";
    if (!commands) continue;
    // An entry's head is the line after .TP: ".BI "line(" x1 ", " y1 ", " x2 ", " y2 )" or ".B polygon".
    if (entry && (line.rfind(".BI ", 0) == 0 || line.rfind(".B ", 0) == 0)) {
      std::string head;
      for (char c : line.substr(line.find(' ') + 1))
        if (c != '"' && c != ' ') head += c;
      entries.insert(head);
    }
    entry = line == ".TP";
  }
  EXPECT_EQ(table, entries);
}

}  // namespace
