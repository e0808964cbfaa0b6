// canvas.h: the one face to the canvas: every drawing call of a run, and everything read of its picture.
//
// The interpreter owns no image: it makes, draws on, reads and drops the canvas through this face
// alone. Behind it stand the canvas that draws with libgd, at once or ahead on a second thread
// (image_canvas.h), the checker's canvas, which draws nothing but knows whether libgd would have
// made the image (check_canvas.h), and the recording canvas, which draws at once and keeps for
// every pixel the line that last changed it (recording_canvas.h). Whatever a caller reads of the
// picture is the picture of every call made so far; no caller has to wait for anything first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace penrill {

/// A corner of the polygon path.
struct Point {
  int x = 0;
  int y = 0;
};

/// a + b in two's complement, without the undefined behaviour of signed overflow: a corner shifted
/// past the int range comes back from the other end.
inline int wrapAdd(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

/// The PNG bytes of a picture, as the library gave them.
class Png {
 public:
  Png() = default;
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;
  ~Png() {
    if (data_) release_(data_);
  }
  const char* data() const { return static_cast<const char*>(data_); }
  std::size_t size() const { return size_; }

 private:
  friend class ImageCanvas;
  void* data_ = nullptr;
  std::size_t size_ = 0;
  // Given by the canvas that made the bytes, so that whoever only holds a Png (the save, which
  // penrill-check links too) links no libgd.
  void (*release_)(void*) = nullptr;
};

class Canvas {
 public:
  /// The calls given by two corners.
  enum Shape : std::uint8_t { kLine, kRectangle, kFilledRectangle, kFilledLineRectangle };
  /// The calls given by the corners of the polygon path.
  enum Corners : std::uint8_t { kPolygon, kFilledPolygon, kFilledLinePolygon };

  Canvas() = default;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  virtual ~Canvas() = default;

  /// Whether there is a canvas to draw on.
  bool exists() const { return exists_; }
  /// Drops the canvas and makes one of `width` x `height` where libgd would make it: libgd refuses
  /// a size of 0 or less or one it cannot count (with its own warning), and this refuses, with a
  /// warning on standard error, one that needs more than the memory limit. Its pen is 1 wide.
  void make(int width, int height);
  /// Drops the canvas, if there is one.
  void drop();
  /// The largest canvas, in bytes of libgd's rows, that `make` asks for; 0 means the machine's memory.
  void setMemoryLimit(std::uint64_t bytes) { memoryLimit_ = bytes; }

  /// The pen's width from now on.
  virtual void setThickness(int width) = 0;
  /// A line (in `color`) or a rectangle (outlined in `color`, filled with `color`, or filled with
  /// `color` and outlined in `lineColor`) between two corners.
  virtual void shape(Shape s, int x1, int y1, int x2, int y2, int color, int lineColor = 0) = 0;
  /// A polygon through the `n` corners at `p` (read before the call returns): outlined in
  /// `color`, filled with it, or filled with it and outlined in `lineColor`.
  virtual void polygon(Corners c, const Point* p, int n, int color, int lineColor = 0) = 0;
  /// Flood-fills from the top-left corner.
  virtual void fill(int color) = 0;
  /// Mirrors the canvas top to bottom (`vertical`) or left to right.
  virtual void flip(bool vertical) = 0;

  /// Waits until every call is drawn, so that whatever libgd prints of them is out.
  virtual void settle() {}
  /// While `on`, the library's warnings step around the progress line (progress_line.h), in its
  /// own words; off, it prints them itself again. A canvas that draws nothing has none.
  virtual void warningsAroundProgress(bool on) { (void)on; }
  /// The canvas's size; 0 x 0 when there is none.
  int width() const { return width_; }
  int height() const { return height_; }
  /// The pen's width; 0 when there is no canvas.
  virtual int thickness() = 0;
  /// The colour of the pixel at `x`, `y` (on the canvas), libgd's true-colour layout; 0 for a
  /// canvas that draws nothing.
  virtual int pixel(int x, int y) = 0;
  /// Encodes the picture as PNG into `out`; false when there is none or the library gives none.
  virtual bool encodePng(Png& out) = 0;

 protected:
  /// Makes the canvas of a size the limits allow; false when the library makes none.
  virtual bool create(int width, int height) = 0;
  /// Drops the canvas there is.
  virtual void destroy() = 0;

 private:
  bool exists_ = false;
  int width_ = 0;
  int height_ = 0;
  std::uint64_t memoryLimit_ = 0;
};

/// Whether libgd's own checks let it make a `width` x `height` true-colour canvas.
bool libgdMakesCanvas(int width, int height);

}  // namespace penrill
