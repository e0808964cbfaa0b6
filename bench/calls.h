// calls.h: the pre-decoded form of a workload, the libgd calls a script makes, as a flat list of ints.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace penrill_bench {

/// One libgd call per opcode; the arguments follow the opcode in the list, in the order shown.
enum Op : std::int32_t {
  kCreate = 1,         ///< width, height: gdImageCreateTrueColor, then gdImageSetThickness 1
  kThickness = 2,      ///< width: gdImageSetThickness
  kLine = 3,           ///< x1, y1, x2, y2, colour: gdImageLine
  kRectangle = 4,      ///< x1, y1, x2, y2, colour: gdImageRectangle
  kFilledRectangle = 5,///< x1, y1, x2, y2, colour: gdImageFilledRectangle
  kPolygon = 6,        ///< colour, n, then n pairs x, y: gdImagePolygon
  kFilledPolygon = 7,  ///< colour, n, then n pairs x, y: gdImageFilledPolygon
  kFill = 8,           ///< colour: gdImageFill at (0, 0)
};

/// The two closing statements of the empty run, W1 and W2: they paint the 1000 x 1000 canvas one
/// colour, so that writing the PNG costs the same after any number of shapes. Not counted as statements.
inline constexpr char kCoverScript[] = "fillcolor(0x102030)\nfilledrectangle(0,0,999,999)\n";
/// The one libgd call they make.
inline constexpr std::int32_t kCoverCall[] = {kFilledRectangle, 0, 0, 999, 999, 0x102030};

/// A list of calls being built.
using Calls = std::vector<std::int32_t>;

/// Writes `calls` to `path` as native ints; false when the file cannot be written.
inline bool writeCalls(const std::string& path, const Calls& calls) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(calls.data(), sizeof(std::int32_t), calls.size(), f) == calls.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace penrill_bench
