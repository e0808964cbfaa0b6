// painter.h: the drawing calls of a run, made on a second thread while the script is read ahead.
//
// The interpreter hands every drawing call of a statement to the painter and goes on with the next
// line; the painter makes the calls on its own thread, in the order they were handed over, from a
// bounded ring. Whatever the interpreter must see of the canvas (making or dropping one, saving it,
// a message that could meet one of libgd's warnings on standard error) waits for `finish` first, so
// the pictures and every stream's messages are those of drawing each call at once. Without a second
// thread (the default, on a machine with one processor, and for a run's first calls until the
// thread starts) each call is made before it returns.
#pragma once

#include <gd.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "canvas.h"

namespace penrill {

class Painter {
 public:
  /// A drawing call; the numbers of its arguments follow it in the ring.
  enum Op : std::int32_t {
    kWrap,                 ///< the rest of the ring is unused: the next call starts at its beginning
    kThickness,            ///< width
    kLine,                 ///< x1, y1, x2, y2, colour
    kRectangle,            ///< x1, y1, x2, y2, colour
    kFilledRectangle,      ///< x1, y1, x2, y2, colour
    kFilledLineRectangle,  ///< x1, y1, x2, y2, fill colour, line colour
    kFill,                 ///< colour
    kFlipVertical,
    kFlipHorizontal,
    kFillBlank,            ///< colour: kFill on a canvas known to be of one colour
    kPolygon,              ///< colour, unused, n, then n corners
    kFilledPolygon,        ///< colour, unused, n, then n corners
    kFilledLinePolygon,    ///< fill colour, line colour, n, then n corners
  };

  Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
  /// Waits for the calls handed over and ends the thread.
  ~Painter();

  /// Whether the calls may be made on a second thread from now on, once `atOnce` more calls have
  /// been made at once. Switching waits for `finish`.
  void setAhead(bool ahead, std::uint64_t atOnce);
  bool ahead() const { return ahead_; }
  /// Waits until every call handed over has been made. The canvas may then be read, replaced or
  /// destroyed, until the next call.
  void finish();
  /// The canvas the calls draw on from now on; waits for `finish` first.
  void setCanvas(gdImagePtr im);

  /// A call without corners: `op` and its arguments as listed in `Op`.
  void draw(Op op, int a0 = 0, int a1 = 0, int a2 = 0, int a3 = 0, int a4 = 0, int a5 = 0);
  /// A call with corners (kPolygon, kFilledPolygon, kFilledLinePolygon); `p` is read before it returns.
  void drawCorners(Op op, const Point* p, int n, int color, int lineColor = 0);

  /// Whether a machine with this many processors gains from a second thread.
  static bool worthAhead();
  /// The name of the painter's thread, as the system shows it (at most 15 bytes).
  static constexpr const char* kThreadName = "penrill-painter";

 private:
  // The ring, in numbers; a power of two. A quarter of a megabyte (some 10,000 calls) stays in
  // the painter's cache beside the canvas; a ring of a megabyte measured no faster on W2 and
  // slower on W1.
  static constexpr std::uint64_t kWords = 1 << 16;
  // A sleeping painter is woken once this much waits for it, however large the ring.
  static constexpr std::uint64_t kWakeWords = 1 << 13;
  // Calls are published to the painter in batches of at least this many numbers, or when the
  // interpreter waits: a shared count moved for every call would cost more than the call's copy.
  static constexpr std::uint64_t kPublishWords = 512;

  /// Starts the thread when the run draws ahead and its calls at once are used up; true when
  /// the thread runs.
  bool started();
  void start();
  void stop();
  void work();
  std::int32_t* reserve(std::uint64_t words);
  void publish();
  void written(std::uint64_t words);
  void waitForSpace(std::uint64_t words);
  template <typename Ready>
  void waitAsWriter(Ready ready);
  void wakePainter(bool always);
  std::uint64_t perform(const std::int32_t* call);

  // Read by the painter for every call, written only while it has finished.
  gdImagePtr canvas_ = nullptr;
  std::unique_ptr<std::int32_t[]> ring_;
  std::vector<gdPoint> corners_;  // the painter's copy of a call's corners
  std::vector<gdPoint> direct_;   // the corners of a call made on the interpreter's thread

  // The interpreter's side, on a cache line of its own: it changes with every call.
  alignas(64) std::uint64_t written_ = 0;  // numbers written, published or not
  std::uint64_t freeUpTo_ = 0;    // what the last look at `done_` allows to be written
  bool ahead_ = false;
  std::uint64_t atOnceLeft_ = 0;  // calls still made at once before the thread starts
  std::thread thread_;
  // Shared; each on its own cache line.
  alignas(64) std::atomic<std::uint64_t> published_{0};
  alignas(64) std::atomic<std::uint64_t> done_{0};
  alignas(64) std::atomic<bool> painterAsleep_{false};
  std::atomic<bool> writerAsleep_{false};
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::condition_variable painterWakes_;
  std::condition_variable writerWakes_;
};

}  // namespace penrill
