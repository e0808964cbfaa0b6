// penrill.h: the state of one run and the functions shared by the interpreter and the drawing commands.
#pragma once

#include <gd.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "mathparser.h"

namespace penrill {

struct Checker;

/// A remembered entry of the variable table, found again without a search of the tree.
struct VarSlot {
  std::string_view name;         ///< views the entry's key
  std::string* value = nullptr;  ///< the entry's value; null for an empty slot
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
  /// Variable name (with its `$`) to value text, in byte-wise name order.
  std::map<std::string, std::string, std::less<>> vars;
  /// Entries of `vars` by a hash of their name, two per hash, filled as they are looked up;
  /// valid for the whole run because entries are never removed.
  std::array<VarSlot, 128> varCache{};
  /// The canvas; null while there is none.
  gdImagePtr im = nullptr;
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

  // Scratch buffers reused by every statement, so a statement allocates nothing in the usual case.
  /// The parser of every evaluation: it records no graph, and a successful parse leaves nothing
  /// behind that the next could see, so it keeps its buffers from one to the next.
  Parser parser{false};
  std::string stmt;
  std::string exprText;
  std::vector<std::string_view> items;
};

/// A script error: `what()` is the whole message, without its line end.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// ---- runner ----

/// Ends the run with `msg` as its message (printed by the caller of the run, exit status 1).
[[noreturn]] void err(std::string msg);
/// `filename` up to, not including, its last '.'; the whole of it when it has none.
std::string remove_extension(const std::string& filename);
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
/// Runs every line of `script` against `r`, numbering them from 1; throws ScriptError on the first error.
void runLines(Run& r, std::string_view script);
/// Writes `text` to the run's messages: standard output, or standard error when the picture goes to
/// standard output; a failed write to standard output is remembered and makes the exit status 1.
void writeOut(std::string_view text);
/// The whole program: arguments, reading, the line loop and saving; returns the exit status.
int runMain(int argc, char** argv);

// ---- saving ----

/// Prints the "Saving " line and writes the canvas to `r.outfile` (or through `r.pictureFd`) without
/// ever leaving a half-written picture or a temporary behind; releases the canvas. Throws ScriptError
/// when there is no canvas or the picture cannot be encoded or written, with the reason on standard error.
void savePicture(Run& r);

// ---- statements ----

/// Writes the statement part `part` into `out` without its ';' and spaces.
void normalise(std::string_view part, std::string& out);
/// Executes one script line.
void parseLine(Run& r, std::string_view line);
/// Executes one script line (the form that takes its own copy).
void parseLine(Run& r, std::string line);

/// What a command receives of its statement.
struct Statement {
  std::string_view keyword;
  bool hasParams = false;       ///< false when the statement has no '('
  std::string_view params;      ///< the text after the first '(', one final ')' removed
};

/// The first `needed` items of the parameter text cut at ',' (all of them when there are fewer, so
/// that their count is the true one); a statement without '(' has zero items.
const std::vector<std::string_view>& cutItems(Run& r, const Statement& st, std::size_t needed);
/// The keywords of the dispatch table, in the order they are tried.
std::vector<std::string_view> commandKeywords();

// ---- text utilities ----

/// The number of bytes of `s` equal to `c`.
int countchar(std::string s, char c);
/// Removes every byte equal to `c` from `s`.
void removechar(std::string& s, char c);
/// Cuts `strg` at its first (or, with `fromback`, last) `c` into two pieces; one piece when `c` is absent.
std::vector<std::string> bifurcate(std::string strg, char c, bool fromback);
/// Cuts `s` at every `delim`; a delimiter at the very end adds no empty item.
std::vector<std::string> split(std::string s, std::string delim);
/// The same cut as `split`, as views into `s`, written into `out`; the cut stops after `most` items,
/// which are the first `most` items of the whole cut.
void splitViews(std::string_view s, std::string_view delim, std::vector<std::string_view>& out,
                std::size_t most = SIZE_MAX);
/// `t` as default stream formatting writes it: "%g" with six significant digits; every NaN is "nan".
std::string tostr(double t);
/// printf-style formatting into a string that grows until the whole output fits.
std::string string_format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// ---- variables and the expression bridge ----

/// Whether `c` continues a `$` reference: an ASCII letter or digit.
inline bool isNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}
/// Executes an assignment: `stmt` is the normalised statement, `part` the line before its comment.
void assign(Run& r, std::string_view stmt, std::string_view part);
/// `expr` with every `$name` reference replaced by the variable's value text.
std::string replaceVars(Run& r, std::string_view expr);
/// The reason of a failed parse: the engine's text without "Error: " and its line end, or "missing ')'"
/// where the engine keeps no text (an unclosed parenthesis).
std::string failureReason(const Parser& p);
/// Substitutes the variables of `expr` and evaluates it to a float; a failed evaluation ends the run.
float evalString(Run& r, std::string_view expr);
/// The `print` command: the parameter text with its variables substituted, and a line end.
void cmdPrint(Run& r, const Statement& st);
/// The `print_variables` command: one "name: value" line per variable, or "no variables".
void cmdPrintVariables(Run& r, const Statement& st);

// ---- drawing commands ----

/// Truncates toward zero; a value that is not finite or lies outside the int range gives INT_MIN.
int toPixel(float f);
/// Evaluates the item `item` and converts it to a pixel value with `toPixel`.
int evalPixel(Run& r, std::string_view item);
/// Reads a colour item ('black', 'white', or a strtol base-0 integer); false when it is no colour.
bool readColor(std::string_view item, int& color);

void cmdImage(Run& r, const Statement& st);
void cmdPensize(Run& r, const Statement& st);
void cmdLinecolor(Run& r, const Statement& st);
void cmdFillcolor(Run& r, const Statement& st);
void cmdBackgroundfill(Run& r, const Statement& st);
void cmdFlipvertical(Run& r, const Statement& st);
void cmdFliphorizontal(Run& r, const Statement& st);
void cmdLine(Run& r, const Statement& st);
void cmdRectangle(Run& r, const Statement& st);
void cmdFilledrectangle(Run& r, const Statement& st);
void cmdFilledlinerectangle(Run& r, const Statement& st);
void cmdPolyclear(Run& r, const Statement& st);
void cmdPolypt(Run& r, const Statement& st);
void cmdPolyoffset(Run& r, const Statement& st);
void cmdPolygon(Run& r, const Statement& st);
void cmdFilledpoly(Run& r, const Statement& st);
void cmdFilledlinepoly(Run& r, const Statement& st);

// ---- what a watching checker is told (check.cpp) ----

/// The command statement `st` is about to be dispatched (assignments are not).
void checkStatement(Checker& c, const Statement& st);
/// The command reads `piece`, a view into the statement text: an item to evaluate, a colour, a text to print.
void checkRead(Checker& c, std::string_view piece);
/// The engine evaluated `text` (the piece last read, its variables substituted) to `value` and
/// stopped reading it at byte `stop`, before its end.
void checkEngineStop(Checker& c, std::string_view text, std::size_t stop, float value);
/// The piece last read, evaluated to `value`, becomes a pixel value.
void checkPixel(Checker& c, float value);
/// The assignment stored the text `value` under the name `name`, a view into the statement text.
void checkAssigned(Checker& c, std::string_view name, const std::string& value);

}  // namespace penrill
