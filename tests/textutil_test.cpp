// textutil_test.cpp: the text utilities against their tables of cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "penrill.h"

using penrill::bifurcate;
using penrill::split;
using penrill::tostr;

TEST(TextUtil, Bifurcate) {
  struct Case {
    std::string text;
    char sep;
    bool fromback;
    std::vector<std::string> pieces;
  } cases[] = {
      {"line(1,2,3,4", '(', false, {"line", "1,2,3,4"}},
      {"polygon", '(', false, {"polygon"}},
      {"polypt(", '(', false, {"polypt", ""}},
      {"(3,4", '(', false, {"", "3,4"}},
      {"polypt((1+2),3", '(', false, {"polypt", "(1+2),3"}},
      {"line(0,0,9,9)#frame", '#', false, {"line(0,0,9,9)", "frame"}},
      {"#note", '#', false, {"", "note"}},
      {"a#b#c", '#', false, {"a", "b#c"}},
      {"a(b(c", '(', true, {"a(b", "c"}},
      {"", '#', false, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.pieces, bifurcate(c.text, c.sep, c.fromback));
  }
}

TEST(TextUtil, Split) {
  struct Case {
    std::string text, delim;
    std::vector<std::string> items;
  } cases[] = {
      {"1,2,3", ",", {"1", "2", "3"}},   {"1,,2", ",", {"1", "", "2"}},  {",1", ",", {"", "1"}},
      {"1,2,", ",", {"1", "2"}},         {"1,2,,", ",", {"1", "2", ""}}, {",", ",", {""}},
      {",,", ",", {"", ""}},             {"7", ",", {"7"}},              {"", ",", {""}},
      {"$a=3", "=", {"$a", "3"}},        {"$a=", "=", {"$a"}},           {"$a=3=", "=", {"$a", "3"}},
      {"$a==3", "=", {"$a", "", "3"}},   {"a::b::", "::", {"a", "b"}},   {"a:::b", "::", {"a", ":b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " at " + c.delim);
    EXPECT_EQ(c.items, split(c.text, c.delim));
    // A cut that stops after `most` items gives the first `most` of them, and all when fewer.
    std::vector<std::string_view> views;
    for (std::size_t most = 0; most <= c.items.size() + 1; ++most) {
      SCOPED_TRACE("at most " + std::to_string(most));
      penrill::splitViews(c.text, c.delim, views, most);
      std::vector<std::string> first(c.items.begin(), c.items.begin() + static_cast<std::ptrdiff_t>(
                                                                           std::min(most, c.items.size())));
      EXPECT_EQ(first, std::vector<std::string>(views.begin(), views.end()));
    }
  }
}

TEST(TextUtil, RemoveAndCountChar) {
  std::string s = "line (1, 2)\t;";
  penrill::removechar(s, ' ');
  EXPECT_EQ("line(1,2)\t;", s);  // the tab survives
  penrill::removechar(s, ';');
  EXPECT_EQ("line(1,2)\t", s);
  penrill::removechar(s, 'z');
  EXPECT_EQ("line(1,2)\t", s);
  EXPECT_EQ(2, penrill::countchar("a,b,c", ','));
  EXPECT_EQ(0, penrill::countchar("", ','));
}

TEST(TextUtil, Tostr) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {3.0f, "3"},
      {2.5f, "2.5"},
      {1.0f / 3.0f, "0.333333"},
      {2.0f / 3.0f, "0.666667"},
      {0.1f + 0.2f, "0.3"},
      {-1234.5678f, "-1234.57"},
      {100000.0f, "100000"},
      {99999.95f, "100000"},
      {999999.0f, "999999"},
      {1000000.0f, "1e+06"},
      {1234567.0f, "1.23457e+06"},
      {16777216.0f, "1.67772e+07"},
      {0.0001f, "0.0001"},
      {0.00001f, "1e-05"},
      {0.000123456789f, "0.000123457"},
      {-0.0f, "-0"},
      {std::numeric_limits<float>::infinity(), "inf"},
      {-std::numeric_limits<float>::infinity(), "-inf"},
      {std::numeric_limits<float>::quiet_NaN(), "nan"},
      {-std::numeric_limits<float>::quiet_NaN(), "nan"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.text, tostr(static_cast<double>(c.value)));
  }
}

TEST(TextUtil, StringFormat) {
  EXPECT_EQ("no conversions here", penrill::string_format("no conversions here"));
  EXPECT_EQ("Line 3 'line' syntax error: not enough parameters - 2",
            penrill::string_format("Line %d 'line' syntax error: not enough parameters - %d", 3, 2));
  std::string longText(5000, 'k');
  longText += "end";
  EXPECT_EQ("Line 1 syntax error: unknown keyword: " + longText + ".",
            penrill::string_format("Line %d syntax error: unknown keyword: %s.", 1, longText.c_str()));
}

TEST(TextUtil, RemoveExtension) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"drawing.txt", "drawing"}, {"a.b.c", "a.b"}, {"drawing", "drawing"},
      {"drawing.", "drawing"},    {"old.dir/drawing", "old"}, {"./drawing", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(c.out, penrill::remove_extension(c.in));
  }
}

TEST(TextUtil, ToPixel) {
  struct Case {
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
