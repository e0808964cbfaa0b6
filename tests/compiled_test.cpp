// compiled_test.cpp: compiled expressions and their cache against the textual path (substitute, then
// parse) on the same texts: a table of tricky cases, the engine's golden corpus with its numbers
// moved into variables, random expressions over variables whose value texts include the ones a
// program must not read, and whole scripts.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "compiled.h"
#include "reader_scratch.h"
#include "expr_golden.h"
#include "mathparser.h"
#include "run.h"
#include "statement.h"
#include "variables.h"

namespace {

using penrill::Program;

std::uint32_t bits(float f) {
  std::uint32_t b = 0;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

// What evalString gives `text` in `r`, with compiled expressions on or off: the value's bits, or
// the message of the script error.
std::string outcome(penrill::Run& r, const std::string& text, bool compiled) {
  r.compiledExpressions = compiled;
  try {
    return "value " + std::to_string(bits(penrill::evalString(r, text)));
  } catch (const penrill::ScriptError& e) {
    return std::string("error ") + e.what();
  }
}

// Both paths must give `text` the same value or the same message. Where the compiled program
// answers, the engine must also have read the whole substituted text (a checker follows the
// engine where it stops early). Returns whether the program answered.
bool agrees(penrill::Run& r, const std::string& text) {
  const std::string textual = outcome(r, text, false);
  EXPECT_EQ(textual, outcome(r, text, true)) << "text " << golden::escape(text);
  float value = 0;
  if (!penrill::ReaderScratch::expressions(r).evaluate(r, text, value)) return false;
  const std::string substituted = penrill::replaceVars(r, text);
  Parser p(false);
  float parsed = 0;
  EXPECT_TRUE(p.parse(substituted, parsed) && p.getPos() == substituted.size()) << "text " << golden::escape(text);
  EXPECT_EQ(bits(parsed), bits(value)) << "text " << golden::escape(text);
  return true;
}

TEST(Compiled, CompilesOnlyTextsItCanRead) {
  struct Case {
    const char* text;
    bool compiles;
  };
  const Case cases[] = {
      {"1+2*3", true},  {"($a-3)%$b", true}, {"-$x", true},    {"+$x*-2", true}, {"8-3-2", true},
      {"1.5.3/2", true}, {"$", true},        {"((((1))))", true}, {"2$x", false}, {"$a$b", false},
      {"$x.5", false},  {"1e5", false},      {"(1+2", false},  {"1+", false},    {"5 ", false},
      {"$x(1)", false}, {"", false},         {"inf", false},   {".5", false},    {"--1", false},
      {"-(1)", false},  {"1)", false},       {"\t1", false},   {"1,2", false},   {"()", false},
  };
  for (const Case& c : cases) {
    Program p;
    EXPECT_EQ(c.compiles, penrill::compileExpression(c.text, p)) << c.text;
  }
  Program p;
  EXPECT_FALSE(penrill::compileExpression(std::string(penrill::kMaxCompiledText + 1, '1'), p));
  EXPECT_TRUE(penrill::compileExpression(std::string(penrill::kMaxCompiledText, '1'), p));
}

TEST(Compiled, LeavesToTheTextualPathWhatAValueWouldReadDifferently) {
  struct Case {
    const char* text;
    bool answered;
    float value;  // when answered
  };
  const Case cases[] = {
      {"3-$neg", true, 8},      {"$neg*2", true, -10},    {"(-1)*$neg%3", true, 2}, {"-$neg", false, 0},
      {"+$neg", false, 0},      {"2*-$neg", false, 0},    {"-$pos", true, -7},      {"+$pos", true, 7},
      {"$frac*3", true, 4.5f},  {"$big+1", false, 0},     {"$nan+1", false, 0},     {"$inf", false, 0},
      {"$missing+1", false, 0}, {"7%$zero", false, 0},    {"$pos%$zero", false, 0}, {"$negzero+0", true, 0},
      {"-$zero", true, -0.0f},  {"$huge%2", false, 0},    {"$pos/$zero", true, 7.0f / 0.0f},
      {"$pos$pos", false, 0},   {"2$pos", false, 0},      {"$plus*2", false, 0},    {"$dots+0", true, 1.5f},
      {"$longername*$pos", true, 42}, {"$longernam*$pos", false, 0},
  };
  penrill::Run r;
  const std::pair<const char*, const char*> vars[] = {
      {"$neg", "-5"},      {"$pos", "7"},       {"$frac", "1.5"}, {"$big", "1e+06"}, {"$nan", "nan"},
      {"$inf", "inf"},     {"$zero", "0"},      {"$negzero", "-0"}, {"$huge", "99999999999"},
      {"$plus", "+3"},     {"$dots", "1.5.3"}, {"$longername", "6"}};
  for (const auto& [name, value] : vars) r.vars[name] = value;
  for (const Case& c : cases) {
    // Twice: compiled on the first sight, from the cache on the second.
    for (int round = 0; round < 2; ++round) {
      float v = 0;
      const bool answered = penrill::ReaderScratch::expressions(r).evaluate(r, c.text, v);
      EXPECT_EQ(c.answered, answered) << c.text;
      if (answered && c.answered) {
        EXPECT_EQ(bits(c.value), bits(v)) << c.text;
      }
      agrees(r, c.text);
    }
  }
}

TEST(Compiled, FollowsAVariableAssignedAfterItsTextWasCached) {
  penrill::Run r;
  float v = 0;
  EXPECT_FALSE(penrill::ReaderScratch::expressions(r).evaluate(r, "$a+1", v));  // $a does not exist yet
  r.vars["$a"] = "4";
  ASSERT_TRUE(penrill::ReaderScratch::expressions(r).evaluate(r, "$a+1", v));
  EXPECT_EQ(5.0f, v);
  r.vars["$a"] = "-2";
  ASSERT_TRUE(penrill::ReaderScratch::expressions(r).evaluate(r, "$a+1", v));
  EXPECT_EQ(-1.0f, v);
  r.vars["$a"] = "1e+20";
  EXPECT_FALSE(penrill::ReaderScratch::expressions(r).evaluate(r, "$a+1", v));
}

// A value keeps what its text reads as until the text changes. One variable takes texts of every
// kind in turn, neighbours often of the same length, and is read each time by programs that hold
// it from before and by a text met for the first time.
TEST(Compiled, ReadsEveryTextAVariableIsGiven) {
  const char* const texts[] = {"4",   "-2",  "1e+20", "7",   "inf", "123", "-12", "nan", "1.5", "-.5",
                               "2.5", "-0",  "0",     "5.",  "-5.", "",    "8",   "-",   "9",   "99999999",
                               "-99999999", "1e+06", "16777217", "3"};
  penrill::Run r;
  std::size_t answered = 0;
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    SCOPED_TRACE(texts[i]);
    r.vars["$a"] = texts[i];
    for (const std::string& text : {std::string("$a+1"), std::string("-$a"), std::string("2*+$a-$a"),
                                    "$a*" + std::to_string(i)})
      answered += agrees(r, text);
  }
  EXPECT_GT(answered, std::size(texts));
}

// Far more distinct texts than the table has places, each met twice in a row so that it takes a
// place: the cache stays within its budget, and a text that keeps coming back between them is
// still answered.
TEST(Compiled, StaysWithinItsBudget) {
  penrill::Run r;
  r.vars["$x"] = "3";
  float v = 0;
  for (int k = 0; k < 200000; ++k) {
    std::string text = "$x*" + std::to_string(k);
    for (int n = 0; n <= k % 70; ++n) text += "+1";
    ASSERT_TRUE(penrill::ReaderScratch::expressions(r).evaluate(r, text, v)) << text;
    ASSERT_TRUE(penrill::ReaderScratch::expressions(r).evaluate(r, text, v)) << text;
    ASSERT_EQ(3.0f * static_cast<float>(k) + static_cast<float>(1 + k % 70), v) << text;
    ASSERT_TRUE(penrill::ReaderScratch::expressions(r).evaluate(r, "$x+1", v));
    ASSERT_EQ(4.0f, v);
  }
  EXPECT_LE(penrill::ReaderScratch::expressions(r).bytes(), penrill::ExprCache::kBudgetBytes);
  EXPECT_GT(penrill::ReaderScratch::expressions(r).bytes(), penrill::ExprCache::kBudgetBytes / 2);
}

// Every corpus text as it stands, and with each of its numbers moved into a variable of that text:
// the substitution gives the corpus text back, so both forms must agree with the textual path.
TEST(Compiled, AgreesWithTheTextualPathOnTheGoldenCorpus) {
  std::vector<golden::Entry> entries;
  std::string failure;
  ASSERT_TRUE(golden::load(PENRILL_SOURCE_DIR "/tests/data/expr_golden.txt.gz", entries, failure)) << failure;
  std::size_t answered = 0;
  std::size_t answeredWithVariables = 0;
  penrill::Run r;
  for (const golden::Entry& e : entries) {
    answered += agrees(r, e.text);
    std::string withVariables;
    int count = 0;
    for (std::size_t i = 0; i < e.text.size();) {
      if (e.text[i] < '0' || e.text[i] > '9' || (i > 0 && e.text[i - 1] == '.')) {
        withVariables += e.text[i++];
        continue;
      }
      std::size_t end = i;
      while (end < e.text.size() && ((e.text[end] >= '0' && e.text[end] <= '9') || e.text[end] == '.')) ++end;
      const std::string name = "$n" + std::to_string(count++);
      r.vars[name] = e.text.substr(i, end - i);
      withVariables += name;
      i = end;
    }
    if (count > 0) answeredWithVariables += agrees(r, withVariables);
  }
  // The corpus is mostly texts the engine accepts: the compiled path must answer many of them.
  EXPECT_GT(answered, entries.size() / 10);
  EXPECT_GT(answeredWithVariables, entries.size() / 10);
}

// Random expressions over variables whose texts are every kind an assignment stores, and some
// no assignment stores.
TEST(Compiled, AgreesWithTheTextualPathOnRandomExpressions) {
  const char* const values[] = {"0",      "-0",     "7",   "-5",  "12",   "999999",      "0.333333", "-2.5",
                                "1e+06",  "-1e-05", "nan", "inf", "-inf", "16777217",    "3.40282e+38",
                                "1.5.3",  "2147483648", "-2147483648", "99999999999999999999999", "5.",
                                "0.12345678901234567", "123456789.5", "16777216.5"};
  const char* const pieces[] = {"$a", "$b", "$c", "$d", "$e", "$missing", "1", "0", "17", "2.5", "+", "-",
                                "*",  "/",  "%",  "(",  ")",  "$",        "x", ".", "-$a", "(-$b)", " ", "1e3"};
  std::mt19937 rng(20261220);
  penrill::Run r;
  std::size_t answered = 0;
  for (int round = 0; round < 20000; ++round) {
    for (const char* name : {"$a", "$b", "$c", "$d", "$e"}) r.vars[name] = values[rng() % std::size(values)];
    std::string text;
    const std::size_t length = 1 + rng() % 12;
    for (std::size_t k = 0; k < length; ++k) text += pieces[rng() % std::size(pieces)];
    answered += agrees(r, text);
    // Some texts again, so that their cached programs meet other values.
    if (round % 3 == 0) answered += agrees(r, "$a*$b-($c%$d)/$e");
    if (round % 5 == 0) answered += agrees(r, "-$a-$b-$c*$d*$e");
  }
  EXPECT_GT(answered, 1000u);
}

// Whole scripts with compiled expressions on and off: the same variables and the same first error.
TEST(Compiled, ScriptsRunTheSameWithAndWithoutIt) {
  const std::vector<std::string> body = {"$x = 500",
                                         "$y = -3",
                                         "$z = 1/3",
                                         "$w = 999999",
                                         "$x = ($x + $y*3 + 17) % 1000",
                                         "$y = $y - $x/7",
                                         "$z = $z*$z + $w",
                                         "$v = -$x",
                                         "$u = $x%($w - 999998)"};
  // The last two read a value text "1e+06" and a glued reference, and fail nowhere.
  const std::pair<std::string, std::string> endings[] = {
      {"$v = -$y", "Line 10 Compile error: invalid number: -"},
      {"$u = $x%($w - 999999)", "Line 10 Compile error: remainder by zero"},
      {"$u = $q + 1%0", "Line 10 Compile error: variable '$q' doesn't exist."},
      {"$u = $z%2", ""},
      {"$u = 2$x", ""}};
  for (const auto& [ending, expected] : endings) {
    auto run = [&, &ending = ending](bool compiled, std::string& vars) {
      penrill::Run r;
      r.compiledExpressions = compiled;
      std::string message;
      try {
        for (int pass = 0; pass < 3; ++pass) {
          r.lineno = 0;
          for (const std::string& line : body) {
            ++r.lineno;
            penrill::parseLine(r, line);
          }
        }
        ++r.lineno;
        penrill::parseLine(r, ending);
      } catch (const penrill::ScriptError& e) {
        message = e.what();
      }
      for (const auto& [name, value] : r.vars) vars += name + "=" + value.text() + ";";
      return message;
    };
    std::string with;
    std::string without;
    const std::string message = run(true, with);
    EXPECT_EQ(run(false, without), message) << ending;
    EXPECT_EQ(without, with) << ending;
    EXPECT_EQ(expected, message) << ending;
  }
}

}  // namespace
