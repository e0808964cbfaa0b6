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
  const auto cut = [&r](const StatementCut& c) {
    if (r.observer) r.observer->statementCut(c);
  };
  return onCopy(line, [&](const char* text, const char* end) {
    return runAt<false, true>(r, text, line.data(), end, cut) != nullptr;
  });
}

bool runInPlace(Run& r, std::string_view line) {
  return onCopy(line, [&](const char* text, const char* end) { return runAt<false, false>(r, text, line.data(), end) != nullptr; });
}

}  // namespace penrill
