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
// The grammar is LL(1), and the parser is its predictive evaluator: one peek chooses each
// production, a work list on the heap holds what is still pending (the operators whose chain is not
// done yet, and the open parentheses), and an operator is applied when everything after its right
// operand in the same chain is done. That visits the productions, consumes the tokens and applies
// the operators in exactly the order of recursive descent, so values, error texts ("a later error
// wins") and graph statements are the same, while the C stack stays flat at any depth. Only open
// parentheses count toward the one limit, Parser::kMaxNesting.
//
// One loop runs the productions (Parser::evaluate), each fused with what follows it; recording
// the graph is a policy of that loop, compiled in for a parser that records and left out for one
// that does not, so the two end alike on every text.

#include "mathparser.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace {

bool isAdditive(ttype t) { return t == T_plus || t == T_minus; }
bool isMultiplicative(ttype t) { return t == T_mult || t == T_div || t == T_mod; }

// The class of every byte: the kind of a token that starts with it, or kSpace for white space.
constexpr std::uint8_t kSpace = penrill::grammar::kSpaceToken;

std::uint8_t classOf(char c) { return penrill::grammar::kBytes.token[static_cast<unsigned char>(c)]; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Truncates toward zero into *out when the result fits a 32-bit signed int.
bool truncToInt32(float f, std::int32_t* out) {
  if (!std::isfinite(f)) return false;
  const double t = std::trunc(static_cast<double>(f));
  if (t < -2147483648.0 || t > 2147483647.0) return false;
  *out = static_cast<std::int32_t>(t);
  return true;
}

}  // namespace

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

bool remainderOf(float lop, float rop, float& result, const char** failure) {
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
  return true;
}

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

ttype tokenKind(char c) {
  const std::uint8_t k = classOf(c);
  return k == kSpace ? T_unknown : static_cast<ttype>(k);
}

Lexer::Lexer() = default;

Lexer::Lexer(const std::string& expression) { setExpression(expression); }

void Lexer::setExpression(const std::string& expression) {
  s = expression;
  l = static_cast<std::uint32_t>(s.size());
  n = 0;
}

namespace {

// A number of more digits than a double holds exactly, [from, to), whose digits before the point
// end at whole: what strtod gives for it. from_chars reads the same longest prefix and rounds it as
// strtod does, subnormals included, and needs no NUL-terminated copy; only beyond the double range
// does it differ, leaving the value alone where strtod gives infinity (the number is 1 or more) or
// zero (below 1, it rounds to less than the least subnormal).
inline double readLongNumber(const char* from, const char* to, const char* whole) {
  double value = 0;
  if (std::from_chars(from, to, value).ec == std::errc::result_out_of_range)
    value = std::find_if(from, whole, [](char c) { return c != '0'; }) != whole ? HUGE_VAL : 0.0;
  return value;
}

// The number reader: the run of digits and dots that starts at p (a digit) and ends before limit,
// read as atof reads it (its longest decimal prefix, 1.2.3 as 1.2, rounded correctly to a double)
// into value; returns the end of the run.
template <bool kEndsInNul = false>
inline const char* scanNumber(const char* p, const char* limit, double& value) {
  // Up to this many digits the value is one correctly rounded division of two exact doubles, which
  // is the correctly rounded result strtod gives; longer numbers go to readLongNumber.
  constexpr std::ptrdiff_t kExactDigits = 15;
  static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const char* const from = p;
  std::uint64_t mantissa = 0;  // wraps harmlessly beyond 19 digits, which readLongNumber then reads
  penrill::grammar::ByteClass next;
  p = penrill::grammar::readDigits<kEndsInNul>(p, limit, mantissa, next);
  const char* const whole = p;  // the end of the digits before the point
  std::ptrdiff_t digits = p - from;
  std::ptrdiff_t fraction = 0;  // digits after the point
  if ((kEndsInNul || p < limit) && *p == '.') {
    const char* const point = ++p;
    p = penrill::grammar::readDigits<kEndsInNul>(p, limit, mantissa, next);
    fraction = p - point;
    digits += fraction;
    // A second point ends what atof reads, not the token.
    while ((kEndsInNul || p < limit) && (isDigit(*p) || *p == '.')) ++p;
  }
  if (digits > kExactDigits) {
    value = readLongNumber(from, p, whole);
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
  if (s.size() < 2) return false;
  float result = 0.0f;
  // Computed before anything is popped, so a failing % leaves the stack as it was.
  if (!applyOperator(op, s[s.size() - 2], s[s.size() - 1], result, failure)) return false;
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

Parser::Parser(Records what) : recording(what != kValueOnly), tree(what == kTree) {}

bool Parser::parse(const std::string& expression, float& answer) {
  if (&expression != &expr) expr = expression;
  l.setExpression(expression);
  nesting = 0;
  if (tree) ptree.clear();
  if (work.empty()) work.resize(kInitialStack);
  if (s.s.capacity() == 0) s.s.reserve(kInitialStack);
  const bool ok = recording ? evaluate<true>() : evaluate<false>();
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

// The failures, out of the productions' way.

void Parser::unknownToken(std::uint32_t at) { err("unknown token: " + l.s.substr(at, 1)); }

void Parser::invalidNumber(std::uint32_t start, std::uint32_t end) {
  err("invalid number: " + l.s.substr(start, end - start));
}

void Parser::tooDeep() { err(kTooDeep); }

void Parser::applyFailed(const char* failure) { err(failure); }

// Each production runs fused with what follows it, and the work list holds only what is still
// pending: every operator waiting for the rest of its chain (its ttype), and below the operators
// inside a parenthesis a T_lparen for it. That is the productions' own order: an operand (F, with
// the E and T that open before it, or U) is read; then its term goes on while a '*', '/' or '%'
// follows (Tp); when it ends, the operators of the term apply, last first, and the sum goes on
// while a '+' or '-' follows (Ep); when that ends too, its operators apply and the ')' of the
// parenthesis is read (the close), after which the term around it goes on. Each token is looked at
// once, and each operator is one step onto the list and off. The position, the last look and the
// work list stay in locals; the last token read always ends at the position, so only its start is
// kept.
//
// With the graph (kRecord) each production records its node where it runs, and each token read
// its node under the production that reads it; that is the order of recursive descent. The nodes
// the productions to come hang under are kept in locals: the next E under the F of its
// parenthesis (fAt, none at the start), a T under epAt (its E, or the Ep that read the '+' or '-'
// before it), the next F and Tp under tpAt (their T, or the Tp that read the operator before
// them). A '(' saves those three below its T_lparen, and its ')' takes them back. Without the
// graph all of that compiles away.
template <bool kRecord>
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
  [[maybe_unused]] Node fAt = makeNode(kNone, 0);
  [[maybe_unused]] Node epAt = fAt;
  [[maybe_unused]] Node tpAt = fAt;
  [[maybe_unused]] Node opAt = fAt;  // the Ep or Tp that reads the operator at hand
  [[maybe_unused]] Symbol first = SymE;  // the production the next operand opens with: E, T or F
  // The node of production base under parent, recorded.
  const auto enter = [&]([[maybe_unused]] Symbol base, Node parent) {
    if constexpr (kRecord) return graphEnter(base, parent);
    return parent;
  };
  const auto look = [&]() {
    lookAt = pos;
    t = kindAt<true>(text, size, lookAt);
  };
  // Reads the token looked at, which ends at end, under the production node under.
  const auto take = [&](std::uint32_t end, [[maybe_unused]] Node under) {
    if constexpr (kRecord) graphToken(under, lookAt, end);
    lastStart = lookAt;
    pos = end;
  };
  const auto pending = [&](Step step) {
    if (top == limit) {
      const std::size_t used = static_cast<std::size_t>(top - work.data());
      work.resize(work.size() * 2);
      top = work.data() + used;
      limit = work.data() + work.size();
    }
    *top++ = step;
  };
  const auto apply = [&]() {
    const char* failure = "";
    if (applyOperator(s.s, static_cast<ttype>(*--top), &failure)) return true;
    applyFailed(failure);
    return false;
  };
  bool ok = false;
  for (;;) {
  operandStart:
    // An operand, with what opens before it: at the start and after a '(' an E, after a '+' or
    // '-' a T, after a '*', '/' or '%' only the F.
    if constexpr (kRecord) {
      // E -> T Ep
      if (first == SymE) epAt = enter(SymE, fAt);
      // T -> F Tp
      if (first != SymF) tpAt = enter(SymT, epAt);
    }
    // F -> '(' E ')' | U; mostly a number right at the position.
    fAt = enter(SymF, tpAt);
    if (isDigit(text[pos])) {
      const Node u = enter(SymU, fAt);
      lookAt = pos;
      t = T_num;
      double d = 0;
      take(static_cast<std::uint32_t>(scanNumber<true>(text + pos, text + size, d) - text), u);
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
      take(lookAt + 1, fAt);
      if constexpr (kRecord) {
        pending(epAt);
        pending(tpAt);
        pending(fAt);
      }
      pending(static_cast<Step>(T_lparen));
      // The parenthesis' E, T and F open; with the graph they record their nodes where every
      // operand's do.
      if (kRecord) {
        first = SymE;
        goto operandStart;
      }
      look();
    }
    // U -> number | '+' number | '-' number
    {
      const Node u = enter(SymU, fAt);
      const ttype sign = t;
      if (sign == T_plus || sign == T_minus) {
        take(lookAt + 1, u);
        look();
      }
      if (t != T_num) {
        // Read as it is (the end as an empty token of the graph), it is no number.
        std::uint32_t end = lookAt;
        if (t != S_end) {
          double unused = 0;
          take(end = tokenEnd(text, size, t, lookAt, unused), u);
        } else if constexpr (kRecord) {
          graphToken(u, lookAt, end);
        }
        invalidNumber(lookAt, end);
        goto stopped;
      }
      double d = 0;
      take(static_cast<std::uint32_t>(scanNumber<true>(text + lookAt, text + size, d) - text), u);
      s.push(sign == T_minus ? -d : d);
    }
    // After an operand: Tp, then Ep, then the close, for as many levels as end here.
  operand:
    for (;;) {
      look();
      // Tp -> ('*' | '/' | '%') F Tp | empty      (the chain groups to the right)
      const Node tp = enter(SymTp, tpAt);
      if (t == T_unknown) {
        unknownToken(lookAt);
        goto stopped;
      }
      if (isMultiplicative(t)) {
        opAt = tpAt = tp;
        first = SymF;
        break;
      }
      while (top != work.data() && isMultiplicative(static_cast<ttype>(top[-1])))
        if (!apply()) goto stopped;
      // Ep -> ('+' | '-') T Ep | empty      (the chain groups to the right)
      const Node ep = enter(SymEp, epAt);
      if (isAdditive(t)) {
        opAt = epAt = ep;
        first = SymT;
        break;
      }
      while (top != work.data() && isAdditive(static_cast<ttype>(top[-1])))
        if (!apply()) goto stopped;
      if (top == work.data()) {
        ok = true;
        goto stopped;
      }
      // The ')' of F -> '(' E ')'.
      --top;
      --open;
      if constexpr (kRecord) {
        fAt = *--top;
        tpAt = *--top;
        epAt = *--top;
      }
      // Whatever follows is consumed (the end as an empty token of the graph); a missing ')' fails
      // without an error text.
      if (t != S_end) {
        double unused = 0;
        take(tokenEnd(text, size, t, lookAt, unused), fAt);
      } else if constexpr (kRecord) {
        graphToken(fAt, lookAt, lookAt);
      }
      if (t != T_rparen) goto stopped;
    }
    // An operator of the chain: consumed, and pending until the rest of its chain is done. So each
    // chain groups to the right, and a syntax error later in the chain wins over an earlier bad %.
    take(lookAt + 1, opAt);
    pending(static_cast<Step>(t));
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
  if (tree) {
    const auto index = static_cast<std::uint32_t>(ptree.size());
    ptree.push_back(TreeNode{base, baseOf(parent) != kNone ? static_cast<std::uint32_t>(parent) : kNoParent, 0, 0});
    return makeNode(base, index);
  }
  std::uint32_t& count = pnames[kBaseNames[base]];
  const Node node = makeNode(base, count);
  const std::string name = graphNextPName(kBaseNames[base]);
  graphAddNode(NProd, name, kBaseNames[base]);
  if (baseOf(parent) != kNone) graphAddConnector(nodeName(parent), name);
  return node;
}

void Parser::graphToken(Node parent, std::uint32_t start, std::uint32_t end) {
  if (tree) {
    ptree.push_back(TreeNode{kNone, baseOf(parent) != kNone ? static_cast<std::uint32_t>(parent) : kNoParent, start, end});
    return;
  }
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
