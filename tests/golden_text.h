// golden_text.h: what the golden corpora share: the byte escape of their texts and reading a gzip file whole.
#pragma once

#include <zlib.h>

#include <cstdio>
#include <string>

namespace golden {

/// `s` with every byte outside printable ASCII, and '\', written as \xHH, so any byte round-trips.
inline std::string escape(const std::string& s) {
  std::string out;
  for (char byte : s) {
    const auto c = static_cast<unsigned char>(byte);
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    }
  }
  return out;
}

/// The value of the lower-case hexadecimal digit `c`, or -1.
inline int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

/// The bytes that `escape` wrote as `s`; false when `s` holds a malformed escape.
inline bool unescape(const std::string& s, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    if (i + 3 >= s.size() || s[i + 1] != 'x') return false;
    const int hi = hexDigit(s[i + 2]);
    const int lo = hexDigit(s[i + 3]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi * 16 + lo);
    i += 3;
  }
  return true;
}

/// The decompressed contents of the gzip file at `path`; false with the reason in `failure`.
inline bool readGzip(const char* path, std::string& data, std::string& failure) {
  gzFile f = gzopen(path, "rb");
  if (!f) {
    failure = std::string("cannot open ") + path;
    return false;
  }
  data.clear();
  char buf[1 << 16];
  int got = 0;
  while ((got = gzread(f, buf, sizeof buf)) > 0) data.append(buf, static_cast<std::size_t>(got));
  const bool readOk = got == 0;
  gzclose(f);
  if (!readOk) failure = std::string("cannot read ") + path;
  return readOk;
}

}  // namespace golden
