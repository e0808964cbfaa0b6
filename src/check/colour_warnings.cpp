// colour_warnings.cpp: the warnings of the colours set: alpha, colour-rest.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "checker.h"

namespace penrill {
namespace checking {

// Compares the colour that a line or fill colour command has just set, which the run left in
// `c.colour`, with the item as written. One handler looks at the bits above red, green and blue;
// the other passes the item to `colourRest`, which reads it again with strtol to find where the
// number ended. Both need a dispatched statement, since `kind()` goes through the cut's command,
// and both leave other commands alone.
void reportColourRest(Checker& c, const Told&) {
  const CommandKind k = c.kind();
  if (k == CommandKind::kLineColour || k == CommandKind::kFillColour)
    c.colourRest(c.cut->items[0], static_cast<int>(c.colour));
}

void reportAlpha(Checker& c, const Told&) {
  const CommandKind k = c.kind();
  if (k != CommandKind::kLineColour && k != CommandKind::kFillColour) return;
  const std::string_view piece = c.cut->items[0];
  const std::uint32_t color = c.colour;
  // Bit 31 is masked off: 0x80FF0000 gives alpha 0 and gets the message about the top bit, while
  // 0x7F000000 gives 127, invisible.
  const std::uint32_t alpha = (color >> 24) & 0x7F;
  if (color >> 24 != 0) {
    std::string message = "the colour " + quoted(piece) + " sets bits above the 24 of red, green and blue: ";
    if (alpha != 0)
      message +=
          "alpha " + std::to_string(alpha) + " of 127 makes it " + (alpha == 127 ? "invisible" : "partly transparent");
    else
      message += "the top bit makes it a negative number, which libgd does not draw as a colour";
    char rgb[16];
    std::snprintf(rgb, sizeof rgb, "0x%06X", color & 0xFFFFFF);
    c.warn(kWarnAlpha, c.offsetOf(piece), message,
           {std::string("alpha is the two hexadecimal digits before RRGGBB; the opaque colour is ") + rgb});
  }
}

void Checker::colourRest(std::string_view piece, int color) {
  // These names hold no digits, so strtol would read nothing and `number` below would be empty.
  if (piece == "'black'" || piece == "'white'") return;
  // readColor's strtol, which skips white space in front and stops at the first byte that does
  // not continue the number.
  const std::string text(piece);
  char* end = nullptr;
  std::strtol(text.c_str(), &end, 0);
  const std::size_t read = static_cast<std::size_t>(end - text.c_str());
  if (read >= piece.size() || std::all_of(piece.begin() + static_cast<std::ptrdiff_t>(read), piece.end(), isSpaceByte))
    return;
  const std::string_view number = piece.substr(0, read), rest = piece.substr(read);
  char value[16];
  std::snprintf(value, sizeof value, "0x%06X", static_cast<unsigned>(color));
  const char* why = "a colour item is one number, never an expression: no arithmetic and no variables";
  const std::string_view digits = number.substr(number.find_first_not_of(" \t\n\v\f\r+-"));
  // 0xFFG leaves G after 0xFF, a bad hexadecimal digit, but 0xFF+1 leaves a sign and keeps the
  // general reason. 0189 stops after 01, the octal case; 0xG stops after 0, the last case.
  if (digits.size() >= 2 && (digits[1] == 'x' || digits[1] == 'X')) {
    if (std::isalnum(static_cast<unsigned char>(rest[0]))) why = "hexadecimal digits are 0 to 9 and A to F";
  } else if (digits[0] == '0' && (rest[0] == '8' || rest[0] == '9'))
    why = "a leading 0 makes the number octal, whose digits are 0 to 7";
  else if (digits == "0" && (rest[0] == 'x' || rest[0] == 'X'))
    why = "hexadecimal digits are 0 to 9 and A to F";
  const std::size_t at = offsetOf(piece) + read;
  Finding* f = warn(kWarnColourRest, at,
                    "the colour " + quoted(piece) + " is read as " + std::string(number) + ", which is " + value +
                        ", and the rest, " + quoted(rest) + ", is ignored",
                    {why});
  // Null when the warning is not reported; otherwise the range covers all the ignored bytes.
  if (f) f->endColumn = spanOf(at, rest.size()).endColumn;
}

}  // namespace checking
}  // namespace penrill
