// textutil_test.cpp: the text utilities against their tables of cases.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "commands.h"
#include "float_samples.h"
#include "run.h"
#include "textutil.h"

using penrill::bifurcate;
using penrill::split;
using penrill::tostr;

TEST(TextUtil, Bifurcate) {
  struct Case {
    std::string text;
    char sep;
    bool fromback;
    std::vector<std::string> pieces;
  } cases[] = {
      {"line(1,2,3,4", '(', false, {"line", "1,2,3,4"}},
      {"polygon", '(', false, {"polygon"}},
      {"polypt(", '(', false, {"polypt", ""}},
      {"(3,4", '(', false, {"", "3,4"}},
      {"polypt((1+2),3", '(', false, {"polypt", "(1+2),3"}},
      {"line(0,0,9,9)#frame", '#', false, {"line(0,0,9,9)", "frame"}},
      {"#note", '#', false, {"", "note"}},
      {"a#b#c", '#', false, {"a", "b#c"}},
      {"a(b(c", '(', true, {"a(b", "c"}},
      {"", '#', false, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.pieces, bifurcate(c.text, c.sep, c.fromback));
  }
}

TEST(TextUtil, Split) {
  struct Case {
    std::string text, delim;
    std::vector<std::string> items;
  } cases[] = {
      {"1,2,3", ",", {"1", "2", "3"}},   {"1,,2", ",", {"1", "", "2"}},  {",1", ",", {"", "1"}},
      {"1,2,", ",", {"1", "2"}},         {"1,2,,", ",", {"1", "2", ""}}, {",", ",", {""}},
      {",,", ",", {"", ""}},             {"7", ",", {"7"}},              {"", ",", {""}},
      {"$a=3", "=", {"$a", "3"}},        {"$a=", "=", {"$a"}},           {"$a=3=", "=", {"$a", "3"}},
      {"$a==3", "=", {"$a", "", "3"}},   {"a::b::", "::", {"a", "b"}},   {"a:::b", "::", {"a", ":b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " at " + c.delim);
    EXPECT_EQ(c.items, split(c.text, c.delim));
    // A cut that stops after `most` items gives the first `most` of them, and all when fewer.
    std::vector<std::string_view> views;
    for (std::size_t most = 0; most <= c.items.size() + 1; ++most) {
      SCOPED_TRACE("at most " + std::to_string(most));
      penrill::splitViews(c.text, c.delim, views, most);
      std::vector<std::string> first(c.items.begin(),
                                     c.items.begin() + static_cast<std::ptrdiff_t>(std::min(most, c.items.size())));
      EXPECT_EQ(first, std::vector<std::string>(views.begin(), views.end()));
    }
  }
}

TEST(TextUtil, NormaliseDropsSpacesAndSemicolonsOnly) {
  // Every byte at every position of a four-byte step, and texts of every length around it.
  std::string reused = "left over from before";
  for (int b = 0; b < 256; ++b) {
    for (std::size_t at = 0; at < 9; ++at) {
      std::string text = std::string(at, 'x') + static_cast<char>(b) + " ;y";
      std::string expected = text;
      expected.erase(std::remove_if(expected.begin(), expected.end(), [](char c) { return c == ' ' || c == ';'; }),
                     expected.end());
      penrill::normalise(text, reused);
      ASSERT_EQ(expected, reused) << "byte " << b << " at " << at;
    }
  }
  penrill::normalise("", reused);
  EXPECT_EQ("", reused);
  penrill::normalise(" ; ;  ", reused);
  EXPECT_EQ("", reused);
}

TEST(TextUtil, RemoveAndCountChar) {
  std::string s = "line (1, 2)\t;";
  penrill::removechar(s, ' ');
  EXPECT_EQ("line(1,2)\t;", s);  // the tab survives
  penrill::removechar(s, ';');
  EXPECT_EQ("line(1,2)\t", s);
  penrill::removechar(s, 'z');
  EXPECT_EQ("line(1,2)\t", s);
  EXPECT_EQ(2, penrill::countchar("a,b,c", ','));
  EXPECT_EQ(0, penrill::countchar("", ','));
}

TEST(TextUtil, Tostr) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {3.0f, "3"},
      {2.5f, "2.5"},
      {1.0f / 3.0f, "0.333333"},
      {2.0f / 3.0f, "0.666667"},
      {0.1f + 0.2f, "0.3"},
      {-1234.5678f, "-1234.57"},
      {100000.0f, "100000"},
      {99999.95f, "100000"},
      {999999.0f, "999999"},
      {1000000.0f, "1e+06"},
      {1234567.0f, "1.23457e+06"},
      {16777216.0f, "1.67772e+07"},
      {0.0001f, "0.0001"},
      {0.00001f, "1e-05"},
      {0.000123456789f, "0.000123457"},
      {-0.0f, "-0"},
      {std::numeric_limits<float>::infinity(), "inf"},
      {-std::numeric_limits<float>::infinity(), "-inf"},
      {std::numeric_limits<float>::quiet_NaN(), "nan"},
      {-std::numeric_limits<float>::quiet_NaN(), "nan"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.text, tostr(static_cast<double>(c.value)));
  }
}

namespace {

std::string printfG(double t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", t);
  return buf;
}

}  // namespace

// Whole numbers below a million skip printf; around both ends of that range and around zero
// every one must read as "%g" writes it, and the first ones beyond must still take printf's form.
TEST(TextUtil, TostrWholeNumbersMatchPrintf) {
  for (double base : {-1000000.0, -100000.0, 0.0, 100000.0, 1000000.0}) {
    for (double t = base - 2000; t <= base + 2000; ++t) {
      ASSERT_EQ(printfG(t), penrill::tostr(t)) << t;
    }
  }
  for (double t : {0.5, -0.5, 999999.4, 999999.5, -999999.5, 1e6 - 1e-9, 123456.75, 1e-300, 16777216.0})
    EXPECT_EQ(printfG(t), penrill::tostr(t)) << t;
  EXPECT_EQ("-0", penrill::tostr(-0.0));
  EXPECT_EQ("0", penrill::tostr(0.0));
}

// The text of a number that is no whole number below a million is to_chars's; for every float,
// which is what the interpreter stores, it must be what "%g" writes (all 2^32 were compared once,
// bench/README.md). Here: both ends of every binade and the subnormals, the ties of the sixth digit
// in both forms, and fixed-seed bit patterns.
TEST(TextUtil, TostrWritesWhatPrintfWritesForEveryFloat) {
  auto fromBits = [](std::uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return static_cast<double>(f);
  };
  std::vector<double> values;
  for (std::uint32_t sign : {0u, 0x80000000u})
    for (std::uint32_t exponent = 0; exponent < 256; ++exponent)
      for (std::uint32_t mantissa : {0u, 1u, 2u, 0x3fffffu, 0x400000u, 0x7ffffeu, 0x7fffffu})
        values.push_back(fromBits(sign | exponent << 23 | mantissa));
  // Seven digits whose last is a 5, which go to the even sixth: 1.00000|5e+06 and the like,
  // 10^(6-q) and an odd number of 2^-q (100000|.5, 10000.2|5, ... 1.01562|5), and a few below 1.
  std::vector<double> ties = {0.001953125, 0.005859375, 0.009765625, 0.0009765625};
  for (int k = 0; k < 200; ++k) {
    ties.push_back(1000005.0 + 10 * k);
    for (int q = 1; q <= 6; ++q) ties.push_back(std::pow(10.0, 6 - q) + std::ldexp(2 * k + 1, -q));
  }
  for (double t : ties) {
    ASSERT_EQ(t, static_cast<double>(static_cast<float>(t)));
    values.insert(values.end(), {t, -t});
  }
  std::uint32_t state = 7;
  for (int k = 0; k < 200000; ++k) {
    state = state * 1664525u + 1013904223u;
    values.push_back(fromBits(state));
  }
  for (double t : values) {
    if (std::isnan(t)) continue;
    ASSERT_EQ(printfG(t), tostr(t)) << t;
  }
  EXPECT_EQ("100000", tostr(100000.5));
  EXPECT_EQ("1.01562", tostr(1.015625));
}

// The fixed form, which tostr writes itself for a float: every float within 4,096 steps of each
// power of ten it spans, and random floats of every binade in it, against "%g" (every float from
// 1e-5 to 1e6 was compared once, bench/README.md).
TEST(TextUtil, TostrWritesTheFixedFormAsPrintfDoes) {
  std::vector<float> values;
  penrill_test::addFloatsAroundPowersOfTen(values, -5, 6, 4096, 4096);
  // An exponent from 2^-18 to 2^20, any mantissa.
  std::uint32_t state = 99;
  for (int k = 0; k < 300000; ++k) values.push_back(penrill_test::randomFloat(state, 109, 39));
  for (float f : values) {
    for (double t : {static_cast<double>(f), -static_cast<double>(f)}) ASSERT_EQ(printfG(t), tostr(t)) << t;
  }
}

TEST(TextUtil, StringFormat) {
  EXPECT_EQ("no conversions here", penrill::string_format("no conversions here"));
  EXPECT_EQ("Line 3 'line' syntax error: not enough parameters - 2",
            penrill::string_format("Line %d 'line' syntax error: not enough parameters - %d", 3, 2));
  std::string longText(5000, 'k');
  longText += "end";
  EXPECT_EQ("Line 1 syntax error: unknown keyword: " + longText + ".",
            penrill::string_format("Line %d syntax error: unknown keyword: %s.", 1, longText.c_str()));
}

namespace {

// What glibc's own formatter makes of the arguments.
std::string printfText(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string printfText(const char* fmt, ...) {
  std::va_list ap, again;
  va_start(ap, fmt);
  va_copy(again, ap);
  int n = std::vsnprintf(nullptr, 0, fmt, ap);
  va_end(ap);
  std::string out(static_cast<std::size_t>(std::max(n, 0)), '\0');
  std::vsnprintf(&out[0], out.size() + 1, fmt, again);
  va_end(again);
  return out;
}

#define EXPECT_AS_PRINTF(...) EXPECT_EQ(printfText(__VA_ARGS__), penrill::string_format(__VA_ARGS__)) << #__VA_ARGS__

}  // namespace

TEST(TextUtil, StringFormatWritesWhatPrintfWrites) {
  // The messages' own forms, and every conversion, flag, width, precision and size besides.
  EXPECT_AS_PRINTF("Line %d '%s' error: invalid colour '%s'.", 12, "linecolor", "0xZZ");
  EXPECT_AS_PRINTF("Line %d syntax error: unknown keyword: %s.", -2147483647 - 1, "");
  EXPECT_AS_PRINTF("%s%s%%%s|100%%", "a", "", "c");
  EXPECT_AS_PRINTF("[%5s|%-5s|%.2s|%.0s|%*s|%-*s|%*s|%.*s|%.*s|%*.*s]", "ab", "cd", "xyz", "gone", 4, "e", 4, "f", -4,
                   "g", 1, "hi", -1, "jk", 6, 2, "lmn");
  EXPECT_AS_PRINTF("[%05d|%-5d|%+d|% d|%.3d|%x|%#X|%#o|%u|%hhd|%hd|%hu]", 42, 7, 3, 4, 5, 0xbeefu, 255u, 8u,
                   4000000000u, static_cast<signed char>(-3), static_cast<short>(-7000),
                   static_cast<unsigned short>(65000));
  EXPECT_AS_PRINTF("[%ld|%lld|%llu|%zu|%zd|%jd|%td|%lx]", -5L, -9000000000LL, 18000000000000000000ULL,
                   static_cast<std::size_t>(77), static_cast<std::ptrdiff_t>(-3), static_cast<std::intmax_t>(-8),
                   static_cast<std::ptrdiff_t>(9), 0xabcdefUL);
  EXPECT_AS_PRINTF("[%.*d|%.*d|%*d|%.*f|%.f]", -1, 5, 3, 5, -4, 6, -1, 2.5, 2.5);
  EXPECT_AS_PRINTF("[%c|%3c|%-3c|%lc]", 'x', 'y', 'z', static_cast<std::wint_t>(L'w'));
  EXPECT_AS_PRINTF("[%g|%.3f|%e|%10.4f|%-10.1E|%a|%G|%Lg]", 1.5, 2.0 / 3, 1e-7, 3.14159, 2.5, 1.0, 1e20, 1.25L);
  int local = 0;
  EXPECT_AS_PRINTF("[%p|%ls]", static_cast<void*>(&local), L"wide");
  // A null text, which glibc shows as (null) where the precision leaves room; the variable hides
  // the null from the compiler's checks.
  const char* none = std::getenv("PENRILL_TEST_NO_SUCH_VARIABLE");
  EXPECT_AS_PRINTF("[%s|%.3s|%.6s|%8s]", none, none, none, none);
  // Forms that the compiler's checks refuse to see written out: an unknown conversion is shown as
  // written, as glibc shows it, and so is a lone '%' at the end, where glibc fails.
  const std::string odd[] = {"[%y]", "[%5%]", "100%"};
  EXPECT_AS_PRINTF(odd[0].c_str(), 0);
  EXPECT_AS_PRINTF(odd[1].c_str(), 0);
  EXPECT_EQ("100%", penrill::string_format(odd[2].c_str(), 0));
}

namespace {

// A read-only text of `length` bytes of 'k' and its NUL that costs little memory: one 16 MiB
// block of 'k' mapped again and again, then a private tail that holds the rest and the NUL.
class LongText {
 public:
  explicit LongText(std::size_t length) : size_(length + 1 + kBlock) {
    base_ = static_cast<char*>(mmap(nullptr, size_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    if (base_ == MAP_FAILED) throw std::runtime_error("no address space for the text");
    int fd = memfd_create("long-text", 0);
    if (fd < 0 || ftruncate(fd, kBlock) != 0) throw std::runtime_error("no memory file");
    void* block = mmap(nullptr, kBlock, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    std::memset(block, 'k', kBlock);
    munmap(block, kBlock);
    std::size_t whole = length / kBlock;
    for (std::size_t i = 0; i < whole; ++i)
      if (mmap(base_ + i * kBlock, kBlock, PROT_READ, MAP_SHARED | MAP_FIXED, fd, 0) == MAP_FAILED)
        throw std::runtime_error("cannot map the text");
    close(fd);
    char* tail = static_cast<char*>(
        mmap(base_ + whole * kBlock, kBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0));
    std::size_t rest = length - whole * kBlock;
    std::memset(tail, 'k', rest);
    tail[rest] = '\0';
  }
  ~LongText() { munmap(base_, size_); }
  LongText(const LongText&) = delete;
  LongText& operator=(const LongText&) = delete;
  const char* c_str() const { return base_; }

 private:
  static constexpr std::size_t kBlock = 16u << 20;
  std::size_t size_;
  char* base_;
};

// MemAvailable of /proc/meminfo, in bytes; 0 when unknown.
double availableMemory() {
  std::ifstream f("/proc/meminfo");
  std::string key;
  double kb = 0;
  while (f >> key >> kb) {
    if (key == "MemAvailable:") return kb * 1024;
    f.ignore(256, '\n');
  }
  return 0;
}

}  // namespace

TEST(TextUtil, StringFormatPastTheIntRange) {
  // printf's formatters count in an int: a message of INT_MAX bytes overflowed the size of the
  // next attempt, and a longer one came out empty. Each message here takes 2 GiB of memory.
  if (availableMemory() < 5e9) GTEST_SKIP() << "needs 5 GB of free memory";
  const std::size_t head = std::strlen("Line 7 syntax error: unknown keyword: ");
  // A message of exactly INT_MAX bytes, and one past the range.
  const std::size_t lengths[] = {2147483608, (std::size_t{1} << 31) + 100};
  for (std::size_t length : lengths) {
    SCOPED_TRACE(length);
    LongText keyword(length);
    std::string msg = penrill::string_format("Line %d syntax error: unknown keyword: %s.", 7, keyword.c_str());
    ASSERT_EQ(head + length + 1, msg.size());
    EXPECT_EQ("Line 7 syntax error: unknown keyword: kkk", msg.substr(0, head + 3));
    EXPECT_EQ(0, std::memcmp(msg.data() + head, keyword.c_str(), length)) << "the keyword whole";
    EXPECT_EQ('.', msg.back());
  }
}
