// shapes.cpp: lines and rectangles, each given by two corner points.
#include <string>

#include "commands.h"

namespace penrill {

namespace {

struct Corners {
  int x1, y1, x2, y2;
};

// Evaluates the items last to first, so the message of a statement with several bad items
// concerns the last one.
Corners readCorners(Run& r, const Statement& st) {
  Corners c;
  c.y2 = pixelItem(r, st, 3);
  c.x2 = pixelItem(r, st, 2);
  c.y1 = pixelItem(r, st, 1);
  c.x1 = pixelItem(r, st, 0);
  return c;
}

}  // namespace

void cmdLine(Run& r, const Statement& st) {
  Corners c = readCorners(r, st);
  r.canvas().shape(Canvas::kLine, c.x1, c.y1, c.x2, c.y2, r.linecolor);
}

void cmdRectangle(Run& r, const Statement& st) {
  Corners c = readCorners(r, st);
  r.canvas().shape(Canvas::kRectangle, c.x1, c.y1, c.x2, c.y2, r.linecolor);
}

void cmdFilledrectangle(Run& r, const Statement& st) {
  Corners c = readCorners(r, st);
  r.canvas().shape(Canvas::kFilledRectangle, c.x1, c.y1, c.x2, c.y2, r.fillcolor);
}

void cmdFilledlinerectangle(Run& r, const Statement& st) {
  // Its messages say 'rectangle'; the items are evaluated once, since a second evaluation gives the same values.
  Corners c = readCorners(r, st);
  r.canvas().shape(Canvas::kFilledLineRectangle, c.x1, c.y1, c.x2, c.y2, r.fillcolor, r.linecolor);
}

}  // namespace penrill
