// shown_text.cpp: text as a terminal shows it without acting on it: quoted lines, messages, and names and statements on a terminal.
#include "shown_text.h"

#include <cstdio>
#include <cstring>

#include "json.h"

namespace penrill {

namespace {

constexpr std::uint32_t kTabStop = 8;

// The code point of the well-formed sequence of `n` bytes at the start of `s`.
char32_t decode(std::string_view s, std::size_t n) {
  auto b = [&s](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
  if (n == 1) return b(0);
  if (n == 2) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
  if (n == 3) return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
  return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
}

// Characters that a terminal acts on, or that turn the text around it: they are shown by number.
bool shownByNumber(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x200E || c == 0x200F || c == 0x2028 || c == 0x2029 ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

// How many columns a terminal gives `c`: none for combining marks, two for the wide scripts.
std::uint32_t cellWidth(char32_t c) {
  if ((c >= 0x0300 && c <= 0x036F) || (c >= 0x200B && c <= 0x200D)) return 0;
  if ((c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F) || (c >= 0xAC00 && c <= 0xD7A3) ||
      (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
      (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) || (c >= 0x1F900 && c <= 0x1F9FF) ||
      (c >= 0x20000 && c <= 0x3FFFD))
    return 2;
  return 1;
}

void appendByte(std::string& out, unsigned char byte) {
  char bad[8];
  std::snprintf(bad, sizeof bad, "<%02x>", byte);
  out += bad;
}

void appendNumber(std::string& out, char32_t c) {
  char code[16];
  std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(c));
  out += code;
}

// `text` with the characters `shown` picks, and every byte that is no UTF-8, written by number.
template <class Shown>
std::string numbered(std::string_view text, Shown shown) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t n = utf8Length(text.substr(i));
    if (n == 0) {
      appendByte(out, static_cast<unsigned char>(text[i]));
      ++i;
      continue;
    }
    char32_t c = decode(text.substr(i), n);
    if (shown(c))
      appendNumber(out, c);
    else
      out.append(text.substr(i, n));
    i += n;
  }
  return out;
}

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::size_t shownChar(std::string_view rest, std::uint32_t column, std::string* out, std::uint32_t& width) {
  if (rest.empty()) {
    width = 0;
    return 0;
  }
  std::size_t n = utf8Length(rest);
  if (rest[0] == '\t') {
    width = kTabStop - column % kTabStop;
    if (out) out->append(width, ' ');
  } else if (n == 0) {
    if (out) appendByte(*out, static_cast<unsigned char>(rest[0]));
    width = 4;
  } else {
    char32_t c = decode(rest, n);
    if (shownByNumber(c)) {
      // Every code point shown so is below U+10000: four digits.
      if (out) appendNumber(*out, c);
      width = 8;
    } else {
      if (out) out->append(rest.substr(0, n));
      width = cellWidth(c);
    }
  }
  return n == 0 ? 1 : n;
}

std::size_t charStart(std::string_view text, std::size_t at) {
  if (at >= text.size() || !isContinuation(text[at])) return at;
  // A continuation byte belongs to the lead byte before it when the sequence from there reaches
  // past it; else it stands alone. A lead byte is never inside another character.
  for (std::size_t back = 1; back <= 3 && back <= at; ++back) {
    std::size_t j = at - back;
    if (isContinuation(text[j])) continue;
    return utf8Length(text.substr(j)) > back ? j : at;
  }
  return at;
}

std::string shownLine(std::string_view line, std::vector<std::uint32_t>* cells) {
  std::string out;
  std::uint32_t col = 0;
  if (cells) cells->clear();
  std::size_t i = 0;
  while (i < line.size()) {
    std::uint32_t width = 0;
    std::size_t n = shownChar(line.substr(i), col, &out, width);
    if (cells) cells->insert(cells->end(), n, col);
    col += width;
    i += n;
  }
  if (cells) cells->push_back(col);
  return out;
}

std::string shownMessage(std::string_view text) {
  return numbered(text, [](char32_t c) { return c != '\t' && c != 0xFEFF && shownByNumber(c); });
}

std::string shownOnTerminal(std::string_view text) { return numbered(text, shownByNumber); }

std::string shellWord(std::string_view text) {
  static const char kPlain[] = "%+,-./:=@_";
  bool plain = !text.empty() && shownOnTerminal(text) == text;
  for (char c : text) {
    auto u = static_cast<unsigned char>(c);
    if (u < 0x80 && (c == '\0' || !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      std::strchr(kPlain, c) != nullptr)))
      plain = false;
  }
  if (plain) return std::string(text);
  std::string out = "'";
  for (char c : text) {
    if (c == '\'')
      out += "'\\''";
    else
      out += c;
  }
  return out + "'";
}

}  // namespace penrill
