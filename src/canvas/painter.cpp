// painter.cpp: the ring of drawing calls between the interpreter and the painter thread, and the calls.
//
// One writer (the interpreter) and one reader (the painter) share the ring through two counts of
// numbers: `published_`, written so far, and `done_`, drawn so far. Either side that finds nothing
// to do spins a moment and then sleeps on a condition variable, after saying so in its `...Asleep_`
// flag; the other side looks at that flag after moving its own count. Both the count and the flag
// are sequentially consistent, so one of the two always sees the other's move: no wake-up is lost.
// A sleeping painter is woken only once a good part of the ring waits for it, and a sleeping
// writer only once half the ring is free, so that each side works in long stretches.
#include "painter.h"

#include <pthread.h>
#include <sched.h>
#include <signal.h>

#include <cstring>
#include <system_error>

#include "gdguard.h"

namespace penrill {

namespace {

constexpr int kSpins = 2000;

// The numbers that follow each call without corners, by Op: the calls with corners come last, after
// every call this table covers, which is how perform tells the two kinds apart.
constexpr int kArgs[] = {0, 1, 5, 5, 5, 6, 1, 0, 0, 1};
static_assert(sizeof kArgs / sizeof kArgs[0] == Painter::kPolygon, "kArgs has one entry for each Op before kPolygon");
static_assert(Painter::kPolygon < Painter::kFilledPolygon && Painter::kFilledPolygon < Painter::kFilledLinePolygon,
              "the calls with corners come last");
// A call with corners: three numbers and the count, then two numbers a corner.
constexpr int kCornerHead = 4;

void relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#else
  std::this_thread::yield();
#endif
}

void drawCall(gdImagePtr im, Painter::Op op, const std::int32_t* a) {
  switch (op) {
    case Painter::kThickness:
      gdImageSetThickness(im, a[0]);
      break;
    case Painter::kLine:
      guardedLine(im, a[0], a[1], a[2], a[3], a[4]);
      break;
    case Painter::kRectangle:
      guardedRectangle(im, a[0], a[1], a[2], a[3], a[4]);
      break;
    case Painter::kFilledRectangle:
      gdImageFilledRectangle(im, a[0], a[1], a[2], a[3], a[4]);
      break;
    case Painter::kFilledLineRectangle:
      gdImageFilledRectangle(im, a[0], a[1], a[2], a[3], a[4]);
      guardedRectangle(im, a[0], a[1], a[2], a[3], a[5]);
      break;
    case Painter::kFill:
      guardedFill(im, a[0]);
      break;
    case Painter::kFlipVertical:
      gdImageFlipVertical(im);
      break;
    case Painter::kFlipHorizontal:
      gdImageFlipHorizontal(im);
      break;
    case Painter::kFillBlank:
      fillBlank(im, a[0]);
      break;
    default:
      break;
  }
}

void drawCornersCall(gdImagePtr im, Painter::Op op, gdPointPtr p, int n, int color, int lineColor) {
  switch (op) {
    case Painter::kPolygon:
      guardedPolygon(im, p, n, color);
      break;
    case Painter::kFilledPolygon:
      guardedFilledPolygon(im, p, n, color);
      break;
    case Painter::kFilledLinePolygon: {
      // Both outlines, the anti-aliased fill's and the line's, are one statement's: they share a budget.
      LineBudget budget;
      guardedFilledPolygon(im, p, n, color, budget);
      guardedPolygon(im, p, n, lineColor, budget);
      break;
    }
    default:
      break;
  }
}

// Keeps the painter off the processor the interpreter runs on now. A new thread, and a thread woken
// by the one that runs there, is often put beside it, where the two take turns on one processor
// until the scheduler spreads them, some tens of milliseconds later; the interpreter itself stays
// free to go anywhere. Nothing changes where only the one processor is allowed.
void keepApart(pthread_t painter) {
  cpu_set_t set;
  const int here = sched_getcpu();
  if (here < 0 || here >= CPU_SETSIZE || sched_getaffinity(0, sizeof set, &set) != 0) return;
  if (!CPU_ISSET(here, &set) || CPU_COUNT(&set) < 2) return;
  CPU_CLR(here, &set);
  pthread_setaffinity_np(painter, sizeof set, &set);
}

}  // namespace

Painter::Painter() = default;

Painter::~Painter() { stop(); }

bool Painter::worthAhead() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return false;
  return CPU_COUNT(&set) > 1;
}

void Painter::setAhead(bool ahead, std::uint64_t atOnce) {
  if (!ahead) stop();
  ahead_ = ahead;
  atOnceLeft_ = atOnce;
}

bool Painter::started() {
  if (thread_.joinable()) return true;
  if (!ahead_) return false;
  if (atOnceLeft_ > 0) {
    --atOnceLeft_;
    return false;
  }
  start();
  return thread_.joinable();
}

void Painter::setCanvas(gdImagePtr im) {
  finish();
  canvas_ = im;
}

void Painter::start() {
  try {
    if (!ring_) {
      ring_.reset(new std::int32_t[kWords]);
      corners_.resize(kWords / 8);
    }
    stopping_.store(false);
    // The painter takes no signal meant for the process: the interpreter's handlers and the
    // critical sections they are blocked around stay on the interpreter's thread.
    sigset_t all, old;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &old);
    try {
      thread_ = std::thread([this] { work(); });
      // Named, so that a look at the process's threads (top -H, ps -L) tells it apart.
      pthread_setname_np(thread_.native_handle(), kThreadName);
      keepApart(thread_.native_handle());
    } catch (const std::system_error&) {
      ahead_ = false;
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
  } catch (const std::bad_alloc&) {
    ahead_ = false;
  }
}

void Painter::stop() {
  if (!thread_.joinable()) return;
  finish();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_.store(true);
  }
  painterWakes_.notify_one();
  thread_.join();
}

template <typename Ready>
void Painter::waitAsWriter(Ready ready) {
  for (int i = 0; i < kSpins; ++i) {
    if (ready()) return;
    relax();
  }
  std::unique_lock<std::mutex> lock(mutex_);
  writerAsleep_.store(true);
  writerWakes_.wait(lock, ready);
  writerAsleep_.store(false);
}

void Painter::finish() {
  if (!thread_.joinable()) return;
  publish();
  if (done_.load() == written_) return;
  wakePainter(true);
  waitAsWriter([this] { return done_.load() == written_; });
}

void Painter::publish() {
  published_.store(written_);
  if (painterAsleep_.load()) wakePainter(false);
}

void Painter::written(std::uint64_t words) {
  written_ += words;
  if (written_ - published_.load(std::memory_order_relaxed) >= kPublishWords) publish();
}

void Painter::wakePainter(bool always) {
  if (!always && written_ - done_.load(std::memory_order_relaxed) < kWakeWords) return;
  { std::lock_guard<std::mutex> lock(mutex_); }
  painterWakes_.notify_one();
}

void Painter::waitForSpace(std::uint64_t words) {
  if (written_ + words <= freeUpTo_) return;
  freeUpTo_ = done_.load(std::memory_order_acquire) + kWords;
  if (written_ + words <= freeUpTo_) return;
  publish();
  wakePainter(true);
  waitAsWriter([this, words] { return written_ + words <= done_.load() + kWords; });
  freeUpTo_ = done_.load(std::memory_order_acquire) + kWords;
}

std::int32_t* Painter::reserve(std::uint64_t words) {
  std::uint64_t at = written_ & (kWords - 1);
  if (at + words <= kWords) {
    waitForSpace(words);
    return &ring_[at];
  }
  // The call would run past the end: the rest of the ring is skipped.
  waitForSpace(kWords - at + words);
  ring_[at] = kWrap;
  written_ += kWords - at;
  return &ring_[0];
}

void Painter::draw(Op op, int a0, int a1, int a2, int a3, int a4, int a5) {
  const std::int32_t call[] = {op, a0, a1, a2, a3, a4, a5};
  if (!started()) {
    perform(call);
    return;
  }
  std::uint64_t words = 1 + static_cast<std::uint64_t>(kArgs[op]);
  std::memcpy(reserve(words), call, words * sizeof call[0]);
  written(words);
}

void Painter::drawCorners(Op op, const Point* p, int n, int color, int lineColor) {
  std::uint64_t words = kCornerHead + 2 * static_cast<std::uint64_t>(n);
  if (!started() || words > kWords / 4) {
    // Drawn here, after what went before: a call this large outweighs the wait.
    finish();
    direct_.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) direct_[static_cast<std::size_t>(i)] = gdPoint{p[i].x, p[i].y};
    drawCornersCall(canvas_, op, direct_.data(), n, color, lineColor);
    return;
  }
  std::int32_t* w = reserve(words);
  w[0] = op;
  w[1] = color;
  w[2] = lineColor;
  w[3] = n;
  for (int i = 0; i < n; ++i) {
    w[kCornerHead + 2 * i] = p[i].x;
    w[kCornerHead + 2 * i + 1] = p[i].y;
  }
  written(words);
}

std::uint64_t Painter::perform(const std::int32_t* call) {
  Op op = static_cast<Op>(call[0]);
  if (op < kPolygon) {
    drawCall(canvas_, op, call + 1);
    return 1 + static_cast<std::uint64_t>(kArgs[op]);
  }
  int n = call[3];
  for (int i = 0; i < n; ++i) corners_[static_cast<std::size_t>(i)] = gdPoint{call[kCornerHead + 2 * i], call[kCornerHead + 2 * i + 1]};
  drawCornersCall(canvas_, op, corners_.data(), n, call[1], call[2]);
  return kCornerHead + 2 * static_cast<std::uint64_t>(n);
}

void Painter::work() {
  std::uint64_t drawn = done_.load();
  for (;;) {
    std::uint64_t upTo = published_.load(std::memory_order_acquire);
    for (int i = 0; i < kSpins && upTo == drawn; ++i) {
      relax();
      upTo = published_.load(std::memory_order_acquire);
    }
    if (upTo == drawn) {
      std::unique_lock<std::mutex> lock(mutex_);
      painterAsleep_.store(true);
      painterWakes_.wait(lock, [&] { return published_.load() != drawn || stopping_.load(); });
      painterAsleep_.store(false);
      if (published_.load() == drawn) return;  // stopping, with nothing left
      continue;
    }
    std::uint64_t told = drawn;
    while (drawn != upTo) {
      std::uint64_t at = drawn & (kWords - 1);
      drawn += ring_[at] == kWrap ? kWords - at : perform(&ring_[at]);
      // The writer hears of the progress in quarters of the ring, and once all is drawn.
      if (drawn - told >= kWords / 4 || drawn == upTo) {
        done_.store(drawn);
        told = drawn;
        if (writerAsleep_.load()) {
          { std::lock_guard<std::mutex> lock(mutex_); }
          writerWakes_.notify_one();
        }
      }
    }
  }
}

}  // namespace penrill
