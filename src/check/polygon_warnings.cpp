// polygon_warnings.cpp: the warnings of the polygon path: undrawn-polygon, polygon-path, fractional-offset.
#include <cmath>
#include <string>

#include "checker.h"
#include "commands.h"
#include "variables.h"

namespace penrill {
namespace checking {

void reportPolygonPath(Checker& c, const Told&) {
  if (c.kind() != CommandKind::kDrawsPolygon) return;
  // The same path drawn again (a fill, then its outline) is one shape; corners added to a path
  // that was drawn make the earlier shape and the new corners one polygon.
  const Run& r = c.r;
  const std::string_view kw = c.cut->keyword;
  const std::size_t corners = c.corners;
  const std::size_t drawnCorners = c.drawnCorners;
  if (drawnCorners > 0 && corners > drawnCorners) {
    const std::size_t added = corners - drawnCorners;
    const Span keywordAt = c.spanOf(0, kw.size());
    const Span drawnAt{c.drawnLine, Checker::columnOf(c.drawnText, 0),
                       Checker::columnOf(c.drawnText, c.drawnKeyword - 1) + 1};
    Finding* f = c.warnAt(kWarnPolygonPath, r.lineno, keywordAt.column,
                          quoted(kw) + " draws the " + std::to_string(drawnCorners) + " corners drawn on line " +
                              std::to_string(c.drawnLine) + " and " +
                              (added == 1 ? "the corner" : "the " + std::to_string(added) + " corners") +
                              " added since as one polygon",
                          {Note(drawnAt,
                                "the corners drawn here stay in the path: a polyclear after this line "
                                "starts the next shape on its own")});
    if (f) f->endColumn = keywordAt.endColumn;
  }
}

void reportUndrawnPolygon(Checker& c, const Told& t) {
  const Run& r = c.r;
  if (c.undrawnLine == 0) return;
  if (t.event == Event::kEnd) {
    c.warnAt(kWarnUndrawnPolygon, c.undrawnLine, Checker::columnOf(c.undrawnText, 0),
             "the polygon corners collected from here on are never drawn",
             {"draw them with polygon, filledpoly or filledlinepoly"});
    return;
  }
  // Corners cleared: the path emptied by a command that draws none.
  if (c.kind() == CommandKind::kDrawsPolygon || c.corners > c.cornersBefore || c.corners != 0 ||
      c.cornersBefore == 0)
    return;
  c.warnAt(kWarnUndrawnPolygon, c.undrawnLine, Checker::columnOf(c.undrawnText, 0),
           "the polygon corners collected from here on are cleared on line " + std::to_string(r.lineno) +
               " without being drawn",
           {"draw them with polygon, filledpoly or filledlinepoly before polyclear"});
}

void reportFractionalOffset(Checker& c, const Told&) {
  if (c.kind() == CommandKind::kPolygonOffset) c.fractionalOffsets();
}

void Checker::fractionalOffsets() {
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string_view item = cut->items[i];
    float v = 0;
    if (Parser::plainInteger(item.data(), item.size(), v)) continue;
    // The engine told the item's value as the run evaluated it.
    if (!valueOf(item, v)) continue;
    if (!inPixelRange(v) || v == std::trunc(v)) continue;
    const std::size_t at = offsetOf(item);
    Finding* f = warn(kWarnFractionalOffset, at,
                      quoted(item) + " gives " + tostr(static_cast<double>(v)) + ", which polyoffset cuts to " +
                          std::to_string(toPixel(v)),
                      {"offsets are cut toward zero to whole pixels, so repeated offsets lose their fractions and "
                       "the corners drift: place them with polypt from positions computed whole"});
    if (f) f->endColumn = spanOf(at, item.size()).endColumn;
  }
}

}  // namespace checking
}  // namespace penrill
