// statement.cpp: parseLine, which turns one script line into a statement, and the keyword dispatch table.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "commands.h"
#include "statement.h"
#include "textutil.h"
#include "variables.h"

namespace penrill {

namespace {

// The columns, short.
constexpr CanvasNeed kFree = CanvasNeed::kNone, kNeeded = CanvasNeed::kNeeded, kSyntax = CanvasNeed::kNeededSyntax;
constexpr CommandReads kItems = CommandReads::kItems, kParams = CommandReads::kParams;
using K = CommandKind;

// Keywords are tried in this order and must match byte for byte.
constexpr Command kCommands[] = {
    // keyword, command, canvas, items, name in messages, "no parameters", kind, what it reads
    {"image", cmdImage, kFree, 2, "image", true, K::kImage, kItems},
    {"pensize", cmdPensize, kNeeded, 1, "pensize", false, K::kPen, kItems},
    {"penSize", cmdPensize, kNeeded, 1, "pensize", false, K::kPen, kItems},
    {"linecolor", cmdLinecolor, kNeeded, 1, "linecolor", false, K::kLineColour, kItems},
    {"fillcolor", cmdFillcolor, kNeeded, 1, "fillcolor", false, K::kFillColour, kItems},
    {"backgroundfill", cmdBackgroundfill, kNeeded, 0, "backgroundfill", false, K::kDraws, kItems},
    // Needs a canvas although it never touches it.
    {"polyclear", cmdPolyclear, kNeeded, 0, "clearpoly", false, K::kPolygonPath, kItems},
    {"polypt", cmdPolypt, kFree, 2, "polypt", false, K::kPolygonPath, kItems},
    {"polyoffset", cmdPolyoffset, kFree, 2, "polyoffset", false, K::kPolygonPath, kItems},
    {"polygon", cmdPolygon, kNeeded, 0, "polygon", false, K::kDrawsPolygon, kItems},
    {"filledpoly", cmdFilledpoly, kNeeded, 0, "filledpoly", false, K::kDrawsPolygon, kItems},
    {"filledlinepoly", cmdFilledlinepoly, kNeeded, 0, "filledlinepoly", false, K::kDrawsPolygon, kItems},
    {"line", cmdLine, kNeeded, 4, "line", false, K::kDraws, kItems},
    {"rectangle", cmdRectangle, kNeeded, 4, "rectangle", false, K::kDraws, kItems},
    {"filledrectangle", cmdFilledrectangle, kNeeded, 4, "filledrectangle", false, K::kDraws, kItems},
    {"filledlinerectangle", cmdFilledlinerectangle, kNeeded, 4, "rectangle", false, K::kDraws, kItems},
    {"flipvertical", cmdFlipvertical, kSyntax, 0, "flipvertical", false, K::kFlip, kItems},
    {"fliphorizontal", cmdFliphorizontal, kSyntax, 0, "fliphorizontal", false, K::kFlip, kItems},
    {"print", cmdPrint, kFree, 0, "print", false, K::kPrint, kParams},
    {"print_variables", cmdPrintVariables, kFree, 0, "print_variables", false, K::kPrint, kItems},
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
  if (c.canvas != CanvasNeed::kNone && !r.canvas().exists()) {
    if (c.canvas == CanvasNeed::kNeeded)
      lineError(r, ErrorCode::kNoCanvas, {}, "'%s' error: 'image' not defined.", c.name);
    lineError(r, ErrorCode::kNoCanvas, {}, "'%s' syntax error: 'image' not defined.", c.name);
  }
  if (c.items > 0) {
    if (c.noParamsError && !st.hasParams)
      lineError(r, ErrorCode::kNoParameters, {}, "'%s' syntax error: no parameters - %d", c.name, 1);
    const auto& items = cutItems(r, st, c.items);
    if (items.size() < c.items)
      lineError(r, ErrorCode::kTooFewItems, {}, "'%s' syntax error: not enough parameters - %d", c.name,
                static_cast<int>(items.size()));
    st.items = items.data();
  }
  c.run(r, st);
}

}  // namespace

const Command* commandNamed(std::string_view keyword) {
  // Not findCommand, which stays inlined in parseLine as its one caller.
  for (const Command& c : kCommands)
    if (c.keyword == keyword) return &c;
  return nullptr;
}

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

  Statement& st = r.st;
  r.statementLine = r.lineno;
  st.hasParams = false;
  st.params = std::string_view();
  st.items = nullptr;
  std::string_view::size_type paren = text.find('(');
  if (paren == std::string_view::npos) {
    st.keyword = text;
  } else {
    st.keyword = text.substr(0, paren);
    st.hasParams = true;
    st.params = text.substr(paren + 1);
  }

  st.command = findCommand(st.keyword);
  if (st.command) {
    dispatch(r, *st.command, st);
    return;
  }
  std::string keyword(st.keyword);
  lineError(r, ErrorCode::kUnknownKeyword, st.keyword, "syntax error: unknown keyword: %s.", keyword.c_str());
}

}  // namespace penrill
