// json.cpp: JSON strings that are valid UTF-8 whatever a script holds, and the reader of the checker's output.
#include "json.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace penrill {

// The first byte fixes the length and the range the later bytes are held to. 80 to BF cannot start
// a sequence, C0 and C1 could only start overlong forms, and F5 and above would pass U+10FFFF, so
// they all fall through to 0.
std::size_t utf8Length(std::string_view s) {
  if (s.empty()) return 0;
  auto b = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  // The bounds test comes first, so a sequence cut off by the end of the text gives 0 and the
  // tests on b(1) below never read past it.
  auto cont = [&](std::size_t i) { return i < s.size() && (b(i) & 0xC0) == 0x80; };
  unsigned char c = b(0);
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    if (!cont(1) || !cont(2)) return 0;
    // Overlong forms and the surrogate halves are not characters.
    if ((c == 0xE0 && b(1) < 0xA0) || (c == 0xED && b(1) > 0x9F)) return 0;
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (!cont(1) || !cont(2) || !cont(3)) return 0;
    // F0 followed by less than 90 would be an overlong form, and F4 followed by more than 8F would
    // pass U+10FFFF.
    if ((c == 0xF0 && b(1) < 0x90) || (c == 0xF4 && b(1) > 0x8F)) return 0;
    return 4;
  }
  return 0;
}

namespace {

// U+20AC, for example, takes the three-byte branch and becomes E2 82 AC. Surrogate halves are not
// refused here, so string() turns them into U+FFFD before calling.
void appendUtf8(std::string& out, unsigned long cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// value -> null | true | false | number | string | array | object, with white space around it. A
// null output reads a value past without keeping it.
class Reader {
 public:
  Reader(std::string_view text, std::size_t maxValues) : s_(text), maxValues_(maxValues) {}

  bool document(JsonValue& out) {
    if (!value(&out, 0)) return false;
    space();
    // Anything but white space after the value makes the whole text malformed. This also catches
    // "01" and "nullx", where number() and word() stop after the part they know.
    return at_ == s_.size();
  }
  // The members of a top-level object, but for those that are arrays or objects.
  bool scalars(JsonValue& out) {
    space();
    if (at_ >= s_.size() || s_[at_] != '{') return false;
    scalarsOnly_ = true;
    return document(out);
  }
  bool tooMany() const { return tooMany_; }

 private:
  void space() {
    while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\t' || s_[at_] == '\n' || s_[at_] == '\r')) ++at_;
  }
  bool take(char c) {
    space();
    if (at_ < s_.size() && s_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  // Moves on only when the whole word matches, so a failed try leaves the position for the next
  // one.
  bool word(std::string_view w) {
    if (s_.substr(at_, w.size()) != w) return false;
    at_ += w.size();
    return true;
  }

  bool value(JsonValue* out, int depth) {
    // Counted before the value is looked at, and a container before its items: "[1,2]" counts
    // three, so a limit of 2 stops at the second number. Values read past with a null output are
    // not counted.
    if (out && ++values_ > maxValues_) {
      tooMany_ = true;
      return false;
    }
    space();
    if (at_ >= s_.size()) return false;
    char c = s_[at_];
    if (c == '{' || c == '[') {
      // The top level has depth 0, so 64 nested brackets are read and the 65th is refused, which
      // bounds the recursion.
      if (depth >= kMaxJsonDepth) return false;
      // Below the top level, a reading of scalars keeps nothing.
      if (scalarsOnly_ && depth > 0 && out) {
        // With the output null, everything nested below is checked for its form but not stored.
        // The flag tells object() to drop the member, name and all.
        out = nullptr;
        passed_ = true;
      }
      return c == '{' ? object(out, depth + 1) : array(out, depth + 1);
    }
    // Takes the result of a value read past, so that one path checks both kept and passed values.
    JsonValue none;
    JsonValue& into = out ? *out : none;
    if (c == '"') {
      into.kind = JsonValue::Kind::kString;
      return string(out ? &into.text : nullptr);
    }
    if (word("null")) return (into.kind = JsonValue::Kind::kNull), true;
    if (word("true")) return (into.kind = JsonValue::Kind::kBool), (into.boolean = true), true;
    if (word("false")) return (into.kind = JsonValue::Kind::kBool), (into.boolean = false), true;
    return number(into);
  }

  // number -> '-'? int frac? exp?
  bool number(JsonValue& out) {
    std::size_t start = at_;
    auto digits = [this] {
      std::size_t from = at_;
      while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9') ++at_;
      return at_ > from;
    };
    if (at_ < s_.size() && s_[at_] == '-') ++at_;
    // A leading zero stands alone, so digits after it are left unread and the caller fails on
    // them.
    if (at_ < s_.size() && s_[at_] == '0') {
      ++at_;
    } else if (!digits()) {
      return false;
    }
    // The point is consumed before the digits are asked for, so "1." is refused.
    if (at_ < s_.size() && s_[at_] == '.' && (++at_, !digits())) return false;
    if (at_ < s_.size() && (s_[at_] == 'e' || s_[at_] == 'E')) {
      ++at_;
      if (at_ < s_.size() && (s_[at_] == '+' || s_[at_] == '-')) ++at_;
      if (!digits()) return false;
    }
    out.kind = JsonValue::Kind::kNumber;
    // The copy gives strtod the terminating zero a view lacks. Since the form was checked above,
    // the spellings strtod takes beyond JSON, such as "inf" or hexadecimal, never get here.
    out.number = std::strtod(std::string(s_.substr(start, at_ - start)).c_str(), nullptr);
    return true;
  }

  bool hex4(unsigned long& cp) {
    if (at_ + 4 > s_.size()) return false;
    cp = 0;
    for (int i = 0; i < 4; ++i) {
      char h = s_[at_++];
      int d = h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10 : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
      if (d < 0) return false;
      cp = cp * 16 + static_cast<unsigned long>(d);
    }
    return true;
  }

  // The caller has already seen the opening quote; it is skipped here without a test. A null
  // `kept` checks the string without keeping it.
  bool string(std::string* kept) {
    std::string none;
    std::string& out = kept ? *kept : none;
    ++at_;  // the opening quote
    for (;;) {
      if (at_ >= s_.size()) return false;
      char c = s_[at_++];
      if (c == '"') return true;
      // Control characters, a raw line break among them, may stand in a JSON string only as
      // escapes.
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        if (kept) out += c;
        continue;
      }
      if (at_ >= s_.size()) return false;
      char e = s_[at_++];
      switch (e) {
        case '"': case '\\': case '/': out += e; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned long cp = 0;
          if (!hex4(cp)) return false;
          // A high surrogate followed by a low one is one character; a half alone is none.
          if (cp >= 0xD800 && cp <= 0xDBFF && word("\\u")) {
            unsigned long low = 0;
            if (!hex4(low)) return false;
            cp = low >= 0xDC00 && low <= 0xDFFF ? 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00) : 0xFFFD;
          } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
          }
          appendUtf8(out, cp);
          break;
        }
        default: return false;
      }
      // Escapes are added to the scratch string even when nothing is kept; emptying it stops it
      // growing with the text.
      if (!kept) out.clear();
    }
  }

  // array -> '[' (value (',' value)*)? ']'. Numbers are kept eight bytes each for as long as
  // nothing else comes, so that a long list of them costs no more than it must.
  bool array(JsonValue* out, int depth) {
    ++at_;
    if (out) out->kind = JsonValue::Kind::kArray;
    if (take(']')) return true;
    do {
      if (!out) {
        if (!value(nullptr, depth)) return false;
        // In a do-while, `continue` goes to the condition, so the comma is still taken.
        continue;
      }
      JsonValue item;
      if (!value(&item, depth)) return false;
      // At most one of `numbers` and `items` is filled. In [1,2,"a",3] the 1 and 2 go to
      // `numbers`, "a" moves them to `items` ahead of itself, and 3 follows there because `items`
      // is no longer empty.
      if (item.kind == JsonValue::Kind::kNumber && out->items.empty()) {
        out->numbers.push_back(item.number);
        continue;
      }
      if (!out->numbers.empty()) {
        out->items.reserve(out->numbers.size() + 1);
        for (double n : out->numbers) {
          out->items.emplace_back();
          out->items.back().kind = JsonValue::Kind::kNumber;
          out->items.back().number = n;
        }
        // Swapping with an empty vector gives the memory back, which clear() would not do.
        std::vector<double>().swap(out->numbers);
      }
      out->items.push_back(std::move(item));
    } while (take(','));
    return take(']');
  }

  // object -> '{' (string ':' value (',' string ':' value)*)? '}'
  bool object(JsonValue* out, int depth) {
    ++at_;
    if (out) out->kind = JsonValue::Kind::kObject;
    if (take('}')) return true;
    do {
      space();
      // string() skips its first byte untested, so the quote must be seen here. This also refuses
      // a comma before the closing brace.
      if (at_ >= s_.size() || s_[at_] != '"') return false;
      if (!out) {
        if (!string(nullptr) || !take(':') || !value(nullptr, depth)) return false;
        continue;
      }
      std::pair<std::string, JsonValue> member;
      // Cleared for each member, since a member passed over earlier leaves it set. Reading inside
      // a passed value never clears it, because that runs with a null output.
      passed_ = false;
      if (!string(&member.first) || !take(':') || !value(&member.second, depth)) return false;
      if (!passed_) out->members.push_back(std::move(member));
    } while (take(','));
    return take('}');
  }

  std::string_view s_;
  // Never goes beyond s_.size(); word() relies on that, as substr throws for a start past the end.
  std::size_t at_ = 0;
  std::size_t values_ = 0, maxValues_;
  bool tooMany_ = false;
  bool scalarsOnly_ = false;
  bool passed_ = false;  ///< the last value was an array or object a reading of scalars passed over
};

}  // namespace

bool isUtf8(std::string_view text) {
  while (!text.empty()) {
    std::size_t n = utf8Length(text);
    if (n == 0) return false;
    text.remove_prefix(n);
  }
  return true;
}

std::string jsonString(std::string_view text) {
  std::string out;
  appendJsonString(out, text);
  return out;
}

void appendJsonString(std::string& out, std::string_view text) {
  out.reserve(out.size() + text.size() + 2);
  out += '"';
  while (!text.empty()) {
    std::size_t n = utf8Length(text);
    if (n == 0) {
      // One byte is dropped and the next is tried as a fresh start, so E2 82 41 gives two
      // replacements and then "A".
      out += "\\ufffd";
      text.remove_prefix(1);
      continue;
    }
    char c = text[0];
    if (n > 1) {
      out.append(text.data(), n);
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\b') {
      out += "\\b";
    } else if (c == '\f') {
      out += "\\f";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
      out += buf;
    } else {
      out += c;
    }
    text.remove_prefix(n);
  }
  out += '"';
}

// Every key and value passes through here once before it is written. A value right after its key
// takes no comma, and the key has already settled the state for the member.
void JsonWriter::separate() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!first_) out_ += spaced_ ? ", " : ",";
  first_ = false;
}

JsonWriter& JsonWriter::open(char c) {
  separate();
  out_ += c;
  // One flag serves all levels without a stack: opening sets it for the new container, and close()
  // clears it because the closed container is itself an item of the one around it.
  first_ = true;
  return *this;
}

JsonWriter& JsonWriter::close(char c) {
  out_ += c;
  first_ = false;
  return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
  separate();
  appendJsonString(out_, name);
  out_ += spaced_ ? ": " : ":";
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::string(std::string_view text) {
  separate();
  appendJsonString(out_, text);
  return *this;
}

JsonWriter& JsonWriter::fixed(double v, int decimals) {
  // JSON has no spelling for infinity or NaN.
  if (!std::isfinite(v)) return null();
  // The first call only measures. For 2.5 with two decimals n is 4, so five bytes are made for
  // "2.50" and its terminating zero, which pop_back then removes.
  int n = std::snprintf(nullptr, 0, "%.*f", decimals, v);
  std::string digits(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(&digits[0], digits.size(), "%.*f", decimals, v);
  digits.pop_back();
  return raw(digits);
}

// The text is added unchecked, so the caller answers for its being one whole JSON value.
JsonWriter& JsonWriter::raw(std::string_view json) {
  separate();
  out_ += json;
  return *this;
}

const JsonValue* JsonValue::member(std::string_view key) const {
  if (kind != Kind::kObject) return nullptr;
  // Members are searched in order and duplicates are kept on reading, so the first of two equal
  // names is found. The pointer is into `members` and lasts only while that is unchanged.
  for (const auto& [name, value] : members)
    if (name == key) return &value;
  return nullptr;
}

JsonRead readJson(std::string_view text, JsonValue& out, std::size_t maxValues) {
  // The reader appends to what it is given, so old items or members must go first. After a failure
  // `out` may hold the part read until then.
  out = JsonValue();
  Reader reader(text, maxValues);
  if (reader.document(out)) return JsonRead::kValue;
  return reader.tooMany() ? JsonRead::kTooMany : JsonRead::kMalformed;
}

bool parseJson(std::string_view text, JsonValue& out) {
  return readJson(text, out, SIZE_MAX) == JsonRead::kValue;
}

bool parseJsonScalars(std::string_view text, JsonValue& out) {
  out = JsonValue();
  return Reader(text, SIZE_MAX).scalars(out);
}

}  // namespace penrill
