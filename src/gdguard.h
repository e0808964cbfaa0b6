// gdguard.h: libgd drawing calls with guards for the argument values that would make libgd run for minutes.
#pragma once

#include <gd.h>

namespace penrill {

/// gdImageLine(im, x1, y1, x2, y2, color), same pixels, bounded cost.
void guardedLine(gdImagePtr im, int x1, int y1, int x2, int y2, int color);
/// gdImageRectangle(im, x1, y1, x2, y2, color), same pixels, bounded cost.
void guardedRectangle(gdImagePtr im, int x1, int y1, int x2, int y2, int color);
/// gdImagePolygon(im, p, n, color), same pixels, bounded cost.
void guardedPolygon(gdImagePtr im, gdPointPtr p, int n, int color);
/// gdImageFilledPolygon(im, p, n, color), same pixels, bounded cost.
void guardedFilledPolygon(gdImagePtr im, gdPointPtr p, int n, int color);
/// gdImageFill(im, 0, 0, color), skipped where libgd would never return and could change no pixel.
void guardedFill(gdImagePtr im, int color);

/// The end points gdImageLine keeps after clipping to the canvas; drawn is false when it keeps none.
struct LineClip {
  bool drawn;
  int x1, y1, x2, y2;
};
/// libgd's own clipping of a line, overflow included, so that the guards can predict its work.
LineClip libgdLineClip(gdImagePtr im, int x1, int y1, int x2, int y2);

}  // namespace penrill
