// compiled.cpp: the expression compiler, the program runner and the run's cache of programs.
//
// The compiler reads the engine's grammar, with a reference standing where a number may stand:
//   E -> T [('+' | '-') E]          (Ep's chain: 8-3-2 is 8-(3-2))
//   T -> F [('*' | '/' | '%') T]    (Tp's chain, the same way)
//   F -> '(' E ')' | U
//   U -> ['+' | '-'] (number | reference)
// The program pushes the numbers and references in the order of the text and applies each operator
// once the rest of its chain is complete, which is the order in which the engine pushes values and
// applies operators; so every intermediate float is the engine's.
#include "compiled.h"

#include <cstring>

#include "run.h"
#include "variables.h"

namespace penrill {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// A number token runs on over digits and dots (the engine reads `1.2.3` as one token, worth 1.2).
bool isNumberByte(char c) { return isDigit(c) || c == '.'; }

int levelOf(char c) {
  if (c == '+' || c == '-') return 1;
  if (c == '*' || c == '/' || c == '%') return 2;
  return 0;
}

ttype operatorOf(char c) {
  switch (c) {
    case '+': return T_plus;
    case '-': return T_minus;
    case '*': return T_mult;
    case '/': return T_div;
    default: return T_mod;
  }
}

// Digits only, at most seven of them: the integer itself, which a float holds exactly and the
// engine's reader gives too. False for any other text.
bool smallInteger(const char* text, std::size_t size, float& value) {
  if (size == 0 || size > 7) return false;
  std::uint32_t n = 0;
  for (std::size_t k = 0; k < size; ++k) {
    const unsigned digit = static_cast<unsigned char>(text[k]) - unsigned{'0'};
    if (digit > 9) return false;
    n = n * 10 + digit;
  }
  value = static_cast<float>(n);
  return true;
}

// The compiler: one pass over the text with a stack of the operators and open parentheses not yet
// emitted. An operator waits until the rest of its chain is complete: the operators of one chain
// wait for one another, so that they apply last to first, and one of the higher level is emitted
// as soon as the chain goes on past it.
class Compiler {
 public:
  Compiler(std::string_view text, Program& out, MathStack& math) : text_(text), out_(out), math_(math) {}

  bool compile() {
    // Each byte of the text makes at most one step.
    out_.steps.clear();
    out_.steps.reserve(text_.size());
    const std::size_t size = text_.size();
    std::size_t pos = 0;
    bool operand = true;  // an operand (or a parenthesis) comes next
    while (pos < size) {
      const char c = text_[pos];
      if (operand) {
        if (c == '(') {
          waiting_[pending_++] = '(';
          ++pos;
          continue;
        }
        if (!readOperand(pos)) return false;
        operand = false;
        continue;
      }
      const int level = levelOf(c);
      if (level > 0) {
        while (pending_ > 0 && levelOf(waiting_[pending_ - 1]) > level) emit(waiting_[--pending_]);
        waiting_[pending_++] = c;
        operand = true;
      } else if (c == ')') {
        while (pending_ > 0 && waiting_[pending_ - 1] != '(') emit(waiting_[--pending_]);
        if (pending_ == 0) return false;  // the engine stops before it, with text left over
        --pending_;
      } else {
        return false;
      }
      ++pos;
    }
    if (operand) return false;
    while (pending_ > 0) {
      if (waiting_[pending_ - 1] == '(') return false;  // a parenthesis left open
      emit(waiting_[--pending_]);
    }
    return true;
  }

 private:
  void emit(char op) {
    Program::Step step;
    step.kind = Program::kApply;
    step.code = static_cast<std::uint8_t>(operatorOf(op));
    out_.steps.push_back(step);
  }

  // U -> ['+' | '-'] (number | reference)
  bool readOperand(std::size_t& pos) {
    const std::size_t size = text_.size();
    const char sign = text_[pos] == '+' || text_[pos] == '-' ? text_[pos++] : '\0';
    const std::size_t start = pos;
    Program::Step step;
    if (pos < size && isDigit(text_[pos])) {
      while (pos < size && isNumberByte(text_[pos])) ++pos;
      float v = 0;
      if (!smallInteger(text_.data() + start, pos - start, v)) {
        math_.s.clear();
        math_.push(Lexer::readNumber(text_.data() + start, pos - start));
        v = math_.s.back();
      }
      step.number = sign == '-' ? -v : v;
    } else if (pos < size && text_[pos] == '$') {
      ++pos;
      while (pos < size && isNameChar(text_[pos])) ++pos;
      step.kind = Program::kVariable;
      step.code = static_cast<std::uint8_t>(sign == '-' ? T_minus : sign == '+' ? T_plus : 0);
      step.nameAt = static_cast<std::uint8_t>(start);
      step.nameSize = static_cast<std::uint8_t>(pos - start);
    } else {
      return false;
    }
    out_.steps.push_back(step);
    return true;
  }

  std::string_view text_;
  Program& out_;
  MathStack& math_;
  char waiting_[kMaxCompiledText];  // operators and '(' not yet emitted; each took a byte of the text
  std::size_t pending_ = 0;
};

// A hash of the text eight bytes at a time: a text is hashed on every evaluation, and a byte at a
// time costs several times as much.
std::uint32_t hashText(std::string_view text) {
  std::uint64_t h = 0x9e3779b97f4a7c15u ^ text.size();
  const char* p = text.data();
  std::size_t n = text.size();
  for (; n >= 8; p += 8, n -= 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    h = (h ^ word) * 0xff51afd7ed558ccdu;
    h ^= h >> 32;
  }
  std::uint64_t tail = 0;
  for (std::size_t k = 0; k < n; ++k) tail |= std::uint64_t{static_cast<unsigned char>(p[k])} << (8 * k);
  h = (h ^ tail) * 0xc4ceb9fe1a85ec53u;
  return static_cast<std::uint32_t>(h ^ (h >> 32));
}

}  // namespace

bool compileExpression(std::string_view text, Program& out) {
  if (text.size() > kMaxCompiledText) return false;
  MathStack math;
  return Compiler(text, out, math).compile();
}

float ExprCache::numberValue(const char* text, std::size_t size) {
  float v = 0;
  if (smallInteger(text, size, v)) return v;
  math_.s.clear();
  math_.push(Lexer::readNumber(text, size));
  return math_.s.back();
}

bool ExprCache::plainValue(const std::string& text, bool afterSign, float& value) {
  const char* const p = text.data();
  const std::size_t size = text.size();
  const bool negative = size > 0 && p[0] == '-';
  if (negative && afterSign) return false;
  const std::size_t first = negative ? 1 : 0;
  if (first == size || !isDigit(p[first])) return false;
  for (std::size_t k = first + 1; k < size; ++k)
    if (!isNumberByte(p[k])) return false;
  const float v = numberValue(p + first, size - first);
  value = negative ? -v : v;
  return true;
}

bool ExprCache::run(Run& r, std::string_view text, Program& p, float& value) {
  // Every value on the stack came from a number or a reference of at least one byte of the text.
  float stack[kMaxCompiledText];
  std::size_t top = 0;
  for (Program::Step& step : p.steps) {
    switch (step.kind) {
      case Program::kNumber:
        stack[top++] = step.number;
        break;
      case Program::kVariable: {
        if (!step.value) {
          step.value = findVar(r, text.substr(step.nameAt, step.nameSize));
          if (!step.value) return false;
        }
        float v = 0;
        if (!plainValue(*step.value, step.code != 0, v)) return false;
        stack[top++] = step.code == T_minus ? -v : v;
        break;
      }
      case Program::kApply: {
        // The four plain operators are single float operations, as in the engine; its own % decides
        // what a remainder is and when there is none.
        const float rop = stack[--top];
        float& lop = stack[top - 1];
        switch (step.code) {
          case T_plus: lop = lop + rop; break;
          case T_minus: lop = lop - rop; break;
          case T_mult: lop = lop * rop; break;
          case T_div: lop = lop / rop; break;
          default:
            math_.s.clear();
            math_.s.push_back(lop);
            math_.s.push_back(rop);
            if (!math_.doOp(T_mod)) return false;
            lop = math_.s.back();
        }
        break;
      }
    }
  }
  value = stack[0];
  return true;
}

std::size_t ExprCache::entryBytes(const Entry& e) {
  // A short text lives inside the string itself.
  const std::size_t text = e.text.capacity() > std::string().capacity() ? e.text.capacity() + 1 : 0;
  return text + e.program.steps.capacity() * sizeof(Program::Step);
}

bool ExprCache::evaluate(Run& r, std::string_view text, float& value) {
  if (text.size() > kMaxCompiledText) return false;
  if (table_.empty()) {
    table_.resize(kEntries);
    bytes_ = kEntries * sizeof(Entry);
  }
  const std::uint32_t hash = hashText(text);
  Entry& e = table_[hash % kEntries];
  if (e.used && e.hash == hash && e.text == text) return e.compiled && run(r, e.text, e.program, value);

  // A miss. The text takes the place only when the place is free or the text is met there twice in
  // a row, so that texts met once do not push out one that keeps coming back. It is compiled into
  // the scratch program, whose room is kept, and copied at its size.
  const bool compiled = Compiler(text, scratch_, math_).compile();
  if (e.used && e.lastMiss != hash) {
    e.lastMiss = hash;
    return compiled && run(r, text, scratch_, value);
  }
  const std::size_t before = e.used ? entryBytes(e) : 0;
  e.text.assign(text);
  e.hash = hash;
  e.lastMiss = 0;
  e.used = true;
  e.compiled = compiled;
  e.program.steps.assign(scratch_.steps.begin(), compiled ? scratch_.steps.end() : scratch_.steps.begin());
  const std::size_t after = entryBytes(e);
  if (bytes_ - before + after > kBudgetBytes) {
    // Over the budget: the place is given up rather than the memory.
    e = Entry();
    bytes_ -= before;
    return compiled && run(r, text, scratch_, value);
  }
  bytes_ = bytes_ - before + after;
  return compiled && run(r, e.text, e.program, value);
}

}  // namespace penrill
