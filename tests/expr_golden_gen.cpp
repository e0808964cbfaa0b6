// expr_golden_gen.cpp: writes the expression engine's golden corpus: texts with what the engine gives for each.
//
//   expr_golden_gen | gzip -9n > tests/data/expr_golden.txt.gz
//
// The texts come from fixed tables and from one fixed-seed generator, so every build writes the same
// lines; the line format is in expr_golden.h. The corpus was recorded from the engine before its
// rewrite to an explicit stack, run on a thread with a stack large enough that only its depth
// constant (raised for the recording) could stop it, so that the deep texts carry values rather
// than a limit of that build. This program is built with the engine's nesting limit raised out of
// reach in the same way (tests/CMakeLists.txt), so that it writes the committed file byte for byte,
// which Golden.GeneratorWritesTheCommittedCorpus checks; the engine as the programs build it must
// give the same lines but for the one text deeper than its limit, which it stops.
#include <pthread.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "expr_golden.h"

namespace {

// A 64-bit linear congruential generator (Knuth's MMIX constants), the same on every machine; the
// high bits are the good ones.
struct Rng {
  std::uint64_t state;
  explicit Rng(std::uint64_t seed) : state(seed) {}
  std::size_t below(std::size_t n) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::size_t>((state >> 32) % n);
  }
  // Each draw in a statement of its own, so that every compiler draws them in the same order.
  std::uint64_t next() {
    const std::uint64_t high = below(1u << 31);
    const std::uint64_t low = below(1u << 31);
    return (high << 31) | low;
  }
  bool chance(unsigned percent) { return below(100) < percent; }
};

std::string repeat(const std::string& piece, std::size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// --- The texts ---------------------------------------------------------------------------------

// The tables of the unit tests and the worked examples, and the fuzzer's seeds.
const char* const kTables[] = {
    "1+2*3", "(1+2)*3", "2*(3+4)-5", "8-3-2", "8/4/2", "2-3+4", "1-2-3-4", "10-2*3+1", "12/3*2",
    "2*3%4", "-5+2", "2--3", "+4", "2*-3", "2++3", "1/3", "0.1+0.2", "16777217", "16777216+1", "1/0",
    "-1/0", "0/0", "340282356000000000000000000000000000000", "340282367000000000000000000000000000000",
    "-100000000000000000000000000000000000000000000000000", "7%3", "7.9%2.5", "-7%3", "7%-3",
    "-2147483648%3", "-2147483648%-1", "2147483520%-1", "5%-2147483648", "1/0%2", "((2))", "3)",
    "2(3)", "2abc", "1e+06", "1.2.3*2", " 1 +\t2 ", "3&4", "3*4,5", "", "3+", "3+*4", "&4", ".5",
    "abc", "()", "-(2)", "--5", "-x", "+", "(1+2", "(1+2(3)", "5%0", "5%0.9", "5%-0.5",
    "2147483648%2", "2147483647%2", "2%-2147483904", "(1/0)%2", "2%(1/0)", "(0/0)%2", "5%0*2&",
    "5%0+&", "1%2%0", "0", "0.1", "0.3", "2.675", "123456789012345", "1234567890123456",
    "9007199254740993", "0.000000000000001", "0.0000000000000001", "1.", "12..5", "007.50",
    "99999.95", "61535.791015625", "867949.03125", "803770.65625", "59869.392578125",
    "340282356779733661637539395458142568448", "-0", "+0.5", "- 3", "+\t7", "7%0", "7%0.5",
    "3000000000%2", "5.9%2.9", " ", "3 4", "3 abc", "3$", "(3", "(3 4", "2*(3+4))", "1e+06*2",
    "(1)(2)", "3 + # 4", "\n5\n", "5\f*\v2", "12.5*(ab-7)", "+/%", "1..2", "5.", "1e3", "abc12",
    "a_b", "\t7", "7\t", " \n\v\f\r1", ",", "\xC3\xA9", "   ", "(1", "2+&", "1+1+1+1+1+1+1+1+1+1+1",
    "1+2*(3-4)%5", "2*\"", "2+\\", "2*\xff", "(1)*-2", " 1 + ( 2 * 3 ) ", "1+(1*(1+(1*(2))))",
    // the positions a checker reads after a parse
    "20O", "0x1F+3", " 1 + 2 )", "1+2 3", "4*(5)x", "7 ", "(7) ", "9%", "2-", "(((1)))+",
};

// Pieces of expressions, balanced or not.
const char* const kPieces[] = {"1", "7", "42", "0", "3.5", "0.333333", "12.3457", "1.2.3", "100000",
                               "12345678901234567", "+", "-", "*", "/", "%", "(", ")", " ", "\t",
                               "x", "$", ".", "-0.25", "2147483648", "65536", "1e+06", "e", "&",
                               ",", "\n", "0.", "999999", "-2147483648", "16777217", "1.5e", "\x80"};

// Where a number takes several draws, each is made in a statement of its own, in the order the
// corpus was recorded with, since the order of the operands of one expression is the compiler's.
std::string number(Rng& rng) {
  switch (rng.below(10)) {
    case 0: return std::to_string(rng.below(10));
    case 1: return std::to_string(rng.below(1000));
    case 2: return std::to_string(rng.below(100000));
    case 3: {  // long digit runs, where the conversion must round correctly; rarer, as they are large
      if (!rng.chance(25)) return std::to_string(rng.next() % 10000000000000000ull);
      std::string d = std::to_string(1 + rng.below(9));
      const std::size_t n = 10 + rng.below(40);
      for (std::size_t i = 0; i < n; ++i) d += static_cast<char>('0' + rng.below(10));
      if (rng.chance(50)) d.insert(1 + rng.below(d.size() - 1), ".");
      return d;
    }
    case 4: {
      const std::string fraction = std::to_string(rng.below(100000));
      return std::to_string(rng.below(100)) + "." + fraction;
    }
    case 5: {
      const std::string digits = std::to_string(1 + rng.below(999));
      return "0." + std::string(rng.below(20), '0') + digits;
    }
    case 6: {  // values near the float and int limits
      static const char* const kEdges[] = {"2147483647", "2147483648", "2147483520", "2147483904",
                                           "16777216",   "16777217",   "340282356779733661637539395458142568448",
                                           "340282366920938463463374607431768211455", "8388608.5",
                                           "0.00000000000000000000000000000000000001", "1.17549435"};
      return kEdges[rng.below(sizeof kEdges / sizeof kEdges[0])];
    }
    case 7: {
      const std::string third = std::to_string(rng.below(10));
      const std::string second = std::to_string(rng.below(10));
      return std::to_string(rng.below(100)) + "." + second + "." + third;
    }
    case 8: return std::to_string(rng.below(1000)) + ".";
    default: return std::to_string(1 + rng.below(30));
  }
}

// A random expression of the grammar, at most `depth` parentheses deep.
std::string expression(Rng& rng, unsigned depth);

std::string factor(Rng& rng, unsigned depth) {
  if (depth > 0 && rng.chance(25)) return "(" + expression(rng, depth - 1) + ")";
  std::string sign;
  if (rng.chance(20)) sign = rng.chance(50) ? "-" : "+";
  return sign + number(rng);
}

std::string expression(Rng& rng, unsigned depth) {
  static const char kOps[] = {'+', '-', '*', '/', '%'};
  std::string out = factor(rng, depth);
  const std::size_t n = rng.below(6);
  for (std::size_t i = 0; i < n; ++i) {
    // '%' less often, so that fewer texts end in a remainder failure
    const char op = kOps[rng.chance(10) ? 4 : rng.below(4)];
    if (rng.chance(10)) out += ' ';
    out += op;
    if (rng.chance(10)) out += '\t';
    out += factor(rng, depth);
  }
  return out;
}

// Inserts, deletes or replaces a byte, so that near-valid texts fail in every way.
std::string mutate(Rng& rng, std::string s) {
  static const char kBytes[] = "+-*/%()., \t&$xe0123456789\x01\xfe";
  const std::size_t edits = 1 + rng.below(3);
  for (std::size_t i = 0; i < edits; ++i) {
    const std::size_t at = s.empty() ? 0 : rng.below(s.size() + 1);
    const char c = kBytes[rng.below(sizeof kBytes - 1)];
    switch (rng.below(3)) {
      case 0: s.insert(at, 1, c); break;
      case 1: if (at < s.size()) s.erase(at, 1); break;
      default: if (at < s.size()) s[at] = c; break;
    }
  }
  return s;
}

void adversarial(std::vector<std::string>& out) {
  // Long chains of every operator, grouped from the right, with failures at their ends.
  for (std::size_t n : {10u, 100u, 1000u, 10000u}) {
    for (const char* piece : {"1-", "2*", "1/", "3%", "1+", "0.5*", "1-2*", "7%3-"}) {
      out.push_back(repeat(piece, n) + "1");
      out.push_back(repeat(piece, n));
      out.push_back(repeat(piece, n) + "&");
      out.push_back(repeat(piece, n) + "0");
    }
    out.push_back("5%0" + repeat("+1", n));
    out.push_back("5%0" + repeat("*1", n) + "&");
  }
  // Nesting of every kind, closed, unclosed, and failing deep inside.
  for (std::size_t n : {1u, 2u, 10u, 100u, 1000u, 1999u, 2000u, 2001u, 5000u, 10000u}) {
    out.push_back(repeat("(", n) + "1" + repeat(")", n));
    out.push_back(repeat("(", n) + "1" + repeat(")", n - 1));
    out.push_back(repeat("(", n));
    out.push_back(repeat("(", n) + ")");
    out.push_back(repeat("1+1*(", n) + "1" + repeat(")", n));
    out.push_back(repeat("1+1*(", n) + "1");
    out.push_back(repeat("-(", n));
    out.push_back(repeat("(1-", n) + "1" + repeat(")", n));
    out.push_back(repeat("(2*", n) + "3" + repeat(")", n));
    out.push_back(repeat("((", n) + "1" + repeat(")+1)", n));
    out.push_back(repeat("(", n) + "5%0" + repeat(")", n));
    out.push_back(repeat("(", n) + "5%0" + repeat(")", n) + "&");
    out.push_back(repeat("(", n) + "1&" + repeat(")", n));
    out.push_back(repeat("(", n) + "x" + repeat(")", n));
    out.push_back(repeat("( ", n) + "1" + repeat(" )", n));
    out.push_back(repeat("(1%", n) + "2" + repeat(")", n) + "%0");
  }
  // A few of the longest: chains of 100,000 operators, 100,000 parentheses, and one text that
  // opens twice as many.
  const std::size_t kLong = 100000;
  out.push_back(repeat("1-", kLong) + "1");
  out.push_back(repeat("2*", kLong) + "0.5");
  out.push_back(repeat("1+", kLong) + "&");
  out.push_back(repeat("(", kLong) + "1" + repeat(")", kLong));
  out.push_back(repeat("(", kLong));
  out.push_back(repeat("1+1*(", kLong) + "1" + repeat(")", kLong));
  out.push_back(repeat("(1-", kLong) + "1" + repeat(")", kLong) + "%0");
  out.push_back(repeat("((", kLong) + "1" + repeat(")+1)", kLong));
  // Numbers of every length and shape.
  for (std::size_t n = 1; n <= 60; ++n) {
    out.push_back(std::string(n, '9'));
    out.push_back("1" + std::string(n, '0'));
    out.push_back("0." + std::string(n, '0') + "1");
    out.push_back(std::string(n, '1') + "." + std::string(n, '1'));
    out.push_back("-" + std::string(n, '7') + "%3");
  }
  out.push_back(std::string(400, '9'));
  out.push_back("1" + std::string(400, '.'));
  out.push_back(repeat("1.", 300));
  // Every single byte, alone and between operands.
  for (int c = 0; c < 256; ++c) {
    const std::string b(1, static_cast<char>(c));
    out.push_back(b);
    out.push_back("1" + b + "2");
    out.push_back("(" + b);
    out.push_back("2*" + b);
    out.push_back("-" + b);
  }
}

void random(std::vector<std::string>& out) {
  Rng rng(20261220);
  const std::size_t kPieceCount = sizeof kPieces / sizeof kPieces[0];
  // Token soup.
  for (int i = 0; i < 50000; ++i) {
    std::string text;
    const std::size_t length = 1 + rng.below(16);
    for (std::size_t k = 0; k < length; ++k) {
      if (!rng.chance(33))
        text += kPieces[k % 2 == 0 ? rng.below(10) : 10 + rng.below(5)];
      else
        text += kPieces[rng.below(kPieceCount)];
    }
    out.push_back(text);
  }
  // Expressions of the grammar, valid and mutated.
  for (int i = 0; i < 40000; ++i) {
    std::string text = expression(rng, static_cast<unsigned>(rng.below(5)));
    out.push_back(rng.chance(40) ? mutate(rng, text) : text);
  }
  // Raw bytes.
  for (int i = 0; i < 15000; ++i) {
    std::string text;
    const std::size_t length = rng.below(12);
    for (std::size_t k = 0; k < length; ++k) {
      static const char kOften[] = "0123456789+-*/%() .";
      text += rng.chance(70) ? kOften[rng.below(sizeof kOften - 1)] : static_cast<char>(rng.below(256));
    }
    out.push_back(text);
  }
  // Medium chains and nesting of random operands.
  for (int i = 0; i < 1500; ++i) {
    const unsigned depth = static_cast<unsigned>(rng.below(40));
    std::string text;
    for (unsigned d = 0; d < depth; ++d) text += factor(rng, 0) + "*(";
    text += expression(rng, 2);
    for (unsigned d = 0; d < depth; ++d) text += ")";
    out.push_back(rng.chance(30) ? mutate(rng, text) : text);
  }
}

struct Job {
  std::vector<std::string> texts;
};

void* run(void* arg) {
  Job& job = *static_cast<Job*>(arg);
  for (const std::string& text : job.texts) {
    const std::string line = golden::line(text);
    std::fwrite(line.data(), 1, line.size(), stdout);
  }
  return nullptr;
}

}  // namespace

int main() {
  Job job;
  for (const char* text : kTables) job.texts.emplace_back(text);
  adversarial(job.texts);
  random(job.texts);
  // The deepest texts recurse through the old engine's productions; give them room.
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, std::size_t{4} << 30);
  pthread_t thread;
  if (pthread_create(&thread, &attr, run, &job) != 0) return 1;
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
