// keywords.h: the language's keywords as an editor offers them: the items each takes and what it does.
#pragma once

#include <cstddef>
#include <string_view>

namespace penrill {

/// One keyword as completion and the document's outline show it.
struct KeywordInfo {
  std::string_view keyword;
  std::string_view items;    ///< the names of its items, "x1,y1,x2,y2"; empty for none
  bool parameters;           ///< written with parentheses ("print()" has a text, "polygon" none)
  bool draws;                ///< a drawing statement: it makes, changes or draws on the canvas
  std::string_view summary;  ///< what it does, in one line
};

/// Every keyword of the language, in the dispatch's order.
extern const KeywordInfo kKeywordInfo[];
/// How many `kKeywordInfo` holds.
extern const std::size_t kKeywordInfoCount;
/// The row of `keyword`, byte for byte; null when it is none.
const KeywordInfo* findKeywordInfo(std::string_view keyword);

}  // namespace penrill
