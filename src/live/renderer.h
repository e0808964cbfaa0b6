// renderer.h: one run of a script by penrill itself, in a child process with a time and memory limit.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace penrill::live {

/// How a run ended.
enum class Outcome {
  kPicture,   ///< penrill wrote the picture
  kFailed,    ///< penrill stopped with an error, or ended abnormally
  kTimedOut,  ///< stopped at the wall-clock limit
  kStopped,   ///< stopped because a newer text arrived
};

/// The result of one run.
struct RenderResult {
  std::uint64_t version = 0;  ///< the version of the text that was run
  Outcome outcome = Outcome::kFailed;
  std::string png;            ///< the picture's bytes, as penrill wrote them; empty unless kPicture
  std::string messages;       ///< what penrill printed (print output, the error), or why it was stopped
  int line = 0;               ///< the script line an error names; 0 when none does
  double milliseconds = 0;    ///< wall-clock time of the run
  /// The owner map of the picture shown for the run (the saved one, or for a failed run the canvas
  /// as its failing line found it), in its file's form (kOwnersMagic); empty when there is none.
  std::string owners;
  std::string ownersWhy;      ///< why there is no owner map although there is a picture; may be empty
  std::string failedPng;      ///< a failed run's canvas as its failing line found it; empty when none
  std::vector<std::uint32_t> steps;  ///< the lines of the first kListedSteps drawing statements that ran, in order
  std::uint64_t stepCount = 0;       ///< how many drawing statements ran, listed or not
  int width = 0;              ///< the size of the picture shown; 0 x 0 when there is none
  int height = 0;
  std::shared_ptr<const std::string> text;  ///< the text that was run, when the caller keeps it here
};

/// Limits of every child.
struct RenderLimits {
  double timeoutSeconds = 10;
  std::uint64_t memoryBytes = 0;  ///< address-space limit; 0 for none
};

/// Runs scripts through the renderer child, one at a time, in a private work folder.
class Renderer {
 public:
  /// `program` is the renderer child's program (penrill-live itself, run with kRenderChild);
  /// `workDir` an existing folder only this renderer uses; `shownName` the script's name as
  /// messages should give it.
  Renderer(std::string program, std::string workDir, std::string shownName, RenderLimits limits);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Runs `text` and waits for its end; may be stopped from another thread by `cancel`.
  RenderResult run(const std::string& text, std::uint64_t version);
  /// The picture after line `line` of `text` (kRenderStep), into `png`: 200, or 404 when there is
  /// no canvas then, or 422 when a line up to it stops the run (with its messages in `png`), or 500.
  int step(const std::string& text, std::uint32_t line, std::string& png);
  /// The same after drawing statement `index` (from 0) of the run of `text`, whose line goes to `line`;
  /// 404 when fewer ran.
  int stepAt(const std::string& text, std::uint64_t index, std::string& png, std::uint32_t& line);
  /// Runs the checker `checker` over the text of the last run, under the same limits; false when it
  /// could not run or was stopped, else in `findings` the first of its findings (at most
  /// kMaxFindings, those whole within the kMaxMessages of its output kept) and in `more` how many
  /// more it gave. The findings are a JSON array as the page reads it: each finding's line,
  /// column, endColumn, severity, message (its warning's -W name after it), notes (line, column,
  /// message; line 0 at the finding's place) and fixits (line, column, endColumn, text).
  bool check(const std::string& checker, std::string& findings, std::size_t& more);
  /// Forgets an earlier `cancel`; called before the run it should not stop begins.
  void reset();
  /// Stops the run in progress, if any (its result is kStopped); the next run is not affected.
  void cancel();

 private:
  /// How a child ended.
  struct ChildEnd {
    std::string why;  ///< why it could not start; empty when it did
    int status = 0;   ///< as waitpid gives it
    bool timedOut = false;
    bool cancelled = false;
    std::string output;  ///< standard output and standard error, cut at kMaxMessages
    std::size_t dropped = 0;  ///< the bytes of output left out
  };
  bool spawn(const char* const argv[], pid_t& pid, int& out, std::string& why);
  /// Runs the child to its end; `seen`, when given, is shown all of its output as it comes, the
  /// part past kMaxMessages too.
  ChildEnd runChild(const char* const argv[], const std::function<void(std::string_view)>& seen = nullptr);
  /// Runs a step child (kRenderStep, kRenderStepIndex) on `text` and reads its picture into `png`, as
  /// `step` answers; `after` names the step in messages.
  int stepChild(const std::string& text, const char* const argv[], const std::string& after, std::string& png);
  /// Reads what the child wrote besides the picture (info_, owners_, failed_) into `res`.
  void readExtras(RenderResult& res) const;
  /// Removes what a run left in the work folder but the script.
  void tidy();
  /// `text` with the work folder's files named as the page knows them.
  std::string shown(std::string text) const;

  std::string workDir_;
  std::string shownName_;
  std::string program_;
  std::string script_;
  std::string picture_;
  std::string owners_;
  std::string failed_;
  std::string info_;
  RenderLimits limits_;
  std::mutex mutex_;
  pid_t child_ = 0;  ///< the running child, not yet reaped; 0 when none
  bool cancelled_ = false;
};

/// The private first argument that makes penrill-live its own renderer child:
///   penrill-live --render-child SCRIPT PICTURE OWNERS FAILED INFO
/// runs SCRIPT as penrill does (the same messages, exit status and picture, written to PICTURE),
/// and writes the owner map of the picture (or, when a line fails, of the canvas as that line found
/// it) to OWNERS, that canvas's PNG to FAILED, and INFO, a JSON object: "steps" (the lines of the
/// drawing statements that ran), "owners" (whether OWNERS was written), "ownersWhy", "width",
/// "height", "failedPicture".
constexpr const char* kRenderChild = "--render-child";
/// The private first argument for one step: penrill-live --render-step SCRIPT LINE PICTURE runs
/// SCRIPT up to and including line LINE and writes the canvas then to PICTURE; exit status 0, 1
/// when a line before stopped the run, 3 when there is no canvas after LINE.
constexpr const char* kRenderStep = "--render-step";
/// The private first argument for a step by its number: penrill-live --render-step-index SCRIPT
/// INDEX PICTURE LINE runs SCRIPT up to drawing statement INDEX (from 0) and writes the canvas then
/// to PICTURE and that statement's line, in decimal, to LINE; exit status 3 when fewer ran.
constexpr const char* kRenderStepIndex = "--render-step-index";
/// The drawing statements whose lines a run lists; past them only their number is told.
constexpr std::size_t kListedSteps = 10000;
/// The owner map's file: these 4 bytes, the width and the height as little-endian 32-bit numbers,
/// then every pixel's owner, row by row, as one too.
constexpr const char kOwnersMagic[] = "POWN";

/// The line number of the last "Line N" message in `messages`; 0 when there is none.
int errorLine(const std::string& messages);

/// The most output of a run or a check that is kept; a note says how much more there was.
constexpr std::size_t kMaxMessages = 1 << 20;
/// Appends `bytes` to `kept` as far as kMaxMessages allows, counting in `dropped` what is left out.
void keepOutput(std::string& kept, std::size_t& dropped, const char* bytes, std::size_t n);
/// The note that ends output cut at kMaxMessages; empty when nothing was left out.
std::string cutNote(std::size_t dropped);
/// The most findings of one check that are kept for the page; the others are counted.
constexpr std::size_t kMaxFindings = 1000;

/// Follows a JSON array as it arrives in pieces, keeping none of it: how many items it holds, and
/// where the first `most` of them that end within its first `within` bytes end, so that the copy
/// of those bytes gives them whole however much more came.
class JsonItemCounter {
 public:
  JsonItemCounter(std::size_t most, std::size_t within) : most_(most), within_(within) {}
  /// Takes the next piece of the text.
  void feed(std::string_view bytes);
  /// True when the text was one array, closed, with nothing but white space around it.
  bool whole() const { return closed_ && !bad_; }
  /// The items of the array.
  std::size_t items() const { return items_; }
  /// The items kept: those before `keptEnd`.
  std::size_t kept() const { return kept_; }
  /// The bytes that hold the kept items, from the array's '[' up to the ',' or ']' after the last;
  /// with a ']' added they are an array of their own.
  std::size_t keptEnd() const { return keptEnd_; }

 private:
  std::size_t most_, within_;
  std::size_t at_ = 0;      // the bytes fed
  std::size_t depth_ = 0;   // arrays and objects open
  bool inString_ = false, escaped_ = false;
  bool inItem_ = false;     // an item of the array has begun and not yet ended
  bool closed_ = false, bad_ = false;
  std::size_t items_ = 0, kept_ = 0, keptEnd_ = 0;
};

}  // namespace penrill::live
