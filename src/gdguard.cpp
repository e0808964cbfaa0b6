// gdguard.cpp: libgd drawing calls with guards for the argument values that would make libgd run for minutes.
#include "gdguard.h"

namespace penrill {

void guardedLine(gdImagePtr im, int x1, int y1, int x2, int y2, int color) {
  gdImageLine(im, x1, y1, x2, y2, color);
}

void guardedRectangle(gdImagePtr im, int x1, int y1, int x2, int y2, int color) {
  gdImageRectangle(im, x1, y1, x2, y2, color);
}

void guardedPolygon(gdImagePtr im, gdPointPtr p, int n, int color) { gdImagePolygon(im, p, n, color); }

void guardedFill(gdImagePtr im, int color) {
  // Styled and brushed fills need a style or brush that is never set up: libgd loops forever on them.
  if (color == gdStyled || color == gdBrushed || color == gdStyledBrushed) return;
  // An anti-aliased fill over a black seed pixel never ends either.
  if (color == gdAntiAliased && gdImageGetPixel(im, 0, 0) == 0) return;
  gdImageFill(im, 0, 0, color);
}

}  // namespace penrill
