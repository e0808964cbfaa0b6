// canvas.cpp: what every canvas does alike: the size and memory checks before one is made.
#include "canvas.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "progress_line.h"

namespace penrill {

namespace {

// What gdImageCreateTrueColor asks of malloc: one row pointer and one separately allocated row
// per line (each allocation costs at least a 32-byte chunk).
double canvasBytes(int width, int height) {
  double row = std::max(32.0, std::ceil((4.0 * width + 8.0) / 16.0) * 16.0);
  return static_cast<double>(height) * (row + 8.0);
}

double machineMemory(std::uint64_t limit) {
  if (limit != 0) return static_cast<double>(limit);
  double bytes = static_cast<double>(sysconf(_SC_PHYS_PAGES)) * static_cast<double>(sysconf(_SC_PAGESIZE));
  struct rlimit rl;
  if (getrlimit(RLIMIT_AS, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY)
    bytes = std::min(bytes, static_cast<double>(rl.rlim_cur));
  return bytes;
}

}  // namespace

bool libgdMakesCanvas(int width, int height) {
  return width > 0 && height > 0 && width <= INT_MAX / height &&
         height <= INT_MAX / static_cast<int>(sizeof(int*)) && width <= INT_MAX / static_cast<int>(sizeof(int));
}

void Canvas::make(int width, int height) {
  // The old canvas is gone whatever happens to the new one.
  drop();
  // Sizes that libgd refuses itself keep libgd's own warning.
  if (libgdMakesCanvas(width, height) && canvasBytes(width, height) > machineMemory(memoryLimit_)) {
    holdProgress();
    std::fprintf(stderr, "penrill: warning: a %d x %d canvas needs more memory than this machine has\n", width,
                 height);
    releaseProgress();
    return;
  }
  if (!create(width, height)) return;
  exists_ = true;
  width_ = width;
  height_ = height;
}

void Canvas::drop() {
  if (!exists_) return;
  destroy();
  exists_ = false;
  width_ = height_ = 0;
}

}  // namespace penrill
