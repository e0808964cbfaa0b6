// value.h: the value of a variable, what the compiled programs read its text as, and where they find it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace penrill {

/// What a value text reads as in place of a reference, by the rules at the head of compiled.h.
struct Reading {
  enum Kind : std::uint8_t {
    kOther,     ///< not a plain number: the textual path answers
    kPlain,     ///< a plain number
    kNegative,  ///< a plain number with a '-' before it, which after a sign reads as two signs
  };
  Kind kind = kOther;
  float number = 0;  ///< kPlain, kNegative: the float the text reads as, its '-' applied
};

/// The reading of the value text `text`.
Reading readingOf(std::string_view text);
/// The reading of tostr's text of `number`, worked out without writing the text where its digits
/// tell it.
Reading readingOfNumber(float number);

/// The value of a variable: its text, which every reading of the variable starts from, and what the
/// compiled path reads the text as, worked out once for each text as it is given. A value assigned
/// as a number has its text written only when something asks for it: most are only ever read as
/// numbers.
class Value {
 public:
  /// The empty text, which reads as no number.
  Value() = default;
  explicit Value(std::string text) : text_(std::move(text)), reading_(readingOf(text_)) {}
  /// Replaces the text.
  Value& operator=(std::string text) {
    text_ = std::move(text);
    written_ = true;
    reading_ = readingOf(text_);
    return *this;
  }
  /// Replaces the text by `text`, whose reading the caller knows to be `reading`.
  void set(std::string text, Reading reading) {
    text_ = std::move(text);
    written_ = true;
    reading_ = reading;
  }
  /// Makes the value the text tostr writes for `number`, and reads it as that text reads.
  void setNumber(float number) {
    number_ = number;
    written_ = false;
    reading_ = readingOfNumber(number);
  }
  /// The value text, as substitution inserts it.
  const std::string& text() const {
    if (!written_) writeText();
    return text_;
  }
  /// What the compiled path reads the text as (readingOf).
  const Reading& reading() const { return reading_; }
  /// Two values are the same when their texts are.
  friend bool operator==(const Value& a, const Value& b) { return a.text() == b.text(); }
  friend bool operator!=(const Value& a, const Value& b) { return !(a == b); }

 private:
  /// Writes tostr's text of number_ into text_.
  void writeText() const;

  mutable std::string text_;
  mutable bool written_ = true;  ///< false: text_ is still to be written from number_
  float number_ = 0;
  Reading reading_;
};

/// The value `v` as the engine reads it in place of a reference after `sign` ('+', '-' or 0), its
/// sign applied: true with it in value when its text is a plain number. The reading is kept with
/// the value until its text changes; a script reads a handful of variables over and over between
/// the assignments that change them.
inline bool readReference(Value& v, std::uint8_t sign, float& value) {
  const Reading& reading = v.reading();
  if (reading.kind == Reading::kPlain) {
    value = sign == '-' ? -reading.number : reading.number;
    return true;
  }
  // After a sign a negative value would read as two signs.
  if (reading.kind != Reading::kNegative || sign != 0) return false;
  value = reading.number;
  return true;
}

/// Where a program finds the variables it refers to.
class Variables {
 public:
  /// The value of the variable `name` (with its `$`), or null when there is none; a value found
  /// stays where it is for the run, because variables are never removed.
  virtual Value* find(std::string_view name) = 0;

 protected:
  ~Variables() = default;
};

}  // namespace penrill
