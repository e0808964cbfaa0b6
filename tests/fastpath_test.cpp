// fastpath_test.cpp: the interpreter's shortcuts give exactly what the general code gives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "penrill.h"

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

}  // namespace
