// command.h: a command statement as the dispatch hands it to its command, and the columns of the
// dispatch table (command_table.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace penrill {

struct Run;
struct Statement;

/// What a command is, where that matters beyond its keyword.
enum class CommandKind : std::uint8_t {
  kImage,         ///< makes a new canvas
  kPen,           ///< sets the pen's width
  kLineColour,    ///< sets the colour of lines and outlines
  kFillColour,    ///< sets the colour of filled areas
  kPolygonPath,   ///< collects or clears corners
  kPolygonOffset, ///< shifts the collected corners
  kDrawsPolygon,  ///< draws the collected corners
  kDraws,         ///< draws a line, a rectangle or the background fill
  kFlip,          ///< mirrors the canvas
  kPrint,         ///< prints
};

/// What a command reads of its parameter text.
enum class CommandReads : std::uint8_t {
  kItems,   ///< its first `items` items (none when `items` is 0)
  kParams,  ///< the whole parameter text
};

/// What a command needs of the canvas before it runs, and how its message calls a missing one.
enum class CanvasNeed : std::uint8_t { kNone, kNeeded, kNeededSyntax };

/// The most items any command reads.
constexpr std::size_t kMostItems = 4;

/// One row of the dispatch table.
struct Command {
  std::string_view keyword;
  void (*run)(Run&, const Statement&);
  CanvasNeed canvas;
  std::uint8_t items;   ///< the least number of items, which are also all it reads
  const char* name;     ///< the name its messages use
  bool noParamsError;   ///< a statement without '(' gets "no parameters" instead of a count
  CommandKind kind;
  CommandReads reads;
  std::string_view itemNames;  ///< "x1,y1,x2,y2"; empty for none; the name of the whole text for kParams
  std::string_view summary;    ///< what it does, in one line
};

/// Whether `c` is written with parentheses: it reads items, or its whole parameter text.
constexpr bool takesParameters(const Command& c) { return c.items > 0 || c.reads == CommandReads::kParams; }

/// Whether a command of kind `k` makes, changes or draws on the canvas.
constexpr bool drawsOnCanvas(CommandKind k) {
  return k == CommandKind::kImage || k == CommandKind::kDraws || k == CommandKind::kDrawsPolygon ||
         k == CommandKind::kFlip;
}

/// A statement as the reader cut it, which a command reads and the run hands whoever watches it:
/// views into its statement text, valid until the next line.
struct StatementCut {
  /// The statement text: the line before its '#' without its spaces and ';'.
  std::string_view text;
  /// The row of the dispatch table; null for an assignment or an unknown keyword.
  const Command* command = nullptr;
  std::string_view keyword;
  bool hasParams = false;       ///< false when the statement has no '('
  std::string_view params;      ///< the text after the first '(', one final ')' removed
  /// The items the command reads, cut from `params` at ',' before it runs: at least as many as its
  /// row in the dispatch table asks for.
  const std::string_view* items = nullptr;
};

/// What a command receives of its statement.
struct Statement : StatementCut {
  /// Whether the items were evaluated as the line was read, their values in `values`; `items`
  /// is then null and `params` empty, except in a watched run, which keeps both as cut.
  bool read = false;
  float values[kMostItems] = {};
};

}  // namespace penrill
