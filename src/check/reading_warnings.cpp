// reading_warnings.cpp: the warnings of what the engine reads of an item: unread, number-form, pixel-range.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "checker.h"
#include "textutil.h"

namespace penrill {
namespace checking {

namespace {

// Where the engine stopped before the end of an item, for the two warnings that tell it: `which`
// is the one whose handler asks. A stop in a variable's value, or one that is no number form the
// engine leaves unread, is unread's; a hexadecimal number or an exponent is number-form's when that
// is enabled.
void stopped(Checker& c, const Told& t, Warning which) {
  const std::string_view piece = t.piece;
  const std::size_t stop = t.stop;
  const float value = t.value;
  // (Told only where bytes other than spaces follow the stop in the substituted text.)
  const std::size_t base = c.offsetOf(piece);

  // Where the stop lies in the piece as written: the text is the piece with each reference
  // replaced by its value.
  std::size_t at = piece.size();
  for (std::size_t i = 0, j = 0; i < piece.size();) {
    if (j == stop) {
      at = i;
      break;
    }
    if (piece[i] != '$') {
      ++i;
      ++j;
      continue;
    }
    std::size_t k = referenceEnd(piece, i);
    std::string_view name = piece.substr(i, k - i);
    const std::string* const stored = c.heldText(name);
    std::size_t length = stored ? stored->size() : 0;
    if (stop < j + length) {
      // Inside a variable's value: its stored text does not read back whole.
      const std::string& held = *stored;
      if (which == kWarnUnread)
        c.warn(kWarnUnread, base + i,
               quoted(name) + " holds " + quoted(held) + ", of which only " + quoted(held.substr(0, stop - j)) +
                   " is read");
      return;
    }
    j += length;
    i = k;
  }
  const std::string_view rest = piece.substr(at);

  // The number the engine read last, when the rest goes on with a form it does not read.
  std::size_t begin = at;
  while (begin > 0 && (isDigit(piece[begin - 1]) || piece[begin - 1] == '.')) --begin;
  const std::string_view number = piece.substr(begin, at - begin);
  if (!number.empty() && c.options.enabled[kWarnNumberForm]) {
    if (number == "0" && rest.size() > 1 && (rest[0] == 'x' || rest[0] == 'X') && isHexDigit(rest[1])) {
      std::size_t end = 1;
      while (end < rest.size() && isHexDigit(rest[end])) ++end;
      std::string form = "0" + std::string(rest.substr(0, end));
      std::string decimal = std::to_string(std::strtoull(form.c_str(), nullptr, 16));
      Finding* f = which != kWarnNumberForm
                       ? nullptr
                       : c.warn(kWarnNumberForm, base + begin,
                                quoted(form) + " is read as 0 and the rest of the item, " + quoted(rest) +
                                    ", is ignored: the engine reads no hexadecimal numbers",
                                {"write it in decimal: " + decimal});
      if (f) {
        const Span written = c.spanOf(base + begin, form.size());
        f->endColumn = written.endColumn;
        f->fixits.push_back(FixIt{written, decimal});
      }
      return;
    }
    std::size_t digit = rest.size() > 1 && (rest[1] == '+' || rest[1] == '-') ? 2 : 1;
    if ((rest[0] == 'e' || rest[0] == 'E') && digit < rest.size() && isDigit(rest[digit])) {
      std::size_t end = digit;
      while (end < rest.size() && isDigit(rest[end])) ++end;
      std::string form = std::string(number) + std::string(rest.substr(0, end));
      std::string plain = withoutExponent(form);
      std::vector<Note> notes;
      if (!plain.empty()) notes.push_back("write it without an exponent: " + plain);
      Finding* f = which != kWarnNumberForm
                       ? nullptr
                       : c.warn(kWarnNumberForm, base + begin,
                                quoted(form) + " is read as " + std::string(number) + " and the rest of the item, " +
                                    quoted(rest) + ", is ignored: the engine reads no exponents",
                                std::move(notes));
      if (f) {
        const Span written = c.spanOf(base + begin, form.size());
        f->endColumn = written.endColumn;
        if (!plain.empty()) f->fixits.push_back(FixIt{written, plain});
      }
      return;
    }
  }
  if (which == kWarnUnread)
    c.warn(kWarnUnread, base + at,
           quoted(piece) + " is read as " + tostr(static_cast<double>(value)) + ": the engine stops at " +
               quoted(rest) + " and ignores the rest");
}

}  // namespace

void reportUnread(Checker& c, const Told& t) { stopped(c, t, kWarnUnread); }

void reportNumberForm(Checker& c, const Told& t) { stopped(c, t, kWarnNumberForm); }

void reportPixelRange(Checker& c, const Told& t) {
  c.warn(kWarnPixelRange, c.offsetOf(t.piece),
         quoted(t.piece) + " gives " + tostr(static_cast<double>(t.value)) +
             ", which as a coordinate or size becomes -2147483648");
}

}  // namespace checking
}  // namespace penrill
