// run.h: the state of one run of a script, the way a run ends with an error, and the line loop around it.
#pragma once

#include <gd.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compiled.h"
#include "mathparser.h"
#include "painter.h"

struct stat;

namespace penrill {

struct Checker;

/// The value of a variable: its text, which every reading of the variable starts from, and what the
/// compiled path reads the text as, worked out once for each text.
class Value {
 public:
  Value() = default;
  explicit Value(std::string text) : text_(std::move(text)) {}
  /// Replaces the text; its reading is worked out again when it is next asked for.
  Value& operator=(std::string text) {
    text_ = std::move(text);
    reading_ = Reading();
    return *this;
  }
  /// The value text, as substitution inserts it.
  const std::string& text() const { return text_; }
  /// What the compiled path reads the text as (readingOf), worked out at the first call after the
  /// text changed.
  const Reading& reading() {
    if (reading_.kind == Reading::kUnread) reading_ = readingOf(text_);
    return reading_;
  }
  /// Two values are the same when their texts are.
  friend bool operator==(const Value& a, const Value& b) { return a.text_ == b.text_; }
  friend bool operator!=(const Value& a, const Value& b) { return !(a == b); }

 private:
  std::string text_;
  Reading reading_;
};

/// A remembered entry of the variable table, found again without a search of the tree.
struct VarSlot {
  std::string_view name;   ///< views the entry's key
  Value* value = nullptr;  ///< the entry's value; null for an empty slot
};

/// Everything one run of a script reads and changes; a fresh Run is a fresh interpreter.
struct Run {
  Run() = default;
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  ~Run();

  /// The 1-based number of the script line being executed; 0 before the first line.
  std::uint32_t lineno = 0;
  /// The name of the picture written at the end.
  std::string outfile;
  /// The open file the picture is written through in place (standard output's); -1 to write `outfile`.
  int pictureFd = -1;
  /// Variable name (with its `$`) to value, in byte-wise name order.
  std::map<std::string, Value, std::less<>> vars;
  /// Entries of `vars` by a hash of their name, two per hash, filled as they are looked up;
  /// valid for the whole run because entries are never removed.
  std::array<VarSlot, 128> varCache{};
  /// The canvas; null while there is none. The drawing calls go through `painter`, which must have
  /// finished before the canvas is read, replaced or destroyed.
  gdImagePtr im = nullptr;
  /// Makes the drawing calls on `im`, at once or on a second thread.
  Painter painter;
  /// Colour of lines and outlines, libgd true-colour layout.
  int linecolor = 0xFFFFFF;
  /// Colour of filled areas and of the background fill.
  int fillcolor = 0x0000FF;
  /// The collected polygon corners, kept across canvases.
  std::vector<gdPoint> polypts;
  /// Largest canvas memory, in bytes, that `image` will ask libgd for; 0 means the machine's memory.
  std::uint64_t canvasMemoryLimit = 0;
  /// The checker watching this run, or null. While one watches, the commands check and evaluate
  /// as always but neither draw nor print: a one-pixel canvas stands in for each canvas libgd would make.
  Checker* checker = nullptr;
  /// Whether the commands draw and print, which they do unless a checker watches.
  bool outputs() const { return checker == nullptr; }
  /// Whether an expression is evaluated by its compiled program where one can answer (compiled.h);
  /// off, every expression is substituted and parsed. Values and errors are the same either way.
  bool compiledExpressions = true;

  // Scratch buffers reused by every statement, so a statement allocates nothing in the usual case.
  /// The parser of every evaluation: it records no graph, and a successful parse leaves nothing
  /// behind that the next could see, so it keeps its buffers from one to the next (evalString
  /// replaces it after a failed one).
  Parser parser{false};
  /// The normalised statement.
  std::string stmt;
  /// The items of the command statement, cut by the dispatch (`cutItems`).
  std::vector<std::string_view> items;
  /// The two sides of an assignment.
  std::vector<std::string_view> sides;
  /// The programs of the expression texts seen so far.
  ExprCache exprCache;
};

/// A script error: `what()` is the whole message, without its line end.
struct ScriptError : std::runtime_error {
  explicit ScriptError(const std::string& msg, const char* trailer = "") : std::runtime_error(msg), after(trailer) {}
  /// What is printed after the message's line end: nothing, except for the few messages that
  /// are followed by more.
  const char* after;
};

/// Ends the run with `msg` as its message, which has no line end of its own (printed by the caller
/// of the run with one, exit status 1).
[[noreturn]] void err(std::string msg);
/// Ends the run with "Line N " and the printf-style message: the error of the line being executed.
[[noreturn]] void lineError(const Run& r, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// ---- the line loop (runner.cpp) ----

/// `filename` up to, not including, its last '.'; the whole of it when it has none.
std::string remove_extension(const std::string& filename);
/// Whether the output name `out` ends in the extension of the script name `script`, other than png:
/// the text after the last '.' of the last path component, compared without case. A script name
/// without one, or with an empty one (a final dot), has none.
bool takesScriptExtension(std::string_view script, std::string_view out);
/// Calls `f` with every line of `script` in order, without its line end: a CR LF pair is one line end,
/// a CR anywhere else belongs to the line, and a final line end adds no empty line.
template <typename F>
void forEachLine(std::string_view script, F&& f) {
  std::string_view::size_type pos = 0;
  while (pos < script.size()) {
    std::string_view::size_type nl = script.find('\n', pos);
    bool ended = nl != std::string_view::npos;
    std::string_view line = script.substr(pos, (ended ? nl : script.size()) - pos);
    if (ended && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    f(line);
    pos = ended ? nl + 1 : script.size();
  }
}
/// Reads the whole file at `path` into `out` (and its status into `*status` when given); false with
/// penrill's message ("Error: cannot open script ..." or "... cannot read script ...") in `why`.
bool readScript(const char* path, std::string& out, std::string& why, struct stat* status = nullptr);
/// Runs every line of `script` against `r`, numbering them from 1; throws ScriptError on the first error.
void runLines(Run& r, std::string_view script);
/// Writes `text` to the run's messages: standard output, or standard error when the picture goes to
/// standard output; a failed write to standard output is remembered and makes the exit status 1.
void writeOut(std::string_view text);
/// writeOut for a message of the running script, which comes after every drawing call before it.
void writeOut(Run& r, std::string_view text);
/// The whole program: arguments, reading, the line loop and saving; returns the exit status.
int runMain(int argc, char** argv);

}  // namespace penrill
