// fastpath_test.cpp: the interpreter's shortcuts give exactly what the general code gives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "run.h"
#include "statement.h"
#include "textutil.h"
#include "variables.h"

namespace {

std::string printfG(double t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", t);
  return buf;
}

// Whole numbers below a million skip printf; around both ends of that range and around zero
// every one must read as "%g" writes it, and the first ones beyond must still take printf's form.
TEST(Tostr, WholeNumbersMatchPrintf) {
  for (double base : {-1000000.0, -100000.0, 0.0, 100000.0, 1000000.0}) {
    for (double t = base - 2000; t <= base + 2000; ++t) {
      ASSERT_EQ(printfG(t), penrill::tostr(t)) << t;
    }
  }
  for (double t : {0.5, -0.5, 999999.4, 999999.5, -999999.5, 1e6 - 1e-9, 123456.75, 1e-300, 16777216.0})
    EXPECT_EQ(printfG(t), penrill::tostr(t)) << t;
  EXPECT_EQ("-0", penrill::tostr(-0.0));
  EXPECT_EQ("0", penrill::tostr(0.0));
}

// Substitution gathers its text in a fixed buffer; texts and values around and beyond its size,
// and names that share a cache slot, must come out whole.
TEST(ReplaceVars, LongTextsAndCollidingNames) {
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

}  // namespace
