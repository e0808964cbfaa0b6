// keywords_test.cpp: the editor's table of keywords against the dispatch table.
#include "keywords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "statement.h"

namespace {

TEST(KeywordInfo, CoversEveryKeywordOfTheDispatchInItsOrder) {
  std::vector<std::string_view> table;
  for (std::size_t i = 0; i < penrill::kKeywordInfoCount; ++i) table.push_back(penrill::kKeywordInfo[i].keyword);
  EXPECT_EQ(penrill::commandKeywords(), table);
}

// A keyword written with parentheses names its items; one without has none.
TEST(KeywordInfo, ItemsAgreeWithTheParentheses) {
  for (std::size_t i = 0; i < penrill::kKeywordInfoCount; ++i) {
    const penrill::KeywordInfo& k = penrill::kKeywordInfo[i];
    SCOPED_TRACE(std::string(k.keyword));
    EXPECT_EQ(k.parameters, !k.items.empty());
    EXPECT_FALSE(k.summary.empty());
    EXPECT_EQ(&k, penrill::findKeywordInfo(k.keyword));
  }
  EXPECT_EQ("x1,y1,x2,y2", penrill::findKeywordInfo("line")->items);
  EXPECT_EQ(nullptr, penrill::findKeywordInfo("Line"));
}

}  // namespace
