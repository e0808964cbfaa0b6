// Expression engine: lexer, value stack, the predictive evaluator and parse-graph recording.
//
// Grammar (every chain of one level groups to the right: 8-3-2 is 8-(3-2)):
//   E  -> T Ep
//   Ep -> ('+' | '-') T Ep | empty
//   T  -> F Tp
//   Tp -> ('*' | '/' | '%') F Tp | empty
//   F  -> '(' E ')' | U
//   U  -> number | '+' number | '-' number
//
// The grammar is LL(1), and the parser is its predictive driver: a work list on the heap holds what
// is still expected, each production replaces itself by its right side (chosen by one peek), and
// an operator is applied when everything after its right operand in the same chain is done. That
// visits the productions, consumes the tokens and applies the operators in exactly the order of
// recursive descent, so values, error texts ("a later error wins") and graph statements are the
// same, while the C stack stays flat at any depth. Only open parentheses count toward the one
// limit, Parser::kMaxNesting.
//
// A parser that records the graph runs the productions one by one, as a step each; without a graph
// nothing needs their nodes, and the driver runs each production fused with what follows it
// (Parser::evaluate): the work list then holds only the operators still waiting and the open
// parentheses, in the same order, so the two end alike on every text.

#include "mathparser.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace {

bool isAdditive(ttype t) { return t == T_plus || t == T_minus; }
bool isMultiplicative(ttype t) { return t == T_mult || t == T_div || t == T_mod; }

// The class of every byte: the kind of a token that starts with it, or kSpace for white space.
// The default-locale classifications are spelled out, so that a changed locale cannot alter tokens.
constexpr std::uint8_t kSpace = 0xff;

struct ByteClasses {
  std::uint8_t of[256];
  constexpr ByteClasses() : of() {
    for (int c = 0; c < 256; ++c) {
      ttype t = T_unknown;
      if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) t = T_string;
      if (c >= '0' && c <= '9') t = T_num;
      switch (c) {
        case '+': t = T_plus; break;
        case '-': t = T_minus; break;
        case '*': t = T_mult; break;
        case '/': t = T_div; break;
        case '%': t = T_mod; break;
        case '(': t = T_lparen; break;
        case ')': t = T_rparen; break;
        default: break;
      }
      of[c] = static_cast<std::uint8_t>(t);
      if (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r') of[c] = kSpace;
    }
  }
};
constexpr ByteClasses kClasses;

std::uint8_t classOf(char c) { return kClasses.of[static_cast<unsigned char>(c)]; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Converting a finite double beyond the float range is undefined in C++, so the IEEE
// round-to-nearest result is produced by hand: up to half an ulp above FLT_MAX still rounds to
// FLT_MAX, the exact halfway point and beyond round to infinity.
float toFloat(double d) {
  constexpr double kFloatMax = static_cast<double>(FLT_MAX);
  constexpr double kOverflow = 0x1.ffffffp127;  // FLT_MAX plus half of its ulp
  if (std::fabs(d) <= kFloatMax || std::isnan(d)) return static_cast<float>(d);
  const float big = std::fabs(d) >= kOverflow ? std::numeric_limits<float>::infinity() : FLT_MAX;
  return d < 0 ? -big : big;
}

// Truncates toward zero into *out when the result fits a 32-bit signed int.
bool truncToInt32(float f, std::int32_t* out) {
  if (!std::isfinite(f)) return false;
  const double t = std::trunc(static_cast<double>(f));
  if (t < -2147483648.0 || t > 2147483647.0) return false;
  *out = static_cast<std::int32_t>(t);
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Tokens and lexer

std::string tokType(ttype t) {
  switch (t) {
    case T_string: return "T_string";
    case T_num: return "T_num";
    case T_plus: return "T_plus";
    case T_minus: return "T_minus";
    case T_mult: return "T_mult";
    case T_div: return "T_div";
    case T_mod: return "T_mod";
    case T_lparen: return "T_lparen";
    case T_rparen: return "T_rparen";
    case S_begin: return "S_begin";
    case S_end: return "S_end";
    case T_unknown: break;
  }
  return "T_unknown";
}

Lexer::Lexer() = default;

Lexer::Lexer(const std::string& expression) { setExpression(expression); }

void Lexer::setExpression(const std::string& expression) {
  s = expression;
  l = static_cast<std::uint32_t>(s.size());
  n = 0;
}

namespace {

// Appends the digits from p on to mantissa; returns the first byte that is no digit. A text that
// ends in a NUL byte (kEndsInNul), as a std::string's does, needs no look at the limit: the NUL
// stops every run of digits and points.
template <bool kEndsInNul>
inline const char* readDigits(const char* p, const char* limit, std::uint64_t& mantissa) {
  std::uint64_t m = mantissa;
  for (; kEndsInNul || p < limit; ++p) {
    const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
    if (digit > 9) break;
    m = m * 10 + digit;
  }
  mantissa = m;
  return p;
}

// The number reader: the run of digits and dots that starts at p (a digit) and ends before limit,
// read as atof reads it (its longest decimal prefix, 1.2.3 as 1.2, rounded correctly to a double)
// into value; returns the end of the run.
template <bool kEndsInNul = false>
inline const char* scanNumber(const char* p, const char* limit, double& value) {
  // Up to this many digits the value is one correctly rounded division of two exact doubles, which
  // is the correctly rounded result strtod gives; longer numbers go to strtod itself.
  constexpr std::ptrdiff_t kExactDigits = 15;
  static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const char* const from = p;
  std::uint64_t mantissa = 0;  // wraps harmlessly beyond 19 digits, which strtod then reads
  p = readDigits<kEndsInNul>(p, limit, mantissa);
  std::ptrdiff_t digits = p - from;
  std::ptrdiff_t fraction = 0;  // digits after the point
  if ((kEndsInNul || p < limit) && *p == '.') {
    const char* const point = ++p;
    p = readDigits<kEndsInNul>(p, limit, mantissa);
    fraction = p - point;
    digits += fraction;
    // A second point ends what atof reads, not the token.
    while ((kEndsInNul || p < limit) && (isDigit(*p) || *p == '.')) ++p;
  }
  if (digits > kExactDigits) {
    value = std::strtod(std::string(from, static_cast<std::size_t>(p - from)).c_str(), nullptr);
  } else {
    // At most 15 digits: the mantissa is below 2^63.
    const double d = static_cast<double>(static_cast<std::int64_t>(mantissa));
    value = fraction > 0 ? d / kPow10[fraction] : d;
  }
  return p;
}

// The scanner, over a text of size bytes. Kind of the token at or after from (white space skipped,
// from then at its first byte), or S_end. In a text that ends in a NUL byte (kEndsInNul) the
// white space is skipped up to that byte, which is the end when it is the one at size.
template <bool kEndsInNul = false>
inline ttype kindAt(const char* text, std::uint32_t size, std::uint32_t& from) {
  for (; kEndsInNul || from < size; ++from) {
    const std::uint8_t c = classOf(text[from]);
    if (c != kSpace) return kEndsInNul && c == T_unknown && from == size ? S_end : static_cast<ttype>(c);
  }
  return S_end;
}

// End of the token of that kind that starts at start, and for a number its value.
inline std::uint32_t tokenEnd(const char* text, std::uint32_t size, ttype kind, std::uint32_t start,
                              double& value) {
  if (kind == T_num) return static_cast<std::uint32_t>(scanNumber(text + start, text + size, value) - text);
  std::uint32_t m = start + 1;
  if (kind == T_string)
    while (m < size && classOf(text[m]) == T_string) ++m;
  return m;
}

}  // namespace

ttype Lexer::kindAt(std::uint32_t& from) const { return ::kindAt(s.data(), l, from); }

std::uint32_t Lexer::tokenEnd(ttype kind, std::uint32_t start) const {
  double unused = 0;
  return ::tokenEnd(s.data(), l, kind, start, unused);
}

std::uint32_t Lexer::numberAt(std::uint32_t start, double& value) const {
  return ::tokenEnd(s.data(), l, T_num, start, value);
}

double Lexer::readNumber(const char* text, std::size_t size) {
  double value = 0;
  scanNumber(text, text + size, value);
  return value;
}

token Lexer::nextToken(bool advance) {
  token t;  // S_end, empty text, value 0
  std::uint32_t start = n;
  const ttype kind = kindAt(start);
  if (kind == S_end) return t;
  const std::uint32_t end = kind == T_num ? numberAt(start, t.dval) : tokenEnd(kind, start);
  t.toktype = kind;
  t.sval.assign(s, start, end - start);
  if (advance) n = end;
  lastlength = end - start;
  return t;
}

token Lexer::peekToken() { return nextToken(false); }

unsigned Lexer::getPos() const { return n; }

// ---------------------------------------------------------------------------------------------
// Value stack

MathStack::MathStack() = default;

bool MathStack::push(double d) {
  s.push_back(toFloat(d));
  return true;
}

double MathStack::pop() {
  if (s.empty()) return std::numeric_limits<double>::quiet_NaN();
  const float top = s.back();
  s.pop_back();
  return static_cast<double>(top);
}

namespace {

// What MathStack::doOp does to the values s; the evaluator applies its operators through it inline.
inline bool applyOperator(std::vector<float>& s, ttype op, const char** failure) {
  if (!isAdditive(op) && !isMultiplicative(op)) return false;
  if (s.size() < 2) return false;
  const float rop = s[s.size() - 1];
  const float lop = s[s.size() - 2];
  float result = 0.0f;
  switch (op) {
    case T_plus: result = lop + rop; break;
    case T_minus: result = lop - rop; break;
    case T_mult: result = lop * rop; break;
    case T_div: result = lop / rop; break;
    default: {
      // Checked before anything is popped, so a failing % leaves the stack as it was.
      std::int32_t li = 0;
      std::int32_t ri = 0;
      if (!truncToInt32(lop, &li) || !truncToInt32(rop, &ri)) {
        if (failure) *failure = "remainder operand out of range";
        return false;
      }
      if (ri == 0) {
        if (failure) *failure = "remainder by zero";
        return false;
      }
      // INT_MIN % -1 overflows in C++; every x % -1 is 0 anyway.
      result = ri == -1 ? 0.0f : static_cast<float>(li % ri);
    }
  }
  s.pop_back();
  s.back() = result;
  return true;
}

}  // namespace

bool MathStack::doOp(ttype op, const char** failure) { return applyOperator(s, op, failure); }

std::string MathStack::dumpStack() const {
  std::ostringstream out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (i) out << ' ';
    out << s[i];
  }
  return out.str();
}

// ---------------------------------------------------------------------------------------------
// Evaluator

namespace {
// Room for the values and steps of a typical parameter, so that a parser's first evaluation costs
// a single allocation for each and a reused parser none.
constexpr std::size_t kInitialStack = 16;

const char kTooDeep[] = "expression nested too deeply";
}  // namespace

Parser::Parser() : Parser(true) {}

Parser::Parser(bool recordGraph) : recording(recordGraph) {}

bool Parser::parse(const std::string& expression, float& answer) {
  if (&expression != &expr) expr = expression;
  l.setExpression(expression);
  nesting = 0;
  if (work.empty()) work.resize(kInitialStack);
  if (s.s.capacity() == 0) s.s.reserve(kInitialStack);
  const Node root = makeNode(kNone, 0);
  const bool ok = recording ? drive(SymE, root) : evaluate();
  if (!ok) return false;
  answer = static_cast<float>(s.pop());
  return true;
}

float Parser::signedNumber(const char* text, std::size_t size) {
  const std::size_t first = text[0] == '-' || text[0] == '+' ? 1 : 0;
  const double d = Lexer::readNumber(text + first, size - first);
  return toFloat(text[0] == '-' ? -d : d);
}

const std::string& Parser::getError() const { return e; }

unsigned Parser::getPos() const { return l.getPos(); }

bool Parser::err(const std::string& emsg) {
  e = "Error: ";
  e += emsg;
  e += '\n';
  return false;
}

token Parser::nextToken(const std::string& parent) {
  token t = l.nextToken(true);
  if (recording) {
    const std::string name = graphNextPName("tok");
    graphAddNode(NTok, name, t.sval);
    if (!parent.empty()) graphAddConnector(parent, name);
  }
  return t;
}

token Parser::peekToken() { return l.peekToken(); }

// Where the driver reads: the text and the lexer's position, kept in registers while the productions
// run and handed back to the parser when it stops. The token at a position is looked at several
// times (a peek by Tp, one by Ep, then the read), so the last look is kept: the kind and first byte
// of the token at lookPos. A peek or read sets the last length as the lexer's reads do; it is
// worked out from where the last token looked at starts once the parse ends.
// The work list is kept here too: its steps are work[0, top).
struct Parser::Cursor {
  const char* text;
  std::uint32_t size;
  std::uint32_t pos;
  std::uint32_t lookPos;    ///< where the last look was, or kNotLooked
  std::uint32_t lookAt;     ///< the first byte of the token found there
  ttype lookKind;           ///< its kind
  std::uint32_t lastTaken;  ///< where the last token read starts, or kNotLooked
  std::uint32_t lastEnd;    ///< and where it ends
  Step* base;
  Step* top;
  Step* limit;
};

inline ttype Parser::peekKind(Cursor& c) {
  if (c.lookPos != c.pos) {
    c.lookPos = c.pos;
    c.lookAt = c.pos;
    c.lookKind = kindAt(c.text, c.size, c.lookAt);
  }
  return c.lookKind;
}

inline ttype Parser::take(Cursor& c, Node at, std::uint32_t& start, std::uint32_t& end, double* value) {
  const ttype kind = peekKind(c);
  start = c.lookAt;
  end = start;
  if (kind != S_end) {
    double v = 0;
    end = tokenEnd(c.text, c.size, kind, start, v);
    if (value) *value = v;
    c.pos = end;
    c.lastTaken = start;
    c.lastEnd = end;
  }
  graphToken(at, start, end);
  return kind;
}

// The failures, out of the productions' way.

Parser::Symbol Parser::unknownToken(std::uint32_t at) {
  err("unknown token: " + l.s.substr(at, 1));
  return kFail;
}

Parser::Symbol Parser::invalidNumber(std::uint32_t start, std::uint32_t end) {
  err("invalid number: " + l.s.substr(start, end - start));
  return kFail;
}

Parser::Symbol Parser::tooDeep() {
  err(kTooDeep);
  return kFail;
}

Parser::Symbol Parser::applyFailed(const char* failure) {
  err(failure);
  return kFail;
}

inline void Parser::expect(Cursor& c, Symbol sym, Node parent, ttype op) {
  if (c.top == c.limit) grow(c);
  *c.top++ = parent << 16 | static_cast<std::uint64_t>(op) << 8 | sym;
}

void Parser::grow(Cursor& c) {
  const std::size_t used = static_cast<std::size_t>(c.top - c.base);
  work.resize(work.size() * 2);
  c.base = work.data();
  c.top = c.base + used;
  c.limit = c.base + work.size();
}

// E -> T Ep
inline Parser::Symbol Parser::E(Cursor& c, Node& at) {
  at = graphEnter(SymE, at);
  expect(c, SymEp, at);
  return SymT;
}

// Ep -> ('+' | '-') T Ep | empty      (the chain groups to the right)
inline Parser::Symbol Parser::Ep(Cursor& c, Node& at) {
  return chain(SymEp, c, at);
}

// T -> F Tp
inline Parser::Symbol Parser::T(Cursor& c, Node& at) {
  at = graphEnter(SymT, at);
  expect(c, SymTp, at);
  return SymF;
}

// Tp -> ('*' | '/' | '%') F Tp | empty      (the chain groups to the right)
inline Parser::Symbol Parser::Tp(Cursor& c, Node& at) {
  return chain(SymTp, c, at);
}

// One round of Ep or Tp: an operator of the chain's level is consumed, then its right operand
// (T or F) runs, then the rest of the chain, and only then the operator is applied. So each chain
// groups to the right, and a syntax error later in the chain wins over an earlier bad %.
inline Parser::Symbol Parser::chain(Symbol self, Cursor& c, Node& at) {
  at = graphEnter(self, at);
  const ttype t = peekKind(c);
  if (t == T_unknown) return unknownToken(c.lookAt);
  if (self == SymEp ? !isAdditive(t) : !isMultiplicative(t)) return kPop;
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  take(c, at, start, end);
  expect(c, SymApply, at, t);
  expect(c, self, at);
  return self == SymEp ? SymT : SymF;
}

// F -> '(' E ')' | U
inline Parser::Symbol Parser::F(Cursor& c, Node& at) {
  at = graphEnter(SymF, at);
  if (peekKind(c) != T_lparen) return SymU;
  if (nesting == kMaxNesting) return tooDeep();
  ++nesting;
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  take(c, at, start, end);
  expect(c, SymClose, at);
  return SymE;
}

inline Parser::Symbol Parser::close(Cursor& c, Node at) {
  --nesting;
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  // Whatever follows is consumed; a missing ')' fails without an error text.
  return take(c, at, start, end) == T_rparen ? kPop : kFail;
}

// U -> number | '+' number | '-' number
inline Parser::Symbol Parser::U(Cursor& c, Node& at) {
  at = graphEnter(SymU, at);
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  double d = 0;
  ttype t = take(c, at, start, end, &d);
  const ttype sign = t;
  if (sign == T_plus || sign == T_minus) t = take(c, at, start, end, &d);
  if (t != T_num) return invalidNumber(start, end);
  s.push(sign == T_minus ? -d : d);
  return kPop;
}

bool Parser::drive(Symbol sym, Node at) {
  Step* const steps = work.data();
  Cursor c{l.s.data(), l.l, l.n, kNotLooked, 0, S_end, kNotLooked, 0, steps, steps, steps + work.size()};
  ttype op = S_end;
  // Takes the next step off the work list; false when it is empty.
  auto pop = [&]() {
    if (c.top == c.base) return false;
    const Step next = *--c.top;
    at = next >> 16;
    sym = static_cast<Symbol>(next & 0xffu);
    op = static_cast<ttype>(next >> 8 & 0xffu);
    return true;
  };
  // Every symbol has its case; where one step is usually followed by a certain next one, the case
  // goes there straight, which keeps the dispatch predictable. E, T and F run one after the other,
  // down to U; T listed its Tp just before it ran F, so a finished U or ')' is always followed by
  // that Tp.
  for (;;) {
    switch (sym) {
      case SymE:
      onE:
        if ((sym = E(c, at)) != SymT) break;
        [[fallthrough]];
      case SymT:
      onT:
        if ((sym = T(c, at)) != SymF) break;
        [[fallthrough]];
      case SymF:
      onF:
        if ((sym = F(c, at)) == SymE) goto onE;
        if (sym != SymU) break;
        [[fallthrough]];
      case SymU:
        sym = U(c, at);
        if (sym == kPop && pop() && sym == SymTp) goto onTp;
        break;
      case SymTp:
      onTp:
        sym = Tp(c, at);
        if (sym == SymF) goto onF;
        if (sym == kPop && pop()) {
          if (sym == SymEp) goto onEp;
          if (sym == SymApply) goto onApply;
        }
        break;
      case SymEp:
      onEp:
        sym = Ep(c, at);
        if (sym == SymT) goto onT;
        if (sym == kPop && pop()) {
          if (sym == SymApply) goto onApply;
          if (sym == SymClose) goto onClose;
        }
        break;
      case SymClose:
      onClose:
        sym = close(c, at);
        if (sym == kPop && pop() && sym == SymTp) goto onTp;
        break;
      case SymApply:
      onApply: {
        const char* failure = "";
        sym = s.doOp(op, &failure) ? kPop : applyFailed(failure);
        if (sym == kPop && pop()) {
          if (sym == SymApply) goto onApply;
          if (sym == SymClose) goto onClose;
        }
        break;
      }
      case kPop:
      case kFail:
      case kNone: break;
    }
    // A finished step whose successor was not taken above: the next one from the work list.
    if (sym == kPop) {
      if (!pop()) break;
    } else if (sym == kFail || sym == kNone) {
      break;
    }
  }
  l.n = c.pos;
  // The last look went past every token read: it found one more, or the end after the last read.
  if (c.lookPos != kNotLooked && c.lookKind != S_end) {
    double unused = 0;
    l.lastlength = tokenEnd(c.text, c.size, c.lookKind, c.lookAt, unused) - c.lookAt;
  } else if (c.lastTaken != kNotLooked) {
    l.lastlength = c.lastEnd - c.lastTaken;
  }
  return sym == kPop;
}

// Without a graph no production needs its node, so each one is run fused with what follows it,
// and the work list holds only what is still pending: every operator waiting for the rest of its
// chain (its ttype), and below the operators inside a parenthesis a T_lparen for it. That is the
// productions' own order: an operand (F, with the E and T that open before it, or U) is read; then
// its term goes on while a '*', '/' or '%' follows (Tp); when it ends, the operators of the term
// apply, last first, and the sum goes on while a '+' or '-' follows (Ep); when that ends too, its
// operators apply and the ')' of the parenthesis is read (the close), after which the term around
// it goes on. Each token is looked at once, and each operator is one step onto the list and off.
// The position, the last look and the work list stay in locals; the last token read always ends
// at the position, so only its start is kept.
bool Parser::evaluate() {
  const char* const text = l.s.data();  // ends in a NUL byte
  const std::uint32_t size = l.l;
  std::uint32_t pos = l.n;
  std::uint32_t lookAt = pos;            // where the token looked at last starts
  ttype t = S_end;                       // and its kind
  std::uint32_t lastStart = kNotLooked;  // where the last token read starts
  std::uint32_t open = nesting;
  Step* top = work.data();
  Step* limit = top + work.size();
  const auto look = [&]() {
    lookAt = pos;
    t = kindAt<true>(text, size, lookAt);
  };
  const auto take = [&](std::uint32_t end) {
    lastStart = lookAt;
    pos = end;
  };
  const auto pending = [&](ttype op) {
    if (top == limit) {
      const std::size_t used = static_cast<std::size_t>(top - work.data());
      work.resize(work.size() * 2);
      top = work.data() + used;
      limit = work.data() + work.size();
    }
    *top++ = static_cast<Step>(op);
  };
  const auto apply = [&]() {
    const char* failure = "";
    if (applyOperator(s.s, static_cast<ttype>(*--top), &failure)) return true;
    applyFailed(failure);
    return false;
  };
  bool ok = false;
  for (;;) {
    // An operand: F -> '(' E ')' | U; mostly a number right at the position.
    if (isDigit(text[pos])) {
      lookAt = pos;
      t = T_num;
      double d = 0;
      take(static_cast<std::uint32_t>(scanNumber<true>(text + pos, text + size, d) - text));
      s.push(d);
      goto operand;
    }
    look();
    while (t == T_lparen) {
      if (open == kMaxNesting) {
        tooDeep();
        goto stopped;
      }
      ++open;
      take(lookAt + 1);
      pending(T_lparen);
      look();
    }
    // U -> number | '+' number | '-' number
    {
      const ttype sign = t;
      if (sign == T_plus || sign == T_minus) {
        take(lookAt + 1);
        look();
      }
      if (t != T_num) {
        std::uint32_t end = lookAt;
        if (t != S_end) {
          double unused = 0;
          take(end = tokenEnd(text, size, t, lookAt, unused));
        }
        invalidNumber(lookAt, end);
        goto stopped;
      }
      double d = 0;
      take(static_cast<std::uint32_t>(scanNumber<true>(text + lookAt, text + size, d) - text));
      s.push(sign == T_minus ? -d : d);
    }
    // After an operand: Tp, then Ep, then the close, for as many levels as end here.
  operand:
    for (;;) {
      look();
      if (t == T_unknown) {
        unknownToken(lookAt);
        goto stopped;
      }
      if (isMultiplicative(t)) break;
      while (top != work.data() && isMultiplicative(static_cast<ttype>(top[-1])))
        if (!apply()) goto stopped;
      if (isAdditive(t)) break;
      while (top != work.data() && isAdditive(static_cast<ttype>(top[-1])))
        if (!apply()) goto stopped;
      if (top == work.data()) {
        ok = true;
        goto stopped;
      }
      --top;
      --open;
      // Whatever follows is consumed; a missing ')' fails without an error text.
      if (t != S_end) {
        double unused = 0;
        take(tokenEnd(text, size, t, lookAt, unused));
      }
      if (t != T_rparen) goto stopped;
    }
    // An operator of the chain: consumed, and pending until the rest of its chain is done.
    take(lookAt + 1);
    pending(t);
  }
stopped:
  nesting = open;
  l.n = pos;
  // The last look is at or after the last token read: it found one more (perhaps that one), or
  // the end after the last read.
  if (t != S_end) {
    double unused = 0;
    l.lastlength = tokenEnd(text, size, t, lookAt, unused) - lookAt;
  } else if (lastStart != kNotLooked) {
    l.lastlength = pos - lastStart;
  }
  return ok;
}

// ---------------------------------------------------------------------------------------------
// Parse graph

namespace {
// Base names of the graph's nodes, indexed by Symbol; SymApply and SymClose never name a node.
const char* const kBaseNames[] = {"E", "Ep", "T", "Tp", "F", "U"};
}  // namespace

std::string Parser::nodeName(Node node) {
  return kBaseNames[baseOf(node)] + std::to_string(static_cast<std::uint32_t>(node));
}

Parser::Node Parser::graphEnter(Symbol base, Node parent) {
  std::uint32_t& count = pnames[kBaseNames[base]];
  const Node node = makeNode(base, count);
  const std::string name = graphNextPName(kBaseNames[base]);
  graphAddNode(NProd, name, kBaseNames[base]);
  if (baseOf(parent) != kNone) graphAddConnector(nodeName(parent), name);
  return node;
}

void Parser::graphToken(Node parent, std::uint32_t start, std::uint32_t end) {
  const std::string name = graphNextPName("tok");
  graphAddNode(NTok, name, l.s.substr(start, end - start));
  if (baseOf(parent) != kNone) graphAddConnector(nodeName(parent), name);
}

std::string Parser::graphNextPName(const std::string& p) {
  std::uint32_t& count = pnames[p];
  std::string name = p + std::to_string(count);
  ++count;
  return name;
}

void Parser::graphAddNode(ntypes t, const std::string& name, const std::string& label) {
  std::string stmt;
  stmt.reserve(name.size() + label.size() + 32);
  stmt += '\t';
  stmt += name;
  stmt += t == NProd ? "[label=\"" : " [shape=box,label=\"";
  stmt += label;
  stmt += "\"];\n";
  pnodes.push_back(std::move(stmt));
}

void Parser::graphAddConnector(const std::string& from, const std::string& to) {
  std::string stmt;
  stmt.reserve(from.size() + to.size() + 8);
  stmt += '\t';
  stmt += from;
  stmt += " -> ";
  stmt += to;
  stmt += ";\n";
  pconnectors.push_back(std::move(stmt));
}

namespace {

// A token label of '"' or '\' would end or break the quoted DOT string; such a statement is
// written with the label escaped. Every other statement goes out exactly as recorded.
std::string dotSafe(const std::string& stmt) {
  static const std::string kOpen = "label=\"";
  static const std::string kClose = "\"];\n";
  const std::size_t open = stmt.find(kOpen);
  if (open == std::string::npos || stmt.size() < open + kOpen.size() + kClose.size()) return stmt;
  const std::size_t from = open + kOpen.size();
  const std::size_t to = stmt.size() - kClose.size();
  if (stmt.find_first_of("\"\\", from) >= to) return stmt;
  std::string out = stmt.substr(0, from);
  for (std::size_t i = from; i < to; ++i) {
    if (stmt[i] == '"' || stmt[i] == '\\') out += '\\';
    out += stmt[i];
  }
  out += kClose;
  return out;
}

}  // namespace

std::string Parser::graphWriteGraph() const {
  std::string out = "digraph G {\n";
  for (const std::string& stmt : pnodes) out += dotSafe(stmt);
  for (const std::string& stmt : pconnectors) out += stmt;
  out += "}\n";
  return out;
}
