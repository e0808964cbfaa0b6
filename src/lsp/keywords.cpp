// keywords.cpp: the table of keywords with their items, kept in step with the dispatch table (statement.cpp).
#include "keywords.h"

namespace penrill {

// One row per keyword of the dispatch table (statement.cpp's kCommands), in its order; a test
// holds the two to the same keywords.
const KeywordInfo kKeywordInfo[] = {
    {"image", "w,h", true, true, "a new all-black canvas of w by h pixels, pen width 1"},
    {"pensize", "n", true, false, "the width of the lines and outlines drawn afterwards"},
    {"penSize", "n", true, false, "the width of the lines and outlines drawn afterwards (as pensize)"},
    {"linecolor", "c", true, false, "the colour of lines and outlines: 0xRRGGBB, a number, 'black' or 'white'"},
    {"fillcolor", "c", true, false, "the colour of filled shapes and backgroundfill: 0xRRGGBB, a number, 'black' or 'white'"},
    {"backgroundfill", "", false, true, "a flood fill from the top-left pixel with the fill colour"},
    {"polyclear", "", false, false, "forgets the collected polygon corners"},
    {"polypt", "x,y", true, false, "adds a polygon corner"},
    {"polyoffset", "dx,dy", true, false, "shifts every collected corner (cut to whole pixels)"},
    {"polygon", "", false, true, "draws the outline of the collected corners, closing it"},
    {"filledpoly", "", false, true, "fills the area of the collected corners"},
    {"filledlinepoly", "", false, true, "fills the area of the collected corners and draws the outline on top"},
    {"line", "x1,y1,x2,y2", true, true, "a line in the line colour and pen width"},
    {"rectangle", "x1,y1,x2,y2", true, true, "the outline of a rectangle (corners in any order)"},
    {"filledrectangle", "x1,y1,x2,y2", true, true, "a solid rectangle in the fill colour"},
    {"filledlinerectangle", "x1,y1,x2,y2", true, true, "a solid rectangle with an outline on top"},
    {"flipvertical", "", false, true, "mirrors the picture top to bottom"},
    {"fliphorizontal", "", false, true, "mirrors the picture left to right"},
    {"print", "text", true, false, "prints the text with its variables substituted (spaces removed)"},
    {"print_variables", "", false, false, "prints every variable, one 'name: value' line each"},
};

// The size is taken here, where the array's bound is known; the header declares the table without
// one, so other code has to loop by this count. A new row is counted by itself.
const std::size_t kKeywordInfoCount = sizeof kKeywordInfo / sizeof kKeywordInfo[0];

// Looks through the rows one after another, so case matters: "pensize" and "penSize" each find
// their own row, "PenSize" finds none. The result points into the constant table, so it stays
// valid and nobody frees it.
const KeywordInfo* findKeywordInfo(std::string_view keyword) {
  // The comparison takes length and bytes together: "line" passes over "linecolor" at index 3 and
  // stops at index 12.
  for (std::size_t i = 0; i < kKeywordInfoCount; ++i)
    if (kKeywordInfo[i].keyword == keyword) return &kKeywordInfo[i];
  // An empty keyword ends here too, since no row has an empty name. A caller has to test for null
  // before it reads the row.
  return nullptr;
}

}  // namespace penrill
