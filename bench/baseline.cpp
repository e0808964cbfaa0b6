// baseline.cpp: makes a workload's libgd calls straight from its pre-decoded list and writes the PNG: the floor.
//
//   penrill-baseline CALLS OUT.png
#include <gd.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "calls.h"

namespace {

// Takes the length by seeking to the end, then reads the file in one call as native ints, the form
// writeCalls writes. The division drops a trailing partial int: 14 bytes give 3 ints. An empty
// file succeeds with an empty list.
bool readAll(const char* path, std::vector<std::int32_t>& out) {
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  std::fseek(f, 0, SEEK_END);
  long size = std::ftell(f);
  std::fseek(f, 0, SEEK_SET);
  out.resize(static_cast<std::size_t>(size) / sizeof(std::int32_t));
  bool ok = std::fread(out.data(), sizeof(std::int32_t), out.size(), f) == out.size();
  std::fclose(f);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace penrill_bench;
  if (argc != 3) {
    std::fprintf(stderr, "usage: penrill-baseline CALLS OUT.png\n");
    return 2;
  }
  std::vector<std::int32_t> c;
  if (!readAll(argv[1], c)) {
    std::fprintf(stderr, "penrill-baseline: cannot read %s\n", argv[1]);
    return 1;
  }
  gdImagePtr im = nullptr;
  std::vector<gdPoint> pts;
  std::size_t i = 0;
  while (i < c.size()) {
    // Points at the first argument, so each case that handles an opcode moves i on by one plus its
    // argument count.
    const std::int32_t* a = &c[i + 1];
    switch (c[i]) {
      case kCreate:
        // A later kCreate replaces the canvas, so the old one is freed first.
        if (im) gdImageDestroy(im);
        im = gdImageCreateTrueColor(a[0], a[1]);
        if (im) gdImageSetThickness(im, 1);
        i += 3;
        break;
      case kThickness:
        gdImageSetThickness(im, a[0]);
        i += 2;
        break;
      case kLine:
        gdImageLine(im, a[0], a[1], a[2], a[3], a[4]);
        i += 6;
        break;
      case kRectangle:
        gdImageRectangle(im, a[0], a[1], a[2], a[3], a[4]);
        i += 6;
        break;
      case kFilledRectangle:
        gdImageFilledRectangle(im, a[0], a[1], a[2], a[3], a[4]);
        i += 6;
        break;
      case kPolygon:
      case kFilledPolygon: {
        int n = a[1];
        // The buffer is shared by all polygons, so it allocates only when one has more points than
        // its capacity.
        pts.resize(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) pts[static_cast<std::size_t>(k)] = gdPoint{a[2 + 2 * k], a[3 + 2 * k]};
        if (c[i] == kPolygon)
          gdImagePolygon(im, pts.data(), n, a[0]);
        else
          gdImageFilledPolygon(im, pts.data(), n, a[0]);
        // Opcode, colour and n, then the pairs: a triangle takes 3 + 6 = 9 ints.
        i += 3 + 2 * static_cast<std::size_t>(n);
        break;
      }
      case kFill:
        gdImageFill(im, 0, 0, a[0]);
        i += 2;
        break;
      // An unknown opcode has no known length, so the next call cannot be found.
      default:
        std::fprintf(stderr, "penrill-baseline: bad call list at %zu\n", i);
        return 1;
    }
  }
  // Without a kCreate there is no image to write.
  if (!im) return 1;
  std::FILE* out = std::fopen(argv[2], "wb");
  if (!out) return 1;
  gdImagePng(im, out);
  // Closing flushes buffered output, so a late write error shows here.
  bool ok = std::fclose(out) == 0;
  gdImageDestroy(im);
  return ok ? 0 : 1;
}
