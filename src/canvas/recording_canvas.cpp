// recording_canvas.cpp: the owners of the pixels, taken over by the calls that change them.
#include "recording_canvas.h"

#include <gd.h>

#include <algorithm>
#include <cmath>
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

bool RecordingCanvas::plain(const Point* p, int n, bool filledPolygon, Area64& box) const {
  box = Area64{p[0].x, p[0].y, p[0].x, p[0].y};
  for (int i = 1; i < n; ++i) {
    box.x0 = std::min<std::int64_t>(box.x0, p[i].x);
    box.x1 = std::max<std::int64_t>(box.x1, p[i].x);
    box.y0 = std::min<std::int64_t>(box.y0, p[i].y);
    box.y1 = std::max<std::int64_t>(box.y1, p[i].y);
  }
  return std::max({-box.x0, box.x1, -box.y0, box.y1}) <= kPlainCoordinate &&
         (!filledPolygon || (box.x1 - box.x0 <= kPlainFilledSpan && box.y1 - box.y0 <= kPlainFilledSpan));
}

std::int64_t RecordingCanvas::reach() {
  // A wide stroke reaches at most its width beyond the line it follows (about 0.71 of it, at 45
  // degrees); one pixel more for rounding.
  return std::int64_t{std::max(drawn_.thickness(), 1)} + 1;
}

void RecordingCanvas::startBoxes() {
  boxes_.clear();
  wholeCanvas_ = false;
}

void RecordingCanvas::addBox(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  // Off the canvas: nothing there to change.
  if (wholeCanvas_ || x1 < 0 || y1 < 0 || x0 >= width() || y0 >= height()) return;
  // An outline of very many corners is compared whole, not box by box.
  if (boxes_.size() >= kMaxBoxes) {
    boxes_.assign(1, Area{0, 0, width() - 1, height() - 1});
    wholeCanvas_ = true;
    return;
  }
  auto clip = [](std::int64_t v, int hi) {
    return static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(v, 0), hi));
  };
  boxes_.push_back(Area{clip(x0, width() - 1), clip(y0, height() - 1), clip(x1, width() - 1), clip(y1, height() - 1)});
}

void RecordingCanvas::addLine(Point a, Point b, std::int64_t margin) {
  // A pen as wide as the canvas may paint anywhere on it.
  if (margin >= std::max(width(), height())) return addBox(0, 0, width() - 1, height() - 1);
  // The part of the line within `margin` of the canvas (the rest can change nothing), cut into
  // pieces short enough that their boxes follow the line rather than fill its bounding box.
  const double lo = -static_cast<double>(margin) - 2;
  const double xhi = width() + static_cast<double>(margin) + 1, yhi = height() + static_cast<double>(margin) + 1;
  const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
  double t0 = 0, t1 = 1;
  auto keep = [&](double q, double r) {  // the side where q * t <= r is kept
    if (q == 0) return r >= 0;
    double t = r / q;
    if (q < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    return t0 <= t1;
  };
  if (!keep(-dx, a.x - lo) || !keep(dx, xhi - a.x) || !keep(-dy, a.y - lo) || !keep(dy, yhi - a.y)) return;
  constexpr double kPiece = 32;
  if (wholeCanvas_) return;
  const double length = std::max(std::fabs(dx), std::fabs(dy)) * (t1 - t0);
  const int pieces = static_cast<int>(std::min(std::ceil(length / kPiece), 1e6)) + 1;
  // The ends of the pieces are rounded outward, and the box reaches one pixel further for the
  // rounding of libgd's own clipping.
  const std::int64_t m = margin + 1;
  for (int k = 0; k < pieces; ++k) {
    double s0 = t0 + (t1 - t0) * k / pieces, s1 = t0 + (t1 - t0) * (k + 1) / pieces;
    double xa = a.x + dx * s0, xb = a.x + dx * s1, ya = a.y + dy * s0, yb = a.y + dy * s1;
    addBox(static_cast<std::int64_t>(std::floor(std::min(xa, xb))) - m,
           static_cast<std::int64_t>(std::floor(std::min(ya, yb))) - m,
           static_cast<std::int64_t>(std::ceil(std::max(xa, xb))) + m,
           static_cast<std::int64_t>(std::ceil(std::max(ya, yb))) + m);
  }
}

template <typename Draw>
void RecordingCanvas::record(Draw draw) {
  if (!keeping_ || boxes_.empty()) {
    draw();
    return;
  }
  auto im = static_cast<gdImagePtr>(drawn_.image());
  std::size_t size = 0;
  for (const Area& a : boxes_)
    size += static_cast<std::size_t>(a.x1 - a.x0 + 1) * static_cast<std::size_t>(a.y1 - a.y0 + 1);
  // Boxes that cover more than the canvas (a long outline of many corners) give way to it.
  const std::size_t pixels = static_cast<std::size_t>(width()) * static_cast<std::size_t>(height());
  if (size > pixels) {
    boxes_.assign(1, Area{0, 0, width() - 1, height() - 1});
    size = pixels;
  }
  // The old scratch is given back before a larger one is taken, never both held at once.
  if (size > before_.capacity()) std::vector<int>().swap(before_);
  before_.resize(size);
  int* out = before_.data();
  for (const Area& a : boxes_) {
    const std::size_t columns = static_cast<std::size_t>(a.x1 - a.x0 + 1);
    for (int y = a.y0; y <= a.y1; ++y, out += columns) std::copy_n(im->tpixels[y] + a.x0, columns, out);
  }
  draw();
  // Boxes that overlap see the same pixels before and after, so they agree on every owner.
  const std::uint32_t line = line_;
  const std::size_t stride = static_cast<std::size_t>(width());
  const int* was = before_.data();
  for (const Area& a : boxes_) {
    const std::size_t columns = static_cast<std::size_t>(a.x1 - a.x0 + 1);
    for (int y = a.y0; y <= a.y1; ++y, was += columns) {
      const int* now = im->tpixels[y] + a.x0;
      std::uint32_t* owner = owners_.data() + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(a.x0);
      for (std::size_t x = 0; x < columns; ++x)
        if (now[x] != was[x]) owner[x] = line;
    }
  }
}

void RecordingCanvas::setThickness(int width) { drawn_.setThickness(width); }

void RecordingCanvas::shape(Shape s, int x1, int y1, int x2, int y2, int color, int lineColor) {
  const Point corners[] = {{x1, y1}, {x2, y2}};
  startBoxes();
  Area64 box;
  const std::int64_t r = reach();
  if (!plain(corners, 2, false, box)) {
    addBox(0, 0, width() - 1, height() - 1);
  } else if (s == kLine) {
    addLine(corners[0], corners[1], r);
  } else if (s == kRectangle) {
    // An outline changes only its four sides.
    const Point c[] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    for (int i = 0; i < 4; ++i) addLine(c[i], c[(i + 1) % 4], r);
  } else {
    addBox(box.x0 - r, box.y0 - r, box.x1 + r, box.y1 + r);
  }
  record([&] { drawn_.shape(s, x1, y1, x2, y2, color, lineColor); });
}

void RecordingCanvas::polygon(Corners c, const Point* p, int n, int color, int lineColor) {
  startBoxes();
  Area64 box;
  const std::int64_t r = reach();
  if (!plain(p, n, c != kPolygon, box)) {
    addBox(0, 0, width() - 1, height() - 1);
  } else if (c == kPolygon) {
    for (int i = 0; i < n; ++i) addLine(p[i], p[(i + 1) % n], r);
  } else {
    addBox(box.x0 - r, box.y0 - r, box.x1 + r, box.y1 + r);
  }
  record([&] { drawn_.polygon(c, p, n, color, lineColor); });
}

void RecordingCanvas::fill(int color) {
  // libgd's special colours (gdTiled and the others, -7 to -1) may paint what is not the colour.
  if (!keeping_ || (color >= -7 && color <= -1)) {
    startBoxes();
    addBox(0, 0, width() - 1, height() - 1);
    record([&] { drawn_.fill(color); });
    return;
  }
  // A fill sets every pixel it changes to the colour itself (without blending), so a pixel changed
  // when it holds the colour after and did not before: a bit a pixel remembers enough.
  auto im = static_cast<gdImagePtr>(drawn_.image());
  const std::size_t w = static_cast<std::size_t>(width()), h = static_cast<std::size_t>(height());
  std::vector<std::uint64_t> had((w * h + 63) / 64, 0);
  for (std::size_t y = 0, i = 0; y < h; ++y)
    for (std::size_t x = 0; x < w; ++x, ++i)
      if (im->tpixels[y][x] == color) had[i / 64] |= std::uint64_t{1} << (i % 64);
  drawn_.fill(color);
  const std::uint32_t line = line_;
  for (std::size_t y = 0, i = 0; y < h; ++y)
    for (std::size_t x = 0; x < w; ++x, ++i)
      if (im->tpixels[y][x] == color && !(had[i / 64] >> (i % 64) & 1)) owners_[i] = line;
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
