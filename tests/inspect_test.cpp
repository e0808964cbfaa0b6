// inspect_test.cpp: the variables and items of a script as one of its lines finds them.
#include "inspect.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using penrill::Inspection;

// Both tests use this text and count its lines from 1, so a line inserted here shifts the numbers
// they expect.
const char kScript[] =
    "image(100,100)\n"      // 1
    "$w = 10\n"             // 2
    "  $w = $w * 4 ; \n"    // 3
    "$h = $nope\n"          // 4: fails, and sets nothing
    "$a_b = 2\n"            // 5
    "line(0,0,$w,$w)\n";    // 6

TEST(Inspection, VariablesAsALineFindsThem) {
  struct Case {
    std::uint32_t line;
    const char* name;
    const char* value;  ///< null when no assignment set it
    // Columns count from 1 and the end is one past the name: `$w` after two blanks runs from 3 to
    // 5.
    std::uint32_t setOn, column, endColumn;
  };
  const Case cases[] = {
      {1, "$w", nullptr, 0, 0, 0},
      {2, "$w", nullptr, 0, 0, 0},
      {3, "$w", "10", 2, 1, 3},
      {4, "$w", "40", 3, 3, 5},
      {6, "$h", nullptr, 0, 0, 0},
      {6, "$a_b", "2", 5, 1, 5},
      {100, "$w", "40", 3, 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.line) + " " + c.name);
    Inspection state(kScript, c.line);
    const penrill::Assignment* a = state.variable(c.name);
    if (!c.value) {
      EXPECT_EQ(nullptr, a);
      continue;
    }
    // Fatal, unlike the checks below it, because they dereference the pointer.
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(c.value, a->value);
    EXPECT_EQ(c.setOn, a->name.line);
    EXPECT_EQ(c.column, a->name.column);
    EXPECT_EQ(c.endColumn, a->name.endColumn);
  }
}

TEST(Inspection, ItemsAsTheirCommandReadsThem) {
  struct Case {
    const char* keyword;
    const char* item;
    bool ok;
    // The message instead of a result when `ok` is false.
    const char* value;
    // Compared in each case, so a row that leaves it out demands an empty grouping, as `8-(3-2)`
    // does.
    const char* grouping = "";
  };
  const Case cases[] = {
      {"line", "$w-10-10", true, "40", "read as 40-(10-10); from the left, (40-10)-10 = 20"},
      {"", "100/2/2", true, "100", "read as 100/(2/2); from the left, (100/2)/2 = 25"},
      {"line", "8-(3-2)", true, "7"},
      {"line", "$w / 3", true, "13.3333, as a pixel 13"},
      {"", "$w / 3", true, "13.3333"},
      {"linecolor", "0xFF0000", true, "0xFF0000"},
      {"fillcolor", "'white'", true, "0xFFFFFF"},
      {"linecolor", "0x7F000000", true, "0x7F000000"},
      {"linecolor", "red", false, "invalid colour 'red'"},
      {"print", "w is $w", true, "wis40"},
      {"line", "$nope+1", false, "Compile error: variable '$nope' doesn't exist."},
      {"line", "(1", false, "Compile error: missing ')'"},
  };
  Inspection state(kScript, 6);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.keyword) + " " + c.item);
    penrill::ItemValue v = state.item(c.keyword, c.item);
    EXPECT_EQ(c.ok, v.ok);
    EXPECT_EQ(c.value, v.value);
    EXPECT_EQ(c.grouping, v.grouping);
  }
}

}  // namespace
