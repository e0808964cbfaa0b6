// file_read.h: reading the whole of an open file, as penrill reads a script and penrill-live its script and pictures.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace penrill {

/// Appends everything `fd` gives until its end to `out` (a read interrupted by a signal is taken up
/// again); false with errno set when a read fails. The buffer is on the heap, so a small stack limit
/// never stops a read.
bool readAll(int fd, std::string& out);

/// The bytes of a file in room of their own, read straight into it, with kPadding zero bytes after
/// them, so that a reader may look up to kPadding bytes past any byte of the text.
class PaddedText {
 public:
  static constexpr std::size_t kPadding = 16;
  /// The text, without its padding.
  std::string_view view() const { return std::string_view(room_.get(), size_); }
  /// Reads everything `fd` gives until its end (as readAll does), in room for `expected` bytes at
  /// first, more as needed; false with errno set when a read fails.
  bool readAll(int fd, std::size_t expected);
  /// Puts a copy of `text` in the place of what it holds.
  void assign(std::string_view text);

 private:
  std::unique_ptr<char[]> room_{new char[kPadding]()};
  std::size_t size_ = 0;
};

}  // namespace penrill
