// hints.cpp: the keyword an unknown one meant, the colour an item that is none meant, and the names of invisible bytes.
#include "hints.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "check.h"
#include "command.h"
#include "statement.h"

namespace penrill {

namespace {

// Words shorter than this are too little to guess a keyword from by its beginning or letters.
constexpr std::size_t kLeastBeginning = 3;
// Compared with the typed word's length alone, so a three-letter word can still match by its
// beginning but is not tried as an abbreviation.
constexpr std::size_t kLeastAbbreviation = 4;

// Folds ASCII letters only and ignores the locale; other bytes, those of UTF-8 sequences included,
// come back unchanged.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

bool isHex(char c) { return (c >= '0' && c <= '9') || (lower(c) >= 'a' && lower(c) <= 'f'); }

bool isLetter(char c) { return lower(c) >= 'a' && lower(c) <= 'z'; }

// Whether the bytes of `shorter` stand in `longer` in order, both starting with the same byte.
bool abbreviates(std::string_view shorter, std::string_view longer) {
  // The strict size test means equal words do not match. Case counts here, unlike in
  // `equalNoCase`.
  if (shorter.empty() || shorter.size() >= longer.size() || shorter[0] != longer[0]) return false;
  // Taking the earliest match for each byte is enough to decide: for "crcl" in "circle", `i` steps
  // at c, r, c and l and ends at 4, the whole of `shorter`.
  std::size_t i = 0;
  for (char c : longer)
    if (i < shorter.size() && shorter[i] == c) ++i;
  return i == shorter.size();
}

// Names other than the keywords that penrill itself gives its commands: its messages call
// polyclear 'clearpoly'.
struct OtherName {
  std::string_view name;
  std::string_view keyword;
};
constexpr OtherName kOtherNames[] = {{"clearpoly", "polyclear"}};

struct NamedColour {
  std::string_view name;
  const char* literal;
};
// `literal` is pasted as written, so black and white carry their single quotes inside the string.
constexpr NamedColour kColourNames[] = {
    {"black", "'black'"},   {"white", "'white'"}, {"red", "0xFF0000"},     {"green", "0x00FF00"}, {"blue", "0x0000FF"},
    {"yellow", "0xFFFF00"}, {"cyan", "0x00FFFF"}, {"magenta", "0xFF00FF"}, {"gray", "0x808080"},  {"grey", "0x808080"},
};

// The colour `rgb` with the alpha of other formats, 255 for opaque, as penrill writes it.
std::string penrillColour(unsigned rgb, unsigned opacity) {
  // Turns 8 bits where 255 is opaque into 7 bits where 0 is opaque: 255 gives 0, 128 gives 63 and
  // 0 gives 127. 254 also gives 0. `opacity` must not exceed 255, or the unsigned subtraction
  // wraps.
  const unsigned alpha = (0xFFu - opacity) >> 1;
  char literal[16];
  if (alpha == 0)
    std::snprintf(literal, sizeof literal, "0x%06X", rgb);
  else
    std::snprintf(literal, sizeof literal, "0x%02X%06X", alpha, rgb);
  return literal;
}

}  // namespace

// Tries the guesses from surest to loosest and returns at the first that answers: other case, few
// edits, another name, beginning, abbreviation. Reordering the stages changes which hint a word
// gets.
KeywordGuess guessKeyword(std::string_view word, const std::vector<std::string_view>& keywords, std::size_t edits) {
  KeywordGuess g;
  if (word.empty()) return g;
  // The whole table is searched for a case difference first, so such a keyword wins even over an
  // earlier one that is within the edit limit.
  for (std::string_view k : keywords) {
    if (equalNoCase(word, k)) {
      g.kind = KeywordGuessKind::kCase;
      g.keyword = k;
      return g;
    }
  }
  // Starting one above the limit admits distances up to `edits`. The strict comparison below keeps
  // the first keyword of the table among equally near ones.
  std::size_t best = edits + 1;
  for (std::string_view k : keywords) {
    std::size_t d = editDistance(word, k, edits);
    if (d < best) {
      best = d;
      g.keyword = k;
    }
  }
  if (!g.keyword.empty()) {
    g.kind = KeywordGuessKind::kClose;
    return g;
  }
  for (const OtherName& n : kOtherNames) {
    if (word == n.name) {
      g.kind = KeywordGuessKind::kClose;
      g.keyword = n.keyword;
      return g;
    }
  }
  if (word.size() >= kLeastBeginning) {
    for (std::string_view k : keywords) {
      if (k.size() <= word.size() || k.substr(0, word.size()) != word) continue;
      // penSize is pensize spelt another way, not another command.
      bool again = false;
      // Spellings that differ only in case count once, the first of the table staying; otherwise
      // one command could turn a single match into `kSeveral`.
      for (std::string_view seen : g.keywords) again = again || equalNoCase(seen, k);
      if (!again) g.keywords.push_back(k);
    }
    if (!g.keywords.empty()) {
      // `keywords` stays filled only for `kSeveral`, where `keyword` repeats its first entry; a
      // single match is handed over in `keyword` alone.
      g.kind = g.keywords.size() == 1 ? KeywordGuessKind::kBeginning : KeywordGuessKind::kSeveral;
      g.keyword = g.keywords[0];
      if (g.kind == KeywordGuessKind::kBeginning) g.keywords.clear();
      return g;
    }
  }
  if (word.size() >= kLeastAbbreviation) {
    // The keyword that differs least in length wins; among equals, the first of the table.
    std::size_t least = SIZE_MAX;
    for (std::string_view k : keywords) {
      // Tested both ways, so the word may have left letters out of the keyword or have extra ones
      // in it.
      if (!abbreviates(word, k) && !abbreviates(k, word)) continue;
      // The larger size comes first because these are unsigned: 4 against 6 must give 2, not a
      // wrapped value.
      std::size_t gap = k.size() > word.size() ? k.size() - word.size() : word.size() - k.size();
      if (gap < least) {
        least = gap;
        g.keyword = k;
      }
    }
    if (!g.keyword.empty()) g.kind = KeywordGuessKind::kAbbreviation;
  }
  return g;
}

// Gives the length of the longest command keyword that `word` starts with and runs on from, or 0
// when there is none.
std::size_t commandPrefix(std::string_view word) {
  std::size_t longest = 0;
  for (std::string_view k : commandKeywords()) {
    // A word that is exactly a keyword has nothing run on to it, so it is passed over.
    if (k.size() <= longest || k.size() >= word.size() || word.substr(0, k.size()) != k) continue;
    const Command* c = commandNamed(k);
    // A keyword whose command takes neither items nor parameters does not raise `longest`, so a
    // shorter one that does can still be found.
    if (c && (c->items > 0 || c->reads == CommandReads::kParams)) longest = k.size();
  }
  return longest;
}

// Looks only at the start of `text`. `length` becomes the number of bytes the named character
// takes, and stays 0 with an empty result when nothing invisible stands there.
std::string invisibleAt(std::string_view text, std::size_t& length) {
  length = 0;
  if (text.empty()) return std::string();
  // Reads 0 past the end, so a sequence cut short fails the tests for continuation bytes below
  // instead of reading out of bounds.
  const auto b = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
  const unsigned c = b(0);
  if (c < 0x20 || c == 0x7F) {
    length = 1;
    switch (c) {
      case '\t':
        return "a tab";
      case '\r':
        return "a carriage return";
      case '\v':
        return "a vertical tab";
      case '\f':
        return "a form feed";
      default:
        break;
    }
    char name[32];
    std::snprintf(name, sizeof name, "the control byte 0x%02X", c);
    return name;
  }
  // The characters of UTF-8 that show as a space or as nothing.
  unsigned code = 0;
  if (c == 0xC2 && (b(1) == 0xA0 || b(1) == 0xAD)) {
    // After the lead byte C2 the second byte equals the code point, so no arithmetic is needed.
    code = b(1);
    length = 2;
  } else if (c == 0xE2 && b(1) == 0x80 && (b(2) <= 0x8F || b(2) == 0xAF) && b(2) >= 0x80) {
    // The third byte carries the low six bits: E2 80 8B gives 0x2000 + 0x0B, U+200B.
    code = 0x2000 + (b(2) - 0x80);
    length = 3;
  } else if (c == 0xE2 && b(1) == 0x81 && (b(2) == 0x9F || (b(2) >= 0xA0 && b(2) <= 0xA4))) {
    code = 0x2040 + (b(2) - 0x80);
    length = 3;
  } else if (c == 0xE3 && b(1) == 0x80 && b(2) == 0x80) {
    code = 0x3000;
    length = 3;
  } else if (c == 0xEF && b(1) == 0xBB && b(2) == 0xBF) {
    code = 0xFEFF;
    length = 3;
  } else {
    return std::string();
  }
  const char* what = code == 0xA0     ? "a no-break space"
                     : code == 0xAD   ? "a soft hyphen"
                     : code == 0x200B ? "a zero-width space"
                     : code == 0x2060 ? "a word joiner"
                     : code == 0xFEFF ? "a byte-order mark"
                     : code == 0x3000 ? "an ideographic space"
                     : (code >= 0x2000 && code <= 0x200A) || code == 0x202F || code == 0x205F
                         ? "a wide or narrow space"
                         : "an invisible character";
  char name[64];
  std::snprintf(name, sizeof name, "%s (U+%04X)", what, code);
  return name;
}

// The first byte picks the case: a digit, a '$', or a name with or without quotes. A note may come
// without a replacement, and an item that fits no case gives the guess back unfilled.
ColourGuess guessColour(std::string_view item) {
  ColourGuess g;
  if (item.empty()) return g;
  if (item[0] >= '0' && item[0] <= '9') {
    // A number beyond the int range whose top byte is alpha as other formats put it.
    std::string text(item);
    char* end = nullptr;
    // `strtoull` sets errno on overflow but does not clear it, so an older error would otherwise
    // reject a good number.
    errno = 0;
    unsigned long long v = std::strtoull(text.c_str(), &end, 0);
    // The whole item must be a number that needs exactly the 32nd bit; one within the int range
    // gets no hint here.
    if (errno != 0 || *end != '\0' || v <= static_cast<unsigned long long>(INT_MAX) || v > 0xFFFFFFFFull) return g;
    // For 0x80FF0000 `top` is 0x80 and `low` is 0, so it is read as alpha first and becomes
    // 0x3FFF0000.
    const unsigned top = static_cast<unsigned>(v >> 24), low = static_cast<unsigned>(v & 0xFF);
    // Opaque is FF in both habits: the top byte is alpha unless only the last byte is FF.
    const std::string argb = penrillColour(static_cast<unsigned>(v & 0xFFFFFF), top);
    const std::string rgba = penrillColour(static_cast<unsigned>(v >> 8), low);
    g.note =
        "penrill's alpha is the 7 bits above RRGGBB, from 0 (opaque) to 127 (invisible), so no colour is above "
        "0x7FFFFFFF; ";
    // With FF at both ends either order is plausible: 0xFF0000FF is blue as ARGB and red as RGBA,
    // so both are named and no replacement is chosen. 0xFFFFFFFF is white either way and goes on.
    if (top == 0xFF && low == 0xFF && argb != rgba) {
      g.note += "read as 0xAARRGGBB with FF for opaque, '" + text + "' is " + argb + ", and read as 0xRRGGBBAA " + rgba;
      return g;
    }
    // 0x80FF00FF ends in FF but does not start with it, so it is taken as RGBA and becomes
    // 0x80FF00.
    const bool lowAlpha = low == 0xFF && top != 0xFF;
    g.replacement = lowAlpha ? rgba : argb;
    g.note += std::string("read as ") + (lowAlpha ? "0xRRGGBBAA" : "0xAARRGGBB") + " with FF for opaque, '" + text +
              "' is " + g.replacement;
    return g;
  }
  if (item[0] == '$') {
    g.note =
        "a colour item is read as one number, never evaluated, so no variable is substituted in it: write the "
        "colour itself";
    return g;
  }
  std::string_view word = item;
  // One matching pair of quotes is taken off; the size test keeps a lone quote from counting as
  // both ends.
  if (word.size() >= 2 && (word[0] == '\'' || word[0] == '"') && word.back() == word[0])
    word = word.substr(1, word.size() - 2);
  if (word.empty() || !isLetter(word[0])) return g;
  // The note is given for any word that starts with a letter, while a replacement needs a name
  // from the table.
  g.note =
      "the only colour names are 'black' and 'white', with their single quotes; other colours are written "
      "0xRRGGBB, such as 0xFF0000 for red";
  for (const NamedColour& c : kColourNames)
    if (equalNoCase(word, c.name)) g.replacement = c.literal;
  return g;
}

// `comment` must start at its '#'. `length` is how many bytes the replacement stands for, '#'
// included, and is 0 when there is none.
ColourGuess guessHashColour(std::string_view comment, std::size_t& length) {
  ColourGuess g;
  length = 0;
  if (comment.empty() || comment[0] != '#') return g;
  std::size_t digits = 1;
  while (digits < comment.size() && isHex(comment[digits])) ++digits;
  // The scan began at 1 to step over the '#', so one is taken off: "#FF0000" stops at 7 and has 6
  // digits.
  --digits;
  const std::string_view hex = comment.substr(1, digits);
  if (digits == 6) {
    g.replacement = "0x" + std::string(hex);
  } else if (digits == 3) {
    g.replacement = "0x";
    // Each digit is doubled, as in CSS: "#F80" becomes 0xFF8800.
    for (char c : hex) g.replacement.append(2, c);
  }
  length = g.replacement.empty() ? 0 : 1 + digits;
  g.note = "'#' starts a comment, so the colour item ends before it and is empty";
  if (!g.replacement.empty())
    g.note += ": write " + g.replacement;
  else
    g.note += ": write colours as 0xRRGGBB";
  return g;
}

}  // namespace penrill
