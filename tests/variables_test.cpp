// variables_test.cpp: substitution and the engine's bridge, run in process.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "mathparser.h"
#include "reason.h"
#include "run.h"
#include "statement.h"
#include "float_samples.h"
#include "textutil.h"
#include "value.h"
#include "variables.h"

namespace {

// Substitution gathers its text in a fixed buffer; texts and values around and beyond its size,
// and names that share a cache slot, must come out whole.
TEST(Variables, ReplaceLongTextsAndCollidingNames) {
  penrill::Run r;
  // $x and $step share a hash slot.
  for (std::string_view line : {"$x = 12.5", "$step = -3", "$long = 1/3"}) penrill::parseLine(r, line);
  for (std::size_t length : {0u, 1u, 200u, 255u, 256u, 257u, 600u}) {
    SCOPED_TRACE(length);
    std::string text, expected;
    for (std::size_t i = 0; text.size() < length; ++i) {
      static const char* const kPieces[] = {"$x", "+", "$step", "*", "($long)", "7", "$x$step"};
      static const char* const kValues[] = {"12.5", "+", "-3", "*", "(0.333333)", "7", "12.5-3"};
      text += kPieces[i % 7];
      expected += kValues[i % 7];
    }
    EXPECT_EQ(expected, penrill::replaceVars(r, text));
  }
  r.vars["$big"] = std::string(1000, '9');
  EXPECT_EQ("(" + std::string(1000, '9') + ")", penrill::replaceVars(r, "($big)"));
}

// Every evaluation of a run goes through one reused parser; what it gives must be what a fresh
// parser gives, whatever was evaluated before it, failures included.
TEST(Variables, ReusedParserGivesWhatAFreshOneGives) {
  const char* const exprs[] = {"1+2*3", "(1+2", "8-3-2", "3&4", "7.9%2.5", "1%0", "((2))*-3", "abc",
                               "16777217", "2--5", "1/3", "0/0", "3)", "-(2)", "12/3*2", ""};
  penrill::Run r;
  for (int round = 0; round < 2; ++round) {
    for (const char* e : exprs) {
      SCOPED_TRACE(e);
      Parser fresh(false);
      float expected = 0;
      bool ok = fresh.parse(e, expected);
      try {
        float value = penrill::evalString(r, e);
        ASSERT_TRUE(ok) << "evaluated to " << value;
        if (std::isnan(expected))
          EXPECT_TRUE(std::isnan(value));
        else
          EXPECT_EQ(expected, value);
      } catch (const penrill::ScriptError& err) {
        ASSERT_FALSE(ok);
        EXPECT_EQ("Line 0 Compile error: " + penrill::failureReason(fresh), err.what());
      }
    }
  }
}

// An assignment may hand its value the reading of its text; it must be the one the text reads as.
TEST(Variables, AnAssignedValueReadsAsItsText) {
  penrill::Run r;
  for (const char* rhs : {"0", "-0", "7", "-7", "999999", "-999999", "999999+1", "-999999-1", "1/4", "-1/4", "1/3000000",
                          "2147483647", "16777217", "1/0", "-1/0", "0/0", "0-0", "0*-1"}) {
    SCOPED_TRACE(rhs);
    penrill::parseLine(r, std::string("$v = ") + rhs);
    penrill::Value& v = r.vars.at("$v");
    const penrill::Reading expected = penrill::readingOf(v.text());
    const penrill::Reading given = v.reading();
    EXPECT_EQ(expected.kind, given.kind) << v.text();
    EXPECT_EQ(std::signbit(expected.number), std::signbit(given.number)) << v.text();
    EXPECT_EQ(expected.number, given.number) << v.text();
  }
}

// An assigned number keeps no text until one is asked for; what it reads as meanwhile is worked
// out from its digits. Both must be what the text tostr writes gives: every float near each power
// of ten, random floats of every binade of both signs, and the values with no fixed form.
TEST(Variables, ANumberReadsAsTheTextItWouldBeWritten) {
  std::vector<float> values{0.0f, -0.0f, std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(), 1e6f, 999999.5f, 0.0001f, 0.00001f, 9.99995e-05f};
  penrill_test::addFloatsAroundPowersOfTen(values, -6, 7, 2048, 2048);
  // Any float, and floats from 2^-27 to 2^22.
  std::uint32_t state = 7;
  for (int k = 0; k < 100000; ++k) values.push_back(penrill_test::randomFloat(state, 0, 255, true));
  for (int k = 0; k < 100000; ++k) values.push_back(penrill_test::randomFloat(state, 100, 50));
  penrill::Value assigned;
  for (float f : values) {
    for (float v : {f, -f}) {
      const std::string text = penrill::tostr(static_cast<double>(v));
      const penrill::Reading expected = penrill::readingOf(text);
      const penrill::Reading given = penrill::readingOfNumber(v);
      ASSERT_EQ(expected.kind, given.kind) << text;
      if (expected.kind != penrill::Reading::kOther) {
        ASSERT_EQ(std::signbit(expected.number), std::signbit(given.number)) << text;
        ASSERT_EQ(expected.number, given.number) << text;
      }
      assigned.setNumber(v);
      ASSERT_EQ(expected.kind, assigned.reading().kind) << text;
      ASSERT_EQ(text, assigned.text());
      // Written once, the text is kept; a value given as text and one given as a number compare by it.
      ASSERT_EQ(penrill::Value(text), assigned);
    }
  }
}

}  // namespace
