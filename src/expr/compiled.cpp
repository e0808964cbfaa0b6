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

#include <cmath>
#include <cstring>
#include <new>

#include "reader.h"
#include "textutil.h"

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

constexpr ttype operatorOf(char c) {
  switch (c) {
    case '+': return T_plus;
    case '-': return T_minus;
    case '*': return T_mult;
    case '/': return T_div;
    default: return T_mod;
  }
}

// The reader of the grammar above: one pass over the text with a stack of the operators and open
// parentheses not yet applied. An operator waits until the rest of its chain is complete: the
// operators of one chain wait for one another, so that they apply last to first, and one of the
// higher level is applied as soon as the chain goes on past it. It hands the operands and
// operators in the engine's order to `sink`, which may stop it, and ends false where the text is
// not one it reads:
//   sink.number(v)                     a number, its sign applied
//   sink.variable(sign, at, size)      the reference text.substr(at, size), after the sign ('+',
//                                      '-' or 0)
//   sink.apply(op)                     an operator, a ttype, on the top two operands
template <class Sink>
bool readExpression(std::string_view text, Sink& sink) {
  if (text.size() > kMaxCompiledText) return false;
  char waiting[kMaxCompiledText];  // operators and '(' not yet applied; each took a byte of the text
  std::size_t pending = 0;
  const std::size_t size = text.size();
  std::size_t pos = 0;
  while (pos < size) {
    // An operand: '(' until the value itself, U -> ['+' | '-'] (number | reference).
    while (pos < size && text[pos] == '(') waiting[pending++] = text[pos++];
    const char sign = pos < size && (text[pos] == '+' || text[pos] == '-') ? text[pos++] : '\0';
    const std::size_t start = pos;
    if (pos < size && isDigit(text[pos])) {
      while (pos < size && isNumberByte(text[pos])) ++pos;
      const float v = numberValue(text.data() + start, pos - start);
      if (!sink.number(sign == '-' ? -v : v)) return false;
    } else if (pos < size && text[pos] == '$') {
      pos = referenceEnd(text, pos);
      if (!sink.variable(static_cast<std::uint8_t>(sign), start, pos - start)) return false;
    } else {
      return false;
    }
    // What follows it: ')'s, then an operator or the end.
    for (; pos < size && text[pos] == ')'; ++pos) {
      for (; pending > 0 && waiting[pending - 1] != '('; --pending)
        if (!sink.apply(operatorOf(waiting[pending - 1]))) return false;
      if (pending == 0) return false;  // the engine stops before it, with text left over
      --pending;
    }
    if (pos == size) break;
    const int level = levelOf(text[pos]);
    if (level == 0) return false;
    for (; pending > 0 && levelOf(waiting[pending - 1]) > level; --pending)
      if (!sink.apply(operatorOf(waiting[pending - 1]))) return false;
    waiting[pending++] = text[pos++];
    if (pos == size) return false;  // an operator without its right side
  }
  if (pos == 0) return false;  // the empty text
  for (; pending > 0; --pending) {
    if (waiting[pending - 1] == '(') return false;  // a parenthesis left open
    if (!sink.apply(operatorOf(waiting[pending - 1]))) return false;
  }
  return true;
}

// The sink that writes the program.
struct Emitter {
  Program& out;
  bool number(float v) {
    Program::Step step;
    step.number = v;
    out.steps.push_back(step);
    return true;
  }
  bool variable(std::uint8_t sign, std::size_t at, std::size_t size) {
    Program::Step step;
    step.kind = Program::kVariable;
    step.code = sign;
    step.nameAt = static_cast<std::uint8_t>(at);
    step.nameSize = static_cast<std::uint8_t>(size);
    out.steps.push_back(step);
    return true;
  }
  bool apply(ttype op) {
    Program::Step step;
    step.kind = Program::kApply;
    step.code = static_cast<std::uint8_t>(op);
    out.steps.push_back(step);
    return true;
  }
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
  if (n > 0 && text.size() >= 8) {
    // The last eight bytes of the text, of which the ones already hashed are shifted out.
    std::memcpy(&tail, text.data() + text.size() - 8, sizeof tail);
    tail >>= 8 * (8 - n);
  } else {
    for (std::size_t k = 0; k < n; ++k) tail |= std::uint64_t{static_cast<unsigned char>(p[k])} << (8 * k);
  }
  h = (h ^ tail) * 0xc4ceb9fe1a85ec53u;
  return static_cast<std::uint32_t>(h ^ (h >> 32));
}

}  // namespace

float numberValue(const char* text, std::size_t size) {
  float v = 0;
  if (grammar::smallInteger(text, size, v)) return v;
  return toFloat(Lexer::readNumber(text, size));
}

bool compileExpression(std::string_view text, Program& out) {
  out.steps.clear();
  Emitter emitter{out};
  return readExpression(text, emitter);
}

Reading readingOf(std::string_view text) {
  const char* const p = text.data();
  const std::size_t size = text.size();
  const bool negative = size > 0 && p[0] == '-';
  const std::size_t first = negative ? 1 : 0;
  Reading reading;
  reading.kind = Reading::kOther;
  if (first == size || !isDigit(p[first])) return reading;
  for (std::size_t k = first + 1; k < size; ++k)
    if (!isNumberByte(p[k])) return reading;
  const float v = numberValue(p + first, size - first);
  reading.kind = negative ? Reading::kNegative : Reading::kPlain;
  reading.number = negative ? -v : v;
  return reading;
}

Reading readingOfNumber(float number) {
  // A whole number below a million is written as its digits, which read as the number itself.
  if (number > -1e6f && number < 1e6f && number == static_cast<float>(static_cast<std::int32_t>(number)) &&
      !(number == 0 && std::signbit(number)))
    return Reading{number < 0 ? Reading::kNegative : Reading::kPlain, number};
  // The fixed form reads as its six digits times a power of ten: both exact doubles, so their
  // quotient is the double nearest the text's value, which the reader rounds to a float.
  std::uint32_t digits = 0;
  int exponent = 0;
  if (fixedFloatDigits(static_cast<double>(number), digits, exponent)) {
    const float v = toFloat(static_cast<double>(digits) / static_cast<double>(kPowersOfTen[5 - exponent]));
    return number < 0 ? Reading{Reading::kNegative, -v} : Reading{Reading::kPlain, v};
  }
  return readingOf(tostr(static_cast<double>(number)));
}

void Value::writeText() const {
  text_ = tostr(static_cast<double>(number_));
  written_ = true;
}

bool ExprCache::applyOp(std::uint8_t op, float& lop, float rop) {
  // The engine's own operators, so that a program's value is the engine's.
  return applyOperator(static_cast<ttype>(op), lop, rop, lop);
}

[[gnu::always_inline]] inline bool ExprCache::run(Variables& vars, std::string_view text, Program& p, float& value) {
  // Every value on the stack came from a number or a reference of at least one byte of the text.
  float stack[kMaxCompiledText];
  std::size_t top = 0;
  for (Program::Step& step : p.steps) {
    switch (step.kind) {
      case Program::kNumber:
        stack[top++] = step.number;
        break;
      case Program::kVariable:
        if (!step.value) {
          step.value = vars.find(text.substr(step.nameAt, step.nameSize));
          if (!step.value) return false;
        }
        if (!readReference(*step.value, step.code, stack[top++])) return false;
        break;
      case Program::kApply:
        --top;
        if (!applyOp(step.code, stack[top - 1], stack[top])) return false;
        break;
    }
  }
  value = stack[0];
  return true;
}

// Kept inline in its callers: a call per reference costs more than the lookup it makes.
[[gnu::always_inline]] inline Value* ExprCache::lookUp(Variables& vars, std::string_view name) {
  if (name.size() > 8) return vars.find(name);
  // Names are letters and digits after the '$', so the bytes make a key of their own.
  std::uint64_t key = 0;
  for (std::size_t k = 0; k < name.size(); ++k) key |= std::uint64_t{static_cast<unsigned char>(name[k])} << (8 * k);
  return lookUpKey(vars, name, key);
}

namespace {

using grammar::ByteClass;
using grammar::classOf;

// Whether a byte of this class continues a reference's name (isNameChar).
bool continuesName(ByteClass kind) { return kind == grammar::kDigit || kind == grammar::kLetter; }

constexpr std::uint8_t kOpenMark = 0;  // an open parenthesis among the waiting operators (no ttype is 0 here)

}  // namespace

// readExpression with the evaluating sink, written out for the texts met once: the same grammar,
// the same order of values and operators, with the operators kept as ttypes and the bytes told
// apart by one table, since such a text is read on every evaluation.
[[gnu::always_inline]] inline bool ExprCache::readNow(Variables& vars, std::string_view text, float& value) {
  const char* p = text.data();
  const char* const end = p + text.size();
  if (p == end) return false;  // the empty text
  float values[kMaxCompiledText];
  std::uint8_t waiting[kMaxCompiledText];
  float* top = values;  // past the last value
  std::uint8_t* pending = waiting;
  const auto applyTop = [&]() {
    --top;
    return applyOp(*--pending, top[-1], top[0]);
  };
  for (;;) {
    ByteClass kind = classOf(*p);
    while (kind == grammar::kOpen) {
      *pending++ = kOpenMark;
      if (++p == end) return false;
      kind = classOf(*p);
    }
    char sign = '\0';
    if (kind == grammar::kSign) {
      sign = *p;
      if (++p == end) return false;
      kind = classOf(*p);
    }
    const char* const start = p;
    if (kind == grammar::kDigit) {
      std::uint32_t n = 0;
      p = grammar::readDigits<false>(p, end, n, kind);
      float v;
      if (kind == grammar::kDot) {
        while (p < end && isNumberByte(*p)) ++p;
        v = numberValue(start, static_cast<std::size_t>(p - start));
      } else {
        v = p - start <= 7 ? static_cast<float>(n) : numberValue(start, static_cast<std::size_t>(p - start));
      }
      *top++ = sign == '-' ? -v : v;
    } else if (kind == grammar::kDollar) {
      for (++p; p < end && continuesName(classOf(*p)); ++p) {
      }
      const auto size = static_cast<std::size_t>(p - start);
      // The name's key from one load of the eight bytes from its '$' where the text holds them.
      Value* found = end - start >= 8 ? variable(vars, start, size) : lookUp(vars, std::string_view(start, size));
      if (!found || !readReference(*found, static_cast<std::uint8_t>(sign), *top++)) return false;
    } else {
      return false;
    }
    // What follows it: ')'s, then an operator or the end.
    for (; p < end && *p == ')'; ++p) {
      for (; pending > waiting && pending[-1] != kOpenMark;)
        if (!applyTop()) return false;
      if (pending == waiting) return false;  // the engine stops before it, with text left over
      --pending;
    }
    if (p == end) break;
    kind = classOf(*p);
    if (kind == grammar::kSign) {
      // The products waiting before a sum's operator are complete.
      for (; pending > waiting && pending[-1] >= T_mult;)
        if (!applyTop()) return false;
    } else if (kind != grammar::kTerm) {
      return false;
    }
    *pending++ = grammar::kBytes.token[static_cast<unsigned char>(*p)];
    if (++p == end) return false;  // an operator without its right side
  }
  for (; pending > waiting;) {
    if (pending[-1] == kOpenMark) return false;  // a parenthesis left open
    if (!applyTop()) return false;
  }
  value = values[0];
  return true;
}

std::size_t ExprCache::entryBytes(const Entry& e) {
  // A short text lives inside the string itself.
  const std::size_t text = e.text.capacity() > std::string().capacity() ? e.text.capacity() + 1 : 0;
  return text + e.program.steps.capacity() * sizeof(Program::Step);
}

ExprCache::~ExprCache() {
  if (!table_) return;
  for (std::size_t place = 0; place < kEntries; ++place)
    if (tags_[place].hash != 0) table_.get()[place].~Entry();
}

ExprCache::Entry& ExprCache::entryAt(std::size_t place) {
  Entry* e = table_.get() + place;
  if (tags_[place].hash == 0) new (e) Entry();
  return *e;
}

bool ExprCache::evaluate(Variables& vars, std::string_view text, float& value) {
  if (text.size() > kMaxCompiledText) return false;
  if (!table_) {
    // calloc's room for a table this large comes straight from the system, and stays untouched
    // until an entry is made in it.
    table_.reset(static_cast<Entry*>(std::calloc(kEntries, sizeof(Entry))));
    if (!table_) throw std::bad_alloc();
    tags_.resize(kEntries);
    bytes_ = kEntries * (sizeof(Tag) + sizeof(Entry));
  }
  std::uint32_t hash = hashText(text);
  if (hash == 0) hash = 1;  // 0 marks a free place
  const std::size_t place = hash % kEntries;
  Tag& tag = tags_[place];
  if (tag.hash == hash && table_.get()[place].text == text) {
    Entry& e = table_.get()[place];
    return e.compiled && run(vars, e.text, e.program, value);
  }

  // A miss. The text takes the place only when it is met there twice in a row, so that texts met
  // once neither pay for a program nor push out one that keeps coming back; until then it is
  // evaluated as it is read, and its place is not even looked at.
  if (tag.lastMiss != hash) {
    tag.lastMiss = hash;
    return readNow(vars, text, value);
  }
  // It is compiled into the scratch program, whose room is kept, and copied at its size.
  const bool compiled = compileExpression(text, scratch_);
  const std::size_t before = tag.hash != 0 ? entryBytes(table_.get()[place]) : 0;
  Entry& e = entryAt(place);
  try {
    e.text.assign(text);
    e.program.steps.assign(scratch_.steps.begin(), compiled ? scratch_.steps.end() : scratch_.steps.begin());
  } catch (...) {
    if (tag.hash == 0) e.~Entry();  // made just now, in a place that stays free
    throw;
  }
  e.compiled = compiled;
  tag.hash = hash;
  tag.lastMiss = 0;
  const std::size_t after = entryBytes(e);
  if (bytes_ - before + after > kBudgetBytes) {
    // Over the budget: the place is given up rather than the memory.
    e.~Entry();
    tag.hash = 0;
    bytes_ -= before;
    return compiled && run(vars, text, scratch_, value);
  }
  bytes_ = bytes_ - before + after;
  return compiled && run(vars, e.text, e.program, value);
}

}  // namespace penrill
