// drawing_test.cpp: pixel values, colour items and the canvas memory limit, run in process.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "commands.h"
#include "run.h"
#include "statement.h"

// Table rows pin down how colour text and float coordinates become ints, and a script run checks
// what is left after a canvas is refused. The two tables call their converters directly; the
// canvas test goes through parseLine, so its lines depend on the state the earlier ones left in
// the same Run.
TEST(Drawing, ReadColor) {
  struct Case {
    // Numbers are read as a prefix with C base rules: 010 is octal 8 and 12abc gives 12, but
    // 2147483648 exceeds int and fails.
    const char* item;
    bool ok;
    int color;
  } cases[] = {
      {"'black'", true, 0},
      {"'white'", true, 0xFFFFFF},
      {"0xFF0000", true, 0xFF0000},
      {"0X00ff00", true, 0x00FF00},
      {"16711680", true, 0xFF0000},
      {"010", true, 8},
      {"12abc", true, 12},
      {"255+1", true, 255},
      {"-1", true, -1},
      {"+7", true, 7},
      {"0x", true, 0},  // the 0 is read, the x is the ignored rest
      {"09", true, 0},  // octal stops at the 9
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"0x7FFFFFFF", true, 0x7FFFFFFF},
      {"2147483648", false, 0},
      {"0xFFFFFFFF", false, 0},
      {"99999999999999999999", false, 0},
      {"", false, 0},
      {"black", false, 0},
      {"'Black'", false, 0},
      {"$c", false, 0},
      {"-", false, 0},
      {"x12", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // A preset that no row expects, so a failed read that still wrote to color would show.
    int color = 12345;
    EXPECT_EQ(c.ok, penrill::readColor(c.item, color));
    EXPECT_EQ(c.ok ? c.color : 12345, color);
  }
}

TEST(Drawing, CanvasBeyondTheMemoryLimitIsRefused) {
  penrill::Run r;
  // The sum is 402400 bytes; by the same formula 101 rows need 406424.
  r.canvas().setMemoryLimit(100 * 1000 * 4 + 100 * 16 + 100 * 8);  // a 1000-wide canvas of 100 rows fits exactly
  penrill::parseLine(r, "image(1000,100)");
  // Without a first canvas, the later check that none exists would prove nothing.
  ASSERT_TRUE(r.canvas().exists());
  // The refused canvas also takes the old one away.
  penrill::parseLine(r, "image(1000,101)");
  EXPECT_FALSE(r.canvas().exists());
  EXPECT_THROW(penrill::parseLine(r, "line(0,0,1,1)"), penrill::ScriptError);
}

TEST(Drawing, ToPixel) {
  struct Case {
    // 2147483520 is the largest float below 2^31; the next one, 2147483648, already yields the int
    // minimum.
    float in;
    int out;
  } cases[] = {
      {2.9f, 2},
      {-2.9f, -2},
      {0.0f, 0},
      {2147483520.0f, 2147483520},
      {2147483648.0f, std::numeric_limits<int>::min()},
      {-2147483648.0f, std::numeric_limits<int>::min()},
      {-3e9f, std::numeric_limits<int>::min()},
      {std::numeric_limits<float>::infinity(), std::numeric_limits<int>::min()},
      {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<int>::min()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(c.out, penrill::toPixel(c.in));
  }
}
