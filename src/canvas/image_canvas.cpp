// image_canvas.cpp: the libgd canvas and the painter that makes its calls.
#include "image_canvas.h"

#include <gd.h>
#include <gd_errors.h>

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "gdguard.h"
#include "painter.h"
#include "progress_line.h"

namespace penrill {

namespace {

// libgd's warning as libgd itself prints it, with the progress line out of its way. It may come
// from the painter's thread.
void warnAroundProgress(int priority, const char* format, va_list args) {
  holdProgress();
  if (priority == GD_ERROR)
    std::fputs("GD Error: ", stderr);
  else if (priority == GD_WARNING)
    std::fputs("GD Warning: ", stderr);
  else if (priority == GD_NOTICE)
    std::fputs("GD Notice: ", stderr);
  std::vfprintf(stderr, format, args);
  std::fflush(stderr);
  releaseProgress();
}

}  // namespace

void ImageCanvas::warningsAroundProgress(bool on) {
  if (on)
    gdSetErrorMethod(warnAroundProgress);
  else
    gdClearErrorMethod();
}

struct ImageCanvas::State {
  gdImagePtr im = nullptr;
  Painter painter;
  // Every pixel is known to have one colour: the canvas is new, or nothing but fills and flips
  // has touched it since. A script's first backgroundfill is then the whole canvas in one colour.
  bool blank = false;
};

ImageCanvas::ImageCanvas(bool ahead, std::uint64_t atOnce) : s_(new State) { s_->painter.setAhead(ahead, atOnce); }

ImageCanvas::~ImageCanvas() { drop(); }

void ImageCanvas::setAhead(bool ahead, std::uint64_t atOnce) { s_->painter.setAhead(ahead, atOnce); }

bool ImageCanvas::ahead() const { return s_->painter.ahead(); }

bool ImageCanvas::worthAhead() { return Painter::worthAhead(); }

bool ImageCanvas::create(int width, int height) {
  s_->im = gdImageCreateTrueColor(width, height);
  if (!s_->im) return false;
  s_->painter.setCanvas(s_->im);
  s_->painter.draw(Painter::kThickness, 1);
  s_->blank = true;
  return true;
}

void ImageCanvas::destroy() {
  s_->painter.setCanvas(nullptr);
  gdImageDestroy(s_->im);
  s_->im = nullptr;
}

void ImageCanvas::setThickness(int width) {
  if (s_->im) s_->painter.draw(Painter::kThickness, width);
}

void ImageCanvas::shape(Shape s, int x1, int y1, int x2, int y2, int color, int lineColor) {
  static constexpr Painter::Op kOps[] = {Painter::kLine, Painter::kRectangle, Painter::kFilledRectangle,
                                         Painter::kFilledLineRectangle};
  s_->blank = false;
  s_->painter.draw(kOps[s], x1, y1, x2, y2, color, lineColor);
}

void ImageCanvas::polygon(Corners c, const Point* p, int n, int color, int lineColor) {
  static constexpr Painter::Op kOps[] = {Painter::kPolygon, Painter::kFilledPolygon, Painter::kFilledLinePolygon};
  s_->blank = false;
  s_->painter.drawCorners(kOps[c], p, n, color, lineColor);
}

void ImageCanvas::fill(int color) {
  if (s_->blank && fillsBlankPlainly(color)) {
    s_->painter.draw(Painter::kFillBlank, color);
    return;
  }
  s_->blank = false;
  s_->painter.draw(Painter::kFill, color);
}

void ImageCanvas::flip(bool vertical) {
  s_->painter.draw(vertical ? Painter::kFlipVertical : Painter::kFlipHorizontal);
}

void ImageCanvas::settle() { s_->painter.finish(); }

int ImageCanvas::thickness() {
  s_->painter.finish();
  return s_->im ? s_->im->thick : 0;
}

int ImageCanvas::pixel(int x, int y) {
  s_->painter.finish();
  return s_->im ? gdImageGetTrueColorPixel(s_->im, x, y) : 0;
}

bool ImageCanvas::encodePng(Png& out) {
  s_->painter.finish();
  if (!s_->im) return false;
  int n = 0;
  void* data = gdImagePngPtr(s_->im, &n);
  if (!data || n <= 0) {
    if (data) gdFree(data);
    return false;
  }
  if (out.data_) out.release_(out.data_);
  out.data_ = data;
  out.size_ = static_cast<std::size_t>(n);
  out.release_ = gdFree;
  return true;
}

void* ImageCanvas::image() {
  s_->painter.finish();
  return s_->im;
}

}  // namespace penrill
