// recording_canvas.h: the canvas that draws each call at once and keeps, for every pixel, the line
// whose drawing statement last changed it.
//
// Each drawing call is given an area from its arguments (its corners and the pen's width, clipped
// to the canvas; a fill covers the whole canvas): the area is read before the call and compared
// after it, and every pixel whose colour changed takes the line as its owner, so the cost follows
// the area a statement covers. A call that paints a pixel the colour it had does not take it over.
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
  /// The bytes a pixel costs with its owner: the picture's, the owner's and the scratch's.
  static constexpr std::uint64_t kBytesPerPixel = 12;

  void setThickness(int width) override;
  void shape(Shape s, int x1, int y1, int x2, int y2, int color, int lineColor) override;
  void polygon(Corners c, const Point* p, int n, int color, int lineColor) override;
  void fill(int color) override;
  void flip(bool vertical) override;
  int thickness() override { return drawn_.thickness(); }
  int pixel(int x, int y) override { return drawn_.pixel(x, y); }
  bool encodePng(Png& out) override { return drawn_.encodePng(out); }
  /// The libgd image (a `gdImagePtr`), as ImageCanvas::image gives it.
  void* image() { return drawn_.image(); }

 protected:
  bool create(int width, int height) override;
  void destroy() override;

 private:
  /// Pixels from column x0 to x1 and row y0 to y1, on the canvas; empty when x0 > x1.
  struct Area {
    int x0, y0, x1, y1;
  };
  /// The area of a call through the `n` corners at `p` with the pen's width around them.
  Area around(const Point* p, int n, bool filledPolygon);
  Area whole() const { return Area{0, 0, width() - 1, height() - 1}; }
  /// Makes `draw`, the owners of what it changes in `a` taken over by the line.
  template <typename Draw>
  void record(const Area& a, Draw draw);

  const std::uint32_t& line_;
  std::uint64_t ownerLimit_ = 0;
  bool keeping_ = false;
  ImageCanvas drawn_;
  std::vector<std::uint32_t> owners_;
  std::vector<int> before_;  ///< the area's pixels before a call
};

}  // namespace penrill
