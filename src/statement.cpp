// statement.cpp: parseLine, which turns one script line into a statement, and the keyword dispatch table.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "commands.h"
#include "statement.h"
#include "textutil.h"
#include "variables.h"

namespace penrill {

namespace {

using Handler = void (*)(Run&, const Statement&);

// What a command needs of the canvas before it runs, and how its message calls a missing one.
enum class Canvas : std::uint8_t { kNone, kNeeded, kNeededSyntax };

// One command: its keyword, its handler, and what the dispatch checks before the handler runs.
struct Command {
  std::string_view keyword;
  Handler run;
  Canvas canvas;
  std::uint8_t items;   ///< the least number of items, which are also all it reads
  const char* name;     ///< the name its messages use
  bool noParamsError;   ///< a statement without '(' gets "no parameters" instead of a count
};

// Keywords are tried in this order and must match byte for byte.
constexpr Command kCommands[] = {
    {"image", cmdImage, Canvas::kNone, 2, "image", true},
    {"pensize", cmdPensize, Canvas::kNeeded, 1, "pensize", false},
    {"penSize", cmdPensize, Canvas::kNeeded, 1, "pensize", false},
    {"linecolor", cmdLinecolor, Canvas::kNeeded, 1, "linecolor", false},
    {"fillcolor", cmdFillcolor, Canvas::kNeeded, 1, "fillcolor", false},
    {"backgroundfill", cmdBackgroundfill, Canvas::kNeeded, 0, "backgroundfill", false},
    // Needs a canvas although it never touches it.
    {"polyclear", cmdPolyclear, Canvas::kNeeded, 0, "clearpoly", false},
    {"polypt", cmdPolypt, Canvas::kNone, 2, "polypt", false},
    {"polyoffset", cmdPolyoffset, Canvas::kNone, 2, "polyoffset", false},
    {"polygon", cmdPolygon, Canvas::kNeeded, 0, "polygon", false},
    {"filledpoly", cmdFilledpoly, Canvas::kNeeded, 0, "filledpoly", false},
    {"filledlinepoly", cmdFilledlinepoly, Canvas::kNeeded, 0, "filledlinepoly", false},
    {"line", cmdLine, Canvas::kNeeded, 4, "line", false},
    {"rectangle", cmdRectangle, Canvas::kNeeded, 4, "rectangle", false},
    {"filledrectangle", cmdFilledrectangle, Canvas::kNeeded, 4, "filledrectangle", false},
    {"filledlinerectangle", cmdFilledlinerectangle, Canvas::kNeeded, 4, "rectangle", false},
    {"flipvertical", cmdFlipvertical, Canvas::kNeededSyntax, 0, "flipvertical", false},
    {"fliphorizontal", cmdFliphorizontal, Canvas::kNeededSyntax, 0, "fliphorizontal", false},
    {"print", cmdPrint, Canvas::kNone, 0, "print", false},
    {"print_variables", cmdPrintVariables, Canvas::kNone, 0, "print_variables", false},
};

const Command* findCommand(std::string_view keyword) {
  for (const Command& c : kCommands) {
    // Length and first byte first: several keywords share a length, and a full compare is a call.
    if (c.keyword.size() == keyword.size() && !keyword.empty() && c.keyword[0] == keyword[0] && c.keyword == keyword)
      return &c;
  }
  return nullptr;
}

// The checks every command makes before it evaluates anything: the canvas, then the item count.
// Then the command runs with its items cut.
void dispatch(Run& r, const Command& c, Statement& st) {
  if (!r.im && c.canvas == Canvas::kNeeded) lineError(r, "'%s' error: 'image' not defined.", c.name);
  if (!r.im && c.canvas == Canvas::kNeededSyntax) lineError(r, "'%s' syntax error: 'image' not defined.", c.name);
  if (c.items > 0) {
    if (c.noParamsError && !st.hasParams) lineError(r, "'%s' syntax error: no parameters - %d", c.name, 1);
    const auto& items = cutItems(r, st, c.items);
    if (items.size() < c.items)
      lineError(r, "'%s' syntax error: not enough parameters - %d", c.name, static_cast<int>(items.size()));
    st.items = items.data();
  }
  c.run(r, st);
}

}  // namespace

std::vector<std::string_view> commandKeywords() {
  std::vector<std::string_view> out;
  for (const Command& c : kCommands) out.push_back(c.keyword);
  return out;
}

const std::vector<std::string_view>& cutItems(Run& r, const Statement& st, std::size_t needed) {
  // Items past the needed ones are never read, and a count is only reported when it falls short,
  // so the cut stops there: a statement of millions of commas costs no more than its text.
  if (!st.hasParams)
    r.items.clear();
  else
    splitViews(st.params, ",", r.items, needed);
  return r.items;
}

void parseLine(Run& r, std::string_view line) {
  // The statement part ends at the first '#'; the comment after it is never read.
  std::string_view part = line.substr(0, std::min(line.find('#'), line.size()));
  // Tested before normalisation: a part of only spaces or ';' is a statement, and an erroneous one.
  if (part.empty()) return;

  std::string& stmt = r.stmt;
  normalise(part, stmt);

  if (!stmt.empty() && stmt[0] == '$') {
    assign(r, stmt, part);
    return;
  }

  std::string_view text = stmt;
  // Only one closing parenthesis is dropped, so `f(x))` keeps one.
  if (!text.empty() && text.back() == ')') text.remove_suffix(1);

  Statement st;
  std::string_view::size_type paren = text.find('(');
  if (paren == std::string_view::npos) {
    st.keyword = text;
  } else {
    st.keyword = text.substr(0, paren);
    st.hasParams = true;
    st.params = text.substr(paren + 1);
  }

  if (r.checker) checkStatement(*r.checker, st);
  if (const Command* c = findCommand(st.keyword)) {
    dispatch(r, *c, st);
    return;
  }
  std::string keyword(st.keyword);
  lineError(r, "syntax error: unknown keyword: %s.", keyword.c_str());
}

}  // namespace penrill
