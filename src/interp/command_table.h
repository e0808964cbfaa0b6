// command_table.h: every command of the language in one table: its keyword, its items and what kind of command it is.
#pragma once

#include <cstddef>
#include <string_view>

#include "command.h"

namespace penrill {

// The commands, each defined in the file named above its group.
// The canvas, the pen and the colours (drawing.cpp).
void cmdImage(Run& r, const Statement& st);
void cmdPensize(Run& r, const Statement& st);
void cmdLinecolor(Run& r, const Statement& st);
void cmdFillcolor(Run& r, const Statement& st);
void cmdBackgroundfill(Run& r, const Statement& st);
void cmdFlipvertical(Run& r, const Statement& st);
void cmdFliphorizontal(Run& r, const Statement& st);
// Lines and rectangles (shapes.cpp).
void cmdLine(Run& r, const Statement& st);
void cmdRectangle(Run& r, const Statement& st);
void cmdFilledrectangle(Run& r, const Statement& st);
void cmdFilledlinerectangle(Run& r, const Statement& st);
// The polygon path (polygon.cpp).
void cmdPolyclear(Run& r, const Statement& st);
void cmdPolypt(Run& r, const Statement& st);
void cmdPolyoffset(Run& r, const Statement& st);
void cmdPolygon(Run& r, const Statement& st);
void cmdFilledpoly(Run& r, const Statement& st);
void cmdFilledlinepoly(Run& r, const Statement& st);
// Printing (variables.cpp).
/// The `print` command: the parameter text with its variables substituted, and a line end.
void cmdPrint(Run& r, const Statement& st);
/// The `print_variables` command: one "name: value" line per variable, or "no variables".
void cmdPrintVariables(Run& r, const Statement& st);

namespace command_rows {
// The columns, short.
constexpr CanvasNeed kFree = CanvasNeed::kNone, kNeeded = CanvasNeed::kNeeded, kSyntax = CanvasNeed::kNeededSyntax;
constexpr CommandReads kItems = CommandReads::kItems, kParams = CommandReads::kParams;
using K = CommandKind;

inline constexpr Command kRows[] = {
    // keyword, command, canvas, items, name in messages, "no parameters", kind, what it reads,
    // item names, what it does
    {"image", cmdImage, kFree, 2, "image", true, K::kImage, kItems, "width,height",
     "a new all-black canvas of width by height pixels, pen width 1"},
    {"pensize", cmdPensize, kNeeded, 1, "pensize", false, K::kPen, kItems, "width",
     "the width of the lines and outlines drawn afterwards"},
    {"penSize", cmdPensize, kNeeded, 1, "pensize", false, K::kPen, kItems, "width",
     "the width of the lines and outlines drawn afterwards (as pensize)"},
    {"linecolor", cmdLinecolor, kNeeded, 1, "linecolor", false, K::kLineColour, kItems, "colour",
     "the colour of lines and outlines: 0xRRGGBB, a number, 'black' or 'white'"},
    {"fillcolor", cmdFillcolor, kNeeded, 1, "fillcolor", false, K::kFillColour, kItems, "colour",
     "the colour of filled shapes and backgroundfill: 0xRRGGBB, a number, 'black' or 'white'"},
    {"backgroundfill", cmdBackgroundfill, kNeeded, 0, "backgroundfill", false, K::kDraws, kItems, "",
     "a flood fill from the top-left pixel with the fill colour"},
    // Needs a canvas although it never touches it.
    {"polyclear", cmdPolyclear, kNeeded, 0, "clearpoly", false, K::kPolygonPath, kItems, "",
     "forgets the collected polygon corners"},
    {"polypt", cmdPolypt, kFree, 2, "polypt", false, K::kPolygonPath, kItems, "x,y", "adds a polygon corner"},
    {"polyoffset", cmdPolyoffset, kFree, 2, "polyoffset", false, K::kPolygonOffset, kItems, "dx,dy",
     "shifts every collected corner (cut to whole pixels)"},
    {"polygon", cmdPolygon, kNeeded, 0, "polygon", false, K::kDrawsPolygon, kItems, "",
     "draws the outline of the collected corners, closing it"},
    {"filledpoly", cmdFilledpoly, kNeeded, 0, "filledpoly", false, K::kDrawsPolygon, kItems, "",
     "fills the area of the collected corners"},
    {"filledlinepoly", cmdFilledlinepoly, kNeeded, 0, "filledlinepoly", false, K::kDrawsPolygon, kItems, "",
     "fills the area of the collected corners and draws the outline on top"},
    {"line", cmdLine, kNeeded, 4, "line", false, K::kDraws, kItems, "x1,y1,x2,y2",
     "a line in the line colour and pen width"},
    {"rectangle", cmdRectangle, kNeeded, 4, "rectangle", false, K::kDraws, kItems, "x1,y1,x2,y2",
     "the outline of a rectangle (corners in any order)"},
    {"filledrectangle", cmdFilledrectangle, kNeeded, 4, "filledrectangle", false, K::kDraws, kItems,
     "x1,y1,x2,y2", "a solid rectangle in the fill colour"},
    {"filledlinerectangle", cmdFilledlinerectangle, kNeeded, 4, "rectangle", false, K::kDraws, kItems,
     "x1,y1,x2,y2", "a solid rectangle with an outline on top"},
    {"flipvertical", cmdFlipvertical, kSyntax, 0, "flipvertical", false, K::kFlip, kItems, "",
     "mirrors the picture top to bottom"},
    {"fliphorizontal", cmdFliphorizontal, kSyntax, 0, "fliphorizontal", false, K::kFlip, kItems, "",
     "mirrors the picture left to right"},
    {"print", cmdPrint, kFree, 0, "print", false, K::kPrint, kParams, "text",
     "prints the text with its variables substituted (spaces removed)"},
    {"print_variables", cmdPrintVariables, kFree, 0, "print_variables", false, K::kPrint, kItems, "",
     "prints every variable, one 'name: value' line each"},
};

}  // namespace command_rows

/// The dispatch table, which the interpreter, the checker, the language server and the golden
/// generator all read. Keywords are tried in this order and match byte for byte; the item names
/// are those its messages, the editors and the manual show.
inline constexpr const auto& kCommands = command_rows::kRows;

static_assert([] {
  for (const Command& c : kCommands) {
    if (c.items > kMostItems) return false;
    // One name per item read, separated by commas; a command that reads its whole text names it.
    std::size_t names = c.itemNames.empty() ? 0 : 1;
    for (char ch : c.itemNames) names += ch == ',';
    if (names != (c.reads == CommandReads::kParams ? 1u : c.items)) return false;
  }
  return true;
}(), "a command reads more items than a statement keeps, or names another number of them");

}  // namespace penrill
