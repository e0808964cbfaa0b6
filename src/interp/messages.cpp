// messages.cpp: writing a run's messages, in order with libgd's warnings.
#include "messages.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "canvas.h"
#include "progress_line.h"
#include "shown_text.h"

namespace penrill {

void Messages::write(std::string_view text) {
  if (to_ == To::kNowhere || text.empty()) return;
  // A progress line on the same terminal steps aside for the message, and comes back once the
  // cursor is at the start of a line.
  if (progressActive() && (to_ == To::kStandardError || onProgressTerminal(STDOUT_FILENO))) {
    holdProgress();
    writeNow(text);
    if (to_ == To::kStandardOutput && std::fflush(stdout) != 0 && stdoutError_ == 0) stdoutError_ = errno;
    releaseProgress(text.back() == '\n');
    return;
  }
  writeNow(text);
}

void Messages::writeShown(std::string_view text) {
  // Elsewhere than on a terminal the text goes as it is, uncopied, however long it is.
  if (onTerminal(to_))
    write(shownOnTerminal(text));
  else
    write(text);
}

std::string Messages::shown(std::string_view text, To to) const {
  return onTerminal(to) ? shownOnTerminal(text) : std::string(text);
}

bool Messages::onTerminal(To to) const {
  if (to == To::kNowhere) return false;
  const int stream = to == To::kStandardOutput ? 0 : 1;
  if (terminal_[stream] < 0) terminal_[stream] = ::isatty(stream == 0 ? STDOUT_FILENO : STDERR_FILENO) ? 1 : 0;
  return terminal_[stream] == 1;
}

void Messages::writeNow(std::string_view text) {
  // libgd's warnings go to standard error, so messages that go there too wait for the drawing.
  if (to_ == To::kStandardError) {
    if (canvas_) canvas_->settle();
    std::fwrite(text.data(), 1, text.size(), stderr);
    return;
  }
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() && stdoutError_ == 0)
    stdoutError_ = errno != 0 ? errno : EIO;
}

int Messages::finish() {
  if (std::fflush(stdout) != 0 && stdoutError_ == 0) stdoutError_ = errno;
  if (std::ferror(stdout) && stdoutError_ == 0) stdoutError_ = EIO;
  if (stdoutError_ == 0) return 0;
  std::fprintf(stderr, "penrill: write error on standard output: %s\n", std::strerror(stdoutError_));
  return 1;
}

}  // namespace penrill
