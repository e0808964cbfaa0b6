// gdguard.cpp: libgd drawing calls with guards for the argument values that would make libgd run for minutes.
//
// Each guard predicts what libgd 2.3.3 does with the arguments, in the same 32-bit wrapping
// arithmetic and the same double conversions as its compiled code, and changes the call only where
// the prediction shows that the result is the same pixels for less work, or where libgd's own
// arithmetic has overflowed into a call of unbounded cost.
#include "gdguard.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace penrill {

namespace {

// Pixel visits that libgd may spend on the lines of one statement that overflowed its clipping
// before such a line is clipped here instead: about a tenth of a second.
constexpr double kLineBudget = 33554432.0;

int wrapSub(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// abs() as the machine computes it: abs(INT_MIN) stays INT_MIN.
int wrapAbs(int a) { return a < 0 ? wrapSub(0, a) : a; }

// libgd's double to int conversion: the processor gives INT_MIN for NaN and out-of-range values.
int truncInt(double v) {
  return (v > -2147483649.0 && v < 2147483648.0) ? static_cast<int>(v) : INT_MIN;
}

// libgd's clip_1d: clips the line to mindim..maxdim along its first coordinate.
bool clip1d(int& x0, int& y0, int& x1, int& y1, int mindim, int maxdim) {
  if (x0 < mindim) {
    if (x1 < mindim) return false;
    double m = wrapSub(y1, y0) / static_cast<double>(wrapSub(x1, x0));
    y0 = wrapSub(y0, truncInt(m * wrapSub(x0, mindim)));
    x0 = mindim;
    if (x1 > maxdim) {
      y1 = truncInt(y1 + m * wrapSub(maxdim, x1));  // libgd adds the double here, without a cast
      x1 = maxdim;
    }
    return true;
  }
  if (x0 > maxdim) {
    if (x1 > maxdim) return false;
    double m = wrapSub(y1, y0) / static_cast<double>(wrapSub(x1, x0));
    y0 = wrapAdd(y0, truncInt(m * wrapSub(maxdim, x0)));
    x0 = maxdim;
    if (x1 < mindim) {
      y1 = wrapSub(y1, truncInt(m * wrapSub(x1, mindim)));
      x1 = mindim;
    }
    return true;
  }
  if (x1 > maxdim) {
    double m = wrapSub(y1, y0) / static_cast<double>(wrapSub(x1, x0));
    y1 = wrapAdd(y1, truncInt(m * wrapSub(maxdim, x1)));
    x1 = maxdim;
    return true;
  }
  if (x1 < mindim) {
    double m = wrapSub(y1, y0) / static_cast<double>(wrapSub(x1, x0));
    y1 = wrapSub(y1, truncInt(m * wrapSub(x1, mindim)));
    x1 = mindim;
  }
  return true;
}

// How libgd strokes a clipped line: along which axis it steps, and how wide each cross stroke is.
struct Stroke {
  bool axisAligned;  // drawn as a clipped filled rectangle or a single row or column
  bool xMajor;       // steps along x, with vertical cross strokes
  int wid;           // cross stroke width; 0 or less, or INT_MIN after overflow, draws nothing
};

Stroke strokeOf(const LineClip& c, int thick, bool antiAliased) {
  Stroke s{false, false, 1};
  if (antiAliased) {
    // The anti-aliased line measures in 64 bits and picks its axis by a strict comparison.
    long long dx = static_cast<long long>(c.x2) - c.x1;
    long long dy = static_cast<long long>(c.y2) - c.y1;
    if (dx == 0 || dy == 0) {
      s.axisAligned = true;
      return s;
    }
    double angle = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
    s.xMajor = std::llabs(dx) > std::llabs(dy);
    double a = std::fabs(std::llabs(dy) < std::llabs(dx) ? std::cos(angle) : std::sin(angle));
    s.wid = a != 0 ? truncInt(thick / a) : 1;
  } else {
    int dx = wrapAbs(wrapSub(c.x2, c.x1));
    int dy = wrapAbs(wrapSub(c.y2, c.y1));
    if (dx == 0 || dy == 0) {
      s.axisAligned = true;
      return s;
    }
    s.xMajor = dy <= dx;
    double angle = std::atan2(dy, dx);
    double a = s.xMajor ? std::cos(angle) : std::sin(angle);
    s.wid = a != 0 ? truncInt(thick / a) : 1;
  }
  if (s.wid == 0) s.wid = 1;
  return s;
}

bool insideCanvas(gdImagePtr im, int x, int y) {
  return x >= 0 && y >= 0 && x < gdImageSX(im) && y < gdImageSY(im);
}

// A cross stroke of this width about any point of the canvas reaches past both canvas edges.
bool coversCanvas(int wid, int extent) { return wid > 0 && wid / 2 >= extent && wid - wid / 2 >= extent; }

// The pen width to draw this line with: the script's, or a narrower one that gives the same pixels.
// The widest pen libgd is given for a line: past twice the canvas its cross strokes are clipped
// away anyway.
int widestPen(gdImagePtr im) { return 2 * std::max(gdImageSX(im), gdImageSY(im)); }

int penForLine(gdImagePtr im, const LineClip& c, int thick, int color) {
  int limit = widestPen(im);
  if (thick <= limit || !c.drawn) return thick;
  // Only a line that libgd keeps inside the canvas has the cross strokes predicted below.
  if (!insideCanvas(im, c.x1, c.y1) || !insideCanvas(im, c.x2, c.y2)) return thick;
  bool antiAliased = color == gdAntiAliased;
  Stroke wide = strokeOf(c, thick, antiAliased);
  // Rows and columns are clipped filled rectangles in libgd: cheap at any pen width.
  if (wide.axisAligned) return thick;
  Stroke narrow = strokeOf(c, limit, antiAliased);
  int extent = wide.xMajor ? gdImageSY(im) : gdImageSX(im);
  // Past the overflow of libgd's stroke width it draws nothing, at once: the call stays as it is.
  if (!coversCanvas(wide.wid, extent) || !coversCanvas(narrow.wid, extent)) return thick;
  return limit;
}

// Pixels libgd's loop visits for one cross stroke about u: its end is computed in wrapping
// arithmetic, so about a far-off point the stroke is empty, or runs through most of the int range.
double strokeVisits(long long u, int wid) {
  int start = wrapSub(static_cast<int>(u), wid / 2);
  int end = wrapAdd(start, wid);
  return end > start ? static_cast<double>(end) - start : 0;
}

// Upper bound of the pixel visits of libgd's line loop for this clipped line and pen width.
double lineWork(gdImagePtr im, const LineClip& c, int thick, int color) {
  if (!c.drawn) return 0;
  Stroke s = strokeOf(c, thick, color == gdAntiAliased);
  double ex = std::fabs(static_cast<double>(c.x2) - c.x1) + 1;
  double ey = std::fabs(static_cast<double>(c.y2) - c.y1) + 1;
  // Rows and columns: a clipped filled rectangle, or a one-pixel loop from end to end.
  if (s.axisAligned) return thick > 1 ? static_cast<double>(gdImageSX(im)) * gdImageSY(im) : ex * ey;
  double steps = s.xMajor ? ex : ey;
  // Each step may move the stroke centre by one, either way after an overflow; past the int range
  // it wraps, and then any centre is possible.
  long long u1 = s.xMajor ? c.y1 : c.x1, u2 = s.xMajor ? c.y2 : c.x2;
  long long drift = static_cast<long long>(std::min(steps, 4294967296.0));
  long long lo = std::min(u1, u2) - drift, hi = std::max(u1, u2) + drift;
  if (lo < INT_MIN || hi > INT_MAX) lo = INT_MIN, hi = INT_MAX;
  // Visits are one constant on an interval of centres about 0 and another outside it, so the ends
  // of the range and its point nearest 0 give the largest.
  double stroke = std::max({strokeVisits(lo, s.wid), strokeVisits(hi, s.wid),
                            strokeVisits(std::clamp(0LL, lo, hi), s.wid)});
  return steps * (stroke + 1);
}

// Clips the segment to the canvas, its coordinates and differences held in the 64-bit mantissa of a
// long double, so nothing overflows or rounds before the crossing points; false when it misses.
bool clipToCanvas(gdImagePtr im, int& x1, int& y1, int& x2, int& y2) {
  const long double px = x1, py = y1, dx = static_cast<long double>(x2) - x1, dy = static_cast<long double>(y2) - y1;
  const long double xmax = gdImageSX(im) - 1, ymax = gdImageSY(im) - 1;
  long double t0 = 0, t1 = 1;
  const long double p[4] = {-dx, dx, -dy, dy};
  const long double q[4] = {px, xmax - px, py, ymax - py};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    long double r = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, r);
    else
      t1 = std::min(t1, r);
  }
  if (t0 > t1) return false;
  auto at = [](long double start, long double d, long double t, long double hi) {
    return static_cast<int>(std::clamp(std::roundl(start + t * d), 0.0L, hi));
  };
  x1 = at(px, dx, t0, xmax);
  y1 = at(py, dy, t0, ymax);
  x2 = at(px, dx, t1, xmax);
  y2 = at(py, dy, t1, ymax);
  return true;
}

// gdImageLine with the pen narrowed where that changes no pixel.
void lineWithPen(gdImagePtr im, int x1, int y1, int x2, int y2, int color) {
  int thick = im->thick;
  // Only a pen wider than that may be narrowed, which needs the clipped line; the usual one does not.
  int pen = thick <= widestPen(im) ? thick : penForLine(im, libgdLineClip(im, x1, y1, x2, y2), thick, color);
  if (pen == thick) {
    gdImageLine(im, x1, y1, x2, y2, color);
    return;
  }
  // libgd's cross strokes grow with the pen; past twice the canvas they are clipped away anyway.
  gdImageSetThickness(im, pen);
  gdImageLine(im, x1, y1, x2, y2, color);
  gdImageSetThickness(im, thick);
}

// Rows or columns lo..hi of one band of a thick rectangle; none when any is false.
struct Range {
  bool any;
  int lo, hi;
};

}  // namespace

LineBudget::LineBudget() : left_(kLineBudget) {}

bool LineBudget::spend(double work) {
  if (work > left_) return false;
  left_ -= work;
  return true;
}

LineClip libgdLineClip(gdImagePtr im, int x1, int y1, int x2, int y2) {
  LineClip c{false, x1, y1, x2, y2};
  int cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
  gdImageGetClip(im, &cx1, &cy1, &cx2, &cy2);
  c.drawn = clip1d(c.x1, c.y1, c.x2, c.y2, cx1, cx2) && clip1d(c.y1, c.x1, c.y2, c.x2, cy1, cy2);
  return c;
}

void guardedLine(gdImagePtr im, int x1, int y1, int x2, int y2, int color) {
  LineBudget budget;
  guardedLine(im, x1, y1, x2, y2, color, budget);
}

namespace {

// End points further apart than the int range overflow libgd's clipping into unbounded loops.
bool overflowsClipping(int x1, int y1, int x2, int y2) {
  long long spanX = static_cast<long long>(x2) - x1, spanY = static_cast<long long>(y2) - y1;
  return spanX > INT_MAX || spanX < -INT_MAX || spanY > INT_MAX || spanY < -INT_MAX;
}

// guardedLine for a line that overflows libgd's clipping or has a pen that may be narrowed; out of
// line, so that the usual line costs a few compares.
[[gnu::noinline]] void guardedUnusualLine(gdImagePtr im, int x1, int y1, int x2, int y2, int color, LineBudget& budget) {
  if (overflowsClipping(x1, y1, x2, y2)) {
    LineClip c = libgdLineClip(im, x1, y1, x2, y2);
    // Clipped here, the line stays on the canvas, where its cost is bounded by the canvas.
    if (!budget.spend(lineWork(im, c, penForLine(im, c, im->thick, color), color))) {
      if (!clipToCanvas(im, x1, y1, x2, y2)) return;
    }
  }
  lineWithPen(im, x1, y1, x2, y2, color);
}

}  // namespace

void guardedLine(gdImagePtr im, int x1, int y1, int x2, int y2, int color, LineBudget& budget) {
  // The usual line, which libgd draws as it is.
  if (!overflowsClipping(x1, y1, x2, y2) && im->thick <= widestPen(im)) {
    gdImageLine(im, x1, y1, x2, y2, color);
    return;
  }
  guardedUnusualLine(im, x1, y1, x2, y2, color, budget);
}

void guardedRectangle(gdImagePtr im, int x1, int y1, int x2, int y2, int color) {
  const int thick = im->thick;
  // A pen of 1 or less draws a pixel or one-pixel rows and columns, which libgd clips: cheap as it is.
  if (thick <= 1) {
    gdImageRectangle(im, x1, y1, x2, y2, color);
    return;
  }
  // libgd sets a thick outline pixel by pixel, unclipped; its four bands, in its own wrapping
  // arithmetic and order, are filled here as clipped rectangles.
  const int xlo = std::min(x1, x2), xhi = std::max(x1, x2);
  const int ylo = std::min(y1, y2), yhi = std::max(y1, y2);
  const int half = thick >> 1;
  const int x1ul = wrapSub(xlo, half), y1ul = wrapSub(ylo, half);
  const int x2lr = wrapAdd(xhi, half), y2lr = wrapAdd(yhi, half);
  const Range across{x1ul <= x2lr, x1ul, x2lr};
  const int topEnd = wrapAdd(y1ul, thick);
  const Range top{topEnd > y1ul, y1ul, wrapSub(topEnd, 1)};
  const int bottomStart = wrapSub(y2lr, thick);
  const Range bottom{bottomStart < y2lr, wrapAdd(bottomStart, 1), y2lr};
  const int sideStart = wrapSub(topEnd, 1), sideEnd = wrapSub(y2lr, thick);
  const Range sides{sideStart < sideEnd, wrapAdd(sideStart, 1), sideEnd};
  // The side loops test their end only after the first column: the compiler dropped the first test.
  const Range left{true, x1ul, std::max(x1ul, wrapAdd(x1ul, thick))};
  const int rightStart = wrapSub(x2lr, thick);
  const Range right{true, rightStart, std::max(rightStart, x2lr)};
  auto band = [&](const Range& cols, const Range& rows) {
    if (cols.any && rows.any) gdImageFilledRectangle(im, cols.lo, rows.lo, cols.hi, rows.hi, color);
  };
  band(across, top);
  band(across, bottom);
  band(left, sides);
  band(right, sides);
}

void guardedPolygon(gdImagePtr im, gdPointPtr p, int n, int color) {
  LineBudget budget;
  guardedPolygon(im, p, n, color, budget);
}

void guardedPolygon(gdImagePtr im, gdPointPtr p, int n, int color, LineBudget& budget) {
  // gdImagePolygon is these lines: the closing one from the first point to the last, then the path.
  // They share one budget, so far corners cost what one far line does, however many there are.
  if (n <= 0) return;
  guardedLine(im, p[0].x, p[0].y, p[n - 1].x, p[n - 1].y, color, budget);
  for (int i = 1; i < n; ++i) guardedLine(im, p[i - 1].x, p[i - 1].y, p[i].x, p[i].y, color, budget);
}

void guardedFilledPolygon(gdImagePtr im, gdPointPtr p, int n, int color) {
  LineBudget budget;
  guardedFilledPolygon(im, p, n, color, budget);
}

void guardedFilledPolygon(gdImagePtr im, gdPointPtr p, int n, int color, LineBudget& budget) {
  // An anti-aliased fill ends with libgd redrawing the outline through its own, unguarded
  // gdImagePolygon; filling in the colour that anti-aliasing stands for and then drawing that
  // outline here gives the same pixels. A polygon of one height is a single line in libgd, drawn
  // without the outline, and is left to it.
  if (color == gdAntiAliased && n > 1) {
    bool flat = true;
    for (int i = 1; i < n; ++i) flat = flat && p[i].y == p[0].y;
    if (!flat) {
      gdImageFilledPolygon(im, p, n, im->AA_color);
      guardedPolygon(im, p, n, color, budget);
      return;
    }
  }
  gdImageFilledPolygon(im, p, n, color);
}

void guardedFill(gdImagePtr im, int color) {
  // Styled and brushed fills need a style or brush that is never set up: libgd loops forever on them.
  if (color == gdStyled || color == gdBrushed || color == gdStyledBrushed) return;
  // An anti-aliased fill over a black seed pixel never ends either.
  if (color == gdAntiAliased && gdImageGetPixel(im, 0, 0) == 0) return;
  gdImageFill(im, 0, 0, color);
}

bool fillsBlankPlainly(int color) { return color >= 0 || color < gdAntiAliased; }

void fillBlank(gdImagePtr im, int color) {
  // The flood fill turns blending off and reaches every pixel of a canvas of one colour; where
  // that colour is already `color` it changes nothing, and neither does this.
  const auto width = static_cast<std::size_t>(gdImageSX(im));
  for (int y = 0; y < gdImageSY(im); ++y) std::fill_n(im->tpixels[y], width, color);
}

}  // namespace penrill
