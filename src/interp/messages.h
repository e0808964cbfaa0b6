// messages.h: where a run's messages go: its prints, the "Saving " line and the error it stops with.
#pragma once

#include <string>
#include <string_view>

namespace penrill {

class Canvas;

class Messages {
 public:
  enum class To { kStandardOutput, kStandardError, kNowhere };

  /// Where the messages go from now on: standard output unless the picture itself goes there,
  /// standard error then, or nowhere for a run that only checks.
  void sendTo(To to) { to_ = to; }
  To sentTo() const { return to_; }
  /// The canvas whose drawing comes before each message, where both go to standard error.
  void follow(Canvas* canvas) { canvas_ = canvas; }
  /// Writes `text`; a failed write to standard output is remembered.
  void write(std::string_view text);
  /// Writes `text`, a file name or a message that quotes a statement, as `shown` gives it.
  void writeShown(std::string_view text);
  /// `text`, a file name or a message that quotes a statement, as it goes to the stream `to`: in
  /// its terminal form (shown_text.h) where that stream is a terminal, else byte for byte.
  std::string shown(std::string_view text, To to) const;
  /// Whether the stream `to` is a terminal; asked of the system once for each stream.
  bool onTerminal(To to) const;
  /// Flushes standard output; 1, with the reason on standard error, when anything written to it was
  /// lost, else 0.
  int finish();

 private:
  /// Writes `text` where the messages go, the progress line aside.
  void writeNow(std::string_view text);
  To to_ = To::kStandardOutput;
  Canvas* canvas_ = nullptr;
  int stdoutError_ = 0;  ///< the reason of the first failed write to standard output; 0 while none
  mutable signed char terminal_[2] = {-1, -1};  ///< standard output and error: 1 a terminal, 0 not, -1 not asked yet
};

}  // namespace penrill
