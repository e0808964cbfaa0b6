// recording_canvas_test.cpp: the recording canvas draws what the libgd canvas draws, and every pixel's
// owner is the last drawing line that changed it, as a comparison of the whole canvas around each
// line finds it.
#include <gd.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "image_canvas.h"
#include "recording_canvas.h"
#include "run.h"
#include "statement.h"
#include "test_support.h"

namespace {

using penrill::Canvas;
using penrill::CommandKind;
using penrill::RecordingCanvas;

// The run's canvas made a recording one; returns it.
RecordingCanvas& record(penrill::Run& r) {
  auto canvas = std::make_unique<RecordingCanvas>(r.lineno);
  RecordingCanvas& made = *canvas;
  r.setCanvas(std::move(canvas));
  return made;
}

// Every pixel of the libgd image `image`, row by row, into `out`; empty when there is none.
void pixels(void* image, std::vector<int>& out) {
  out.clear();
  auto im = static_cast<gdImagePtr>(image);
  if (!im) return;
  for (int y = 0; y < gdImageSY(im); ++y) out.insert(out.end(), im->tpixels[y], im->tpixels[y] + gdImageSX(im));
}
std::vector<int> pixels(void* image) {
  std::vector<int> out;
  pixels(image, out);
  return out;
}

// The owners as the whole canvas, compared before and after each line at once, gives them: a pixel
// that changed belongs to the line, a flip moves every owner with its pixel, a new canvas has none.
// The picture is drawn at once on a libgd canvas of its own.
struct Reference {
  Reference() : canvas(*new penrill::ImageCanvas) { r.setCanvas(std::unique_ptr<Canvas>(&canvas)); }
  penrill::Run r;
  penrill::ImageCanvas& canvas;
  std::vector<std::uint32_t> owners;
  int width = 0;

  void run(std::string_view script) {
    r.lineno = 1;
    std::vector<int> before, after;
    penrill::forEachLine(script, [&](std::string_view line) {
      before.swap(after);
      int beforeWidth = r.canvas().width();
      penrill::parseLine(r, line);
      pixels(canvas.image(), after);
      const penrill::Command* command = r.commandOfLine();
      const CommandKind kind = command ? command->kind : CommandKind::kPrint;
      if (kind == CommandKind::kImage) {
        owners.assign(after.size(), 0);
        width = r.canvas().width();
      } else if (kind == CommandKind::kFlip) {
        std::vector<std::uint32_t> moved(owners.size());
        const int height = width ? static_cast<int>(owners.size()) / width : 0;
        const bool vertical = command->keyword == "flipvertical";
        for (int y = 0; y < height; ++y)
          for (int x = 0; x < width; ++x) {
            int from = vertical ? (height - 1 - y) * width + x : y * width + (width - 1 - x);
            moved[static_cast<std::size_t>(y * width + x)] = owners[static_cast<std::size_t>(from)];
          }
        owners = moved;
      } else if (beforeWidth == width) {
        for (std::size_t i = 0; i < after.size() && i < before.size(); ++i)
          if (after[i] != before[i]) owners[i] = r.lineno;
      }
      ++r.lineno;
    });
  }
};

// Runs `script` both ways and compares the pictures and the owners, naming the first pixel that differs.
void expectSameOwners(const std::string& script) {
  Reference reference;
  reference.run(script);
  penrill::Run r;
  RecordingCanvas& recording = record(r);
  penrill::runLines(r, script);
  ASSERT_EQ(pixels(reference.canvas.image()), pixels(recording.image()));
  ASSERT_EQ(reference.owners.size(), recording.owners().size());
  for (std::size_t i = 0; i < reference.owners.size(); ++i) {
    if (reference.owners[i] == recording.owners()[i]) continue;
    ADD_FAILURE() << "pixel " << i % static_cast<std::size_t>(reference.width) << ","
                  << i / static_cast<std::size_t>(reference.width) << ": owner " << recording.owners()[i]
                  << ", line " << reference.owners[i] << " changed it last";
    return;
  }
}

TEST(RecordingCanvas, OwnersAreTheLastLinesThatChangedEachPixel) {
  // Random statements of every kind (wide pens, far corners, anti-aliased lines, flips, fills,
  // new canvases, polygons of thousands of corners) and the examples.
  for (std::uint32_t seed : {3u, 4u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    expectSameOwners(penrill_test::everyCommand(1500, seed));
  }
  for (const std::string& name : penrill_test::exampleScripts()) {
    SCOPED_TRACE(name);
    expectSameOwners(penrill_test::readFile(name + ".pen"));
  }
}

TEST(RecordingCanvas, EachKindOfStatementAgainstTheWholeCanvasCompared) {
  const std::string base = "image(40,30)\nfillcolor(0x336699)\nbackgroundfill\npensize(3)\n";
  const char* cases[] = {
      "line(-5,2,45,27)\nline(3,3,3,3)\n",
      "rectangle(5,5,30,20)\nrectangle(35,25,-10,-10)\n",
      "filledrectangle(5,5,30,20)\nlinecolor(0xFF0000)\nfilledlinerectangle(10,2,20,28)\n",
      "polypt(2,2)\npolypt(38,5)\npolypt(20,28)\npolygon\npolyoffset(3,1)\nfilledpoly\nfilledlinepoly\n",
      "line(0,0,39,0)\nflipvertical\nline(0,5,39,5)\nfliphorizontal\n",
      "line(0,0,39,29)\nimage(20,20)\nline(0,0,19,0)\n",
      // A colour change alone paints nothing; the same colour again takes nothing over.
      "fillcolor(0x336699)\nbackgroundfill\nfilledrectangle(0,0,39,29)\nlinecolor(0x336699)\nline(0,0,39,29)\n",
      "linecolor(-7)\nline(2,28,37,1)\n",
  };
  for (const char* c : cases) {
    SCOPED_TRACE(c);
    expectSameOwners(base + c);
  }
}

TEST(RecordingCanvas, Rules) {
  struct Case {
    const char* what;
    const char* script;
    int x, y;
    std::uint32_t owner;
  } cases[] = {
      {"untouched", "image(10,10)\nline(0,0,9,0)\n", 5, 5, 0},
      {"the line that drew it", "image(10,10)\nline(0,0,9,0)\n", 5, 0, 2},
      {"painted over", "image(10,10)\nline(0,0,9,0)\nlinecolor(0x00FF00)\nrectangle(0,0,9,9)\n", 5, 0, 4},
      // The same colour again changes nothing, so the first line keeps the pixel.
      {"the same colour again", "image(10,10)\nline(0,0,9,0)\nline(0,0,9,0)\n", 5, 0, 2},
      {"a fill takes every pixel it changes", "image(10,10)\nfillcolor(0x123456)\nbackgroundfill\n", 9, 9, 3},
      // The region of the corner's colour only: the rectangle's outline bounds it.
      {"a fill stops at another colour",
       "image(10,10)\nrectangle(2,2,7,7)\nfillcolor(0x123456)\nbackgroundfill\n", 4, 4, 0},
      {"a fill with alpha", "image(10,10)\nfillcolor(0x40FF0000)\nbackgroundfill\n", 0, 9, 3},
      {"a fill of the colour there is", "image(10,10)\nfillcolor(0)\nbackgroundfill\n", 5, 5, 0},
      {"a flip moves the owner", "image(10,10)\nline(0,0,9,0)\nflipvertical\n", 5, 9, 2},
      {"and leaves none behind", "image(10,10)\nline(0,0,9,0)\nflipvertical\n", 5, 0, 0},
      {"a polygon's line is its drawing command's",
       "image(10,10)\npolypt(1,1)\npolypt(8,1)\npolypt(8,8)\nfilledpoly\n", 7, 2, 5},
      {"a new canvas has no owners", "image(10,10)\nline(0,0,9,0)\nimage(10,10)\n", 5, 0, 0},
      {"a wide pen reaches beyond the corners", "image(20,20)\npensize(9)\nline(2,10,17,10)\n", 10, 14, 3},
      {"corners far off the canvas", "image(10,10)\nline(-2000000000,5,2000000000,5)\n", 3, 5, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    penrill::Run r;
    RecordingCanvas& recording = record(r);
    penrill::runLines(r, c.script);
    EXPECT_EQ(c.owner, recording.owner(c.x, c.y));
  }
}

}  // namespace
