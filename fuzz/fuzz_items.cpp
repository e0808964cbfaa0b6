// fuzz_items.cpp: libFuzzer target for the readers of outside text that the expression engine does not see:
// colour items and the text utilities that cut statements.
//
// The first byte picks the function, the rest is its text. Each is checked against what its
// result must satisfy, not against a second copy of its code.
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "commands.h"
#include "textutil.h"

namespace {

[[noreturn]] void finding(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz_items: %s: %s\n", what, detail.c_str());
  std::abort();
}

void colour(const std::string& text) {
  int color = 0x5a5a5a5a;
  const bool ok = penrill::readColor(text, color);
  if (text == "'black'" || text == "'white'") {
    if (!ok || color != (text == "'black'" ? 0 : 0xFFFFFF)) finding("named colour misread", text);
    return;
  }
  if (!ok) {
    if (color != 0x5a5a5a5a) finding("a refused colour was written", text);
    return;
  }
  // An accepted item begins with a number that fits an int and is what was stored.
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 0);
  if (end == text.c_str() || errno == ERANGE || v != color) finding("accepted colour is not its number", text);
}

// Cutting at a delimiter and gluing back gives the text, less a delimiter that ended it.
void cut(const std::string& text) {
  const std::size_t half = text.empty() ? 0 : static_cast<unsigned char>(text[0]) % 4;
  const std::string delim = text.substr(1 < text.size() ? 1 : text.size(), half);
  const std::string s = text.substr(std::min(text.size(), 1 + half));
  std::vector<std::string> items = penrill::split(s, delim);
  std::vector<std::string_view> views;
  penrill::splitViews(s, delim, views);
  if (items.empty() || items.size() != views.size()) finding("split and splitViews disagree", text);
  std::string glued;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i] != views[i]) finding("split and splitViews disagree", text);
    if (i) glued += delim;
    glued += items[i];
  }
  const std::size_t most = text.size() % 5;
  penrill::splitViews(s, delim, views, most);
  if (views.size() != std::min(most, items.size())) finding("a shortened cut has the wrong count", text);
  for (std::size_t i = 0; i < views.size(); ++i)
    if (items[i] != views[i]) finding("a shortened cut differs from the whole cut", text);
  const bool endsInDelim = !delim.empty() && s.size() >= delim.size() &&
                           s.compare(s.size() - delim.size(), delim.size(), delim) == 0;
  if (glued != s && !(endsInDelim && glued + delim == s)) finding("split pieces do not make up the text", text);

  const char c = delim.empty() ? ',' : delim[0];
  std::vector<std::string> two = penrill::bifurcate(s, c, half % 2 == 1);
  if (two.size() == 1 ? (two[0] != s || s.find(c) != std::string::npos)
                      : (two.size() != 2 || two[0] + c + two[1] != s))
    finding("bifurcate pieces do not make up the text", text);

  std::string stripped = s;
  penrill::removechar(stripped, c);
  if (stripped.find(c) != std::string::npos ||
      stripped.size() + static_cast<std::size_t>(penrill::countchar(s, c)) != s.size())
    finding("removechar left or lost bytes", text);
}

// Numbers print with six significant digits and read back to the same printed text.
void number(const std::string& text) {
  if (text.size() < 8) return;
  double d;
  std::memcpy(&d, text.data(), sizeof d);
  std::string t = penrill::tostr(d);
  if (t.empty() || t.size() > 16) finding("number text of unexpected length", t);
  if (std::isnan(d)) {
    if (t != "nan") finding("NaN printed as something else", t);
    return;
  }
  if (penrill::tostr(std::strtod(t.c_str(), nullptr)) != t) finding("number text does not read back", t);
  std::string msg = penrill::string_format("Line %d %s", 7, text.c_str() + 8);
  if (msg != "Line 7 " + std::string(text.c_str() + 8)) finding("string_format lost text", msg);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0: colour(text); break;
    case 1: cut(text); break;
    default: number(text); break;
  }
  return 0;
}
