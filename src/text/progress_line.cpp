// progress_line.cpp: drawing, erasing and stepping around the progress line on standard error.
#include "progress_line.h"

#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "textutil.h"

namespace penrill {

namespace {

constexpr char kErase[] = "\r\033[K";
// Often enough to look alive, seldom enough that the figures can be read.
constexpr std::chrono::duration<double> kRedraw(0.2);
// How often the clock is read, in seconds: a few thousand lines of a fast script.
constexpr double kCheckEvery = 0.01;
constexpr std::uint32_t kMostBetweenChecks = 1 << 16;

// The line of the process. Its lock also orders the writes of libgd's warnings, which may come
// from the painter's thread.
struct Shared {
  std::mutex lock;
  ProgressLine* line = nullptr;
  std::string text;      // what the line shows when drawn
  bool drawn = false;    // whether `text` is on the terminal now
  int holds = 0;
  bool midLine = false;  // a message left the cursor inside a line
  dev_t terminal = 0;
};

std::atomic<bool> active{false};

Shared& shared() {
  static Shared s;
  return s;
}

void writeAllTo(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// `text` cut to fit the terminal's width, less one column, so that it never wraps; a column is
// counted per character of UTF-8.
std::string fitted(const std::string& text) {
  struct winsize ws {};
  if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_col < 2) return text;
  std::size_t columns = 0, i = 0;
  for (; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (++columns == ws.ws_col) break;
  }
  return text.substr(0, i);
}

// Draws the shown text where nothing holds the line; the lock is held.
void drawLocked(Shared& s) {
  if (s.holds > 0 || s.midLine || s.text.empty()) return;
  writeAllTo(STDERR_FILENO, "\r" + fitted(s.text) + "\033[K");
  s.drawn = true;
}

void eraseLocked(Shared& s) {
  if (!s.drawn) return;
  writeAllTo(STDERR_FILENO, kErase);
  s.drawn = false;
}

// 1234567 as "1,234,567".
std::string grouped(std::uint64_t n) {
  std::string digits = std::to_string(n), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string rateText(double perSecond) {
  if (perSecond >= 1e6) return string_format("%.1f M", perSecond / 1e6);
  if (perSecond >= 1e4) return string_format("%.0f k", perSecond / 1e3);
  if (perSecond >= 1e3) return string_format("%.1f k", perSecond / 1e3);
  return string_format(perSecond >= 10 ? "%.0f" : "%.1f", perSecond);
}

std::string timeText(double seconds) {
  if (seconds < 10) return string_format("%.1f s", seconds);
  if (seconds < 60) return string_format("%.0f s", seconds);
  auto whole = static_cast<std::uint64_t>(seconds);
  if (seconds < 3600) return string_format("%u min %02u s", unsigned(whole / 60), unsigned(whole % 60));
  return string_format("%llu h %02u min", static_cast<unsigned long long>(whole / 3600),
                       unsigned(whole % 3600 / 60));
}

}  // namespace

double ProgressLine::delayWanted() {
  if (!::isatty(STDERR_FILENO)) return 0;
  const char* term = std::getenv("TERM");
  if (!term || !*term || std::strcmp(term, "dumb") == 0) return 0;
  const char* setting = std::getenv("PENRILL_PROGRESS");
  if (!setting || !*setting) return 1;
  char* end = nullptr;
  double seconds = std::strtod(setting, &end);
  // Text that is no number leaves the default; a number says when, or, 0 or less, never.
  if (*end != '\0' || !std::isfinite(seconds)) return 1;
  return std::max(seconds, 0.0);
}

ProgressLine::ProgressLine(std::string program, std::string unit, double delay)
    : program_(std::move(program)), unit_(std::move(unit)), delay_(delay) {}

ProgressLine::~ProgressLine() { end(); }

void ProgressLine::start(std::uint64_t total) {
  Shared& s = shared();
  std::lock_guard<std::mutex> hold(s.lock);
  total_ = total;
  start_ = lastCheck_ = std::chrono::steady_clock::now();
  lastDraw_ = start_ - std::chrono::duration_cast<std::chrono::steady_clock::duration>(kRedraw);
  lastDone_ = 0;
  started_ = true;
  struct stat st {};
  s.terminal = ::fstat(STDERR_FILENO, &st) == 0 ? st.st_rdev : 0;
  s.line = this;
  active.store(true, std::memory_order_relaxed);
  s.text.clear();
  s.holds = 0;
  s.midLine = false;
}

std::uint32_t ProgressLine::update(std::uint64_t done, std::string_view detail) {
  if (!started_) return kMostBetweenChecks;
  auto now = std::chrono::steady_clock::now();
  double since = std::chrono::duration<double>(now - lastCheck_).count();
  double units = static_cast<double>(done - lastDone_);
  lastCheck_ = now;
  lastDone_ = done;
  double next = since > 0 ? units * (kCheckEvery / since) : 2 * units;
  std::uint32_t wait = static_cast<std::uint32_t>(std::clamp(next, 1.0, double(kMostBetweenChecks)));
  if (now - start_ < delay_ || now - lastDraw_ < kRedraw) return wait;
  lastDraw_ = now;
  double elapsed = std::chrono::duration<double>(now - start_).count();
  double perSecond = elapsed > 0 ? static_cast<double>(done) / elapsed : 0;
  std::string line = program_ + ": " + progressText(done, total_, unit_, perSecond, detail);
  Shared& s = shared();
  std::lock_guard<std::mutex> hold(s.lock);
  s.text = line;
  drawLocked(s);
  return wait;
}

void ProgressLine::end() {
  if (!started_) return;
  started_ = false;
  Shared& s = shared();
  std::lock_guard<std::mutex> hold(s.lock);
  eraseLocked(s);
  if (s.line == this) {
    s.line = nullptr;
    active.store(false, std::memory_order_relaxed);
  }
  s.text.clear();
}

std::string progressText(std::uint64_t done, std::uint64_t total, std::string_view unit, double perSecond,
                         std::string_view detail) {
  std::string text = grouped(done) + " of " + grouped(total) + " " + std::string(unit);
  if (perSecond > 0) {
    text += ", " + rateText(perSecond) + " " + std::string(unit) + "/s";
    if (total >= done) text += ", " + timeText(static_cast<double>(total - done) / perSecond) + " left";
  }
  if (!detail.empty()) text += ", " + std::string(detail);
  return text;
}

bool progressActive() { return active.load(std::memory_order_relaxed); }

void holdProgress() {
  Shared& s = shared();
  std::lock_guard<std::mutex> hold(s.lock);
  if (!s.line) return;
  ++s.holds;
  eraseLocked(s);
}

void releaseProgress(bool atLineStart) {
  Shared& s = shared();
  std::lock_guard<std::mutex> hold(s.lock);
  if (!s.line) return;
  if (s.holds > 0) --s.holds;
  s.midLine = !atLineStart;
  drawLocked(s);
}

bool onProgressTerminal(int fd) {
  Shared& s = shared();
  std::lock_guard<std::mutex> hold(s.lock);
  if (!s.line) return false;
  struct stat st {};
  return ::isatty(fd) && ::fstat(fd, &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == s.terminal;
}

}  // namespace penrill
