// commands.h: what the commands of the dispatch table share in reading their items.
#pragma once

#include <climits>
#include <string_view>

#include "command_table.h"
#include "run.h"
#include "statement.h"
#include "variables.h"

namespace penrill {

/// True when `f` is finite and its truncation lies in the int range, which a pixel value takes.
inline bool inPixelRange(float f) { return f >= -2147483648.0f && f < 2147483648.0f; }
/// Truncates toward zero; a value that is not finite or lies outside the int range gives INT_MIN.
inline int toPixel(float f) { return inPixelRange(f) ? static_cast<int>(f) : INT_MIN; }
/// Evaluates the item `item` and converts it to a pixel value with `toPixel`; inline, so that an
/// item of a plain number costs no call.
inline int evalPixel(Run& r, std::string_view item) {
  const float f = evalString(r, item);
  const int pixel = toPixel(f);
  // Every value outside the int range gives INT_MIN, so only that one needs a closer look.
  if (pixel == INT_MIN && r.observer && !inPixelRange(f)) r.observer->pixelOutOfRange(item, f);
  return pixel;
}
/// The pixel value of item `k` of `st`: its value when the line was read in place, else evalPixel's.
inline int pixelItem(Run& r, const Statement& st, std::size_t k) {
  return st.read ? toPixel(st.values[k]) : evalPixel(r, st.items[k]);
}
/// Reads a colour item ('black', 'white', or a strtol base-0 integer); false when it is no colour.
bool readColor(std::string_view item, int& color);

// The commands themselves are declared beside their rows (command_table.h); the dispatch has
// checked the canvas and the item count before any of them runs.

}  // namespace penrill
