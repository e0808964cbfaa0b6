// compiled.cpp: the expression compiler, the program runner and the run's cache of programs.
//
// The compiler is the grammar's reader (reader.h) with a sink that writes a program: it pushes the
// numbers and references in the order of the text and applies each operator once the rest of its
// chain is complete, which is the order in which the engine pushes values and applies operators;
// so every intermediate float is the engine's.
#include "compiled.h"

#include <cmath>
#include <cstring>
#include <new>

#include "reader.h"
#include "textutil.h"

namespace penrill {

namespace {

// The sink that writes the program.
struct Emitter {
  static constexpr bool kDigitsOnly = false;
  Program& out;
  const char* text;
  bool number(const char*, const char*, float v) {
    Program::Step step;
    step.number = v;
    out.steps.push_back(step);
    return true;
  }
  bool variable(std::uint8_t sign, const char* name, std::size_t size) {
    Program::Step step;
    step.kind = Program::kVariable;
    step.code = sign;
    step.nameAt = static_cast<std::uint8_t>(name - text);
    step.nameSize = static_cast<std::uint8_t>(size);
    out.steps.push_back(step);
    return true;
  }
  bool apply(std::uint8_t op) {
    Program::Step step;
    step.kind = Program::kApply;
    step.code = op;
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
  if (text.size() > kMaxCompiledText) return false;
  // Each operator and parenthesis waiting took a byte of the text.
  std::uint8_t waiting[kMaxCompiledText + 1];
  Emitter emitter{out, text.data()};
  const char* at = text.data();
  return grammar::readGrammar(grammar::PlainText{text.data() + text.size()}, emitter, at, waiting, nullptr) == grammar::kStop;
}

Reading readingOf(std::string_view text) {
  const char* const p = text.data();
  const std::size_t size = text.size();
  const bool negative = size > 0 && p[0] == '-';
  const std::size_t first = negative ? 1 : 0;
  Reading reading;
  reading.kind = Reading::kOther;
  if (first == size || grammar::classOf(p[first]) != grammar::kDigit) return reading;
  for (std::size_t k = first + 1; k < size; ++k)
    if (grammar::classOf(p[k]) != grammar::kDigit && grammar::classOf(p[k]) != grammar::kDot) return reading;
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
  for (const Program::Step& step : p.steps) {
    switch (step.kind) {
      case Program::kNumber:
        stack[top++] = step.number;
        break;
      case Program::kVariable: {
        // Through the names' cache, as the reader of a text met once finds them: a program keeps
        // no variable of its own (bench/README.md, "The variable caches", has what that costs).
        Value* found = lookUp(vars, text.substr(step.nameAt, step.nameSize));
        if (!found || !readReference(*found, step.code, stack[top++])) return false;
        break;
      }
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

// The texts met once are evaluated as they are read, every time they are met.
[[gnu::always_inline]] inline bool ExprCache::readNow(Variables& vars, std::string_view text, float& value) {
  float values[kMaxCompiledText];
  std::uint8_t waiting[kMaxCompiledText + 1];  // each operator and parenthesis waiting took a byte of the text
  const char* const end = text.data() + text.size();
  Now<false> now(*this, vars, values, end);
  const char* at = text.data();
  if (grammar::readGrammar(grammar::PlainText{end}, now, at, waiting, nullptr) != grammar::kStop) return false;
  value = now.value();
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
