// positions.h: a document's lines as penrill cuts them, and a byte of a line as the Language Server Protocol counts characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace penrill {

/// How a position's character counts: bytes of UTF-8, or UTF-16 code units.
enum class PositionEncoding { kUtf8, kUtf16 };

/// A 0-based position of the protocol.
struct Position {
  std::uint32_t line = 0;
  std::uint32_t character = 0;
};

/// The lines of a document, cut by penrill's rule (LineRule::kPenrill in lines.h). The text must
/// outlive it.
class DocumentLines {
 public:
  explicit DocumentLines(std::string_view text);
  /// How many lines there are; an empty text has none, and a final line end adds none.
  std::size_t count() const { return starts_.size(); }
  /// The 0-based line `index` without its line end; empty past the last line.
  std::string_view line(std::size_t index) const;
  /// The offset in the text of the start of line `index`; past the last line, the end of the text.
  std::size_t start(std::size_t index) const { return index < starts_.size() ? starts_[index] : text_.size(); }
  /// The offset in the text of the 0-based `character` of line `index`, clamped to the line's end.
  std::size_t offset(std::size_t index, std::uint32_t character, PositionEncoding enc) const;

 private:
  std::string_view text_;
  std::vector<std::size_t> starts_;
};

/// The character of `line`, in `enc` units, at which the byte at offset `byte` stands: the units of
/// every character that begins before it (a byte inside a character stands after that character; past
/// the end of the line, the end). An ill-formed byte is one character of one unit, as U+FFFD is.
std::uint32_t characterOf(std::string_view line, std::size_t byte, PositionEncoding enc);
/// The byte offset in `line` of its `character` in `enc` units: a character that falls inside a
/// character's units stands at its start; past the end of the line, the end.
std::size_t byteOf(std::string_view line, std::uint32_t character, PositionEncoding enc);

}  // namespace penrill
