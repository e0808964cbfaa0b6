// check_canvas.h: the checker's canvas, which draws nothing but exists exactly where libgd's would.
#pragma once

#include "canvas.h"

namespace penrill {

class CheckCanvas final : public Canvas {
 public:
  ~CheckCanvas() override { drop(); }

  void setThickness(int width) override { thickness_ = width; }
  void shape(Shape, int, int, int, int, int, int) override {}
  void polygon(Corners, const Point*, int, int, int) override {}
  void fill(int) override {}
  void flip(bool) override {}
  int thickness() override { return exists() ? thickness_ : 0; }
  int pixel(int, int) override { return 0; }
  /// There is no picture to encode.
  bool encodePng(Png&) override { return false; }

 protected:
  bool create(int width, int height) override {
    thickness_ = 1;
    return libgdMakesCanvas(width, height);
  }
  void destroy() override {}

 private:
  int thickness_ = 0;
};

}  // namespace penrill
