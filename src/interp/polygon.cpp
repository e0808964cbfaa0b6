// polygon.cpp: the polygon path: collecting, shifting and clearing corner points, and drawing them.
#include <climits>
#include <string>

#include "commands.h"

namespace penrill {

namespace {

// Checks that there are at least three corners; returns their count.
int checkPolygon(Run& r, const char* word) {
  // libgd counts corners in an int; more than that many could not be drawn anyway.
  int n = r.polypts.size() > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(r.polypts.size());
  if (n < 3) lineError(r, ErrorCode::kTooFewCorners, {}, "'%s' error: not enough polygon points - %d.", word, n);
  return n;
}

// Evaluates item 1 before item 2, so a bad first item is the one reported.
Point readPoint(Run& r, const Statement& st) {
  int x = pixelItem(r, st, 0);
  int y = pixelItem(r, st, 1);
  return Point{x, y};
}

}  // namespace

void cmdPolyclear(Run& r, const Statement&) {
  r.polypts.clear();
  if (r.observer) r.observer->pathChanged(0);
}

void cmdPolypt(Run& r, const Statement& st) {
  // Values read with the line, the commonest, need none of readPoint's evaluation.
  if (st.read) {
    r.polypts.push_back(Point{toPixel(st.values[0]), toPixel(st.values[1])});
  } else {
    const Point p = readPoint(r, st);
    r.polypts.push_back(p);
  }
  if (r.observer) r.observer->pathChanged(r.polypts.size());
}

void cmdPolyoffset(Run& r, const Statement& st) {
  // Both offsets are converted once, before any point is touched.
  Point d = readPoint(r, st);
  for (Point& p : r.polypts) {
    p.x = wrapAdd(p.x, d.x);
    p.y = wrapAdd(p.y, d.y);
  }
}

void cmdPolygon(Run& r, const Statement&) {
  int n = checkPolygon(r, "polygon");
  r.canvas().polygon(Canvas::kPolygon, r.polypts.data(), n, r.linecolor);
}

void cmdFilledpoly(Run& r, const Statement&) {
  int n = checkPolygon(r, "filledpoly");
  r.canvas().polygon(Canvas::kFilledPolygon, r.polypts.data(), n, r.fillcolor);
}

void cmdFilledlinepoly(Run& r, const Statement&) {
  int n = checkPolygon(r, "filledlinepoly");
  r.canvas().polygon(Canvas::kFilledLinePolygon, r.polypts.data(), n, r.fillcolor, r.linecolor);
}

}  // namespace penrill
