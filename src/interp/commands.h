// commands.h: the commands of the dispatch table and what they share in reading their items.
#pragma once

#include <climits>
#include <string_view>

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

// The dispatch has checked the canvas and the item count before any of these runs.

// The canvas, the pen and the colours (drawing.cpp).
void cmdImage(Run& r, const Statement& st);
void cmdPensize(Run& r, const Statement& st);
void cmdLinecolor(Run& r, const Statement& st);
void cmdFillcolor(Run& r, const Statement& st);
void cmdBackgroundfill(Run& r, const Statement& st);
void cmdFlipvertical(Run& r, const Statement& st);
void cmdFliphorizontal(Run& r, const Statement& st);
// Lines and rectangles (shapes.cpp).
void cmdLine(Run& r, const Statement& st);
void cmdRectangle(Run& r, const Statement& st);
void cmdFilledrectangle(Run& r, const Statement& st);
void cmdFilledlinerectangle(Run& r, const Statement& st);
// The polygon path (polygon.cpp).
void cmdPolyclear(Run& r, const Statement& st);
void cmdPolypt(Run& r, const Statement& st);
void cmdPolyoffset(Run& r, const Statement& st);
void cmdPolygon(Run& r, const Statement& st);
void cmdFilledpoly(Run& r, const Statement& st);
void cmdFilledlinepoly(Run& r, const Statement& st);
// Printing (variables.cpp).
/// The `print` command: the parameter text with its variables substituted, and a line end.
void cmdPrint(Run& r, const Statement& st);
/// The `print_variables` command: one "name: value" line per variable, or "no variables".
void cmdPrintVariables(Run& r, const Statement& st);

}  // namespace penrill
