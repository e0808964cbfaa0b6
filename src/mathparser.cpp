// Expression engine: lexer, value stack, recursive-descent evaluator and parse-graph recording.
//
// Grammar (every chain of one level groups to the right: 8-3-2 is 8-(3-2)):
//   E  -> T Ep
//   Ep -> ('+' | '-') T Ep | empty
//   T  -> F Tp
//   Tp -> ('*' | '/' | '%') F Tp | empty
//   F  -> '(' E ')' | U
//   U  -> number | '+' number | '-' number
//
// Ep and Tp are loops rather than recursion, so a chain costs no stack; only parentheses nest.
// Every production that stays active while a parenthesis is parsed (E, T, F and a chain) counts
// toward Parser::kMaxDepth, so the bound holds the stack in check whatever surrounds the
// parentheses: plain ones cost three levels each, (1+1*( the most, five.

#include "mathparser.h"

#include <pthread.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace {

// The default-locale classifications, spelled out so that a changed locale cannot alter tokens.
bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isAdditive(ttype t) { return t == T_plus || t == T_minus; }
bool isMultiplicative(ttype t) { return t == T_mult || t == T_div || t == T_mod; }

// Converting a finite double beyond the float range is undefined in C++, so the IEEE
// round-to-nearest result is produced by hand: up to half an ulp above FLT_MAX still rounds to
// FLT_MAX, the exact halfway point and beyond round to infinity.
float toFloat(double d) {
  constexpr double kFloatMax = static_cast<double>(FLT_MAX);
  constexpr double kOverflow = 0x1.ffffffp127;  // FLT_MAX plus half of its ulp
  if (std::isnan(d) || std::fabs(d) <= kFloatMax) return static_cast<float>(d);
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

// kMaxDepth alone cannot hold the stack in check: sanitizer builds have frames several times
// larger, and a process may be given less than 1 MiB. So a production also fails as too deep once
// the thread's stack is nearly used up, keeping this much for the calls below it (strtod, errors).
constexpr std::uintptr_t kStackReserve = 64u << 10;

// The lowest frame address a production may start at; 0 when the stack's extent is unknown.
std::uintptr_t stackFloor() {
  thread_local const std::uintptr_t floor = [] {
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) != 0) return std::uintptr_t{0};
    void* base = nullptr;
    std::size_t size = 0;
    const bool known = pthread_attr_getstack(&attr, &base, &size) == 0;
    pthread_attr_destroy(&attr);
    if (!known) return std::uintptr_t{0};
    return reinterpret_cast<std::uintptr_t>(base) + std::min<std::uintptr_t>(kStackReserve, size / 2);
  }();
  return floor;
}

// True when the stack, which grows down, has reached its floor.
bool stackNearlyFull() { return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) < stackFloor(); }

// The token at or after position `from` of s[0, l): its kind, and its text as [start, end).
// S_end when only white space is left. The lexer and the quick evaluation both cut with it.
ttype scanToken(const char* s, std::uint32_t l, std::uint32_t from, std::uint32_t& start, std::uint32_t& end) {
  std::uint32_t m = from;
  while (m < l && isSpace(s[m])) ++m;
  if (m >= l) return S_end;
  start = m;
  ttype t;
  switch (s[m]) {
    case '+': t = T_plus; ++m; break;
    case '-': t = T_minus; ++m; break;
    case '*': t = T_mult; ++m; break;
    case '/': t = T_div; ++m; break;
    case '%': t = T_mod; ++m; break;
    case '(': t = T_lparen; ++m; break;
    case ')': t = T_rparen; ++m; break;
    default:
      if (isLetter(s[m])) {
        t = T_string;
        while (m < l && isLetter(s[m])) ++m;
      } else if (isDigit(s[m])) {
        t = T_num;
        while (m < l && (isDigit(s[m]) || s[m] == '.')) ++m;
      } else {
        t = T_unknown;
        ++m;
      }
  }
  end = m;
  return t;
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

token Lexer::nextToken(bool advance) {
  token t;  // S_end, empty text, value 0
  if (n >= l) return t;
  std::uint32_t start = 0;
  std::uint32_t m = 0;
  const ttype kind = scanToken(s.data(), l, n, start, m);
  if (kind == S_end) return t;
  t.toktype = kind;
  t.sval.assign(s, start, m - start);
  // strtod reads the longest decimal prefix (1.2.3 is 1.2); the text holds no exponent or sign,
  // since the run stops at the first letter.
  if (t.toktype == T_num) t.dval = std::strtod(t.sval.c_str(), nullptr);
  if (advance) n = m;
  lastlength = m - start;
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

bool MathStack::doOp(ttype op, const char** failure) {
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
// Room for the values and for the operators of a typical parameter, so that evaluating one costs
// a single allocation for each.
constexpr std::size_t kInitialStack = 16;

// Counts a production toward Parser::kMaxDepth for as long as it is active.
struct DepthGuard {
  explicit DepthGuard(unsigned& d) : count(d) { ++count; }
  ~DepthGuard() { --count; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
  unsigned& count;
};

const char kTooDeep[] = "expression nested too deeply";

// The evaluation of a parser that records no graph, straight over the text: the same grammar,
// the same float operations in the same order, but no tokens, no strings and no value stack.
// It handles only a plain success; on anything else (an error, a missing ')', a long chain, deep
// parentheses) it gives up without having changed anything, and the productions run instead and
// produce the exact failure.
class QuickEval {
 public:
  QuickEval(const char* text, std::uint32_t length) : s(text), l(length) {}

  // The value of the whole text; on success `end` and `lastLength` are what the lexer's position
  // and last token length would be after the productions had parsed it.
  bool run(float& answer) {
    // Where the productions could come near the stack's floor within kMaxNesting parentheses,
    // they alone decide, so that their "too deep" failure stays exactly where it was.
    if (reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) < stackFloor() + kStackRoom) return false;
    return evaluate(answer);
  }

  std::uint32_t end = 0;         // position after the last consumed token
  std::uint32_t lastLength = 0;  // length of the last token looked at, other than the end

 private:
  // Most values or pending operators, and deepest parentheses, handled here.
  static constexpr int kMaxStack = 32;
  static constexpr unsigned kMaxNesting = 64;
  // Far more than the productions use for kMaxNesting parentheses, in any build.
  static constexpr std::uintptr_t kStackRoom = 512u << 10;

  const char* s;
  std::uint32_t l;
  unsigned nesting = 0;

  // The kind of the token at or after the position, and in `to` the position after it. An
  // operator or parenthesis right at the position is told by its byte alone.
  ttype look(std::uint32_t& to) {
    if (end < l) {
      ttype t = S_end;
      switch (s[end]) {
        case '+': t = T_plus; break;
        case '-': t = T_minus; break;
        case '*': t = T_mult; break;
        case '/': t = T_div; break;
        case '%': t = T_mod; break;
        case '(': t = T_lparen; break;
        case ')': t = T_rparen; break;
        default: break;
      }
      if (t != S_end) {
        lastLength = 1;
        to = end + 1;
        return t;
      }
    }
    std::uint32_t start = 0;
    const ttype t = scanToken(s, l, end, start, to);
    if (t != S_end) lastLength = to - start;
    return t;
  }

  // Consumes the number token that starts at the position (a digit) and returns what strtod
  // reads of it. Up to 15 digits the value is one correctly rounded division of two exact
  // doubles, which is strtod's correctly rounded result.
  double number() {
    static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const std::uint32_t from = end;
    std::uint32_t m = from;
    std::uint64_t mantissa = 0;  // wraps harmlessly beyond 19 digits, which strtod then reads
    int digits = 0;
    int fraction = -1;  // digits after the point, -1 before it
    bool counted = true;  // false after a second point, where strtod stops
    for (; m < l; ++m) {
      const char c = s[m];
      if (isDigit(c)) {
        if (counted) {
          ++digits;
          mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
          if (fraction >= 0) ++fraction;
        }
      } else if (c == '.') {
        if (fraction >= 0)
          counted = false;
        else
          fraction = 0;
      } else {
        break;
      }
    }
    lastLength = m - from;
    end = m;
    if (digits > 15) return std::strtod(std::string(s + from, m - from).c_str(), nullptr);
    const double d = static_cast<double>(mantissa);
    return fraction > 0 ? d / kPow10[fraction] : d;
  }

  static bool apply(ttype op, float lop, float rop, float& result) {
    switch (op) {
      case T_plus: result = lop + rop; return true;
      case T_minus: result = lop - rop; return true;
      case T_mult: result = lop * rop; return true;
      case T_div: result = lop / rop; return true;
      default: {
        std::int32_t li = 0;
        std::int32_t ri = 0;
        if (!truncToInt32(lop, &li) || !truncToInt32(rop, &ri) || ri == 0) return false;
        result = ri == -1 ? 0.0f : static_cast<float>(li % ri);
        return true;
      }
    }
  }

  // E, T and F without recursion: operator precedence over explicit stacks. Every operator groups
  // to the right, so one is applied only when a '+' or '-' follows a '*', '/' or '%', at a ')',
  // or at the end, which builds the same tree the productions build.
  bool evaluate(float& answer) {
    float values[kMaxStack];
    ttype ops[kMaxStack];  // operators, and T_lparen for each open parenthesis
    int nv = 0;
    int no = 0;
    for (;;) {
      // F -> '(' E ')' | U ;  U -> number | '+' number | '-' number
      bool negative = false;
      while (!atDigit()) {
        std::uint32_t to = 0;
        ttype t = look(to);
        if (t == T_lparen) {
          if (++nesting > kMaxNesting || no == kMaxStack) return false;
          ops[no++] = T_lparen;
          end = to;
          continue;
        }
        if (t == T_plus || t == T_minus) {
          negative = t == T_minus;
          end = to;
          t = atDigit() ? T_num : look(to);
        }
        if (t != T_num) return false;
        // A number after white space is read from its first digit.
        if (!atDigit()) end = to - lastLength;
        break;
      }
      if (nv == kMaxStack) return false;
      const double d = number();
      values[nv++] = toFloat(negative ? -d : d);

      // After an operand: an operator, a ')' closing a parenthesis, or the end of the expression.
      for (;;) {
        std::uint32_t to = 0;
        const ttype t = look(to);
        if (t == T_unknown) return false;
        if (isAdditive(t) || isMultiplicative(t)) {
          if (isAdditive(t))
            while (no > 0 && isMultiplicative(ops[no - 1]))
              if (!reduce(values, nv, ops, no)) return false;
          if (no == kMaxStack) return false;
          ops[no++] = t;
          end = to;
          break;
        }
        if (t == T_rparen && nesting > 0) {
          while (ops[no - 1] != T_lparen)
            if (!reduce(values, nv, ops, no)) return false;
          --no;
          --nesting;
          end = to;
          continue;
        }
        // Anything else ends the expression, unless a parenthesis is still open.
        if (nesting > 0) return false;
        while (no > 0)
          if (!reduce(values, nv, ops, no)) return false;
        answer = values[0];
        return true;
      }
    }
  }

  // Applies the top operator to the top two values.
  static bool reduce(float* values, int& nv, const ttype* ops, int& no) {
    const float rop = values[--nv];
    float& lop = values[nv - 1];
    return apply(ops[--no], lop, rop, lop);
  }

  bool atDigit() const { return end < l && isDigit(s[end]); }
};
}  // namespace

Parser::Parser() : Parser(true) {}

Parser::Parser(bool recordGraph) : recording(recordGraph) {}

bool Parser::parse(const std::string& expression, float& answer) {
  expr = expression;
  l.setExpression(expression);
  if (!recording) {
    // The value stack and the pending operators stay empty, as the productions leave them.
    QuickEval quick(l.s.data(), l.l);
    if (quick.run(answer)) {
      l.n = quick.end;
      l.lastlength = quick.lastLength;
      return true;
    }
  }
  if (s.s.capacity() == 0) s.s.reserve(kInitialStack);
  if (!E(std::string())) return false;
  answer = static_cast<float>(s.pop());
  return true;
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

// E -> T Ep
bool Parser::E(const std::string& parent) {
  const DepthGuard level(depth);
  if (depth > kMaxDepth || stackNearlyFull()) return err(kTooDeep);
  const std::string name = graphEnter("E", parent);
  if (!T(name)) return false;
  return Ep(name);
}

// Ep -> ('+' | '-') T Ep | empty      (the chain groups to the right)
bool Parser::Ep(const std::string& parent) { return chain("Ep", parent, true); }

// T -> F Tp
bool Parser::T(const std::string& parent) {
  const DepthGuard level(depth);
  if (depth > kMaxDepth || stackNearlyFull()) return err(kTooDeep);
  const std::string name = graphEnter("T", parent);
  if (!F(name)) return false;
  return Tp(name);
}

// Tp -> ('*' | '/' | '%') F Tp | empty      (the chain groups to the right)
bool Parser::Tp(const std::string& parent) { return chain("Tp", parent, false); }

// The rest of a chain, as a loop. Each round is what one recursive call of Ep/Tp would do: its
// own node under the previous one, the operator token and the operand under it. The operators are
// applied last-first once the chain ends, which is the order in which the recursive calls would
// return: the chain groups to the right, and a later syntax error wins over an earlier bad %.
// Only the node name lives in this frame, since an operand may hold a parenthesis that recurses.
bool Parser::chain(const char* base, const std::string& parent, bool additive) {
  const DepthGuard level(depth);
  if (depth > kMaxDepth || stackNearlyFull()) return err(kTooDeep);
  std::string name = graphEnter(base, parent);
  const std::size_t first = pendingOps.size();
  for (;;) {
    const ttype op = chainOperator(additive);
    if (op == T_unknown) return false;
    if (op == S_end) break;
    nextKind(name);
    if (pendingOps.capacity() == 0) pendingOps.reserve(kInitialStack);
    pendingOps.push_back(op);
    if (!(additive ? T(name) : F(name))) return false;
    graphAdvance(base, name);
  }
  return applyPending(first);
}

ttype Parser::chainOperator(bool additive) {
  const token t = peekToken();
  if (t.toktype == T_unknown) {
    err("unknown token: " + t.sval);
    return T_unknown;
  }
  const bool taken = additive ? isAdditive(t.toktype) : isMultiplicative(t.toktype);
  return taken ? t.toktype : S_end;
}

bool Parser::applyPending(std::size_t first) {
  while (pendingOps.size() > first) {
    const char* failure = "";
    if (!s.doOp(pendingOps.back(), &failure)) return err(failure);
    pendingOps.pop_back();
  }
  return true;
}

ttype Parser::peekKind() { return peekToken().toktype; }

// F -> '(' E ')' | U
bool Parser::F(const std::string& parent) {
  const DepthGuard level(depth);
  if (depth > kMaxDepth || stackNearlyFull()) return err(kTooDeep);
  const std::string name = graphEnter("F", parent);
  if (peekKind() != T_lparen) return U(name);
  nextKind(name);
  if (!E(name)) return false;
  // Whatever follows is consumed; a missing ')' fails without an error text.
  return nextKind(name) == T_rparen;
}

ttype Parser::nextKind(const std::string& parent) { return nextToken(parent).toktype; }

// U -> number | '+' number | '-' number
// Out of line: its two tokens would otherwise widen the frame of F, which stays on the stack while
// a parenthesis recurses.
[[gnu::noinline]] bool Parser::U(const std::string& parent) {
  const std::string name = graphEnter("U", parent);
  const token t = nextToken(name);
  if (t.toktype == T_num) return s.push(t.dval);
  if (t.toktype != T_plus && t.toktype != T_minus) return err("invalid number: " + t.sval);
  const token num = nextToken(name);
  if (num.toktype != T_num) return err("invalid number: " + num.sval);
  return s.push(t.toktype == T_minus ? -num.dval : num.dval);
}

// ---------------------------------------------------------------------------------------------
// Parse graph

std::string Parser::graphEnter(const char* base, const std::string& parent) {
  if (!recording) return std::string();
  std::string name = graphNextPName(base);
  graphAddNode(NProd, name, base);
  if (!parent.empty()) graphAddConnector(parent, name);
  return name;
}

void Parser::graphAdvance(const char* base, std::string& name) {
  if (recording) name = graphEnter(base, name);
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
