// file_read.cpp: reading the whole of an open file in large pieces.
#include "file_read.h"

#include <unistd.h>

#include <cerrno>
#include <memory>

namespace penrill {

namespace {

constexpr std::size_t kReadChunk = 1 << 16;

}  // namespace

bool readAll(int fd, std::string& out) {
  std::unique_ptr<char[]> buf(new char[kReadChunk]);
  for (;;) {
    ssize_t n = ::read(fd, buf.get(), kReadChunk);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    out.append(buf.get(), static_cast<std::string::size_type>(n));
  }
}

}  // namespace penrill
