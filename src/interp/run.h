// run.h: the state of one run of a script, the way a run ends with an error, and the line loop around it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "canvas.h"
#include "command.h"
#include "compiled.h"
#include "file_read.h"
#include "mathparser.h"
#include "messages.h"
#include "observer.h"
#include "textutil.h"

struct stat;

namespace penrill {

/// A remembered entry of the variable table, found again without a search of the tree.
struct VarSlot {
  std::string_view name;   ///< views the entry's key
  Value* value = nullptr;  ///< the entry's value; null for an empty slot
};

/// Everything one run of a script reads and changes; a fresh Run is a fresh interpreter, which
/// draws each call at once and prints to standard output.
struct Run final : Variables {
  /// A run on a libgd canvas (image_run.cpp, so that a program that never draws links no libgd).
  Run();
  /// A run on `canvas`.
  explicit Run(std::unique_ptr<Canvas> canvas);
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  ~Run();
  /// The variable `name` as findVar finds it, for the compiled programs.
  Value* find(std::string_view name) override;

  /// The 1-based number of the script line being executed; 0 before the first line.
  std::uint32_t lineno = 0;
  /// The name of the picture written at the end.
  std::string outfile;
  /// Whether `outfile` was made from the script's name, no output having been given.
  bool outfileFromScript = false;
  /// The open file the picture is written through in place (standard output's); -1 to write `outfile`.
  int pictureFd = -1;
  /// Variable name (with its `$`) to value, in byte-wise name order.
  std::map<std::string, Value, std::less<>> vars;
  /// Entries of `vars` by a hash of their name, two per hash, filled as they are looked up;
  /// valid for the whole run because entries are never removed.
  std::array<VarSlot, 128> varCache{};
  /// The canvas, which every command draws on and asks whether there is one.
  Canvas& canvas() { return *canvas_; }
  /// Puts `canvas` in the place of the canvas there is (which is dropped), for the lines from now on.
  void setCanvas(std::unique_ptr<Canvas> canvas);
  /// Where the prints, the "Saving " line and the error the run stops with go.
  Messages messages;
  /// Whether an error that stops the run is followed, on a terminal, by a line that names the
  /// checker's command for the script (penrill's own runs).
  bool pointToChecker = false;
  /// Colour of lines and outlines, libgd true-colour layout.
  int linecolor = 0xFFFFFF;
  /// Colour of filled areas and of the background fill.
  int fillcolor = 0x0000FF;
  /// The collected polygon corners, kept across canvases.
  std::vector<Point> polypts;
  /// Whoever watches the run (the checker), or null.
  RunObserver* observer = nullptr;
  /// Whether an expression is evaluated by its compiled program where one can answer (compiled.h);
  /// off, every expression is substituted and parsed. Values and errors are the same either way.
  bool compiledExpressions = true;
  /// Whether the lines of the common forms are run where they lie (in_place.h, line_reading.h)
  /// while compiled expressions are on, or somebody watches the cuts (then only the lines whose
  /// cut comes out the same); off, every line is read as a statement text. Values, errors and
  /// pictures are the same either way.
  bool linesInPlace = true;
  /// The command of the line being run (after it ran, of the line just run) as the dispatch found
  /// it; null for an assignment, a line without a statement, or an unknown keyword, and for the
  /// lines a plain run of a script's lines reads where they lie (runScriptLines: nobody asks there).
  const Command* commandOfLine() const { return statementLine_ == lineno ? st_.command : nullptr; }

 private:
  friend struct ReaderScratch;
  // The reader's scratch, reused by every statement so that a statement allocates nothing in the
  // usual case; only the readers in interp reach it (reader_scratch.h), and whoever watches a run
  // hears of the cut through its observer.
  /// The command statement of the line `statementLine_`, as the dispatch last cut it; its text is
  /// a view into the line itself when there is nothing to remove, else into `stmtText_`; empty
  /// after a line read in place by an unwatched run, which has none.
  Statement st_;
  /// The line whose statement `st_` is; a line with an assignment leaves it as it was.
  std::uint32_t statementLine_ = 0;
  /// The parser of every evaluation: it records no graph, and a successful parse leaves nothing
  /// behind that the next could see, so it keeps its buffers from one to the next (evalString
  /// replaces it after a failed one).
  Parser parser_{false};
  /// Where the statement text is written when the line has bytes to remove.
  std::string stmtText_;
  /// The items of the command statement, cut from its parameter text as the line is read.
  std::array<std::string_view, kMostItems> items_;
  /// The programs of the expression texts seen so far.
  ExprCache exprCache_;

 private:
  std::unique_ptr<Canvas> canvas_;
};

/// What a script error is, so that nobody needs to read it from its text.
enum class ErrorCode : std::uint8_t {
  kRun,                  ///< an error of the run as a whole: arguments, files, the picture
  kMalformedAssignment,  ///< not one '=' between a name and an expression
  kUnknownKeyword,       ///< the piece is the keyword
  kNoCanvas,             ///< a command that needs a canvas before any image statement made one
  kNoParameters,         ///< an image statement without '('
  kTooFewItems,          ///< fewer items than the command reads
  kUnknownVariable,      ///< the piece is the item or text whose substitution met the name
  kExpression,           ///< the piece is the item the engine could not read
  kInvalidColour,        ///< the piece is the colour item
  kTooFewCorners,        ///< a polygon command with fewer than three corners
  kWrite,                ///< the picture could not be encoded or written
};

/// A script error: `what()` is the whole message, without its line end.
struct ScriptError : std::runtime_error {
  explicit ScriptError(const std::string& msg, const char* trailer = "") : std::runtime_error(msg), after(trailer) {}
  ScriptError(const std::string& msg, ErrorCode c, std::string_view p, std::size_t bodyStart)
      : std::runtime_error(msg), code(c), piece(p), bodyAt(bodyStart) {}
  /// The message without the "Line N " in front of it.
  const char* body() const { return what() + bodyAt; }
  /// What is printed after the message's line end: nothing, except for the few messages that
  /// are followed by more.
  const char* after = "";
  ErrorCode code = ErrorCode::kRun;
  /// The piece of the statement text the error concerns (a view into the statement's text, valid
  /// until the next line), or an empty view without data when it concerns none.
  std::string_view piece;
  std::size_t bodyAt = 0;
};

/// Ends the run with `msg` as its message, which has no line end of its own (printed by the caller
/// of the run with one, exit status 1).
[[noreturn]] void err(std::string msg);
/// Ends the run with "Line N " and the printf-style message: the error `code` of the line being
/// executed, about `piece` of its statement text (or none).
[[noreturn]] void lineError(const Run& r, ErrorCode code, std::string_view piece, const char* fmt, ...)
    __attribute__((format(printf, 4, 5)));

// ---- the line loop (runner.cpp) ----

/// `filename` up to, not including, its last '.'; the whole of it when it has none.
std::string remove_extension(const std::string& filename);
/// Whether the output name `out` ends in the extension of the script name `script`, other than png:
/// the text after the last '.' of the last path component, compared without case. A script name
/// without one, or with an empty one (a final dot), has none.
bool takesScriptExtension(std::string_view script, std::string_view out);
/// Reads the whole file at `path` into `out` (and its status into `*status` when given); false with
/// penrill's message ("Error: cannot open script ..." or "... cannot read script ...") in `why`.
bool readScript(const char* path, std::string& out, std::string& why, struct stat* status = nullptr);
/// Reads the whole file at `path` into `out`, as the other readScript does.
bool readScript(const char* path, PaddedText& out, std::string& why, struct stat* status = nullptr);
/// Runs every line of `script` against `r`, numbering them from 1; throws ScriptError on the first error.
void runLines(Run& r, std::string_view script);
/// runLines for a script that at least PaddedText::kPadding readable bytes follow (a
/// PaddedText's): the lines of the common forms are run straight from the script (in_place.h).
void runPaddedLines(Run& r, std::string_view script);
/// What a caller of `runScriptFile` hears of the run besides its messages and its picture; every
/// default does nothing.
struct RunWatch {
  virtual ~RunWatch() = default;
  /// Line `r.lineno` ran through; true ends the run after it, with nothing saved.
  virtual bool afterLine(Run& r) {
    (void)r;
    return false;
  }
  /// Line `r.lineno` stopped the run with `e`, before its message is printed; the canvas is as the
  /// line found it, every earlier line drawn.
  virtual void failed(Run& r, const ScriptError& e) { (void)r, (void)e; }
  /// Every line ran through; the picture is saved next.
  virtual void beforeSave(Run& r) { (void)r; }
};

/// Sets standard output up as penrill's runs want it: buffered unless a terminal, and a write past
/// the file-size limit reported instead of ending the process.
void prepareOutput();
/// Reads the script file `script`, runs every line against `r` and saves the picture to
/// `r.outfile`, as penrill does: the output checked first, every message through `r.messages`,
/// the error that ends the run printed; `watch`, when given, hears of each line. With `progress`
/// and no watch, a long run shows its progress line on a terminal's standard error
/// (progress_line.h). Returns the exit status.
int runScriptFile(Run& r, const char* script, RunWatch* watch = nullptr, bool progress = false);
/// The whole program: arguments, reading, the line loop and saving on the canvas `makeCanvas`
/// gives; returns the exit status.
int runMain(int argc, char** argv, std::unique_ptr<Canvas> (*makeCanvas)());

}  // namespace penrill
