// positions.cpp: the lines of a document and the conversion between byte offsets and protocol characters.
#include "positions.h"

#include <algorithm>

#include "json.h"
#include "lines.h"

namespace penrill {

namespace {

// The bytes and the units in `enc` of the character at the start of `rest`, which is not empty; an
// ill-formed byte is a character alone.
void characterAt(std::string_view rest, PositionEncoding enc, std::size_t& bytes, std::uint32_t& units) {
  bytes = utf8Length(rest);
  if (bytes == 0) bytes = 1;
  units = enc == PositionEncoding::kUtf8 ? static_cast<std::uint32_t>(bytes) : bytes == 4 ? 2 : 1;
}

}  // namespace

DocumentLines::DocumentLines(std::string_view text) : text_(text) {
  for (std::size_t pos = 0; pos < text.size(); pos = lineAt(text, pos).next) starts_.push_back(pos);
}

std::string_view DocumentLines::line(std::size_t index) const {
  if (index >= starts_.size()) return std::string_view();
  return lineUpTo(text_.data() + starts_[index], text_.data() + start(index + 1));
}

std::size_t DocumentLines::offset(std::size_t index, std::uint32_t character, PositionEncoding enc) const {
  if (index >= starts_.size()) return text_.size();
  return starts_[index] + byteOf(line(index), character, enc);
}

std::uint32_t characterOf(std::string_view line, std::size_t byte, PositionEncoding enc) {
  byte = std::min(byte, line.size());
  std::uint32_t character = 0;
  std::size_t at = 0;
  while (at < byte) {
    std::size_t bytes;
    std::uint32_t units;
    characterAt(line.substr(at), enc, bytes, units);
    character += units;
    at += bytes;
  }
  return character;
}

std::size_t byteOf(std::string_view line, std::uint32_t character, PositionEncoding enc) {
  std::uint32_t counted = 0;
  std::size_t at = 0;
  while (at < line.size()) {
    std::size_t bytes;
    std::uint32_t units;
    characterAt(line.substr(at), enc, bytes, units);
    if (counted + units > character) return at;
    counted += units;
    at += bytes;
  }
  return at;
}

}  // namespace penrill
