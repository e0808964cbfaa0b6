// textutil.cpp: the text utilities that cut statements into pieces, strip characters, and format numbers and messages.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "penrill.h"

namespace penrill {

namespace {
// A formatter that fails on every attempt would otherwise double the buffer forever.
constexpr int kMaxFormatAttempts = 16;
}  // namespace

int countchar(std::string s, char c) {
  int n = 0;
  for (char x : s) n += (x == c);
  return n;
}

void removechar(std::string& s, char c) {
  std::string::size_type out = 0;
  for (char x : s)
    if (x != c) s[out++] = x;
  s.resize(out);
}

std::vector<std::string> bifurcate(std::string strg, char c, bool fromback) {
  if (countchar(strg, c) == 0) return {strg};
  std::string::size_type eq = fromback ? strg.rfind(c) : strg.find(c);
  return {strg.substr(0, eq), strg.substr(eq + 1)};
}

void splitViews(std::string_view s, std::string_view delim, std::vector<std::string_view>& out,
                std::size_t most) {
  out.clear();
  if (most == 0) return;
  if (delim.size() == 1) {
    // Every caller cuts at one byte; a plain scan costs less than a search call per item.
    const char d = delim[0];
    std::string_view::size_type start = 0;
    for (std::string_view::size_type i = 0; i < s.size(); ++i) {
      if (s[i] != d) continue;
      out.push_back(s.substr(start, i - start));
      if (out.size() == most) return;
      start = i + 1;
    }
    // The rest after the last delimiter, unless the delimiter ended the text; a text without one
    // is one item, the empty text included.
    if (start < s.size() || out.empty()) out.push_back(s.substr(start));
    return;
  }
  std::string_view::size_type pos = s.find(delim);
  if (delim.empty() || pos == std::string_view::npos) {
    out.push_back(s);
    return;
  }
  std::string_view::size_type start = 0;
  for (;;) {
    if (pos == std::string_view::npos) {
      out.push_back(s.substr(start));
      return;
    }
    out.push_back(s.substr(start, pos - start));
    if (out.size() == most) return;
    start = pos + delim.size();
    // A delimiter at the very end adds no empty item after it.
    if (start >= s.size()) return;
    pos = s.find(delim, start);
  }
}

std::vector<std::string> split(std::string s, std::string delim) {
  std::vector<std::string_view> views;
  splitViews(s, delim, views);
  return std::vector<std::string>(views.begin(), views.end());
}

std::string tostr(double t) {
  // printf's "%g" at precision 6 in the C locale is what default stream formatting produces;
  // the sign of a NaN is not shown.
  if (std::isnan(t)) return "nan";
  // A whole number below a million is its digits in "%g"; most stored values are, and printf's
  // floating-point formatting costs many times more. A negative zero keeps its sign.
  if (t > -1e6 && t < 1e6 && t == std::trunc(t) && !(t == 0 && std::signbit(t))) {
    char digits[8];
    char* p = digits + sizeof digits;
    long v = static_cast<long>(std::fabs(t));
    do {
      *--p = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v != 0);
    if (t < 0) *--p = '-';
    return std::string(p, static_cast<std::string::size_type>(digits + sizeof digits - p));
  }
  char buf[32];
  int n = std::snprintf(buf, sizeof buf, "%g", t);
  return std::string(buf, static_cast<std::string::size_type>(n));
}

std::string string_format(const char* fmt, ...) {
  std::string::size_type fmtlen = std::char_traits<char>::length(fmt);
  int size = static_cast<int>(2 * fmtlen + 50);
  std::string result;
  for (int attempt = 0; attempt < kMaxFormatAttempts; ++attempt) {
    result.resize(static_cast<std::string::size_type>(size));
    va_list ap;
    va_start(ap, fmt);
    int n = std::vsnprintf(&result[0], static_cast<std::size_t>(size), fmt, ap);
    va_end(ap);
    if (n >= 0 && n < size) {
      result.resize(static_cast<std::string::size_type>(n));
      return result;
    }
    size = n < 0 ? size * 2 : n + 1;
  }
  return std::string();
}

}  // namespace penrill
