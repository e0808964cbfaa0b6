// drawing.cpp: the canvas, the pen and the two colours, and the commands that act on the whole canvas.
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "check.h"
#include "commands.h"
#include "variables.h"

namespace penrill {

namespace {

// What gdImageCreateTrueColor asks of malloc: one row pointer and one separately allocated row
// per line (each allocation costs at least a 32-byte chunk).
double canvasBytes(int width, int height) {
  double row = std::max(32.0, std::ceil((4.0 * width + 8.0) / 16.0) * 16.0);
  return static_cast<double>(height) * (row + 8.0);
}

// Sizes that libgd refuses itself keep libgd's own warning.
bool passesLibgdSizeChecks(int width, int height) {
  return width > 0 && height > 0 && width <= INT_MAX / height &&
         height <= INT_MAX / static_cast<int>(sizeof(int*)) && width <= INT_MAX / static_cast<int>(sizeof(int));
}

double memoryLimit(const Run& r) {
  if (r.canvasMemoryLimit != 0) return static_cast<double>(r.canvasMemoryLimit);
  double limit = static_cast<double>(sysconf(_SC_PHYS_PAGES)) * static_cast<double>(sysconf(_SC_PAGESIZE));
  struct rlimit rl;
  if (getrlimit(RLIMIT_AS, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY)
    limit = std::min(limit, static_cast<double>(rl.rlim_cur));
  return limit;
}

void setColor(Run& r, const Statement& st, int& target, const char* word) {
  std::string_view item = st.items[0];
  if (r.checker) checkRead(*r.checker, item);
  int color = 0;
  if (!readColor(item, color)) {
    std::string shown(item);
    lineError(r, "'%s' error: invalid colour '%s'.", word, shown.c_str());
  }
  target = color;
}

}  // namespace

Run::~Run() {
  painter.finish();
  if (im) gdImageDestroy(im);
}

int toPixel(float f) {
  if (!inPixelRange(f)) return INT_MIN;
  return static_cast<int>(f);
}

int evalPixel(Run& r, std::string_view item) {
  float f = evalString(r, item);
  int pixel = toPixel(f);
  // Every value outside the int range gives INT_MIN, so only that one needs a closer look.
  if (pixel == INT_MIN && r.checker) checkPixel(*r.checker, f);
  return pixel;
}

bool readColor(std::string_view item, int& color) {
  if (item == "'black'") {
    color = 0;
    return true;
  }
  if (item == "'white'") {
    color = 0xFFFFFF;
    return true;
  }
  std::string text(item);
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(text.c_str(), &end, 0);
  if (end == text.c_str()) return false;
  if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
  color = static_cast<int>(v);
  return true;
}

void cmdImage(Run& r, const Statement& st) {
  // The height is evaluated first, so its error wins.
  int height = evalPixel(r, st.items[1]);
  int width = evalPixel(r, st.items[0]);

  // The old canvas is gone whatever happens to the new one.
  if (r.im) {
    r.painter.setCanvas(nullptr);
    gdImageDestroy(r.im);
    r.im = nullptr;
  }
  if (passesLibgdSizeChecks(width, height) && canvasBytes(width, height) > memoryLimit(r)) {
    std::fprintf(stderr, "penrill: warning: a %d x %d canvas needs more memory than this machine has\n", width,
                 height);
    return;
  }
  // Under a checker the canvas only has to exist where libgd would make one; nothing is drawn on it.
  if (r.outputs())
    r.im = gdImageCreateTrueColor(width, height);
  else
    r.im = passesLibgdSizeChecks(width, height) ? gdImageCreateTrueColor(1, 1) : nullptr;
  r.painter.setCanvas(r.im);
  if (r.im) r.painter.draw(Painter::kThickness, 1);
}

void cmdPensize(Run& r, const Statement& st) {
  r.painter.draw(Painter::kThickness, evalPixel(r, st.items[0]));
}

void cmdLinecolor(Run& r, const Statement& st) { setColor(r, st, r.linecolor, "linecolor"); }

void cmdFillcolor(Run& r, const Statement& st) { setColor(r, st, r.fillcolor, "fillcolor"); }

void cmdBackgroundfill(Run& r, const Statement&) {
  if (r.outputs()) r.painter.draw(Painter::kFill, r.fillcolor);
}

void cmdFlipvertical(Run& r, const Statement&) {
  if (r.outputs()) r.painter.draw(Painter::kFlipVertical);
}

void cmdFliphorizontal(Run& r, const Statement&) {
  if (r.outputs()) r.painter.draw(Painter::kFlipHorizontal);
}

}  // namespace penrill
