// image_canvas.h: the canvas that libgd draws, each call at once or ahead on the painter's thread.
#pragma once

#include <cstdint>
#include <memory>

#include "canvas.h"

namespace penrill {

class ImageCanvas final : public Canvas {
 public:
  /// The calls made at once before the second thread starts: starting it costs a small picture
  /// more than all its drawing (a couple of milliseconds of a 40-statement script), which a run
  /// this long has long paid off.
  static constexpr std::uint64_t kCallsAtOnce = 2048;

  /// A canvas whose calls are made at once, or, with `ahead`, on a second thread (painter.h)
  /// after the first `atOnce` of them.
  explicit ImageCanvas(bool ahead = false, std::uint64_t atOnce = kCallsAtOnce);
  ~ImageCanvas() override;

  /// Whether the calls may be made on a second thread from now on, after `atOnce` more.
  void setAhead(bool ahead, std::uint64_t atOnce = kCallsAtOnce);
  bool ahead() const;
  /// Whether a machine with this many processors gains from drawing ahead.
  static bool worthAhead();

  void setThickness(int width) override;
  void shape(Shape s, int x1, int y1, int x2, int y2, int color, int lineColor) override;
  void polygon(Corners c, const Point* p, int n, int color, int lineColor) override;
  void fill(int color) override;
  void flip(bool vertical) override;
  void settle() override;
  void warningsAroundProgress(bool on) override;
  int thickness() override;
  int pixel(int x, int y) override;
  bool encodePng(Png& out) override;

  /// The libgd image itself, every call drawn (a `gdImagePtr`, null when there is none), for the
  /// canvas layer and the tests that compare with libgd called directly.
  void* image();

 protected:
  bool create(int width, int height) override;
  void destroy() override;

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace penrill
