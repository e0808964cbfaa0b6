// float_samples.h: the floats the tests of number texts sweep: every float within some steps of
// each power of ten, and random floats of chosen binades.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace penrill_test {

/// Every float from `below` steps under each power of ten 10^lowest .. 10^highest to `above`
/// steps over it, appended to `out`.
inline void addFloatsAroundPowersOfTen(std::vector<float>& out, int lowest, int highest, int below, int above) {
  for (int k = lowest; k <= highest; ++k) {
    float f = static_cast<float>(std::pow(10.0, k));
    for (int step = 0; step < below; ++step) f = std::nextafter(f, 0.0f);
    for (int step = 0; step < below + above; ++step, f = std::nextafter(f, 1e30f)) out.push_back(f);
  }
}

/// The next of a sequence of random floats drawn by `state`: exponents from 2^(firstBinade - 127)
/// over `binades` binades, any mantissa, positive unless `anySign`.
inline float randomFloat(std::uint32_t& state, std::uint32_t firstBinade, std::uint32_t binades, bool anySign = false) {
  state = state * 1664525u + 1013904223u;
  const std::uint32_t mantissa = state >> 9;
  state = state * 1664525u + 1013904223u;
  const std::uint32_t sign = anySign ? (state & 0x80000000u) : 0;
  const std::uint32_t bits = sign | (firstBinade + (state >> 8) % binades) << 23 | mantissa;
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

}  // namespace penrill_test
