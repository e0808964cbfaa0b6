// recording_canvas.cpp: the owners of the pixels, taken over by the calls that change them.
#include "recording_canvas.h"

#include <gd.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace penrill {

namespace {

// Corners within this distance of 0 keep libgd's arithmetic in the int range: its clipping
// and its line steps never overflow, so what a call draws lies within its corners and its pen.
constexpr std::int64_t kPlainCoordinate = std::int64_t{1} << 29;
// A filled polygon multiplies a row's distance from a corner by an edge's width: within this
// span both stay below 46341, and the product in the int range, so every crossing lies between
// the corners.
constexpr std::int64_t kPlainFilledSpan = 46340;

}  // namespace

RecordingCanvas::RecordingCanvas(const std::uint32_t& line) : line_(line) {
  // The memory limit has been applied when this canvas's own `make` lets `create` run.
  drawn_.setMemoryLimit(std::numeric_limits<std::uint64_t>::max());
}

RecordingCanvas::~RecordingCanvas() { drop(); }

bool RecordingCanvas::create(int width, int height) {
  drawn_.make(width, height);
  if (!drawn_.exists()) return false;
  const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
  keeping_ = ownerLimit_ == 0 || pixels <= ownerLimit_ / kBytesPerPixel;
  if (keeping_) owners_.assign(static_cast<std::size_t>(pixels), 0);
  return true;
}

void RecordingCanvas::destroy() {
  drawn_.drop();
  keeping_ = false;
  owners_.clear();
  owners_.shrink_to_fit();
}

RecordingCanvas::Area RecordingCanvas::around(const Point* p, int n, bool filledPolygon) {
  std::int64_t x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (int i = 1; i < n; ++i) {
    x0 = std::min<std::int64_t>(x0, p[i].x);
    x1 = std::max<std::int64_t>(x1, p[i].x);
    y0 = std::min<std::int64_t>(y0, p[i].y);
    y1 = std::max<std::int64_t>(y1, p[i].y);
  }
  const bool plain = std::max({-x0, x1, -y0, y1}) <= kPlainCoordinate &&
                     (!filledPolygon || (x1 - x0 <= kPlainFilledSpan && y1 - y0 <= kPlainFilledSpan));
  if (!plain) return whole();
  // A wide stroke reaches at most its width beyond the line it follows (about 0.71 of it, at 45
  // degrees); one pixel more for rounding.
  const std::int64_t pen = std::max(drawn_.thickness(), 1);
  const std::int64_t reach = pen + 1;
  auto clip = [](std::int64_t v, int hi) {
    return static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(v, 0), hi));
  };
  Area a{clip(x0 - reach, width() - 1), clip(y0 - reach, height() - 1), clip(x1 + reach, width() - 1),
         clip(y1 + reach, height() - 1)};
  // Entirely off the canvas: nothing there to change.
  if (x1 + reach < 0 || y1 + reach < 0 || x0 - reach >= width() || y0 - reach >= height()) a.x0 = a.x1 + 1;
  return a;
}

template <typename Draw>
void RecordingCanvas::record(const Area& a, Draw draw) {
  if (!keeping_ || a.x0 > a.x1 || a.y0 > a.y1) {
    draw();
    return;
  }
  auto im = static_cast<gdImagePtr>(drawn_.image());
  const std::size_t columns = static_cast<std::size_t>(a.x1 - a.x0 + 1);
  before_.resize(columns * static_cast<std::size_t>(a.y1 - a.y0 + 1));
  int* out = before_.data();
  for (int y = a.y0; y <= a.y1; ++y, out += columns) std::copy_n(im->tpixels[y] + a.x0, columns, out);
  draw();
  const std::uint32_t line = line_;
  const std::size_t stride = static_cast<std::size_t>(width());
  const int* was = before_.data();
  for (int y = a.y0; y <= a.y1; ++y, was += columns) {
    const int* now = im->tpixels[y] + a.x0;
    std::uint32_t* owner = owners_.data() + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(a.x0);
    for (std::size_t x = 0; x < columns; ++x)
      if (now[x] != was[x]) owner[x] = line;
  }
}

void RecordingCanvas::setThickness(int width) { drawn_.setThickness(width); }

void RecordingCanvas::shape(Shape s, int x1, int y1, int x2, int y2, int color, int lineColor) {
  const Point corners[] = {{x1, y1}, {x2, y2}};
  record(around(corners, 2, false), [&] { drawn_.shape(s, x1, y1, x2, y2, color, lineColor); });
}

void RecordingCanvas::polygon(Corners c, const Point* p, int n, int color, int lineColor) {
  record(around(p, n, c != kPolygon), [&] { drawn_.polygon(c, p, n, color, lineColor); });
}

void RecordingCanvas::fill(int color) {
  record(whole(), [&] { drawn_.fill(color); });
}

void RecordingCanvas::flip(bool vertical) {
  drawn_.flip(vertical);
  if (!keeping_) return;
  const std::size_t w = static_cast<std::size_t>(width()), h = static_cast<std::size_t>(height());
  if (vertical) {
    for (std::size_t y = 0; y < h / 2; ++y)
      std::swap_ranges(owners_.begin() + static_cast<std::ptrdiff_t>(y * w),
                       owners_.begin() + static_cast<std::ptrdiff_t>((y + 1) * w),
                       owners_.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * w));
  } else {
    for (std::size_t y = 0; y < h; ++y)
      std::reverse(owners_.begin() + static_cast<std::ptrdiff_t>(y * w),
                   owners_.begin() + static_cast<std::ptrdiff_t>((y + 1) * w));
  }
}

}  // namespace penrill
