// polygon.cpp: the polygon path: collecting, shifting and clearing corner points, and drawing them.
#include <climits>
#include <cstdint>
#include <string>

#include "gdguard.h"
#include "penrill.h"

namespace penrill {

namespace {

// Checks the canvas, then that there are at least three corners; returns their count.
int checkPolygon(Run& r, const char* word) {
  if (!r.im) err(string_format("Line %d '%s' error: 'image' not defined.", r.lineno, word));
  // libgd counts corners in an int; more than that many could not be drawn anyway.
  int n = r.polypts.size() > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(r.polypts.size());
  if (n < 3) err(string_format("Line %d '%s' error: not enough polygon points - %d.", r.lineno, word, n));
  return n;
}

// Checks the count, then evaluates item 1 before item 2, so a bad first item is the one reported.
// Needs no canvas.
gdPoint readPoint(Run& r, const Statement& st, const char* word) {
  const auto& items = cutItems(r, st, 2);
  if (items.size() < 2)
    err(string_format("Line %d '%s' syntax error: not enough parameters - %d", r.lineno, word,
                      static_cast<int>(items.size())));
  int x = evalPixel(r, items[0]);
  int y = evalPixel(r, items[1]);
  return gdPoint{x, y};
}

// x + d in two's complement, without the undefined behaviour of signed overflow.
int wrappingAdd(int x, int d) {
  return static_cast<int>(static_cast<std::uint32_t>(x) + static_cast<std::uint32_t>(d));
}

}  // namespace

void cmdPolyclear(Run& r, const Statement&) {
  // Needs a canvas although it never touches it.
  if (!r.im) err(string_format("Line %d 'clearpoly' error: 'image' not defined.", r.lineno));
  r.polypts.clear();
}

void cmdPolypt(Run& r, const Statement& st) {
  gdPoint p = readPoint(r, st, "polypt");
  r.polypts.push_back(p);
}

void cmdPolyoffset(Run& r, const Statement& st) {
  // Both offsets are converted once, before any point is touched.
  gdPoint d = readPoint(r, st, "polyoffset");
  for (gdPoint& p : r.polypts) {
    p.x = wrappingAdd(p.x, d.x);
    p.y = wrappingAdd(p.y, d.y);
  }
}

void cmdPolygon(Run& r, const Statement&) {
  int n = checkPolygon(r, "polygon");
  if (r.outputs()) guardedPolygon(r.im, r.polypts.data(), n, r.linecolor);
}

void cmdFilledpoly(Run& r, const Statement&) {
  int n = checkPolygon(r, "filledpoly");
  if (r.outputs()) guardedFilledPolygon(r.im, r.polypts.data(), n, r.fillcolor);
}

void cmdFilledlinepoly(Run& r, const Statement&) {
  int n = checkPolygon(r, "filledlinepoly");
  if (!r.outputs()) return;
  // Both outlines, the anti-aliased fill's and the line's, are one statement's: they share a budget.
  LineBudget budget;
  guardedFilledPolygon(r.im, r.polypts.data(), n, r.fillcolor, budget);
  guardedPolygon(r.im, r.polypts.data(), n, r.linecolor, budget);
}

}  // namespace penrill
