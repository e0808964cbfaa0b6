// json.h: JSON as the tools write and read it: strings always valid UTF-8, and a small reader.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace penrill {

/// The length of the well-formed UTF-8 sequence at the start of `s` (1 to 4), or 0 when there is none.
std::size_t utf8Length(std::string_view s);
/// True when `text` is well-formed UTF-8 throughout.
bool isUtf8(std::string_view text);

/// `text` as a JSON string with its quotes: well-formed UTF-8 passes as it is, each byte of an
/// ill-formed sequence becomes U+FFFD, and control characters take JSON's short escapes where there
/// are some and \u00XX otherwise.
std::string jsonString(std::string_view text);

/// A JSON value as read.
struct JsonValue {
  enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };
  Kind kind = Kind::kNull;
  bool boolean = false;
  double number = 0;
  std::string text;                                        ///< a string's, as UTF-8
  std::vector<JsonValue> items;                            ///< an array's, unless every item is a number
  std::vector<double> numbers;                             ///< an array's when every item is a number (no `items`)
  std::vector<std::pair<std::string, JsonValue>> members;  ///< an object's, in their order
  /// The member named `key` of an object; null when there is none (or this is no object).
  const JsonValue* member(std::string_view key) const;
};

/// The deepest nesting of arrays and objects `parseJson` reads.
constexpr int kMaxJsonDepth = 64;

/// What `readJson` found.
enum class JsonRead { kValue, kMalformed, kTooMany };

/// Reads the one JSON value that `text` holds (white space around it aside), as `parseJson`, but
/// stops with kTooMany at the value past `maxValues` (each value counts one: an item, a member's
/// value, an array or object itself).
JsonRead readJson(std::string_view text, JsonValue& out, std::size_t maxValues);
/// Reads the one JSON value that `text` holds (white space around it aside); false when it holds
/// none, or more, or nests deeper than kMaxJsonDepth.
bool parseJson(std::string_view text, JsonValue& out);
/// The members of the object that `text` holds whose values are neither arrays nor objects; the
/// others are read past without being kept. False when `text` holds no well-formed object.
bool parseJsonScalars(std::string_view text, JsonValue& out);

}  // namespace penrill
