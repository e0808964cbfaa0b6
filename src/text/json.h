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
/// `jsonString(text)` added to the end of `out`.
void appendJsonString(std::string& out, std::string_view text);

/// Writes one JSON document front to back, as every tool's documents are written: members in the
/// order given, the commas and colons placed by the writer, strings as `jsonString` makes them.
/// Spaced, ", " and ": " stand between items, as in the language server's messages and the
/// checker's; compact, "," and ":", as penrill-live sends them.
class JsonWriter {
 public:
  enum class Style { kCompact, kSpaced };
  explicit JsonWriter(Style style = Style::kCompact) : spaced_(style == Style::kSpaced) {}

  JsonWriter& beginObject() { return open('{'); }
  JsonWriter& endObject() { return close('}'); }
  JsonWriter& beginArray() { return open('['); }
  JsonWriter& endArray() { return close(']'); }
  /// The name of the next member of an object; its value is written next.
  JsonWriter& key(std::string_view name);
  JsonWriter& string(std::string_view text);
  JsonWriter& boolean(bool b) { return raw(b ? "true" : "false"); }
  JsonWriter& null() { return raw("null"); }
  JsonWriter& number(long long n) { return raw(std::to_string(n)); }
  JsonWriter& number(unsigned long long n) { return raw(std::to_string(n)); }
  JsonWriter& number(int n) { return number(static_cast<long long>(n)); }
  JsonWriter& number(unsigned n) { return number(static_cast<unsigned long long>(n)); }
  JsonWriter& number(unsigned long n) { return number(static_cast<unsigned long long>(n)); }
  JsonWriter& number(long n) { return number(static_cast<long long>(n)); }
  /// `v` with `decimals` digits after the point; null when it is not finite.
  JsonWriter& fixed(double v, int decimals);
  /// A value that is JSON already: a document another writer made, or a number or id as a message
  /// gave it.
  JsonWriter& raw(std::string_view json);

  /// What is written so far.
  const std::string& text() const { return out_; }
  /// The document, leaving the writer empty.
  std::string take() { return std::move(out_); }

 private:
  void separate();  // what comes before the next key or value
  JsonWriter& open(char c);
  JsonWriter& close(char c);

  std::string out_;
  bool spaced_;
  bool first_ = true;       // nothing is written yet in the innermost array or object
  bool afterKey_ = false;   // a key was written, and its value comes next
};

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
