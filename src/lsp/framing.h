// framing.h: the messages of the Language Server Protocol as they travel: a Content-Length header, a blank line, the JSON.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace penrill {

/// The longest header block read; a longer line of it is dropped.
constexpr std::size_t kMaxHeaderLine = 8192;

/// Reads framed messages from a file descriptor, one at a time, as far as the stream allows.
class FrameReader {
 public:
  /// What `next` found.
  enum class Result {
    kMessage,     ///< a message, whole
    kEnd,         ///< the end of the stream (also in the middle of a message)
    kTooLarge,    ///< a message longer than the limit, read past and dropped
    kBadHeader,   ///< a header block without a valid Content-Length, dropped
  };
  /// Reads `fd`; messages longer than `maxBody` bytes are dropped.
  FrameReader(int fd, std::size_t maxBody) : fd_(fd), maxBody_(maxBody) {}
  /// The next message's body into `body`; for kTooLarge, `length` tells its announced length.
  Result next(std::string& body, std::size_t& length);

 private:
  /// Fills the buffer; false at the end of the stream or on a read error.
  bool fill();
  /// One header line without its line end into `line` (cut to kMaxHeaderLine); false at the end.
  bool headerLine(std::string& line);

  int fd_;
  std::size_t maxBody_;
  std::string buffer_;
  std::size_t at_ = 0;
};

/// `body` with its header, ready to write.
std::string frame(std::string_view body);

}  // namespace penrill
