// grouping_test.cpp: how an expression groups, against a table of readings and against the engine on its golden corpus.
#include "grouping.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "expr_golden.h"
#include "mathparser.h"
#include "textutil.h"

namespace {

using penrill::ExprReading;
using penrill::GroupingChain;
using penrill::readExpression;

std::string shown(float f) { return penrill::tostr(static_cast<double>(f)); }

bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// One chain as the table states it: where its continuing operator is, its readings and values
// ("" for a left grouping without a value).
struct ChainRow {
  std::uint32_t at;
  std::string reading;
  std::string value;
  std::string leftReading;
  std::string leftValue;
};

struct ReadingCase {
  std::string text;
  std::string reading;
  std::string value;
  std::uint32_t read;
  std::vector<ChainRow> chains;
};

const ReadingCase kReadings[] = {
    {"8-3-2", "8-(3-2)", "7", 5, {{3, "8-(3-2)", "7", "(8-3)-2", "3"}}},
    {"100/2/2", "100/(2/2)", "100", 7, {{5, "100/(2/2)", "100", "(100/2)/2", "25"}}},
    {"3*3%4", "3*(3%4)", "9", 5, {{3, "3*(3%4)", "9", "(3*3)%4", "1"}}},
    {"2*3%4", "2*(3%4)", "6", 5, {{3, "2*(3%4)", "6", "(2*3)%4", "2"}}},
    {"30+7*50-50-10", "30+(7*50-(50-10))", "340", 13, {{10, "30+(7*50-(50-10))", "340", "((30+7*50)-50)-10", "320"}}},
    // the first '-' followed by another operator of its level is where the chain goes on
    {"1-2-3-4", "1-(2-(3-4))", "-2", 7, {{3, "1-(2-(3-4))", "-2", "((1-2)-3)-4", "-8"}}},
    {"1+2+3-4-5", "1+(2+(3-(4-5)))", "7", 9, {{7, "1+(2+(3-(4-5)))", "7", "(((1+2)+3)-4)-5", "-3"}}},
    {"2-3+4", "2-(3+4)", "-5", 5, {{3, "2-(3+4)", "-5", "(2-3)+4", "3"}}},
    {"12/3*2", "12/(3*2)", "2", 6, {{4, "12/(3*2)", "2", "(12/3)*2", "8"}}},
    {"7%0.5*4", "7%(0.5*4)", "1", 7, {{5, "7%(0.5*4)", "1", "(7%0.5)*4", ""}}},
    // the same arithmetic either way: no chain to report, the grouping still written out
    {"1+2+3", "1+(2+3)", "6", 5, {}},
    {"2*3*4", "2*(3*4)", "24", 5, {}},
    {"1+2-3", "1+(2-3)", "0", 5, {}},
    {"2*3/4", "2*(3/4)", "1.5", 5, {}},
    {"8-3*2", "8-3*2", "2", 5, {}},
    {"8-(3-2)", "8-(3-2)", "7", 7, {}},
    {"(8-3)-2", "(8-3)-2", "3", 7, {}},
    {"(1-2)-(3-4)", "(1-2)-(3-4)", "0", 11, {}},
    // chains inside parentheses and under another level are chains of their own
    {"2*(8-3-2)", "2*(8-(3-2))", "14", 9, {{6, "8-(3-2)", "7", "(8-3)-2", "3"}}},
    {"8-3*2-1", "8-(3*2-1)", "3", 7, {{5, "8-(3*2-1)", "3", "(8-3*2)-1", "1"}}},
    {"1-8/4/2-1",
     "1-(8/(4/2)-1)",
     "-2",
     9,
     {{5, "8/(4/2)", "4", "(8/4)/2", "1"}, {7, "1-(8/4/2-1)", "-2", "(1-8/4/2)-1", "-4"}}},
    // signs belong to numbers, and the text the engine stops at is not read
    {"5--2-1", "5-(-2-1)", "8", 6, {{4, "5-(-2-1)", "8", "(5--2)-1", "6"}}},
    {"-1-1", "-1-1", "-2", 4, {}},
    {"8-3-2abc", "8-(3-2)", "7", 5, {{3, "8-(3-2)", "7", "(8-3)-2", "3"}}},
    {"2abc", "2", "2", 1, {}},
    {"(2)3", "(2)", "2", 3, {}},
    {"0.1+0.2", "0.1+0.2", "0.3", 7, {}},
    {"1 - 2 - 3", "1-(2-3)", "2", 9, {{6, "1-(2-3)", "2", "(1-2)-3", "-4"}}},
};

TEST(Grouping, ReadingsOfTheTable) {
  for (const ReadingCase& c : kReadings) {
    SCOPED_TRACE(c.text);
    const ExprReading x = readExpression(c.text);
    ASSERT_TRUE(x.ok) << x.reason;
    EXPECT_EQ(c.reading, x.reading);
    EXPECT_EQ(c.value, shown(x.value));
    EXPECT_EQ(c.read, x.read);
    ASSERT_EQ(c.chains.size(), x.chains.size());
    for (std::size_t i = 0; i < c.chains.size(); ++i) {
      const ChainRow& want = c.chains[i];
      const GroupingChain& got = x.chains[i];
      EXPECT_EQ(want.at, got.at);
      EXPECT_EQ(want.reading, got.reading);
      EXPECT_EQ(want.value, shown(got.value));
      EXPECT_EQ(want.leftReading, got.leftReading);
      EXPECT_EQ(!want.leftValue.empty(), got.leftHasValue);
      if (got.leftHasValue) {
        EXPECT_EQ(want.leftValue, shown(got.leftValue));
      }
    }
  }
}

TEST(Grouping, FailuresGiveTheEnginesReason) {
  const std::pair<std::string, std::string> kFailures[] = {{"8-3-", "invalid number: "},
                                                           {"(1-2-3", "missing ')'"},
                                                           {"6%4%2", "remainder by zero"},
                                                           {"1&2", "unknown token: &"}};
  for (const auto& [text, reason] : kFailures) {
    SCOPED_TRACE(text);
    const ExprReading x = readExpression(text);
    EXPECT_FALSE(x.ok);
    EXPECT_EQ(reason, x.reason);
    EXPECT_TRUE(x.chains.empty());
  }
}

// The parentheses `opens` names, put into the text, leave its value as it is and its chain gone.
TEST(Grouping, OpensSayWhatTheEngineDoes) {
  const std::pair<std::string, std::string> kTexts[] = {{"8-3-2", "8-(3-2)"},     {"1-2-3-4", "1-(2-(3-4))"},
                                                        {"1+2-3-4", "1+2-(3-4)"}, {"2-3+4-5", "2-(3+4-5)"},
                                                        {"3*3%4", "3*(3%4)"},     {"30+7*50-50-10", "30+7*50-(50-10)"}};
  for (const auto& [text, written] : kTexts) {
    SCOPED_TRACE(text);
    const ExprReading x = readExpression(text);
    ASSERT_EQ(1u, x.chains.size());
    const GroupingChain& c = x.chains[0];
    std::string out;
    for (std::size_t k = 0; k < c.operands.size(); ++k) {
      if (k > 0) out += c.operators[k - 1];
      for (std::size_t o : c.opens) out += o == k ? "(" : "";
      out += text.substr(c.operands[k].start, c.operands[k].end - c.operands[k].start);
    }
    out.append(c.opens.size(), ')');
    EXPECT_EQ(written, out);
  }
}

// Deep nesting and long chains are read without recursion.
TEST(Grouping, DeepTextsReadOnAnyStack) {
  const std::string deep = std::string(Parser::kMaxNesting, '(') + "8-3-2" + std::string(Parser::kMaxNesting, ')');
  const ExprReading x = readExpression(deep);
  ASSERT_TRUE(x.ok);
  EXPECT_EQ("7", shown(x.value));
  ASSERT_EQ(1u, x.chains.size());
  EXPECT_EQ(Parser::kMaxNesting + 3, x.chains[0].at);
  std::string chain = "1";
  for (int i = 0; i < 100000; ++i) chain += "-1";
  const ExprReading y = readExpression(chain);
  ASSERT_TRUE(y.ok);
  ASSERT_EQ(1u, y.chains.size());
  EXPECT_EQ(100000u, y.chains[0].operators.size());
  EXPECT_EQ("-99999", shown(y.chains[0].leftValue));
}

struct Parsed {
  bool ok = false;
  float value = 0;
  unsigned pos = 0;
};

Parsed parse(const std::string& text) {
  Parser p(false);
  Parsed out;
  out.ok = p.parse(text, out.value);
  out.pos = p.getPos();
  return out;
}

// Every text of the engine's corpus: the outcome, value and position the corpus holds, a reading
// that the engine reads whole as the same value and that holds no chain left to group, and for each
// chain readings that the engine gives its two values for.
TEST(Grouping, AgreesWithTheEngineOnItsCorpus) {
  std::vector<golden::Entry> entries;
  std::string failure;
  ASSERT_TRUE(golden::load(PENRILL_SOURCE_DIR "/tests/data/expr_golden.txt.gz", entries, failure)) << failure;
  std::size_t chains = 0;
  std::size_t mismatches = 0;
  for (const golden::Entry& want : entries) {
    const ExprReading x = readExpression(want.text);
    // The fields: outcome, the value's bits or the error, position, ...
    char outcome = 0;
    char result[64] = {0};
    unsigned pos = 0;
    if (std::sscanf(want.fields.c_str(), "%c\t%63[^\t]\t%u", &outcome, result, &pos) != 3) continue;
    std::string diff;
    // The corpus was recorded without a nesting limit; the engine's own test covers the one text beyond it.
    if (!x.ok && x.reason == "expression nested too deeply") continue;
    if (x.ok != (outcome == 'v')) {
      diff = "outcome";
    } else if (x.ok) {
      std::uint32_t bits = 0;
      std::memcpy(&bits, &x.value, sizeof bits);
      const Parsed again = parse(x.reading);
      if (bits != std::strtoul(result, nullptr, 16) || x.read != pos)
        diff = "value or position";
      else if (!again.ok || !sameBits(again.value, x.value) || again.pos != x.reading.size())
        diff = "reading " + x.reading + " gives another value";
      else if (!readExpression(x.reading).chains.empty())
        diff = "reading " + x.reading + " holds a chain";
      for (const GroupingChain& c : x.chains) {
        ++chains;
        const Parsed right = parse(c.reading);
        const Parsed left = parse(c.leftReading);
        if (!right.ok || !sameBits(right.value, c.value)) diff = "chain reading " + c.reading;
        if (left.ok != c.leftHasValue || (left.ok && !sameBits(left.value, c.leftValue)))
          diff = "left reading " + c.leftReading;
        if (!penrill::regroups(c.operators[c.continues - 1], c.operators[c.continues])) diff = "continuing operator";
        if (want.text[c.at] != c.operators[c.continues]) diff = "operator position";
      }
    }
    if (!x.chains.empty() && !penrill::mayRegroup(want.text)) diff = "mayRegroup misses a chain";
    if (!diff.empty()) {
      ADD_FAILURE() << "text " << golden::escape(want.text.substr(0, 200)) << ": " << diff;
      if (++mismatches == 20) return;
    }
  }
  // The corpus holds chains of every kind; a reading that found none would pass the rest.
  EXPECT_GT(chains, 10000u);
}

// The texts mayRegroup passes over hold no chain to report, so a caller can skip reading them.
TEST(Grouping, MayRegroupMissesNoChain) {
  for (const char* text : {"8-3-2", "1+2-3-4", "3*3%4", "2/3*4", "1%2+3%4%5", "8/-2*2", "8\t-3 - 2", "2--3-1",
                           "(1-2)-3-4", "$a/($b)*$c", "8-3*2-1"})
    EXPECT_TRUE(penrill::mayRegroup(text)) << text;
  for (const char* text : {"1+2+3", "2*3*4", "1+2-3", "-5", "2*3/4", "12", "1+2*3-4", "(8-3)-2", "$w-($a-$b)",
                           "(1-2)+(3+4)", "8/2+3*4", "2*-3-1", "$x%3+$y/2"}) {
    EXPECT_FALSE(penrill::mayRegroup(text)) << text;
    EXPECT_TRUE(readExpression(text).chains.empty()) << text;
  }
}

}  // namespace
