// textutil.h: the text utilities: cutting statements into pieces, stripping characters, and the text of numbers and messages.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "lines.h"

namespace penrill {

/// Whether `c` continues a `$` reference: an ASCII letter or digit.
inline bool isNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}
/// The end of the reference whose '$' is at `i` in `text`: its name runs over the name characters.
inline std::size_t referenceEnd(std::string_view text, std::size_t i) {
  std::size_t k = i + 1;
  while (k < text.size() && isNameChar(text[k])) ++k;
  return k;
}
/// Writes the statement part `part` into `out` without its ';' and spaces.
void normalise(std::string_view part, std::string& out);

/// The same cut as `split`, as views into `s`, written into `out`; the cut stops after `most` items,
/// which are the first `most` items of the whole cut. No program calls it: it is the cut behind
/// `split`, and textutil_test and fuzz_items hold it to the rules the interpreter's own cut of a
/// statement (statement.cpp, in_place.cpp) follows into the same pieces.
void splitViews(std::string_view s, std::string_view delim, std::vector<std::string_view>& out,
                std::size_t most = SIZE_MAX);
/// Cuts `s` at every `delim`, copying the pieces; a delimiter at the very end adds no empty item.
/// Kept for the language's documented helpers; the interpreter does not use it.
std::vector<std::string> split(std::string s, std::string delim);
/// Cuts `strg` at its first (or, with `fromback`, last) `c` into two pieces; one piece when `c` is absent.
/// Kept for the language's documented helpers; the interpreter does not use it.
std::vector<std::string> bifurcate(std::string strg, char c, bool fromback);
/// The number of bytes of `s` equal to `c`.
/// Kept for the language's documented helpers; the interpreter does not use it (only `bifurcate` does).
int countchar(std::string_view s, char c);
/// Removes every byte equal to `c` from `s`.
/// Kept for the language's documented helpers; the interpreter does not use it (it drops ' ' and ';' as it reads a line).
void removechar(std::string& s, char c);

/// `t` as default stream formatting writes it: "%g" with six significant digits; every NaN is "nan".
std::string tostr(double t);
/// The low n bytes of a word, for n from 0 to 8: the bytes a word loaded from the first of n bytes
/// holds of them.
inline constexpr std::uint64_t kLowBytes[9] = {0,
                                               0xff,
                                               0xffff,
                                               0xffffff,
                                               0xffffffff,
                                               0xffffffffff,
                                               0xffffffffffff,
                                               0xffffffffffffff,
                                               0xffffffffffffffff};
/// Ten to the powers 0 to 10.
inline constexpr std::uint64_t kPowersOfTen[] = {1,        10,        100,        1000,        10000,      100000,
                                                 1000000,  10000000,  100000000,  1000000000,  10000000000};
/// When `t` is a float that "%g" writes in the fixed form (its decimal exponent, once rounded to six
/// digits, from -4 to 5): true with its six significant digits as a number from
/// 100000 to 999999 in `digits` (exact value times a power of ten, rounded half to even as printf
/// rounds) and the decimal exponent of the first in `exponent`, so that |t| rounds to
/// digits * 10^(exponent - 5). Worked out in integers: a float is M * 2^E with M below 2^24, and
/// M * 10^k stays below 2^64 for every k used here. False for every other `t`.
bool fixedFloatDigits(double t, std::uint32_t& digits, int& exponent);
/// printf-style formatting into a string that grows until the whole output fits.
std::string string_format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
/// `string_format` with the arguments in `ap`.
std::string string_vformat(const char* fmt, std::va_list ap) __attribute__((format(printf, 1, 0)));
/// `s` with every byte but ASCII letters, digits and "-_.~/" percent-encoded, as a URI path and
/// decodeURIComponent read it.
std::string percentEncoded(std::string_view s);

}  // namespace penrill
