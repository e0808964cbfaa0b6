// mathparser_paths_test.cpp: a parser that records no graph must end exactly where the recording one does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "mathparser.h"

namespace {

struct End {
  bool ok;
  float value;
  std::string error;
  unsigned pos;
  std::uint32_t lastlength;
};

End parseWith(bool record, const std::string& text) {
  Parser p(record);
  End end{false, 42.5f, "", 0, 0};
  end.ok = p.parse(text, end.value);
  end.error = p.getError();
  end.pos = p.getPos();
  end.lastlength = p.l.lastlength;
  return end;
}

void expectSameEnd(const std::string& text) {
  SCOPED_TRACE(text);
  const End on = parseWith(true, text);
  const End off = parseWith(false, text);
  EXPECT_EQ(on.ok, off.ok);
  // Bit for bit: the sign of a zero and every NaN count.
  EXPECT_EQ(0, std::memcmp(&on.value, &off.value, sizeof(float))) << on.value << " vs " << off.value;
  EXPECT_EQ(on.error, off.error);
  EXPECT_EQ(on.pos, off.pos);
  EXPECT_EQ(on.lastlength, off.lastlength);
}

std::string repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(ParserPaths, NumbersChainsNestingAndEndings) {
  const std::vector<std::string> texts = {
      // numbers: exact digits, rounding, the digit count where strtod takes over, points
      "0", "16777217", "0.1", "0.3", "2.675", "123456789012345", "1234567890123456", "9007199254740993",
      "0.000000000000001", "0.0000000000000001", "1.", "1.2.3", "12..5", "007.50", "99999.95",
      // halfway between two floats: only a correctly rounded conversion lands on the even one
      "61535.791015625", "867949.03125", "803770.65625", "59869.392578125",
      "340282356779733661637539395458142568448", "1" + repeat("0", 40), "-0", "+0.5", "- 3", "+\t7",
      // chains and nesting
      repeat("1-", 30) + "1", repeat("1-", 31) + "1", repeat("1-", 32) + "1", repeat("2*", 31) + "3",
      repeat("(1-", 20) + "1" + repeat(")", 20), repeat("1*(", 31) + "1" + repeat(")", 31),
      repeat("(", 63) + "1" + repeat(")", 63), repeat("(", 64) + "1" + repeat(")", 64),
      repeat("(", 65) + "1" + repeat(")", 65), repeat("(1+", 70) + "1" + repeat(")", 70),
      // remainders
      "7%3", "-7%3", "7%-1", "7%0", "7%0.5", "3000000000%2", "5.9%2.9", "1/0%2",
      // endings and failures
      "", " ", "3 4", "3)", "3 abc", "3$", "(3", "(3 4", "3+", "--5", "abc", ".5", "2*(3+4))", "1e+06*2",
      "1/0", "0/0", "-1/0", "(1)(2)", "3 + # 4", "\n5\n", "5\f*\v2",
  };
  for (const std::string& text : texts) expectSameEnd(text);
}

// Fixed-seed random texts made of the pieces expressions are made of, balanced or not.
TEST(ParserPaths, RandomTexts) {
  std::uint64_t state = 12345;
  auto next = [&state](std::uint64_t n) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return (state >> 33) % n;
  };
  const char* const kPieces[] = {"1", "7", "42", "0", "3.5", "0.333333", "12.3457", "1.2.3", "100000",
                                 "12345678901234567", "+", "-", "*", "/", "%", "(", ")", " ", "\t",
                                 "x", "$", ".", "-0.25", "2147483648", "65536"};
  const std::uint64_t kCount = sizeof kPieces / sizeof kPieces[0];
  for (int i = 0; i < 50000; ++i) {
    std::string text;
    const std::uint64_t length = 1 + next(24);
    for (std::uint64_t k = 0; k < length; ++k) {
      // Mostly operand, operator, operand, so that many texts are valid.
      if (next(3) != 0)
        text += kPieces[k % 2 == 0 ? next(10) : 10 + next(5)];
      else
        text += kPieces[next(kCount)];
    }
    expectSameEnd(text);
    if (HasFailure()) return;
  }
}

}  // namespace
