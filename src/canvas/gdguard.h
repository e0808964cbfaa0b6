// gdguard.h: libgd drawing calls with guards for the argument values that would make libgd run for minutes.
#pragma once

#include <gd.h>

#include "canvas.h"

namespace penrill {

/// The pixel visits that one statement may still let libgd spend on lines whose end points lie
/// further apart than the int range; a fresh budget is what one such line may cost.
class LineBudget {
 public:
  LineBudget();
  /// Takes `work` from the budget and returns true when it fits; false, and takes nothing, when not.
  bool spend(double work);

 private:
  double left_;
};

/// gdImageLine(im, x1, y1, x2, y2, color), same pixels, bounded cost.
void guardedLine(gdImagePtr im, int x1, int y1, int x2, int y2, int color);
/// guardedLine as one of several lines of a statement, which share `budget`.
void guardedLine(gdImagePtr im, int x1, int y1, int x2, int y2, int color, LineBudget& budget);
/// gdImageRectangle(im, x1, y1, x2, y2, color), same pixels, bounded cost.
void guardedRectangle(gdImagePtr im, int x1, int y1, int x2, int y2, int color);
/// gdImagePolygon(im, p, n, color), same pixels, bounded cost: its edges share one line's budget.
void guardedPolygon(gdImagePtr im, gdPointPtr p, int n, int color);
/// guardedPolygon with its edges spending `budget`, which the rest of the statement shares.
void guardedPolygon(gdImagePtr im, gdPointPtr p, int n, int color, LineBudget& budget);
/// gdImageFilledPolygon(im, p, n, color), same pixels, bounded cost.
void guardedFilledPolygon(gdImagePtr im, gdPointPtr p, int n, int color);
/// guardedFilledPolygon with the outline of an anti-aliased fill spending `budget`.
void guardedFilledPolygon(gdImagePtr im, gdPointPtr p, int n, int color, LineBudget& budget);
/// gdImageFill(im, 0, 0, color), skipped where libgd would never return and could change no pixel.
void guardedFill(gdImagePtr im, int color);
/// Whether gdImageFill(im, 0, 0, color) on a canvas of one colour gives every pixel `color`: true
/// for every colour but libgd's special ones.
bool fillsBlankPlainly(int color);
/// gdImageFill(im, 0, 0, color) on a true-colour canvas whose pixels are all one colour, where
/// fillsBlankPlainly(color): every pixel becomes `color`, as the flood fill would leave it, row by
/// row instead of pixel by pixel.
void fillBlank(gdImagePtr im, int color);

/// The end points gdImageLine keeps after clipping to the canvas; drawn is false when it keeps none.
struct LineClip {
  bool drawn;
  int x1, y1, x2, y2;
};
/// libgd's own clipping of a line, overflow included, so that the guards can predict its work.
LineClip libgdLineClip(gdImagePtr im, int x1, int y1, int x2, int y2);

}  // namespace penrill
