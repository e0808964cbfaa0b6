// statement.cpp: parseLine, which turns one script line into a statement and dispatches it by the command table.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "command_table.h"
#include "commands.h"
#include "in_place.h"
#include "reader.h"
#include "reader_scratch.h"
#include "statement.h"
#include "textutil.h"
#include "variables.h"

namespace penrill {

// The rows by place, each list in the table's order: the places of keywordCommandAt.
constexpr KeywordPlaces::KeywordPlaces() {
  for (const Command& c : kCommands) {
    std::uint64_t head = 0;
    for (std::size_t k = 0; k < c.keyword.size() && k < 8; ++k)
      head |= std::uint64_t{static_cast<unsigned char>(c.keyword[k])} << (8 * k);
    Row* row = rows[placeOf(head, c.keyword.size())];
    while (row->command) ++row;
    *row = Row{head, &c};
  }
}

constexpr KeywordPlaces kKeywordPlaces;
static_assert([] {
  for (const Command& c : kCommands)
    if (c.keyword.empty() || c.keyword.size() > KeywordPlaces::kLongest) return false;
  // Every place keeps room for its null.
  for (const auto& place : kKeywordPlaces.rows)
    if (place[KeywordPlaces::kSamePlace].command) return false;
  return true;
}(), "kLongest and kSamePlace hold every keyword");

namespace {

// What a byte is to the reading of a line (reader.h's roles).
using ByteRole = grammar::cut::Role;
using namespace grammar::cut;

constexpr std::size_t kNone = std::string_view::npos;

// Where the bytes that cut a statement lie in its text: the first '(', the first commas after
// it (as many as a command reads items) and the first two '='.
struct Cuts {
  // Only the first commaCount commas and equalsCount '=' are ever written or read.
  std::size_t open = kNone;
  std::size_t commas[kMostItems];
  std::size_t commaCount = 0;
  std::size_t equals[2];
  std::size_t equalsCount = 0;

  void note(ByteRole role, std::size_t at) {
    if (role == kOpen) {
      if (open == kNone) open = at;
    } else if (role == kComma) {
      if (open != kNone && commaCount < kMostItems) commas[commaCount++] = at;
    } else if (equalsCount < 2) {
      equals[equalsCount++] = at;
    }
  }
};

// The statement text of `line` and its cuts, in one pass over the line. The text is a view into
// the line until a byte to remove turns up; from there on the kept bytes are written into `buffer`.
std::string_view readStatement(std::string_view line, std::string& buffer, Cuts& cuts) {
  const char* const p = line.data();
  const std::size_t n = line.size();
  std::size_t i = 0;
  for (; i < n; ++i) {
    const ByteRole role = grammar::kBytes.role[static_cast<unsigned char>(p[i])];
    if (role == kText) continue;
    if (role == kRemoved) break;
    if (role == kComment) return line.substr(0, i);
    cuts.note(role, i);
  }
  if (i == n) return line;
  // Written through a pointer into room made beforehand; every byte is stored, and the pointer
  // moves past the kept ones.
  if (buffer.size() < n) buffer.resize(n);
  char* const out = &buffer[0];
  std::memcpy(out, p, i);
  std::size_t kept = i;
  for (++i; i < n; ++i) {
    const char c = p[i];
    const ByteRole role = grammar::kBytes.role[static_cast<unsigned char>(c)];
    out[kept] = c;
    if (role == kText) {
      ++kept;
      continue;
    }
    if (role == kRemoved) continue;
    if (role == kComment) break;
    cuts.note(role, kept++);
  }
  return std::string_view(out, kept);
}

// The items of the parameter text [from, to) of `stmt` as the cut at ',' gives them, but only the
// first `needed` (all of them when there are fewer, so that their count is the true one): items
// past those are never read, and a count is only reported when it falls short. Returns the count.
std::size_t cutItems(Run& r, const Cuts& cuts, std::size_t from, std::size_t to, std::size_t needed) {
  const std::string_view stmt = ReaderScratch::statement(r).text;
  auto& items = ReaderScratch::items(r);
  std::size_t count = 0;
  std::size_t start = from;
  for (std::size_t k = 0; k < cuts.commaCount && count < needed; ++k) {
    items[count++] = stmt.substr(start, cuts.commas[k] - start);
    start = cuts.commas[k] + 1;
  }
  // The rest after the last comma, unless a comma ended the text; a text without one is one item,
  // the empty text included.
  if (count < needed && (start < to || count == 0)) items[count++] = stmt.substr(start, to - start);
  return count;
}

// The checks every command makes before it evaluates anything: the canvas, then the item count.
// Then the command runs with its items cut.
void dispatch(Run& r, const Command& c, Statement& st, const Cuts& cuts) {
  if (c.canvas != CanvasNeed::kNone && !r.canvas().exists()) {
    if (c.canvas == CanvasNeed::kNeeded)
      lineError(r, ErrorCode::kNoCanvas, {}, "'%s' error: 'image' not defined.", c.name);
    lineError(r, ErrorCode::kNoCanvas, {}, "'%s' syntax error: 'image' not defined.", c.name);
  }
  if (c.items > 0) {
    if (c.noParamsError && !st.hasParams)
      lineError(r, ErrorCode::kNoParameters, {}, "'%s' syntax error: no parameters - %d", c.name, 1);
    const std::size_t from = cuts.open + 1;
    const std::size_t count = st.hasParams ? cutItems(r, cuts, from, from + st.params.size(), c.items) : 0;
    if (count < c.items)
      lineError(r, ErrorCode::kTooFewItems, {}, "'%s' syntax error: not enough parameters - %d", c.name,
                static_cast<int>(count));
    st.items = ReaderScratch::items(r).data();
  }
  c.run(r, st);
}

}  // namespace

const Command* keywordCommand(std::string_view keyword) {
  // Its bytes in room of which eight are readable from the first.
  char text[KeywordPlaces::kLongest + 8] = {};
  if (keyword.empty() || keyword.size() > KeywordPlaces::kLongest) return nullptr;
  std::memcpy(text, keyword.data(), keyword.size());
  return keywordCommandAt(text, keyword.size());
}

const Command* commandNamed(std::string_view keyword) {
  for (const Command& c : kCommands)
    if (c.keyword == keyword) return &c;
  return nullptr;
}

std::vector<std::string_view> commandKeywords() {
  std::vector<std::string_view> out;
  for (const Command& c : kCommands) out.push_back(c.keyword);
  return out;
}

namespace {

// parseLine for a line that has a statement text: it is made, cut and dispatched.
[[gnu::noinline]] void runStatementText(Run& r, std::string_view line) {
  Cuts cuts;
  Statement& st = ReaderScratch::statement(r);
  const std::string_view stmt = st.text = readStatement(line, ReaderScratch::text(r), cuts);

  if (!stmt.empty() && stmt[0] == '$') {
    // An assignment is no command statement: the line's statement keeps no command of an earlier one.
    static_cast<StatementCut&>(st) = StatementCut{stmt, nullptr, {}, false, {}, nullptr};
    if (r.observer) r.observer->statementCut(st);
    // Exactly two pieces when cut at '=': one '=' with text after it, or a second one that ends
    // the text (a delimiter at the very end adds no piece).
    const std::size_t eq = cuts.equalsCount > 0 ? cuts.equals[0] : 0;
    const bool two = cuts.equalsCount == 1 ? eq + 1 < stmt.size()
                                           : cuts.equalsCount == 2 && cuts.equals[1] + 1 == stmt.size();
    if (!two) {
      std::string shown(line.substr(0, std::min(line.find('#'), line.size())));
      lineError(r, ErrorCode::kMalformedAssignment, {}, "syntax error: malformed assignment (%s).", shown.c_str());
    }
    const std::size_t rhsEnd = cuts.equalsCount == 1 ? stmt.size() : cuts.equals[1];
    assign(r, stmt.substr(0, eq), stmt.substr(eq + 1, rhsEnd - eq - 1));
    return;
  }

  std::string_view text = stmt;
  // Only one closing parenthesis is dropped, so `f(x))` keeps one.
  if (!text.empty() && text.back() == ')') text.remove_suffix(1);

  ReaderScratch::statementLine(r) = r.lineno;
  st.items = nullptr;
  st.read = false;
  if (cuts.open == kNone) {
    st.keyword = text;
    st.hasParams = false;
    st.params = std::string_view();
  } else {
    st.keyword = text.substr(0, cuts.open);
    st.hasParams = true;
    st.params = text.substr(cuts.open + 1);
  }

  st.command = keywordCommand(st.keyword);
  // The items are cut into their place before the command runs, after the checks of dispatch.
  if (st.command && st.command->items > 0) st.items = ReaderScratch::items(r).data();
  if (r.observer) r.observer->statementCut(st);
  if (st.command) {
    dispatch(r, *st.command, st, cuts);
    return;
  }
  std::string keyword(st.keyword);
  lineError(r, ErrorCode::kUnknownKeyword, st.keyword, "syntax error: unknown keyword: %s.", keyword.c_str());
}

}  // namespace

void parseLine(Run& r, std::string_view line) {
  // The statement part ends at the first '#'; the comment after it is never read. A part of only
  // spaces or ';' is a statement, and an erroneous one.
  if (line.empty() || line[0] == '#') return;
  // Most lines are read where they lie; a watched run only those whose statement text and cuts
  // come out the same, since its observer reads them.
  if (r.linesInPlace && (r.observer ? runWatchedInPlace(r, line) : r.compiledExpressions && runInPlace(r, line)))
    return;
  runStatementText(r, line);
}

void parseLineAsText(Run& r, std::string_view line) {
  if (line.empty() || line[0] == '#') return;
  runStatementText(r, line);
}

}  // namespace penrill
