// framing_test.cpp: reading framed messages from a pipe, with their bounds, and writing them.
#include "framing.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using penrill::FrameReader;
using Result = FrameReader::Result;

struct Read {
  Result result;
  std::string body;
};

// Everything `bytes` gives, read through a pipe with a limit of `limit` bytes, up to its end.
std::vector<Read> readAll(const std::string& bytes, std::size_t limit) {
  int fds[2];
  EXPECT_EQ(0, pipe(fds));
  std::thread writer([&] {
    // Written in small pieces, so that a header or a body is split between reads.
    for (std::size_t i = 0; i < bytes.size(); i += 7) {
      std::size_t n = std::min<std::size_t>(7, bytes.size() - i);
      if (write(fds[1], bytes.data() + i, n) != static_cast<ssize_t>(n)) break;
    }
    close(fds[1]);
  });
  FrameReader reader(fds[0], limit);
  std::vector<Read> out;
  for (;;) {
    std::string body;
    std::size_t length = 0;
    Result r = reader.next(body, length);
    out.push_back({r, r == Result::kTooLarge ? std::to_string(length) : body});
    if (r == Result::kEnd) break;
  }
  writer.join();
  close(fds[0]);
  return out;
}

TEST(FrameReader, MessagesAndWhatItPassesOver) {
  const std::string twoMessages = penrill::frame("{\"a\":1}") + "content-length:  3 \r\nContent-Type: x\r\n\r\n[1]";
  std::vector<Read> got = readAll(twoMessages, 100);
  ASSERT_EQ(3u, got.size());
  EXPECT_EQ(Result::kMessage, got[0].result);
  EXPECT_EQ("{\"a\":1}", got[0].body);
  EXPECT_EQ(Result::kMessage, got[1].result);
  EXPECT_EQ("[1]", got[1].body);
  EXPECT_EQ(Result::kEnd, got[2].result);

  // Too long: its bytes are read past, and the message after it is whole.
  got = readAll("Content-Length: 150\r\n\r\n" + std::string(150, 'x') + penrill::frame("{}"), 100);
  ASSERT_EQ(3u, got.size());
  EXPECT_EQ(Result::kTooLarge, got[0].result);
  EXPECT_EQ("150", got[0].body);
  EXPECT_EQ("{}", got[1].body);

  // A header without a length, or with one that is no number, is dropped; so is a line too long to keep.
  got = readAll("Content-Type: x\r\n\r\nContent-Length: -1\r\n\r\nX: " + std::string(20000, 'y') + "\r\n\r\n" +
                    penrill::frame("{}"),
                100);
  ASSERT_EQ(5u, got.size());
  EXPECT_EQ(Result::kBadHeader, got[0].result);
  EXPECT_EQ(Result::kBadHeader, got[1].result);
  EXPECT_EQ(Result::kBadHeader, got[2].result);
  EXPECT_EQ("{}", got[3].body);

  // The end in a body, in a header, and a length of more digits than a number holds.
  EXPECT_EQ(Result::kEnd, readAll("Content-Length: 10\r\n\r\n{}", 100)[0].result);
  EXPECT_EQ(Result::kEnd, readAll("Content-Len", 100)[0].result);
  EXPECT_EQ(Result::kBadHeader, readAll("Content-Length: 1234567890123456789012\r\n\r\n", 100)[0].result);
}

}  // namespace
