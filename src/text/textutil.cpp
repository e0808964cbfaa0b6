// textutil.cpp: the text utilities that cut statements into pieces, strip characters, and format numbers and messages.
#include "textutil.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <type_traits>
#include <vector>

namespace penrill {

namespace {

// ---- formatting ----
//
// printf's formatters return the length as an int, and fail on an output longer than INT_MAX
// bytes, which a message quoting a 2 GB statement is. So the format is read here, one conversion
// at a time: its literal text and every %s are copied with size_t lengths, and every other
// conversion is formatted alone by snprintf, whose output for one number stays short. Positional
// arguments ("%1$d") and glibc's %m are not read; %n is skipped with its argument.
// vsnprintf into a growing buffer fails at the same length. fmt's printf counts in size_t, but it
// takes no va_list, so lineError's messages would lose the compiler's check of their formats, and
// it pads by display width rather than bytes; bench/README.md has the figures.

// Receives the pieces of a formatted text: counts their bytes, or, given room made beforehand,
// also writes them.
struct Sink {
  char* room = nullptr;  // null while counting
  std::size_t size = 0;  // bytes of room
  std::size_t length = 0;

  // Whether n more bytes are to be written and fit; both passes see the same pieces, so they do.
  bool writes(std::size_t n) const { return room && length <= size && n <= size - length; }
  void put(const char* s, std::size_t n) {
    if (writes(n)) std::memcpy(room + length, s, n);
    length += n;
  }
  void fill(char c, std::size_t n) {
    if (writes(n)) std::memset(room + length, c, n);
    length += n;
  }
};

// One conversion as snprintf reads it (a '*' replaced by the number it took), and what %s needs of it.
struct Conversion {
  std::string directive;
  std::string lengthMod;
  char type = '\0';
  bool leftAlign = false;
  long long width = 0;
  long long precision = -1;  // none
};

// Reads digits into a number that stops growing past the int range.
long long readNumber(const char*& p) {
  long long v = 0;
  while (*p >= '0' && *p <= '9') v = std::min(v * 10 + (*p++ - '0'), static_cast<long long>(INT_MAX) + 1);
  return v;
}

// Reads the conversion that starts at the '%' under `p`, taking the arguments of its '*'s; returns
// the byte after it.
const char* readConversion(const char* p, std::va_list* ap, Conversion& c) {
  const char* start = p++;
  while (*p != '\0' && std::strchr("-+ #0'I", *p)) c.leftAlign |= *p++ == '-';
  c.directive.assign(start, static_cast<std::string::size_type>(p - start));
  if (*p == '*') {
    ++p;
    c.width = va_arg(*ap, int);
    // A negative width taken from the arguments is a '-' flag and its size.
    if (c.width < 0) c.leftAlign = true, c.width = -c.width, c.directive += '-';
    c.directive += std::to_string(c.width);
  } else {
    const char* digits = p;
    c.width = readNumber(p);
    c.directive.append(digits, static_cast<std::string::size_type>(p - digits));
  }
  if (*p == '.') {
    ++p;
    if (*p == '*') {
      ++p;
      int v = va_arg(*ap, int);
      // A negative precision taken from the arguments is none at all.
      c.precision = v < 0 ? -1 : v;
      if (v >= 0) c.directive += "." + std::to_string(v);
    } else {
      const char* digits = p;
      c.precision = readNumber(p);
      c.directive += '.';
      c.directive.append(digits, static_cast<std::string::size_type>(p - digits));
    }
  }
  const char* mod = p;
  while (*p != '\0' && std::strchr("hlLqjzt", *p)) ++p;
  c.lengthMod.assign(mod, static_cast<std::string::size_type>(p - mod));
  c.directive += c.lengthMod;
  if (*p != '\0') c.type = *p++;
  c.directive += c.type;
  if (c.type == '\0') c.directive.pop_back();
  return p;
}

// One conversion's output, formatted by snprintf: short, except for a width or precision of its own.
template <typename T>
void putFormatted(Sink& out, const Conversion& c, T value) {
  char small[128];
  int n = std::snprintf(small, sizeof small, c.directive.c_str(), value);
  // snprintf refuses only what no message holds: widths past the int range, invalid wide text.
  if (n < 0) return;
  std::size_t len = static_cast<std::size_t>(n);
  if (len < sizeof small) {
    out.put(small, len);
    return;
  }
  // snprintf adds a NUL after the piece: the next piece overwrites it, or it lands on the string's
  // own terminator, which holds a NUL anyway.
  if (out.writes(len)) std::snprintf(out.room + out.length, len + 1, c.directive.c_str(), value);
  out.length += len;
}

// %s: the bytes up to the NUL, or up to the precision, padded with spaces to the width.
void putText(Sink& out, const Conversion& c, const char* s) {
  // glibc's text for a null pointer, shown only where the precision leaves room for all of it.
  if (!s) s = c.precision < 0 || c.precision >= 6 ? "(null)" : "";
  std::size_t len = c.precision < 0 ? std::strlen(s) : strnlen(s, static_cast<std::size_t>(c.precision));
  std::size_t width = static_cast<std::size_t>(c.width);
  std::size_t pad = width > len ? width - len : 0;
  if (!c.leftAlign) out.fill(' ', pad);
  out.put(s, len);
  if (c.leftAlign) out.fill(' ', pad);
}

template <typename Signed, typename Unsigned>
void putInteger(Sink& out, const Conversion& c, std::va_list* ap) {
  if (c.type == 'd' || c.type == 'i')
    putFormatted(out, c, va_arg(*ap, Signed));
  else
    putFormatted(out, c, va_arg(*ap, Unsigned));
}

void putConversion(Sink& out, const Conversion& c, std::va_list* ap) {
  const std::string& m = c.lengthMod;
  switch (c.type) {
    case 's':
      if (m == "l")
        putFormatted(out, c, va_arg(*ap, const wchar_t*));
      else
        putText(out, c, va_arg(*ap, const char*));
      return;
    case '%':
      out.put("%", 1);
      return;
    case 'd':
    case 'i':
    case 'o':
    case 'u':
    case 'x':
    case 'X':
      if (m == "l")
        putInteger<long, unsigned long>(out, c, ap);
      else if (m == "ll" || m == "q")
        putInteger<long long, unsigned long long>(out, c, ap);
      else if (m == "j")
        putInteger<std::intmax_t, std::uintmax_t>(out, c, ap);
      else if (m == "z")
        putInteger<std::make_signed_t<std::size_t>, std::size_t>(out, c, ap);
      else if (m == "t")
        putInteger<std::ptrdiff_t, std::make_unsigned_t<std::ptrdiff_t>>(out, c, ap);
      else
        putInteger<int, unsigned>(out, c, ap);
      return;
    case 'c':
      if (m == "l")
        putFormatted(out, c, va_arg(*ap, std::wint_t));
      else
        putFormatted(out, c, va_arg(*ap, int));
      return;
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
      if (m == "L")
        putFormatted(out, c, va_arg(*ap, long double));
      else
        putFormatted(out, c, va_arg(*ap, double));
      return;
    case 'p':
      putFormatted(out, c, va_arg(*ap, void*));
      return;
    case 'n':
      va_arg(*ap, void*);
      return;
    default:
      // An unknown conversion is shown as written, as glibc does.
      out.put(c.directive.data(), c.directive.size());
  }
}

void formatInto(Sink& out, const char* fmt, std::va_list* ap) {
  const char* p = fmt;
  while (*p != '\0') {
    const char* pct = std::strchr(p, '%');
    if (!pct) {
      out.put(p, std::strlen(p));
      return;
    }
    out.put(p, static_cast<std::size_t>(pct - p));
    Conversion c;
    p = readConversion(pct, ap, c);
    putConversion(out, c, ap);
  }
}

}  // namespace

namespace {

// 1 for each byte a statement keeps, 0 for ' ' and ';': one load instead of two compares a byte.
struct KeptBytes {
  constexpr KeptBytes() : kept() {
    for (int i = 0; i < 256; ++i) kept[i] = (i != ' ' && i != ';');
  }
  unsigned char kept[256];
};
constexpr KeptBytes kKept;

}  // namespace

void normalise(std::string_view part, std::string& out) {
  // Written through a pointer into room made beforehand: a push_back per byte costs a capacity
  // check per byte. Every byte is stored, and the pointer moves past the kept ones.
  out.resize(part.size());
  char* p = &out[0];
  const unsigned char* s = reinterpret_cast<const unsigned char*>(part.data());
  const std::size_t n = part.size();
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    p[0] = static_cast<char>(s[i]);
    p += kKept.kept[s[i]];
    p[0] = static_cast<char>(s[i + 1]);
    p += kKept.kept[s[i + 1]];
    p[0] = static_cast<char>(s[i + 2]);
    p += kKept.kept[s[i + 2]];
    p[0] = static_cast<char>(s[i + 3]);
    p += kKept.kept[s[i + 3]];
  }
  for (; i < n; ++i) {
    *p = static_cast<char>(s[i]);
    p += kKept.kept[s[i]];
  }
  out.resize(static_cast<std::string::size_type>(p - out.data()));
}

int countchar(std::string_view s, char c) { return static_cast<int>(std::count(s.begin(), s.end(), c)); }

void removechar(std::string& s, char c) { s.erase(std::remove(s.begin(), s.end(), c), s.end()); }

std::vector<std::string> bifurcate(std::string strg, char c, bool fromback) {
  if (countchar(strg, c) == 0) return {strg};
  std::string::size_type eq = fromback ? strg.rfind(c) : strg.find(c);
  return {strg.substr(0, eq), strg.substr(eq + 1)};
}

void splitViews(std::string_view s, std::string_view delim, std::vector<std::string_view>& out, std::size_t most) {
  out.clear();
  if (most == 0) return;
  if (delim.size() == 1) {
    // The language's cuts are at one byte; a plain scan costs less than a search call per item.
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

bool fixedFloatDigits(double t, std::uint32_t& digits, int& exponent) {
  const double v = std::fabs(t);
  if (!(v >= 1e-5 && v < 1e6)) return false;
  const float f = static_cast<float>(v);
  if (static_cast<double>(f) != v) return false;
  // A normal float (1e-5 is far above the least): its 24-bit mantissa and its exponent, so that
  // v = m / 2^shift; a whole number would have been written already.
  std::uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  const int e2 = static_cast<int>(bits >> 23 & 0xffu);
  const std::uint64_t m = (bits & 0x7fffffu) | 0x800000u;
  const int shift = 150 - e2;
  if (shift <= 0 || shift > 60) return false;
  // The decimal exponent starts at floor(b * log10(2)) for 2^b <= v < 2^(b+1) (78913 / 2^18 is
  // log10(2) to within 1e-6, which no b here brings near a whole number), never above the
  // exponent of v: the digits then move it up where they round to a seventh. Starting above it
  // could take the rounded digits of the wrong exponent.
  const int scaled = (e2 - 127) * 78913;
  int x = scaled >= 0 ? scaled / 262144 : -((-scaled + 262143) / 262144);
  std::uint64_t q = 0;
  for (int tries = 0;; ++tries) {
    if (x < -5 || x > 5 || tries == 4) return false;
    const std::uint64_t n = m * kPowersOfTen[5 - x];  // v * 10^(5 - x) = n / 2^shift
    q = n >> shift;
    const std::uint64_t rest = n - (q << shift);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    if (rest > half || (rest == half && (q & 1))) ++q;
    if (q < 100000) return false;  // an exponent above that of v, which the start never is
    if (q < 1000000) break;
    ++x;
  }
  if (x < -4) return false;  // "%g" writes it with an exponent
  digits = static_cast<std::uint32_t>(q);
  exponent = x;
  return true;
}

namespace {

// "%g" of `t` when it is a float of the fixed form that is no whole number (fixedFloatDigits):
// true with the text in `out`.
bool fixedFloatText(double t, std::string& out) {
  std::uint32_t q = 0;
  int x = 0;
  if (!fixedFloatDigits(t, q, x)) return false;
  char buf[16];
  char* p = buf;
  if (t < 0) *p++ = '-';
  char digits[6];
  for (int k = 5; k >= 0; --k, q /= 10) digits[k] = static_cast<char>('0' + q % 10);
  int last = 5;  // the last digit written: trailing zeros after the point are not
  while (last > x && last > 0 && digits[last] == '0') --last;
  if (x >= 0) {
    for (int k = 0; k <= x; ++k) *p++ = digits[k];
    if (last > x) {
      *p++ = '.';
      for (int k = x + 1; k <= last; ++k) *p++ = digits[k];
    }
  } else {
    *p++ = '0';
    *p++ = '.';
    for (int k = x; k < -1; ++k) *p++ = '0';
    for (int k = 0; k <= last; ++k) *p++ = digits[k];
  }
  out.assign(buf, static_cast<std::size_t>(p - buf));
  return true;
}

}  // namespace

std::string tostr(double t) {
  // printf's "%g" at precision 6 in the C locale is what default stream formatting produces;
  // the sign of a NaN is not shown.
  if (std::isnan(t)) return "nan";
  std::string text;
  // A whole number below a million is its digits in "%g"; most stored values are, and the
  // general formatting below costs many times more. A negative zero keeps its sign.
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
  if (fixedFloatText(t, text)) return text;
  // to_chars at a precision writes what "%g" writes (for every float, and so every stored value),
  // in the C locale whatever the program's, at a third of snprintf's instructions. Its longest
  // text is 13 bytes ("-1.23457e-308").
  char buf[32];
  const std::to_chars_result end = std::to_chars(buf, buf + sizeof buf, t, std::chars_format::general, 6);
  return std::string(buf, end.ptr);
}

std::string string_vformat(const char* fmt, std::va_list ap) {
  // The first pass counts, so that the text is made once at its whole length: a text that grew
  // piece by piece would, at 2 GB, be copied into twice its size.
  std::va_list counted, written;
  va_copy(counted, ap);
  va_copy(written, ap);
  Sink count;
  formatInto(count, fmt, &counted);
  va_end(counted);
  std::string result(count.length, '\0');
  Sink write{&result[0], result.size()};
  formatInto(write, fmt, &written);
  va_end(written);
  return result;
}

std::string string_format(const char* fmt, ...) {
  std::va_list ap;
  va_start(ap, fmt);
  std::string result = string_vformat(fmt, ap);
  va_end(ap);
  return result;
}

std::string percentEncoded(std::string_view s) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (char ch : s) {
    auto c = static_cast<unsigned char>(ch);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~' || c == '/') {
      out += ch;
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

}  // namespace penrill
