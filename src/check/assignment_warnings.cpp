// assignment_warnings.cpp: the warnings of what an assignment stores: unreadable-name, stored-value.
#include <algorithm>
#include <string>

#include "checker.h"
#include "textutil.h"

namespace penrill {
namespace checking {

void reportUnreadableName(Checker& c, const Told& t) {
  const std::string_view name = t.piece;
  const std::size_t nameAt = c.offsetOf(name);
  std::size_t end = referenceEnd(name, 0);
  if (end < name.size()) {
    c.warn(kWarnUnreadableName, nameAt,
           quoted(name) + " can never be read: a reference ends at " + quoted(name.substr(end, 1)) + ", so " +
               quoted(name) + " in an expression is " + quoted(name.substr(0, end)) + " followed by " +
               quoted(name.substr(end)),
           {"name variables with letters and digits only"});
  }
}

void reportStoredValue(Checker& c, const Told& t) {
  const std::string_view name = t.piece, rhs = t.text;
  const std::string& value = *t.stored;
  // A text without a letter (digits, '.', '-') is a decimal number, which the engine reads whole;
  // only exponents, inf and nan need reading back.
  if (std::none_of(value.begin(), value.end(), [](char ch) { return (ch >= 'a' && ch <= 'z'); })) return;
  float back = 0;
  bool ok = c.readBack.parse(value, back);
  if (ok && c.readBack.getPos() >= value.size()) return;
  if (!ok) c.readBack = Parser(false);
  const std::size_t valueAt = c.offsetOf(rhs);
  if (ok)
    c.warn(
        kWarnStoredValue, valueAt,
        quoted(name) + " is stored as " + quoted(value) + ", which reads back as " + tostr(static_cast<double>(back)),
        {"values are stored with six significant digits, and from 1000000 up and below 0.0001 with an "
         "exponent, which the engine does not read"});
  else
    c.warn(kWarnStoredValue, valueAt, quoted(name) + " is stored as " + quoted(value) + ", which cannot be read back");
}

}  // namespace checking
}  // namespace penrill
