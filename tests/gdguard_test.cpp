// gdguard_test.cpp: the guarded libgd calls give libgd's own pixels, and finish where libgd would not.
#include "gdguard.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace penrill {
namespace {

using Canvas = std::unique_ptr<gdImage, decltype(&gdImageDestroy)>;

// A canvas with a pattern on it, so that blending and double-drawn pixels show.
Canvas makeCanvas(int w, int h) {
  Canvas im(gdImageCreateTrueColor(w, h), &gdImageDestroy);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) gdImageSetPixel(im.get(), x, y, ((x * 37) ^ (y * 101)) & 0xFFFFFF);
  return im;
}

// Draws with both calls on fresh canvases at the same pen and compares every pixel.
void expectSamePixels(int w, int h, int thick, const std::function<void(gdImagePtr)>& guarded,
                      const std::function<void(gdImagePtr)>& reference) {
  Canvas a = makeCanvas(w, h), b = makeCanvas(w, h);
  gdImageSetThickness(a.get(), thick);
  gdImageSetThickness(b.get(), thick);
  guarded(a.get());
  reference(b.get());
  EXPECT_EQ(a->thick, thick) << "the pen is restored";
  int differing = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (gdImageGetTrueColorPixel(a.get(), x, y) != gdImageGetTrueColorPixel(b.get(), x, y)) {
        if (differing++ == 0) firstX = x, firstY = y;
      }
  EXPECT_EQ(differing, 0) << "first difference at " << firstX << "," << firstY;
}

// Opaque, half transparent (blended), and libgd's anti-aliased drawing code.
const int kColours[] = {0x00FF8000, 0x40FF0000, gdAntiAliased};

struct Segment {
  int x1, y1, x2, y2;
};

TEST(GuardedLine, WidePenGivesLibgdPixels) {
  // Sloped every way, shallow and steep, partly outside, and far outside but within the int range.
  const Segment segments[] = {{10, 10, 90, 30},   {10, 10, 30, 90},      {90, 10, 10, 30},  {5, 95, 95, 5},
                              {10, 10, 60, 60},   {0, 0, 1, 1},          {-50, 20, 150, 70}, {40, -30, 60, 180},
                              {99, 0, 0, 99},     {-100000, 7, 100000, 93}, {3, -900000, 97, 900000},
                              {50, 50, 51, 52},   {20, 80, 23, 79}};
  struct Size {
    int w, h;
  };
  const Size sizes[] = {{100, 100}, {60, 140}, {150, 40}};
  const int pens[] = {2, 7, 279, 281, 300, 1000, 54321};
  for (const Size& sz : sizes)
    for (const Segment& s : segments)
      for (int pen : pens)
        for (int colour : kColours) {
          SCOPED_TRACE(std::to_string(sz.w) + "x" + std::to_string(sz.h) + " line " + std::to_string(s.x1) + "," +
                       std::to_string(s.y1) + " " + std::to_string(s.x2) + "," + std::to_string(s.y2) + " pen " +
                       std::to_string(pen) + " colour " + std::to_string(colour));
          expectSamePixels(
              sz.w, sz.h, pen, [&](gdImagePtr im) { guardedLine(im, s.x1, s.y1, s.x2, s.y2, colour); },
              [&](gdImagePtr im) { gdImageLine(im, s.x1, s.y1, s.x2, s.y2, colour); });
        }
}

TEST(GuardedLine, PenPastTheStrokeOverflowDrawsNothingAsLibgdDoes) {
  // libgd's stroke width is pen / cos(angle) converted to int; from these pens on it overflows and
  // libgd draws nothing (measured: one pen less draws the full stroke, in 14 to 20 s).
  struct Case {
    int dx, dy, firstEmptyPen;
  };
  const Case cases[] = {{1, 1, 1518500250}, {2, 1, 1920767767}, {1, 2, 1920767767}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    for (int colour : {0x00FFFFFF, static_cast<int>(gdAntiAliased)}) {
      expectSamePixels(
          100, 100, c.firstEmptyPen, [&](gdImagePtr im) { guardedLine(im, 10, 10, 10 + c.dx, 10 + c.dy, colour); },
          [&](gdImagePtr im) { gdImageLine(im, 10, 10, 10 + c.dx, 10 + c.dy, colour); });
      // One pen less still draws: it gives what the widest pen that libgd draws quickly gives.
      expectSamePixels(
          100, 100, c.firstEmptyPen - 1,
          [&](gdImagePtr im) { guardedLine(im, 10, 10, 10 + c.dx, 10 + c.dy, colour); },
          [&](gdImagePtr im) {
            gdImageSetThickness(im, 200);
            gdImageLine(im, 10, 10, 10 + c.dx, 10 + c.dy, colour);
            gdImageSetThickness(im, c.firstEmptyPen - 1);
          });
    }
  }
}

TEST(GuardedLine, ClipPredictionMatchesLibgd) {
  // Drawing libgd's clipped end points must give the pixels of the whole line: the guards rely on
  // this prediction, overflowing lines included (those whose prediction libgd draws quickly).
  std::mt19937 rng(4);
  std::uniform_int_distribution<int> any(INT_MIN, INT_MAX), near(-300, 400);
  int compared = 0;
  for (int i = 0; i < 4000; ++i) {
    auto pick = [&] { return i % 3 == 0 ? near(rng) : (i % 3 == 1 ? any(rng) : (rng() % 2 ? near(rng) : any(rng))); };
    Segment s{pick(), pick(), pick(), pick()};
    Canvas probe = makeCanvas(120, 80);
    LineClip c = libgdLineClip(probe.get(), s.x1, s.y1, s.x2, s.y2);
    // libgd clips again on the second call unless the clipped points lie on the canvas.
    auto inside = [](int x, int y) { return x >= 0 && y >= 0 && x < 120 && y < 80; };
    if (c.drawn && !(inside(c.x1, c.y1) && inside(c.x2, c.y2))) continue;
    ++compared;
    SCOPED_TRACE(std::to_string(s.x1) + "," + std::to_string(s.y1) + " " + std::to_string(s.x2) + "," +
                 std::to_string(s.y2));
    expectSamePixels(
        120, 80, 1,
        [&](gdImagePtr im) {
          if (c.drawn) gdImageLine(im, c.x1, c.y1, c.x2, c.y2, 0x00FFFFFF);
        },
        [&](gdImagePtr im) { gdImageLine(im, s.x1, s.y1, s.x2, s.y2, 0x00FFFFFF); });
  }
  EXPECT_GT(compared, 2000);
}

TEST(GuardedLine, OverflowingLinesThatLibgdDrawsQuicklyKeepItsPixels) {
  // End points further apart than the int range: where libgd's loop stays short, its own (wrong)
  // geometry is kept, pixel for pixel.
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> any(INT_MIN, INT_MAX), near(-50, 150);
  int compared = 0;
  for (int i = 0; i < 3000; ++i) {
    Segment s{any(rng), any(rng), any(rng), any(rng)};
    if (i % 2) s.x1 = near(rng), s.x2 = near(rng);
    long long spanX = static_cast<long long>(s.x2) - s.x1, spanY = static_cast<long long>(s.y2) - s.y1;
    if (spanX <= INT_MAX && spanX >= -INT_MAX && spanY <= INT_MAX && spanY >= -INT_MAX) continue;
    Canvas probe = makeCanvas(100, 100);
    LineClip c = libgdLineClip(probe.get(), s.x1, s.y1, s.x2, s.y2);
    if (c.drawn && std::abs(static_cast<double>(c.x2) - c.x1) > 1e5) continue;  // libgd's loop is long
    ++compared;
    for (int pen : {1, 3, 20}) {
      SCOPED_TRACE(std::to_string(s.x1) + "," + std::to_string(s.y1) + " " + std::to_string(s.x2) + "," +
                   std::to_string(s.y2) + " pen " + std::to_string(pen));
      expectSamePixels(
          100, 100, pen, [&](gdImagePtr im) { guardedLine(im, s.x1, s.y1, s.x2, s.y2, 0x00FFFFFF); },
          [&](gdImagePtr im) { gdImageLine(im, s.x1, s.y1, s.x2, s.y2, 0x00FFFFFF); });
    }
  }
  EXPECT_GT(compared, 500);
}

TEST(GuardedLine, PathologicalLinesFinish) {
  // Each of these takes libgd from seconds to minutes or forever.
  const Segment lines[] = {{10, 10, 90, 60},          {0, 0, 1, 1},
                           {INT_MIN, 0, INT_MAX, 99},  {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                           {INT_MAX, INT_MIN, INT_MIN, INT_MAX}, {-2000000000, 10, 2000000000, 20},
                           {10, INT_MIN, 20, INT_MAX}, {INT_MIN, 50, INT_MAX, 50},
                           {INT_MIN, 37, INT_MAX, 38}, {50, INT_MIN, 51, INT_MAX}};
  const int pens[] = {1, 10000000, 1518500249, INT_MAX, 0, -5};
  for (const Segment& s : lines)
    for (int pen : pens)
      for (int colour : kColours) {
        Canvas im = makeCanvas(100, 100);
        gdImageSetThickness(im.get(), pen);
        guardedLine(im.get(), s.x1, s.y1, s.x2, s.y2, colour);
        EXPECT_EQ(im->thick, pen);
      }
  // A wide pen on a sloped line covers every column the line passes, and only those.
  Canvas im = makeCanvas(100, 100);
  gdImageSetThickness(im.get(), 10000000);
  guardedLine(im.get(), 10, 10, 90, 60, 0x00123456);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      ASSERT_EQ(gdImageGetTrueColorPixel(im.get(), x, y) == 0x00123456, x >= 10 && x <= 90) << x << "," << y;
}

TEST(GuardedLine, LineBeyondTheIntRangeIsClippedToItsTrueCourse) {
  // From far above to far below, crossing the canvas as the column x = 15. libgd's overflowed
  // clipping moves it to about x = INT_MIN, where its overflowed stroke width takes ten minutes;
  // on its true course the widest pen covers the canvas.
  Canvas im = makeCanvas(100, 100);
  gdImageSetThickness(im.get(), INT_MAX);
  guardedLine(im.get(), 10, INT_MIN, 20, INT_MAX, 0x00FFFFFF);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) ASSERT_EQ(gdImageGetTrueColorPixel(im.get(), x, y), 0x00FFFFFF) << x << "," << y;
}

TEST(GuardedPolygon, GivesLibgdPixels) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> coord(-40, 140);
  for (int round = 0; round < 60; ++round) {
    std::vector<gdPoint> pts(static_cast<std::size_t>(1 + round % 9));
    for (gdPoint& p : pts) p = gdPoint{coord(rng), coord(rng)};
    for (int pen : {1, 3, 150, 500, 3000})
      for (int colour : kColours) {
        SCOPED_TRACE("round " + std::to_string(round) + " pen " + std::to_string(pen) + " colour " +
                     std::to_string(colour));
        expectSamePixels(
            100, 100, pen,
            [&](gdImagePtr im) { guardedPolygon(im, pts.data(), static_cast<int>(pts.size()), colour); },
            [&](gdImagePtr im) { gdImagePolygon(im, pts.data(), static_cast<int>(pts.size()), colour); });
      }
  }
}

TEST(GuardedPolygon, FarCornersThatLibgdDrawsQuicklyKeepItsPixels) {
  // The edges share one budget; edges that overflow libgd's clipping but cost it little all fit in
  // it and keep libgd's own pixels, as a line of the same ends does.
  std::mt19937 rng(23);
  std::uniform_int_distribution<int> any(INT_MIN, INT_MAX), near(-50, 150);
  int compared = 0;
  for (int i = 0; i < 3000 && compared < 60; ++i) {
    std::vector<gdPoint> pts(static_cast<std::size_t>(3 + i % 4));
    for (gdPoint& p : pts) p = gdPoint{rng() % 2 ? near(rng) : any(rng), any(rng)};
    Canvas probe = makeCanvas(100, 100);
    bool quick = true;
    for (std::size_t k = 0; k < pts.size(); ++k) {
      const gdPoint& a = pts[k];
      const gdPoint& b = pts[(k + 1) % pts.size()];
      LineClip c = libgdLineClip(probe.get(), a.x, a.y, b.x, b.y);
      quick = quick && !(c.drawn && std::abs(static_cast<double>(c.x2) - c.x1) > 1e5);
    }
    if (!quick) continue;
    ++compared;
    for (int pen : {1, 3, 20}) {
      SCOPED_TRACE("polygon " + std::to_string(i) + " pen " + std::to_string(pen));
      expectSamePixels(
          100, 100, pen,
          [&](gdImagePtr im) { guardedPolygon(im, pts.data(), static_cast<int>(pts.size()), 0x00FFFFFF); },
          [&](gdImagePtr im) { gdImagePolygon(im, pts.data(), static_cast<int>(pts.size()), 0x00FFFFFF); });
    }
  }
  EXPECT_GE(compared, 60);
}

TEST(GuardedPolygon, PathologicalPolygonFinishes) {
  std::vector<gdPoint> pts = {{INT_MIN, INT_MIN}, {INT_MAX, 50}, {20, INT_MAX}, {10, 10}, {80, 30}};
  for (int pen : {1, 10000000, 1518500249, INT_MAX}) {
    Canvas im = makeCanvas(100, 100);
    gdImageSetThickness(im.get(), pen);
    guardedPolygon(im.get(), pts.data(), static_cast<int>(pts.size()), 0x00FFFFFF);
    EXPECT_EQ(im->thick, pen);
  }
}

TEST(FillBlank, GivesTheFloodFillsPixelsOnACanvasOfOneColour) {
  // A fresh canvas (black), and canvases of one colour with and without alpha; fills of plain
  // colours, colours with alpha, with the top bit set, the canvas's own colour, and whatever
  // negative numbers a script may pass that are not libgd's special colours.
  const int canvases[] = {0, 0x00FFFFFF, 0x7F102030, 0x00336699, INT_MIN};
  const int colours[] = {0, 0x00F0E8D8, 0x00336699, 0x40FF0000, 0x7FFFFFFF, INT_MAX, INT_MIN, -8, -1000, gdAntiAliased - 1};
  for (int pen : {1, 9})
    for (int under : canvases)
      for (int colour : colours) {
        ASSERT_TRUE(fillsBlankPlainly(colour));
        SCOPED_TRACE("canvas " + std::to_string(under) + " colour " + std::to_string(colour) + " pen " + std::to_string(pen));
        Canvas a(gdImageCreateTrueColor(37, 23), &gdImageDestroy), b(gdImageCreateTrueColor(37, 23), &gdImageDestroy);
        for (gdImagePtr im : {a.get(), b.get()}) {
          gdImageSetThickness(im, pen);
          for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 37; ++x) im->tpixels[y][x] = under;
        }
        fillBlank(a.get(), colour);
        gdImageFill(b.get(), 0, 0, colour);
        for (int y = 0; y < 23; ++y)
          for (int x = 0; x < 37; ++x) ASSERT_EQ(b->tpixels[y][x], a->tpixels[y][x]) << x << "," << y;
        EXPECT_EQ(a->alphaBlendingFlag, b->alphaBlendingFlag);
      }
  // libgd's special colours keep the flood fill.
  for (int special = gdAntiAliased; special < 0; ++special) EXPECT_FALSE(fillsBlankPlainly(special)) << special;
}

TEST(GuardedFilledPolygon, GivesLibgdPixels) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> coord(-40, 140);
  for (int round = 0; round < 60; ++round) {
    std::vector<gdPoint> pts(static_cast<std::size_t>(1 + round % 7));
    // Every fifth polygon lies on one row, which libgd draws as a single line.
    const int row = coord(rng);
    for (gdPoint& p : pts) p = gdPoint{coord(rng), round % 5 == 0 ? row : coord(rng)};
    for (int pen : {1, 3, 40})
      for (int colour : kColours) {
        SCOPED_TRACE("round " + std::to_string(round) + " pen " + std::to_string(pen) + " colour " +
                     std::to_string(colour));
        expectSamePixels(
            100, 100, pen,
            [&](gdImagePtr im) { guardedFilledPolygon(im, pts.data(), static_cast<int>(pts.size()), colour); },
            [&](gdImagePtr im) { gdImageFilledPolygon(im, pts.data(), static_cast<int>(pts.size()), colour); });
      }
  }
}

TEST(GuardedFilledPolygon, AntiAliasedFillWithFarCornersFinishes) {
  // Found by fuzzing: libgd redraws an anti-aliased polygon's outline with its own gdImagePolygon,
  // which took seconds per statement for these corners, and minutes with a wider pen.
  std::vector<gdPoint> pts = {{INT_MIN + 2, INT_MIN + 3}, {INT_MIN + 31, INT_MIN + 4}, {INT_MIN + 16, INT_MIN + 32},
                              {16, INT_MIN + 30}};
  for (int pen : {3, 1000, INT_MAX}) {
    Canvas im = makeCanvas(4, 4);
    gdImageSetThickness(im.get(), pen);
    guardedFilledPolygon(im.get(), pts.data(), static_cast<int>(pts.size()), gdAntiAliased);
    EXPECT_EQ(im->thick, pen);
  }
}

TEST(GuardedRectangle, GivesLibgdPixels) {
  struct Box {
    int x1, y1, x2, y2;
    std::vector<int> pens;
  };
  const std::vector<int> all = {2, 3, 4, 5, 8, 13, 40};
  // Each box in its four corner orders; points, rows, columns, boxes partly and wholly outside, and
  // corners near the ends of the int range where libgd's bands wrap around (with the pens for
  // which libgd's own loops stay short). The last two show the wrapped bands on the canvas.
  const Box boxes[] = {{20, 30, 70, 60, all},
                       {40, 40, 40, 40, all},
                       {10, 50, 80, 50, all},
                       {50, 10, 50, 80, all},
                       {30, 30, 31, 33, all},
                       {-20, -10, 50, 130, all},
                       {90, 90, 300, 300, all},
                       {-500, -500, -400, -450, all},
                       {INT_MIN, 10, INT_MIN + 5, 20, all},
                       {INT_MAX - 5, 10, INT_MAX, 20, all},
                       {10, INT_MIN, 20, INT_MIN + 3, {2, 3, 4, 5, 6}},
                       {10, INT_MAX - 10, 20, INT_MAX - 1, {2, 3, 4, 5, 8, 13, 20, 22}},
                       {INT_MAX - 3, INT_MAX - 3, INT_MAX, INT_MAX, {2, 3, 4, 5, 8}},
                       {INT_MIN, INT_MIN, INT_MIN + 2, INT_MIN + 2, {2, 3, 4}},
                       {INT_MIN + 1, 10, 50, 20, {4, 5, 8, 13, 40}},
                       {50, 10, INT_MAX - 1, 20, {4, 5, 8, 13, 40}}};
  for (const Box& b : boxes)
    for (int order = 0; order < 4; ++order)
      for (int pen : b.pens)
        for (int colour : kColours) {
          int x1 = order & 1 ? b.x2 : b.x1, x2 = order & 1 ? b.x1 : b.x2;
          int y1 = order & 2 ? b.y2 : b.y1, y2 = order & 2 ? b.y1 : b.y2;
          SCOPED_TRACE(std::to_string(x1) + "," + std::to_string(y1) + " " + std::to_string(x2) + "," +
                       std::to_string(y2) + " pen " + std::to_string(pen) + " colour " + std::to_string(colour));
          expectSamePixels(
              100, 100, pen, [&](gdImagePtr im) { guardedRectangle(im, x1, y1, x2, y2, colour); },
              [&](gdImagePtr im) { gdImageRectangle(im, x1, y1, x2, y2, colour); });
        }
}

TEST(GuardedRectangle, PathologicalRectanglesFinish) {
  struct Case {
    int x1, y1, x2, y2, pen;
  };
  const Case cases[] = {{40, 40, 60, 60, 30000},
                        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 2},
                        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX},
                        {INT_MIN, 10, 50, 20, 2},
                        {0, 0, INT_MAX - 1, 10, 2},
                        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, 1 << 30},
                        {INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MAX},
                        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 1},
                        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0},
                        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MIN}};
  for (const Case& c : cases) {
    Canvas im = makeCanvas(100, 100);
    gdImageSetThickness(im.get(), c.pen);
    guardedRectangle(im.get(), c.x1, c.y1, c.x2, c.y2, 0x00FFFFFF);
  }
  // The pen of 30,000 about a small box covers the canvas.
  Canvas im = makeCanvas(100, 100);
  gdImageSetThickness(im.get(), 30000);
  guardedRectangle(im.get(), 40, 40, 60, 60, 0x00123456);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) ASSERT_EQ(gdImageGetTrueColorPixel(im.get(), x, y), 0x00123456);
}

}  // namespace
}  // namespace penrill
