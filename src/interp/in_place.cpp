// in_place.cpp: the common statements run straight from the line.
//
// parseLine first makes the statement text (the line before its '#' without its spaces and ';'),
// cuts it, and hands each item to evalString. For the lines most scripts are made of that costs
// more than evaluating them: the text is copied byte by byte, every item is looked at again to be
// cut, hashed and read. Here one pass over the line does it all, stepping over the spaces and ';'
// as the statement text would leave them out, so that it reads exactly the bytes the statement
// text holds, in their order.
//
// It gives up, having changed nothing, wherever the statement text could read otherwise than a
// token at a time: a number or a name with a space or ';' inside (`1 2` is 12 in the statement
// text), any byte the grammar's reader refuses, anything that would fail, and every command whose
// items are not pixel values. parseLine then reads the line as ever. What it evaluates, it
// evaluates with the grammar's reader (reader.h) as ExprCache evaluates a text met once, the line
// being where its bytes come from: the same grammar, the same order of values and operators, the
// same reading of references.
#include "in_place.h"
#include "line_reading.h"

#include <cstdint>
#include <cstring>

#include "commands.h"
#include "compiled.h"
#include "statement.h"
#include "textutil.h"
#include "variables.h"

namespace penrill {

namespace {

using namespace line_reading;

// The longest line copied to be read here; a longer one goes to parseLine.
constexpr std::size_t kLongest = 240;
// The room an expression is read in. Every value but the first comes after an operator, so the
// values never outnumber the waiting operators and parentheses by more than one.
constexpr std::size_t kMostWaiting = 256;
struct Room {
  float values[kMostWaiting + 1];
  std::uint8_t waiting[kMostWaiting];
};

// Reads the expression that starts at `at` into `value` with the grammar's reader, the digits of
// an item alone first; `end` is the NUL after the text. Returns where it stopped, with `at` there:
// kComma at a ',' (only for an item, kItem), kStop at the end of the statement (for an item also
// at its final ')': the statement text loses it); kOther where the line must go to parseLine.
template <bool kItem, bool kScript>
[[gnu::always_inline]] inline Class readValue(Run& r, const char*& at, const char* end, Room& room, float& value) {
  const char* digitsEnd;
  const Class digits = readDigitsAlone<kItem, kScript>(at, end, value, digitsEnd);
  if (digits != kOther) return digits;
  ExprCache::Now<true> now(r.exprCache, r, room.values, end);
  const Class stop = readGrammar(LineText<kItem, kScript, true>{end}, now, at, room.waiting, room.waiting + kMostWaiting);
  if (stop != kOther) value = now.value();
  return stop;
}

// The assignment whose name starts at `p` (its '$') in `text`, which `original` holds at the same
// place (views of the name are kept, so they point there). Returns where its statement stopped,
// or null.
template <bool kScript>
const char* assignAt(Run& r, const char* text, const char* original, const char* p, const char* end) {
  const char* const name = p;
  Class k = classOf(*++p);
  for (; k == kLetter || k == kDigit || *p == '_'; k = classOf(*++p)) {
  }
  const std::size_t nameSize = static_cast<std::size_t>(p - name);
  while (k == kSkip) k = classOf(*++p);
  if (*p != '=') return nullptr;
  ++p;
  Room room;
  float value = 0;
  if (readValue<false, kScript>(r, p, end, room, value) != kStop) return nullptr;
  r.stmt = std::string_view();
  // A variable assigned before is found as a reference is.
  if (Value* slot = r.exprCache.variable(r, name, nameSize))
    slot->setNumber(value);
  else
    assignValue(r, std::string_view(original + (name - text), nameSize), value);
  return p;
}

// The line that starts at `text` (`original` holding it at the same place), run in place when it
// can be: returns where its statement stopped (a byte of class kStop, or the ',' after the last
// item a command reads), or null with nothing changed.
template <bool kScript>
[[gnu::always_inline]] inline const char* runAt(Run& r, const char* text, const char* original, const char* end) {
  const char* p = text;
  Class k = classOf(*p);
  while (k == kSkip) k = classOf(*++p);
  if (k == kDollar) return assignAt<kScript>(r, text, original, p, end);
  if (k != kLetter) return nullptr;

  const char* const word = p;
  p = keywordEnd(p);
  k = classOf(*p);
  const std::string_view keyword(original + (word - text), static_cast<std::size_t>(p - word));
  while (k == kSkip) k = classOf(*++p);
  const Command* c = keywordCommandAt(word, keyword.size());
  if (!c || (c->canvas != CanvasNeed::kNone && !r.canvas().exists())) return nullptr;
  Statement& st = r.st;
  if (k == kStop) {
    // A command without parameters.
    if (c->items != 0 || !endsStatement<kScript>(p, end)) return nullptr;
  } else {
    if (k != kOpen || c->items == 0 || !readsPixels(*c)) return nullptr;
    ++p;
    Room room;
    for (std::size_t i = 0;; ++p) {
      const Class stop = readValue<true, kScript>(r, p, end, room, st.values[i]);
      if (stop == kOther) return nullptr;
      // Items past the ones read are never looked at.
      if (++i == c->items) break;
      if (stop != kComma) return nullptr;
    }
  }
  r.stmt = std::string_view();
  r.statementLine = r.lineno;
  // The commands taken here read no more of their statement than its values and whether it has
  // parameters (print without them). The rest is for the callers of runInPlace, who may look at
  // the statement after the line; the lines of a script run one after another, and nothing looks
  // at a statement between them.
  st.hasParams = k == kOpen;
  st.params = std::string_view();
  if (!kScript) {
    st.keyword = keyword;
    st.items = nullptr;
    st.command = c;
  }
  st.read = k == kOpen;
  c->run(r, st);
  st.read = false;
  return p;
}

}  // namespace

namespace {

// `run` on a copy of `line` with a NUL after it, so that no loop looks for the end, and eight
// bytes more, since a name's key is loaded eight bytes at a time: false for a longer line.
template <class Reader>
bool onCopy(std::string_view line, Reader run) {
  const std::size_t n = line.size();
  if (n > kLongest) return false;
  char text[kLongest + 8];
  std::memcpy(text, line.data(), n);
  std::memset(text + n, 0, 8);
  return run(text, text + n);
}

}  // namespace

bool runWatchedInPlace(Run& r, std::string_view line) {
  return onCopy(line, [&](const char* text, const char* end) { return runWatchedAt<false>(r, text, line.data(), end) != nullptr; });
}

bool runInPlace(Run& r, std::string_view line) {
  return onCopy(line, [&](const char* text, const char* end) { return runAt<false>(r, text, line.data(), end) != nullptr; });
}

const char* runScriptLinesInPlace(Run& r, const char* line, const char* end) {
  // One loop around the reader, so that what a line costs is the reading and no call around it.
  while (line < end) {
    const char* const stop = runAt<true>(r, line, line, end);
    if (!stop) break;
    line = nextLine(stop, end);
    ++r.lineno;
  }
  return line;
}


}  // namespace penrill
