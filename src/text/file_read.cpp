// file_read.cpp: reading the whole of an open file in large pieces.
#include "file_read.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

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

bool PaddedText::readAll(int fd, std::size_t expected) {
  // One more byte than expected, so that the read that finds the end needs no larger room.
  std::size_t room = expected + 1;
  room_.reset(new char[room + kPadding]);
  size_ = 0;
  for (;;) {
    if (size_ == room) {
      // The file is longer than it said: the room doubles, the bytes read so far move once.
      const std::size_t larger = room * 2 > room + kReadChunk ? room * 2 : room + kReadChunk;
      std::unique_ptr<char[]> grown(new char[larger + kPadding]);
      std::memcpy(grown.get(), room_.get(), size_);
      room_ = std::move(grown);
      room = larger;
    }
    const ssize_t n = ::read(fd, room_.get() + size_, room - size_);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      std::memset(room_.get() + size_, 0, kPadding);
      return false;
    }
    size_ += static_cast<std::size_t>(n);
  }
  std::memset(room_.get() + size_, 0, kPadding);
  return true;
}

void PaddedText::assign(std::string_view text) {
  room_.reset(new char[text.size() + kPadding]);
  std::memcpy(room_.get(), text.data(), text.size());
  std::memset(room_.get() + text.size(), 0, kPadding);
  size_ = text.size();
}

}  // namespace penrill
