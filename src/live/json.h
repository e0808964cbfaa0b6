// json.h: the little JSON the server writes: strings quoted and escaped.
#pragma once

#include <string>
#include <string_view>

namespace penrill::live {

/// True when `text` is well-formed UTF-8 throughout.
bool isUtf8(std::string_view text);
/// `text` as a JSON string with its quotes; bytes that are not UTF-8 become U+FFFD.
std::string jsonString(std::string_view text);

}  // namespace penrill::live
