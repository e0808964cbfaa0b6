// recording_canvas.h: the canvas that draws each call at once and keeps, for every pixel, the line
// whose drawing statement last changed it.
//
// Each drawing call is given an area from its arguments (its corners and the pen's width, clipped
// to the canvas; boxes along each line, so that a long thin line costs its length, not its bounding
// box): the area is read before the call and compared after it, and every pixel whose colour
// changed takes the line as its owner, so the cost follows the area a statement covers. A
// fill, which covers the whole canvas, sets what it changes to its colour: a bit a pixel, whether
// it had the colour before, tells what changed. A call that paints a pixel the colour it had does not take it over.
// A flip is not a drawing statement: each owner moves with its pixel. A new canvas has no owners
// (all 0).
#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"
#include "image_canvas.h"

namespace penrill {

class RecordingCanvas final : public Canvas {
 public:
  /// A canvas whose drawing calls are owned by the line that `line` holds when each is made (the
  /// run's line counter).
  explicit RecordingCanvas(const std::uint32_t& line);
  ~RecordingCanvas() override;

  /// Keeps owners only for a canvas whose picture and owners, with the scratch of the area
  /// compared (12 bytes a pixel together), fit within `bytes`; 0 for no limit. Beyond it the
  /// canvas draws as an ImageCanvas does.
  void setOwnerLimit(std::uint64_t bytes) { ownerLimit_ = bytes; }
  /// Whether the canvas there is keeps owners.
  bool keepsOwners() const { return keeping_; }
  /// The line that last changed the pixel at `x`, `y` (on the canvas); 0 for none, or when the
  /// canvas keeps no owners.
  std::uint32_t owner(int x, int y) const {
    if (!keeping_) return 0;
    return owners_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)];
  }
  /// Every pixel's owner, row by row; empty when the canvas keeps none.
  const std::vector<std::uint32_t>& owners() const { return owners_; }
  /// The bytes a pixel costs with its owner: the picture's, the owner's and the scratch's (a
  /// shape as large as the canvas).
  static constexpr std::uint64_t kBytesPerPixel = 12;

  void setThickness(int width) override;
  void shape(Shape s, int x1, int y1, int x2, int y2, int color, int lineColor) override;
  void polygon(Corners c, const Point* p, int n, int color, int lineColor) override;
  void fill(int color) override;
  void flip(bool vertical) override;
  void warningsAroundProgress(bool on) override { drawn_.warningsAroundProgress(on); }
  int thickness() override { return drawn_.thickness(); }
  int pixel(int x, int y) override { return drawn_.pixel(x, y); }
  bool encodePng(Png& out) override { return drawn_.encodePng(out); }
  /// The libgd image (a `gdImagePtr`), as ImageCanvas::image gives it.
  void* image() { return drawn_.image(); }

 protected:
  bool create(int width, int height) override;
  void destroy() override;

 private:
  /// Pixels from column x0 to x1 and row y0 to y1, on the canvas.
  struct Area {
    int x0, y0, x1, y1;
  };
  /// The same anywhere, off the canvas too.
  struct Area64 {
    std::int64_t x0, y0, x1, y1;
  };
  /// Whether the `n` corners at `p` are where libgd's arithmetic stays in range, so that what a call
  /// through them draws lies within them and the pen; their bounding box in `box`.
  bool plain(const Point* p, int n, bool filledPolygon, Area64& box) const;
  /// How far beyond its line the pen may paint.
  std::int64_t reach();
  /// Empties `boxes_` for the next call.
  void startBoxes();
  /// Adds the part of a box on the canvas to `boxes_`; past kMaxBoxes, the whole canvas stands for them.
  void addBox(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);
  static constexpr std::size_t kMaxBoxes = 1 << 16;
  /// Adds boxes along the line from `a` to `b` that hold every pixel within `margin` of it.
  void addLine(Point a, Point b, std::int64_t margin);
  /// Makes `draw`, the owners of what it changes in `boxes_` taken over by the line.
  template <typename Draw>
  void record(Draw draw);

  const std::uint32_t& line_;
  std::uint64_t ownerLimit_ = 0;
  bool keeping_ = false;
  ImageCanvas drawn_;
  std::vector<std::uint32_t> owners_;
  std::vector<Area> boxes_;  ///< where the call being made may change pixels
  bool wholeCanvas_ = false;  ///< `boxes_` is the whole canvas, standing for more boxes than kMaxBoxes
  std::vector<int> before_;  ///< their pixels before it
};

}  // namespace penrill
