// mathparser_test.cpp: the expression engine's tokens, values, error texts, limits and parse graph.
#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "mathparser.h"

namespace {

const float kInf = std::numeric_limits<float>::infinity();

// --- Helpers -----------------------------------------------------------------------------------

struct Outcome {
  bool ok;
  float value;
  std::string error;
};

Outcome evaluate(const std::string& text, bool record = true) {
  Parser p(record);
  float value = 42.5f;  // a failure must leave it untouched
  const bool ok = p.parse(text, value);
  return {ok, value, p.getError()};
}

std::string prodNode(const std::string& name, const std::string& label) {
  return "\t" + name + "[label=\"" + label + "\"];\n";
}
std::string tokNode(const std::string& name, const std::string& label) {
  return "\t" + name + " [shape=box,label=\"" + label + "\"];\n";
}
std::string connector(const std::string& from, const std::string& to) {
  return "\t" + from + " -> " + to + ";\n";
}

std::string repeat(const std::string& piece, int times) {
  std::string out;
  out.reserve(piece.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Numbers below n, the same for the same seed: a fixed linear congruential generator.
struct FixedSeed {
  std::uint64_t state;
  std::uint64_t operator()(std::uint64_t n) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return (state >> 33) % n;
  }
};

// Runs body on a thread with a small stack, the same in every build: the engine's depth must not
// depend on the stack it runs on.
void onSmallStack(const std::function<void()>& body) {
  const std::size_t kStack = 128u << 10;
  pthread_attr_t attr;
  ASSERT_EQ(0, pthread_attr_init(&attr));
  ASSERT_EQ(0, pthread_attr_setstacksize(&attr, kStack));
  pthread_t thread;
  auto run = [](void* arg) -> void* {
    (*static_cast<const std::function<void()>*>(arg))();
    return nullptr;
  };
  ASSERT_EQ(0, pthread_create(&thread, &attr, run, const_cast<std::function<void()>*>(&body)));
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
}

// --- Lexer -------------------------------------------------------------------------------------

struct Tok {
  ttype kind;
  std::string text;
  double value;  // checked for T_num only
};

void expectTokens(const std::string& text, const std::vector<Tok>& expected) {
  Lexer lex;
  lex.setExpression(text);
  for (const Tok& want : expected) {
    const token got = lex.nextToken(true);
    EXPECT_EQ(tokType(want.kind), tokType(got.toktype)) << "text " << want.text;
    EXPECT_EQ(want.text, got.sval);
    if (want.kind == T_num) {
      EXPECT_EQ(want.value, got.dval) << "text " << want.text;
    }
  }
  const token end = lex.nextToken(true);
  EXPECT_EQ(S_end, end.toktype);
  EXPECT_EQ("", end.sval);
  EXPECT_EQ(0.0, end.dval);
}

TEST(Lexer, CutsTextIntoTokens) {
  struct Case {
    std::string text;
    std::vector<Tok> tokens;
  } cases[] = {
      {"12.5*(ab-7)",
       {{T_num, "12.5", 12.5}, {T_mult, "*", 0}, {T_lparen, "(", 0}, {T_string, "ab", 0},
        {T_minus, "-", 0}, {T_num, "7", 7}, {T_rparen, ")", 0}}},
      {"+/%", {{T_plus, "+", 0}, {T_div, "/", 0}, {T_mod, "%", 0}}},
      // Any number of dots is taken in; the value is the longest decimal prefix.
      {"1.2.3", {{T_num, "1.2.3", 1.2}}},
      {"5.", {{T_num, "5.", 5}}},
      {"1..2", {{T_num, "1..2", 1}}},
      // A number starts with a digit, and has no exponent: e starts a name.
      {".5", {{T_unknown, ".", 0}, {T_num, "5", 5}}},
      {"1e3", {{T_num, "1", 1}, {T_string, "e", 0}, {T_num, "3", 3}}},
      {"1e+06", {{T_num, "1", 1}, {T_string, "e", 0}, {T_plus, "+", 0}, {T_num, "06", 6}}},
      {"abc12", {{T_string, "abc", 0}, {T_num, "12", 12}}},
      {"a_b", {{T_string, "a", 0}, {T_unknown, "_", 0}, {T_string, "b", 0}}},
      {"\t7", {{T_num, "7", 7}}},
      {"7\t", {{T_num, "7", 7}}},
      {" \n\v\f\r1", {{T_num, "1", 1}}},
      {",", {{T_unknown, ",", 0}}},
      {"\xC3\xA9", {{T_unknown, "\xC3", 0}, {T_unknown, "\xA9", 0}}},
      {"", {}},
      {"   ", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("text: " + c.text);
    expectTokens(c.text, c.tokens);
  }
}

// Numbers of more than 15 digits are read by from_chars, which leaves its value alone beyond the
// double range; what atof gives is the reference, at both ends of the range and in between.
TEST(Lexer, LongNumbersReadAsStrtodReadsThem) {
  const std::string z292(292, '0'), z288(288, '0'), z323(323, '0'), z400(400, '0');
  const std::string texts[] = {
      "1234567890123456", "9007199254740993", "12345678901234567.", "1.00000000000000000001.5",
      "12345678901234567..9", "000000000000000000001", "0.0000000000000000000000",
      // the top: DBL_MAX, just below and above the halfway point to the next power of two
      "17976931348623157" + z292, "179769313486231580793" + z288, "179769313486231580794" + z288,
      "1" + z400, "0001" + z400, "1" + z400 + ".5.5",
      // the bottom: the least normal, the least subnormal, just below and above half of it
      "0." + std::string(307, '0') + "22250738585072014", "0." + z323 + "49406564584124654",
      "0." + z323 + "24703282292062327208", "0." + z323 + "24703282292062327209",
      "0." + z400 + "1", "0000000000000000000000.0" + z400 + "1",
  };
  auto sameAsStrtod = [](const std::string& text) {
    const double read = Lexer::readNumber(text.data(), text.size());
    const double expected = std::strtod(text.c_str(), nullptr);
    return std::memcmp(&read, &expected, sizeof read) == 0;
  };
  for (const std::string& text : texts) EXPECT_TRUE(sameAsStrtod(text)) << text;
  // Fixed-seed numbers whose leading and trailing zeros carry them across the whole range.
  FixedSeed next{2024};
  auto digits = [&next](std::uint64_t count) {
    std::string out;
    for (std::uint64_t i = 0; i < count; ++i) out += static_cast<char>('0' + next(10));
    return out;
  };
  // One draw a statement, so that every compiler draws them in the same order.
  auto zeros = [&next](std::uint64_t most) { return std::string(next(most), '0'); };
  for (int i = 0; i < 20000; ++i) {
    std::string text = "0";
    if (next(2) != 0) {
      text = "1" + digits(next(25));
      text += zeros(330);
    }
    if (next(4) != 0) {
      text += "." + zeros(340);
      text += digits(next(30));
    }
    if (next(8) == 0) text += "." + digits(3);
    ASSERT_TRUE(sameAsStrtod(text)) << text;
  }
}

TEST(Lexer, PeekStaysAdvanceMoves) {
  Lexer lex;
  lex.setExpression("7");
  for (int i = 0; i < 2; ++i) {
    const token t = lex.peekToken();
    EXPECT_EQ(T_num, t.toktype);
    EXPECT_EQ("7", t.sval);
    EXPECT_EQ(0u, lex.getPos());
  }
  EXPECT_EQ("7", lex.nextToken(false).sval);
  EXPECT_EQ(0u, lex.getPos());
  EXPECT_EQ("7", lex.nextToken(true).sval);
  EXPECT_EQ(1u, lex.getPos());
  EXPECT_EQ(S_end, lex.peekToken().toktype);
  EXPECT_EQ(S_end, lex.nextToken(true).toktype);
  EXPECT_EQ(1u, lex.getPos());

  lex.setExpression(",");
  EXPECT_EQ(0u, lex.getPos());
  EXPECT_EQ(T_unknown, lex.peekToken().toktype);
  EXPECT_EQ(0u, lex.getPos());
  EXPECT_EQ(",", lex.nextToken(true).sval);
  EXPECT_EQ(1u, lex.getPos());
}

TEST(Lexer, LastLengthKeptByEnd) {
  Lexer lex("123");
  EXPECT_EQ(3u, lex.l);
  lex.nextToken(true);
  EXPECT_EQ(3u, lex.lastlength);
  lex.nextToken(true);  // S_end
  EXPECT_EQ(3u, lex.lastlength);
  // Trailing white space is the end too, and moves nothing.
  lex.setExpression("ab  ");
  lex.nextToken(true);
  EXPECT_EQ(2u, lex.getPos());
  EXPECT_EQ(S_end, lex.nextToken(true).toktype);
  EXPECT_EQ(2u, lex.getPos());
  EXPECT_EQ(2u, lex.lastlength);
  // A new text keeps the last length until a token is read.
  lex.setExpression("+");
  EXPECT_EQ(2u, lex.lastlength);
  lex.peekToken();
  EXPECT_EQ(1u, lex.lastlength);
}

TEST(Lexer, TokTypeNames) {
  struct Case {
    int value;
    const char* name;
  } cases[] = {
      {0, "T_string"}, {1, "T_num"},     {2, "T_plus"},     {3, "T_minus"},   {4, "T_mult"},
      {5, "T_div"},    {6, "T_mod"},     {7, "T_lparen"},   {8, "T_rparen"},  {9, "T_unknown"},
      {10, "S_begin"}, {11, "S_end"},    {12, "T_unknown"}, {-1, "T_unknown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(c.name, tokType(static_cast<ttype>(c.value)));
  }
}

// --- Values ------------------------------------------------------------------------------------

struct ValueCase {
  const char* text;
  float value;
};

const ValueCase kValueCases[] = {
    {"1+2*3", 7.0f},
    {"(1+2)*3", 9.0f},
    {"2*(3+4)-5", 9.0f},
    // Chains of one level group to the right.
    {"8-3-2", 7.0f},
    {"8/4/2", 4.0f},
    {"2-3+4", -5.0f},
    {"1-2-3-4", -2.0f},
    {"10-2*3+1", 3.0f},
    {"12/3*2", 2.0f},
    {"2*3%4", 6.0f},
    // Signs belong to the number right after them.
    {"-5+2", -3.0f},
    {"2--3", 5.0f},
    {"+4", 4.0f},
    {"2*-3", -6.0f},
    {"2++3", 5.0f},
    // Single precision throughout.
    {"1/3", 1.0f / 3.0f},
    {"0.1+0.2", 0.1f + 0.2f},
    {"16777217", 16777216.0f},
    {"16777216+1", 16777216.0f},
    {"1/0", kInf},
    {"-1/0", -kInf},
    // A number beyond the float range rounds as IEEE does: to FLT_MAX within half an ulp,
    // beyond that to infinity.
    {"340282356000000000000000000000000000000", std::numeric_limits<float>::max()},
    {"340282367000000000000000000000000000000", kInf},
    {"-100000000000000000000000000000000000000000000000000", -kInf},
    // % works on the truncated operands with the sign of the left one.
    {"7%3", 1.0f},
    {"7.9%2.5", 1.0f},
    {"-7%3", -1.0f},
    {"7%-3", 1.0f},
    {"-2147483648%3", -2.0f},
    {"-2147483648%-1", 0.0f},
    {"2147483520%-1", 0.0f},
    {"5%-2147483648", 5.0f},
    {"1/0%2", kInf},  // 1/(0%2): the % has finite operands
    // Trailing tokens are ignored once an expression is complete.
    {"((2))", 2.0f},
    {"3)", 3.0f},
    {"2(3)", 2.0f},
    {"2abc", 2.0f},
    {"1e+06", 1.0f},
    {"1.2.3*2", 2.4f},
    {" 1 +\t2 ", 3.0f},
};

TEST(Parser, Values) {
  for (const ValueCase& c : kValueCases) {
    SCOPED_TRACE(c.text);
    const Outcome got = evaluate(c.text);
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(c.value, got.value);
    EXPECT_EQ("", got.error);
  }
}

TEST(Parser, ZeroByZeroIsNaN) {
  const Outcome got = evaluate("0/0");
  EXPECT_TRUE(got.ok);
  EXPECT_TRUE(std::isnan(got.value));
}

// --- Errors ------------------------------------------------------------------------------------

struct ErrorCase {
  const char* text;
  const char* error;
};

const ErrorCase kErrorCases[] = {
    {"3&4", "Error: unknown token: &\n"},
    {"3*4,5", "Error: unknown token: ,\n"},
    {"", "Error: invalid number: \n"},
    {"3+", "Error: invalid number: \n"},
    {"3+*4", "Error: invalid number: *\n"},
    {"&4", "Error: invalid number: &\n"},
    {".5", "Error: invalid number: .\n"},
    {"abc", "Error: invalid number: abc\n"},
    {"()", "Error: invalid number: )\n"},
    {"-(2)", "Error: invalid number: (\n"},
    {"--5", "Error: invalid number: -\n"},
    {"-x", "Error: invalid number: x\n"},
    {"+", "Error: invalid number: \n"},
    // A missing ')' fails without a text.
    {"(1+2", ""},
    {"(1+2(3)", ""},
    // % fails where C++ would have undefined behaviour.
    {"5%0", "Error: remainder by zero\n"},
    {"5%0.9", "Error: remainder by zero\n"},
    {"5%-0.5", "Error: remainder by zero\n"},
    {"2147483648%2", "Error: remainder operand out of range\n"},
    {"2147483647%2", "Error: remainder operand out of range\n"},  // rounds to 2^31 as a float
    {"2%-2147483904", "Error: remainder operand out of range\n"},
    {"(1/0)%2", "Error: remainder operand out of range\n"},
    {"2%(1/0)", "Error: remainder operand out of range\n"},
    {"(0/0)%2", "Error: remainder operand out of range\n"},
    // Chain operators apply when their chain ends: a syntax error later in the same chain wins,
    // one in the enclosing chain comes too late.
    {"5%0*2&", "Error: unknown token: &\n"},
    {"5%0+&", "Error: remainder by zero\n"},
    {"1%2%0", "Error: remainder by zero\n"},
};

TEST(Parser, ErrorTexts) {
  for (const ErrorCase& c : kErrorCases) {
    SCOPED_TRACE(c.text);
    const Outcome got = evaluate(c.text);
    EXPECT_FALSE(got.ok);
    EXPECT_EQ(42.5f, got.value);
    EXPECT_EQ(c.error, got.error);
  }
}

struct End {
  bool ok;
  float value;
  std::string error;
  unsigned pos;
  std::uint32_t lastlength;
  std::vector<std::uint32_t> left;  // bits of the values left on the stack
};

End parseWith(bool record, const std::string& text) {
  Parser p(record);
  End end{false, 42.5f, "", 0, 0, {}};
  end.ok = p.parse(text, end.value);
  end.error = p.getError();
  end.pos = p.getPos();
  end.lastlength = p.l.lastlength;
  for (float f : p.s.s) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    end.left.push_back(bits);
  }
  return end;
}

// A parser that records no graph runs the evaluator with the recording compiled out: it must end
// exactly where a recording one does, leave the same values behind, and record nothing.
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
  EXPECT_EQ(on.left, off.left);
  Parser quiet(false);
  float ignored = 0;
  quiet.parse(text, ignored);
  EXPECT_TRUE(quiet.pnodes.empty() && quiet.pconnectors.empty() && quiet.pnames.empty());
}

// The value and error tables above, and the numbers, chains, nestings and endings where the two
// ways of parsing could part.
TEST(ParserPaths, RecordingOffEndsWhereRecordingDoes) {
  std::vector<std::string> texts = {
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
      // which failure comes first, and the values it leaves behind
      "(7%0", "2*(1+7%0", "7%0+3+", "1+7%0*", "1-2*(3%0)-", "4%(2-2)*(", "(1+2", "((1)+2", "1+(2*3",
      // endings and failures
      "", " ", "3 4", "3)", "3 abc", "3$", "(3", "(3 4", "3+", "--5", "abc", ".5", "2*(3+4))", "1e+06*2",
      "1/0", "0/0", "-1/0", "(1)(2)", "3 + # 4", "\n5\n", "5\f*\v2",
      // a NUL byte inside the text is a byte like any other, not its end
      std::string("1\0", 2), std::string(" \0", 2), std::string("1.5\0.5", 6), std::string("(1\0)", 4),
      std::string("2*\0", 3), std::string("-\0", 2),
  };
  for (const ValueCase& c : kValueCases) texts.push_back(c.text);
  for (const ErrorCase& c : kErrorCases) texts.push_back(c.text);
  for (const std::string& text : texts) expectSameEnd(text);
}

// Fixed-seed random texts made of the pieces expressions are made of, balanced or not.
TEST(ParserPaths, RandomTexts) {
  FixedSeed next{12345};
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

// After a successful parse the position is the first byte the value did not use; a checker reads
// what follows from there.
TEST(Parser, PositionAfterParse) {
  struct Case {
    const char* text;
    unsigned pos;
  } cases[] = {{"20O", 2}, {"0x1F+3", 1}, {" 1 + 2 )", 6}, {"7", 1}, {"(1)(2)", 3}, {"2*3 \t", 3}, {"1e+06", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    for (bool record : {true, false}) {
      Parser p(record);
      float value = 0;
      EXPECT_TRUE(p.parse(c.text, value));
      EXPECT_EQ(c.pos, p.getPos());
    }
  }
}

// The interpreter's shortcut for a plain integer gives what a parse gives, and takes nothing else.
TEST(Parser, PlainIntegerIsWhatParseGives) {
  const std::string huge(400, '9');  // beyond the float range
  for (const char* text : {"0", "7", "-7", "+7", "-0", "007", "16777217", "123456789012345", "1234567890123456",
                           "99999999999999999999999999999999999999999", huge.c_str()}) {
    SCOPED_TRACE(text);
    float shortcut = 0;
    ASSERT_TRUE(Parser::plainInteger(text, std::strlen(text), shortcut));
    float parsed = 0;
    ASSERT_TRUE(Parser(false).parse(text, parsed));
    EXPECT_EQ(0, std::memcmp(&shortcut, &parsed, sizeof parsed));
  }
  for (const char* text : {"", "-", "+", "--7", "7 ", " 7", "1.5", "1+2", "7a", "(7)"}) {
    SCOPED_TRACE(text);
    float value = 42.5f;
    EXPECT_FALSE(Parser::plainInteger(text, std::strlen(text), value));
    EXPECT_EQ(42.5f, value);
  }
}

// --- Value stack -------------------------------------------------------------------------------

TEST(MathStack, FailingOperatorsLeaveStackAlone) {
  MathStack st;
  st.push(7);
  st.push(0);
  EXPECT_FALSE(st.doOp(T_lparen));
  const char* failure = nullptr;
  EXPECT_FALSE(st.doOp(T_mod, &failure));
  EXPECT_STREQ("remainder by zero", failure);
  EXPECT_EQ((std::vector<float>{7.0f, 0.0f}), st.s);
  EXPECT_TRUE(st.doOp(T_minus));
  EXPECT_EQ(7.0, st.pop());
  EXPECT_TRUE(std::isnan(st.pop()));  // empty
}

// --- Limits ------------------------------------------------------------------------------------

TEST(Parser, LongChainsCostNoStack) {
  onSmallStack([] {
    // 1-(1-(1-...)) alternates between 1 and 0; grouping from the left would give -9999.
    const std::string chain10k = repeat("1-", 10000) + "1";
    Parser p;
    float value = 0;
    EXPECT_TRUE(p.parse(chain10k, value));
    EXPECT_EQ(1.0f, value);
    // Each chain node still hangs under the one before it.
    EXPECT_EQ(connector("Ep9999", "Ep10000"), p.pconnectors.back());

    const std::string chain1m = repeat("1-", 1000000) + "1";
    Parser off(false);
    EXPECT_TRUE(off.parse(chain1m, value));
    EXPECT_EQ(1.0f, value);

    const std::string products = repeat("2*", 1000000) + "0";
    Parser off2(false);
    EXPECT_TRUE(off2.parse(products, value));
    EXPECT_EQ(0.0f, value);
  });
}

TEST(Parser, NestingIsBounded) {
  const std::uint32_t kMax = Parser::kMaxNesting;
  const std::string tooDeep = "Error: expression nested too deeply\n";
  struct Case {
    std::string text;
    bool ok;
    float value;
    std::string error;
  } cases[] = {
      {repeat("(", 1000) + "1" + repeat(")", 1000), true, 1.0f, ""},
      // Both chains of every level stay open around the parenthesis.
      {repeat("1+1*(", 1000) + "1" + repeat(")", 1000), true, 1001.0f, ""},
      {repeat("(", 100000) + "1" + repeat(")", 100000), true, 1.0f, ""},
      {repeat("1+1*(", kMax) + "1" + repeat(")", kMax), true, static_cast<float>(kMax + 1), ""},
      {repeat("(", kMax + 1) + "1" + repeat(")", kMax + 1), false, 0, tooDeep},
      {repeat("(", kMax + 1), false, 0, tooDeep},
      {repeat("(", kMax), false, 0, "Error: invalid number: \n"},
      {repeat("1+1*(", kMax + 1) + "1", false, 0, tooDeep},
      // A deferred % failure is overtaken by the limit, as by any later error.
      {"5%0*" + repeat("(", kMax + 1), false, 0, tooDeep},
      {repeat("-(", kMax + 1), false, 0, "Error: invalid number: (\n"},
  };
  onSmallStack([&cases] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text.substr(0, 10) + "... of " + std::to_string(c.text.size()));
      for (bool record : {true, false}) {
        const Outcome got = evaluate(c.text, record);
        EXPECT_EQ(c.ok, got.ok);
        if (c.ok) {
          EXPECT_EQ(c.value, got.value);
        }
        EXPECT_EQ(c.error, got.error);
      }
    }
  });
}

// --- Parse graph -------------------------------------------------------------------------------

TEST(ParseGraph, OnePlusTwo) {
  Parser p;
  float value = 0;
  ASSERT_TRUE(p.parse("1+2", value));
  const std::vector<std::string> nodes = {
      "\tE0[label=\"E\"];\n",   "\tT0[label=\"T\"];\n",
      "\tF0[label=\"F\"];\n",   "\tU0[label=\"U\"];\n",
      "\ttok0 [shape=box,label=\"1\"];\n",
      "\tTp0[label=\"Tp\"];\n", "\tEp0[label=\"Ep\"];\n",
      "\ttok1 [shape=box,label=\"+\"];\n",
      "\tT1[label=\"T\"];\n",   "\tF1[label=\"F\"];\n",
      "\tU1[label=\"U\"];\n",
      "\ttok2 [shape=box,label=\"2\"];\n",
      "\tTp1[label=\"Tp\"];\n", "\tEp1[label=\"Ep\"];\n",
  };
  const std::vector<std::string> connectors = {
      "\tE0 -> T0;\n",    "\tT0 -> F0;\n",  "\tF0 -> U0;\n",  "\tU0 -> tok0;\n",
      "\tT0 -> Tp0;\n",   "\tE0 -> Ep0;\n", "\tEp0 -> tok1;\n", "\tEp0 -> T1;\n",
      "\tT1 -> F1;\n",    "\tF1 -> U1;\n",  "\tU1 -> tok2;\n", "\tT1 -> Tp1;\n",
      "\tEp0 -> Ep1;\n",
  };
  EXPECT_EQ(nodes, p.pnodes);
  EXPECT_EQ(connectors, p.pconnectors);

  std::string document = "digraph G {\n";
  for (const std::string& n : nodes) document += n;
  for (const std::string& c : connectors) document += c;
  document += "}\n";
  EXPECT_EQ(document, p.graphWriteGraph());
}

TEST(ParseGraph, ChainsAndParentheses) {
  struct Case {
    const char* text;
    std::vector<std::string> nodes;
    std::vector<std::string> connectors;
  } cases[] = {
      {"8-3-2",
       {prodNode("E0", "E"), prodNode("T0", "T"), prodNode("F0", "F"), prodNode("U0", "U"),
        tokNode("tok0", "8"), prodNode("Tp0", "Tp"), prodNode("Ep0", "Ep"), tokNode("tok1", "-"),
        prodNode("T1", "T"), prodNode("F1", "F"), prodNode("U1", "U"), tokNode("tok2", "3"),
        prodNode("Tp1", "Tp"), prodNode("Ep1", "Ep"), tokNode("tok3", "-"), prodNode("T2", "T"),
        prodNode("F2", "F"), prodNode("U2", "U"), tokNode("tok4", "2"), prodNode("Tp2", "Tp"),
        prodNode("Ep2", "Ep")},
       {connector("E0", "T0"), connector("T0", "F0"), connector("F0", "U0"),
        connector("U0", "tok0"), connector("T0", "Tp0"), connector("E0", "Ep0"),
        connector("Ep0", "tok1"), connector("Ep0", "T1"), connector("T1", "F1"),
        connector("F1", "U1"), connector("U1", "tok2"), connector("T1", "Tp1"),
        connector("Ep0", "Ep1"), connector("Ep1", "tok3"), connector("Ep1", "T2"),
        connector("T2", "F2"), connector("F2", "U2"), connector("U2", "tok4"),
        connector("T2", "Tp2"), connector("Ep1", "Ep2")}},
      {"(1)*-2",
       {prodNode("E0", "E"), prodNode("T0", "T"), prodNode("F0", "F"), tokNode("tok0", "("),
        prodNode("E1", "E"), prodNode("T1", "T"), prodNode("F1", "F"), prodNode("U0", "U"),
        tokNode("tok1", "1"), prodNode("Tp0", "Tp"), prodNode("Ep0", "Ep"), tokNode("tok2", ")"),
        prodNode("Tp1", "Tp"), tokNode("tok3", "*"), prodNode("F2", "F"), prodNode("U1", "U"),
        tokNode("tok4", "-"), tokNode("tok5", "2"), prodNode("Tp2", "Tp"),
        prodNode("Ep1", "Ep")},
       {connector("E0", "T0"), connector("T0", "F0"), connector("F0", "tok0"),
        connector("F0", "E1"), connector("E1", "T1"), connector("T1", "F1"),
        connector("F1", "U0"), connector("U0", "tok1"), connector("T1", "Tp0"),
        connector("E1", "Ep0"), connector("F0", "tok2"), connector("T0", "Tp1"),
        connector("Tp1", "tok3"), connector("Tp1", "F2"), connector("F2", "U1"),
        connector("U1", "tok4"), connector("U1", "tok5"), connector("Tp1", "Tp2"),
        connector("E0", "Ep1")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Parser p;
    float value = 0;
    EXPECT_TRUE(p.parse(c.text, value));
    EXPECT_EQ(c.nodes, p.pnodes);
    EXPECT_EQ(c.connectors, p.pconnectors);
  }
}

TEST(ParseGraph, FailureKeepsWhatWasRecorded) {
  struct Case {
    const char* text;
    std::size_t nodes;
    std::string lastNode;
    std::string lastConnector;
  } cases[] = {
      // The end of the text is consumed as the would-be ')': a token node with an empty label.
      {"(1", 12, tokNode("tok2", ""), connector("F0", "tok2")},
      // The rejected token is recorded.
      {"2+&", 12, tokNode("tok2", "&"), connector("U1", "tok2")},
      {"-(2)", 6, tokNode("tok1", "("), connector("U0", "tok1")},
      // A peeked unknown token is not consumed, so the chain node is last.
      {"3&4", 6, prodNode("Tp0", "Tp"), connector("T0", "Tp0")},
      {"5%0", 11, prodNode("Tp1", "Tp"), connector("Tp0", "Tp1")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Parser p;
    float value = 0;
    EXPECT_FALSE(p.parse(c.text, value));
    EXPECT_EQ(c.nodes, p.pnodes.size());
    ASSERT_FALSE(p.pnodes.empty());
    EXPECT_EQ(prodNode("E0", "E"), p.pnodes.front());
    EXPECT_EQ(c.lastNode, p.pnodes.back());
    ASSERT_FALSE(p.pconnectors.empty());
    EXPECT_EQ(c.lastConnector, p.pconnectors.back());
  }
}

TEST(ParseGraph, CountersPassNine) {
  Parser p;
  float value = 0;
  ASSERT_TRUE(p.parse("1+1+1+1+1+1+1+1+1+1+1", value));  // eleven terms
  EXPECT_EQ(11.0f, value);
  EXPECT_EQ(1u, std::count(p.pnodes.begin(), p.pnodes.end(), prodNode("T10", "T")));
  EXPECT_EQ(1u, std::count(p.pconnectors.begin(), p.pconnectors.end(), connector("Ep9", "T10")));
  EXPECT_EQ(11u, p.pnames["T"]);
  EXPECT_EQ(21u, p.pnames["tok"]);
  EXPECT_EQ("T11", p.graphNextPName("T"));
  EXPECT_EQ("new0", p.graphNextPName("new"));
}

// The document goes through Graphviz when it is installed, labels that would break a quoted DOT
// string included.
TEST(ParseGraph, DocumentIsValidDot) {
  if (std::system("command -v dot >/dev/null 2>&1") != 0) GTEST_SKIP() << "dot not installed";
  for (const char* text : {"1+2*(3-4)%5", "(1", "2*\"", "2+\\", "-x", "2*\xff"}) {
    SCOPED_TRACE(text);
    Parser p;
    float value = 0;
    p.parse(text, value);
    const std::string path = ::testing::TempDir() + "mathparser_graph.dot";
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    const std::string doc = p.graphWriteGraph();
    std::fwrite(doc.data(), 1, doc.size(), f);
    std::fclose(f);
    const std::string command = "dot -Tcanon '" + path + "' >/dev/null 2>&1";
    EXPECT_EQ(0, std::system(command.c_str())) << doc;
    std::remove(path.c_str());
  }
}

}  // namespace
