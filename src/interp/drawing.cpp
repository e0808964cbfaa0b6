// drawing.cpp: the canvas, the pen and the two colours, and the commands that act on the whole canvas.
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "commands.h"
#include "variables.h"

namespace penrill {

namespace {

// Takes the item's text rather than st.values: readsPixels leaves the colour kinds out, so a
// colour line is never run in place and arrives with its items cut.
void setColor(Run& r, const Statement& st, int& target, const char* word) {
  std::string_view item = st.items[0];
  int color = 0;
  if (!readColor(item, color)) {
    std::string shown(item);
    lineError(r, ErrorCode::kInvalidColour, item, "'%s' error: invalid colour '%s'.", word, shown.c_str());
  }
  target = color;
  if (r.observer) r.observer->colourSet(color);
}

}  // namespace

bool readColor(std::string_view item, int& color) {
  if (item == "'black'") {
    color = 0;
    return true;
  }
  if (item == "'white'") {
    color = 0xFFFFFF;
    return true;
  }
  // strtol needs a NUL after the digits, which a view into the line does not promise.
  std::string text(item);
  char* end = nullptr;
  // strtol sets errno on overflow but never clears it, so an old ERANGE would refuse a good
  // colour.
  errno = 0;
  long v = std::strtol(text.c_str(), &end, 0);
  if (end == text.c_str()) return false;
  // A long can be wider than int: 0xFFFFFFFF is 4294967295, above INT_MAX, and is refused instead
  // of wrapping to -1.
  if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
  color = static_cast<int>(v);
  return true;
}

void cmdImage(Run& r, const Statement& st) {
  // The height is evaluated first, so its error wins.
  int height = evalPixel(r, st.items[1]);
  int width = evalPixel(r, st.items[0]);
  r.canvas().make(width, height);
  if (r.observer) r.observer->canvasChanged(r.canvas().exists());
}

void cmdPensize(Run& r, const Statement& st) { r.canvas().setThickness(pixelItem(r, st, 0)); }

void cmdLinecolor(Run& r, const Statement& st) { setColor(r, st, r.linecolor, "linecolor"); }

void cmdFillcolor(Run& r, const Statement& st) { setColor(r, st, r.fillcolor, "fillcolor"); }

void cmdBackgroundfill(Run& r, const Statement&) { r.canvas().fill(r.fillcolor); }

// True mirrors top to bottom, false left to right.
void cmdFlipvertical(Run& r, const Statement&) { r.canvas().flip(true); }

void cmdFliphorizontal(Run& r, const Statement&) { r.canvas().flip(false); }

}  // namespace penrill
