// progress_line.h: the one line on a terminal's standard error that shows how far a long run has come.
//
// The line is drawn over itself with a carriage return and erased with "\r\033[K". Whatever else
// goes to that terminal steps around it: the writer holds the line (erasing it) before it writes
// and releases it once the cursor is at the start of a line again. The line is the process's
// own, so that libgd's warnings, printed from wherever libgd is, can step around it too.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace penrill {

class ProgressLine {
 public:
  /// How many seconds a run must last before the line shows: 1 by default, PENRILL_PROGRESS's
  /// value when that is a positive number; 0 when no line is shown at all: standard error not a
  /// terminal, TERM unset or "dumb", or PENRILL_PROGRESS a number of 0 or less.
  static double delayWanted();
  /// A line headed "`program`: " that counts `unit` ("lines", "files"), shown `delay` seconds
  /// after `start`.
  ProgressLine(std::string program, std::string unit, double delay);
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;
  ~ProgressLine();

  /// Starts the clock towards `total` units; from now on messages step around this line.
  void start(std::uint64_t total);
  /// `done` units of the total are done, `detail` is shown after the figures; draws the line when
  /// it is due. Returns how many units to wait before calling again, so that the clock is read
  /// about every hundredth of a second.
  std::uint32_t update(std::uint64_t done, std::string_view detail = {});
  /// Erases the line for good; messages no longer step around it.
  void end();

 private:
  void draw(const std::string& text);
  std::string program_;
  std::string unit_;
  std::chrono::duration<double> delay_;
  std::uint64_t total_ = 0;
  std::chrono::steady_clock::time_point start_, lastCheck_, lastDraw_;
  std::uint64_t lastDone_ = 0;
  bool started_ = false;
};

/// The text of the line: "12,000 of 1,000,000 lines, 1.9 M lines/s, 0.5 s left", with
/// ", `detail`" after it when that is not empty.
std::string progressText(std::uint64_t done, std::uint64_t total, std::string_view unit, double perSecond,
                         std::string_view detail = {});

/// Whether a progress line is started, so that messages must step around it; cheap enough to
/// ask before every message.
bool progressActive();
/// Before a message goes to standard error, or to the terminal the progress line is on: erases the
/// line, if one is shown, and keeps it off until `releaseProgress`.
void holdProgress();
/// After the message: `atLineStart` when the cursor is at the start of a line again, which lets
/// the line be drawn again.
void releaseProgress(bool atLineStart = true);
/// Whether the open file `fd` is the terminal a progress line is on now.
bool onProgressTerminal(int fd);

}  // namespace penrill
