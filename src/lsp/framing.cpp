// framing.cpp: reading the header and the body of each message, with bounds on both, and writing them whole.
#include "framing.h"

#include <unistd.h>

#include <cerrno>
#include <algorithm>

namespace penrill {

namespace {

constexpr std::size_t kReadChunk = 65536;

// The value of a header line "Content-Length: N" (name without case), or false for another line.
bool contentLength(std::string_view line, bool& valid, std::size_t& length) {
  std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return false;
  static constexpr std::string_view kName = "content-length";
  std::string_view name = line.substr(0, colon);
  if (name.size() != kName.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kName[i]) return false;
  }
  std::string_view value = line.substr(colon + 1);
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
  // Eighteen digits at most, so that the number cannot wrap.
  valid = !value.empty() && value.size() <= 18;
  length = 0;
  for (char c : value) {
    if (c < '0' || c > '9') valid = false;
    else length = length * 10 + static_cast<std::size_t>(c - '0');
  }
  return true;
}

}  // namespace

bool FrameReader::fill() {
  if (at_ > 0) {
    buffer_.erase(0, at_);
    at_ = 0;
  }
  char chunk[kReadChunk];
  for (;;) {
    ssize_t n = ::read(fd_, chunk, sizeof chunk);
    if (n > 0) {
      buffer_.append(chunk, static_cast<std::size_t>(n));
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    return false;
  }
}

bool FrameReader::headerLine(std::string& line) {
  line.clear();
  for (;;) {
    std::size_t nl = buffer_.find('\n', at_);
    std::size_t end = nl == std::string::npos ? buffer_.size() : nl;
    if (line.size() < kMaxHeaderLine)
      line.append(buffer_, at_, std::min(end - at_, kMaxHeaderLine - line.size()));
    at_ = end;
    if (nl != std::string::npos) {
      ++at_;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return true;
    }
    if (!fill()) return false;
  }
}

FrameReader::Result FrameReader::next(std::string& body, std::size_t& length) {
  bool seen = false, valid = false;
  length = 0;
  std::string line;
  for (;;) {
    if (!headerLine(line)) return Result::kEnd;
    if (line.empty()) break;
    bool lineValid = false;
    std::size_t lineLength = 0;
    // Lines other than Content-Length (Content-Type, or what is left of a broken message) are passed over.
    if (contentLength(line, lineValid, lineLength)) {
      seen = true;
      valid = lineValid;
      length = lineLength;
    }
  }
  if (!seen || !valid) return Result::kBadHeader;
  if (length > maxBody_) {
    // Read past it without keeping it, so that the next message is found.
    std::size_t left = length;
    while (left > 0) {
      if (at_ >= buffer_.size() && !fill()) return Result::kEnd;
      std::size_t take = std::min(left, buffer_.size() - at_);
      at_ += take;
      left -= take;
    }
    return Result::kTooLarge;
  }
  if (buffer_.size() - at_ >= length) {
    body.assign(buffer_, at_, length);
    at_ += length;
    return Result::kMessage;
  }
  // The rest of a long message goes straight into the body, never more than it, so that the
  // message is held once.
  body.assign(buffer_, at_, std::string::npos);
  buffer_.clear();
  at_ = 0;
  std::size_t have = body.size();
  body.resize(length);
  while (have < length) {
    ssize_t n = ::read(fd_, &body[have], length - have);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return Result::kEnd;
    have += static_cast<std::size_t>(n);
  }
  return Result::kMessage;
}

std::string frame(std::string_view body) {
  std::string out = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
  out.append(body);
  return out;
}

}  // namespace penrill
