// shapes.cpp: lines and rectangles, each given by two corner points.
#include <string>

#include "gdguard.h"
#include "penrill.h"

namespace penrill {

namespace {

struct Corners {
  int x1, y1, x2, y2;
};

// Checks the canvas and the count, then evaluates the items last to first, so the message of a
// statement with several bad items concerns the last one.
Corners readCorners(Run& r, const Statement& st, const char* word) {
  if (!r.im) err(string_format("Line %d '%s' error: 'image' not defined.", r.lineno, word));
  const auto& items = cutItems(r, st, 4);
  if (items.size() < 4)
    err(string_format("Line %d '%s' syntax error: not enough parameters - %d", r.lineno, word,
                      static_cast<int>(items.size())));
  Corners c;
  c.y2 = evalPixel(r, items[3]);
  c.x2 = evalPixel(r, items[2]);
  c.y1 = evalPixel(r, items[1]);
  c.x1 = evalPixel(r, items[0]);
  return c;
}

}  // namespace

void cmdLine(Run& r, const Statement& st) {
  Corners c = readCorners(r, st, "line");
  if (r.outputs()) guardedLine(r.im, c.x1, c.y1, c.x2, c.y2, r.linecolor);
}

void cmdRectangle(Run& r, const Statement& st) {
  Corners c = readCorners(r, st, "rectangle");
  if (r.outputs()) guardedRectangle(r.im, c.x1, c.y1, c.x2, c.y2, r.linecolor);
}

void cmdFilledrectangle(Run& r, const Statement& st) {
  Corners c = readCorners(r, st, "filledrectangle");
  if (r.outputs()) gdImageFilledRectangle(r.im, c.x1, c.y1, c.x2, c.y2, r.fillcolor);
}

void cmdFilledlinerectangle(Run& r, const Statement& st) {
  // Reports as 'rectangle'; the items are evaluated once, since a second evaluation gives the same values.
  Corners c = readCorners(r, st, "rectangle");
  if (!r.outputs()) return;
  gdImageFilledRectangle(r.im, c.x1, c.y1, c.x2, c.y2, r.fillcolor);
  guardedRectangle(r.im, c.x1, c.y1, c.x2, c.y2, r.linecolor);
}

}  // namespace penrill
