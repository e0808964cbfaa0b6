// json_test.cpp: the one JSON encoder every tool writes with, and the reader penrill-live reads the checker with.
#include "json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using penrill::JsonRead;
using penrill::JsonValue;
using penrill::JsonWriter;

TEST(Json, StringsAreValidUtf8WhateverTheBytes) {
  struct Case {
    std::string in, want;
  } cases[] = {
      {"", "\"\""},
      {"Line 3 'line' error\n", "\"Line 3 'line' error\\n\""},
      {"a\"b\\c\td\r", "\"a\\\"b\\\\c\\td\\r\""},
      {"\b\f", "\"\\b\\f\""},                                  // the short escapes JSON has
      {std::string("\x01\x1f\x7f\0", 4), "\"\\u0001\\u001f\\u007f\\u0000\""},  // and the others
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xa8", "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xa8\""},
      {"\xEF\xBB\xBF", "\"\xEF\xBB\xBF\""},                    // a byte-order mark is a character
      {"\xff", "\"\\ufffd\""},                                 // never a lead byte
      {"\xc3", "\"\\ufffd\""},                                 // cut short
      {"\xc3x", "\"\\ufffdx\""},
      {"\xe2\x82", "\"\\ufffd\\ufffd\""},
      {"\xc0\xaf", "\"\\ufffd\\ufffd\""},                      // overlong
      {"\xe0\x80\xaf", "\"\\ufffd\\ufffd\\ufffd\""},
      {"\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},           // a surrogate half
      {"\xed\xbf\xbf", "\"\\ufffd\\ufffd\\ufffd\""},
      {"\xf4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},  // beyond U+10FFFF
      {"\x80x\xbf", "\"\\ufffdx\\ufffd\""},                    // stray continuation bytes
      {"\xf8\x88\x80\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\\ufffd\""},  // five-byte lead
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    std::string out = penrill::jsonString(c.in);
    EXPECT_EQ(c.want, out);
    EXPECT_TRUE(penrill::isUtf8(out));
    EXPECT_EQ(c.want.find("\\ufffd") == std::string::npos, penrill::isUtf8(c.in));
    // What is read back is the text, with U+FFFD where its bytes were no UTF-8.
    JsonValue v;
    ASSERT_TRUE(penrill::parseJson(out, v));
    ASSERT_EQ(JsonValue::Kind::kString, v.kind);
    if (penrill::isUtf8(c.in)) {
      EXPECT_EQ(c.in, v.text);
    }
    EXPECT_TRUE(penrill::isUtf8(v.text));
  }
}

// The writer places every separator, in either style, keeps the members' order and writes strings
// as jsonString does; what it writes reads back.
TEST(Json, WriterPlacesSeparatorsAndKeepsTheOrder) {
  auto write = [](JsonWriter w) {
    w.beginObject().key("z").number(-3).key("a").beginArray();
    w.number(std::uint64_t{18446744073709551615u}).string("\xff\"\n").boolean(true).null();
    w.beginObject().endObject().beginArray().endArray().raw("{\"kept\": 1}");
    w.endArray().key("ms").fixed(2.25, 1).key("nan").fixed(std::nan(""), 1).key("").beginObject();
    w.key("inner").fixed(-1e22, 0).endObject().endObject();
    return w.take();
  };
  const std::string huge = "-1" + std::string(22, '0');
  EXPECT_EQ("{\"z\":-3,\"a\":[18446744073709551615,\"\\ufffd\\\"\\n\",true,null,{},[],{\"kept\": 1}],"
            "\"ms\":2.2,\"nan\":null,\"\":{\"inner\":" + huge + "}}",
            write(JsonWriter()));
  std::string spaced = write(JsonWriter(JsonWriter::Style::kSpaced));
  EXPECT_EQ("{\"z\": -3, \"a\": [18446744073709551615, \"\\ufffd\\\"\\n\", true, null, {}, [], {\"kept\": 1}], "
            "\"ms\": 2.2, \"nan\": null, \"\": {\"inner\": " + huge + "}}",
            spaced);
  JsonValue v;
  ASSERT_TRUE(penrill::parseJson(spaced, v));
  ASSERT_EQ(5u, v.members.size());
  EXPECT_EQ("z", v.members[0].first);
  EXPECT_EQ("a", v.members[1].first);
  EXPECT_EQ(7u, v.member("a")->items.size());
  EXPECT_EQ("\xef\xbf\xbd\"\n", v.member("a")->items[1].text);
  EXPECT_EQ(1, v.member("a")->items[6].member("kept")->number);

  // A number longer than any buffer of digits.
  JsonWriter far;
  std::string farText = far.fixed(-1e300, 2).take();
  EXPECT_EQ(305u, farText.size());  // the sign, 301 digits, the point and two
  ASSERT_TRUE(penrill::parseJson(farText, v));
  EXPECT_EQ(-1e300, v.number);

  JsonWriter empty;
  EXPECT_EQ("[]", empty.beginArray().endArray().take());
  EXPECT_EQ("", empty.text());
  EXPECT_EQ("\"a\\u0001\"", penrill::jsonString("a\x01"));
  std::string appended = "x:";
  penrill::appendJsonString(appended, "\t");
  EXPECT_EQ("x:\"\\t\"", appended);
}

TEST(Json, ReadsDocumentsAndRefusesWhatIsNone) {
  JsonValue v;
  ASSERT_TRUE(penrill::parseJson(
      " [ {\"line\": 2, \"column\": 14, \"severity\": \"warning\", \"warning\": null, \"ok\": true,"
      " \"x\": -1.5e2, \"notes\": [\"a\\u00e9\\ud83c\\udfa8\\/\"]}, [], {} ]\n",
      v));
  ASSERT_EQ(JsonValue::Kind::kArray, v.kind);
  ASSERT_EQ(3u, v.items.size());
  const JsonValue& f = v.items[0];
  ASSERT_NE(nullptr, f.member("line"));
  EXPECT_EQ(2, f.member("line")->number);
  EXPECT_EQ("warning", f.member("severity")->text);
  EXPECT_EQ(JsonValue::Kind::kNull, f.member("warning")->kind);
  EXPECT_TRUE(f.member("ok")->boolean);
  EXPECT_EQ(-150, f.member("x")->number);
  EXPECT_EQ("a\xc3\xa9\xf0\x9f\x8e\xa8/", f.member("notes")->items.at(0).text);
  EXPECT_EQ(nullptr, f.member("file"));
  EXPECT_EQ(nullptr, v.member("line"));  // an array has no members
  EXPECT_EQ(JsonValue::Kind::kObject, v.items[2].kind);

  // A lone surrogate half is read as U+FFFD, never as bytes that are no UTF-8.
  ASSERT_TRUE(penrill::parseJson("\"\\ud800x\\udc00\"", v));
  EXPECT_EQ("\xef\xbf\xbdx\xef\xbf\xbd", v.text);

  std::string deep(penrill::kMaxJsonDepth, '['), closing(penrill::kMaxJsonDepth, ']');
  EXPECT_TRUE(penrill::parseJson(deep + closing, v));
  const char* none[] = {"", " ", "[", "[1,]", "{\"a\" 1}", "{1: 2}", "[1] [2]", "nul", "01", "1.", "-", "1e",
                        "\"a", "\"\\x\"", "\"\\u12\"", "\"tab\tinside\"", "[\"a\",,\"b\"]", "'a'"};
  for (const char* text : none) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(penrill::parseJson(text, v));
  }
  EXPECT_FALSE(penrill::parseJson("[" + deep + closing + "]", v)) << "deeper than the limit";
}

// An array of numbers alone keeps them eight bytes each; one with anything else keeps them all as values.
TEST(Json, NumbersOfAnArrayAreKeptCompact) {
  JsonValue v;
  ASSERT_TRUE(penrill::parseJson("[1, 2.5, -3e1]", v));
  EXPECT_EQ((std::vector<double>{1, 2.5, -30}), v.numbers);
  EXPECT_TRUE(v.items.empty());
  ASSERT_TRUE(penrill::parseJson("[1, 2, \"a\", 3, [4]]", v));
  EXPECT_TRUE(v.numbers.empty());
  ASSERT_EQ(5u, v.items.size());
  EXPECT_EQ(2, v.items[1].number);
  EXPECT_EQ("a", v.items[2].text);
  EXPECT_EQ(3, v.items[3].number);
  EXPECT_EQ((std::vector<double>{4}), v.items[4].numbers);
}

TEST(Json, ReadingStopsPastTheValuesAllowed) {
  struct Case {
    const char* text;
    std::size_t most;
    JsonRead want;
  } cases[] = {
      {"[1,2,3]", 4, JsonRead::kValue},  // the array and its three numbers
      {"[1,2,3]", 3, JsonRead::kTooMany},
      {"{\"a\": [1], \"b\": {\"c\": null}}", 5, JsonRead::kValue},
      {"{\"a\": [1], \"b\": {\"c\": null}}", 4, JsonRead::kTooMany},
      {"\"one\"", 1, JsonRead::kValue},
      {"[1,", 100, JsonRead::kMalformed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    JsonValue v;
    EXPECT_EQ(c.want, penrill::readJson(c.text, v, c.most));
  }
}

// What tells a message's kind is read without its arrays and objects.
TEST(Json, ScalarsOfAnObjectAlone) {
  JsonValue v;
  ASSERT_TRUE(penrill::parseJsonScalars(
      " {\"params\": [1, [2, {\"id\": 3}]], \"id\": 7, \"o\": {\"x\": 1}, \"method\": \"m\", \"z\": null} ", v));
  ASSERT_EQ(3u, v.members.size());
  EXPECT_EQ(7, v.member("id")->number);
  EXPECT_EQ("m", v.member("method")->text);
  EXPECT_EQ(JsonValue::Kind::kNull, v.member("z")->kind);
  EXPECT_EQ(nullptr, v.member("params"));
  for (const char* none : {"[1]", "7", "{\"a\": [}", "{\"a\": 1} x"}) {
    SCOPED_TRACE(none);
    EXPECT_FALSE(penrill::parseJsonScalars(none, v));
  }
}

}  // namespace
