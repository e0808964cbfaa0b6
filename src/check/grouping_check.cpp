// grouping_check.cpp: the `grouping` findings: each chain of an evaluated item that groups from the right where
// grouping from the left is other arithmetic, with both readings, their values and the parentheses to write.
#include "grouping_check.h"
#include "checker.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "grouping.h"
#include "textutil.h"

namespace penrill {

namespace {

// Longest chain text whose readings, parentheses and fix-it are written out; a longer chain is
// named by its start and its values, since a reading of it is no help to anyone.
constexpr std::size_t kMaxWritten = 60;

// Where each byte of the substituted text came from in the item: the bytes [from, to) of the item
// (a reference, for a byte of its value), and whether it is the first and the last byte of them.
struct Origin {
  std::uint32_t from = 0;
  std::uint32_t to = 0;
  bool first = false;
  bool last = false;
};

// The origins of the bytes of the text `piece` substitutes to with the variables `held`; empty when
// the substitution does not give as many bytes as `size`, which the run's own never does.
std::vector<Origin> originsOf(const HeldTexts& held, std::string_view piece, std::size_t size) {
  std::vector<Origin> out;
  out.reserve(size);
  for (std::size_t i = 0; i < piece.size();) {
    const auto at = static_cast<std::uint32_t>(i);
    if (piece[i] != '$') {
      out.push_back({at, at + 1, true, true});
      ++i;
      continue;
    }
    const std::size_t k = referenceEnd(piece, i);
    auto found = held.find(piece.substr(i, k - i));
    const std::size_t length = found == held.end() ? 0 : found->second.size();
    for (std::size_t m = 0; m < length; ++m)
      out.push_back({at, static_cast<std::uint32_t>(k), m == 0, m + 1 == length});
    i = k;
  }
  if (out.size() != size) out.clear();
  return out;
}

// The bytes of `line` from `begin` to `end` (0-based), with `inserts` (position, text) put in.
std::string withInserts(std::string_view line, std::size_t begin, std::size_t end,
                        std::vector<std::pair<std::size_t, std::string>> inserts) {
  std::stable_sort(inserts.begin(), inserts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string out;
  std::size_t at = begin;
  for (const auto& [where, text] : inserts) {
    out.append(line.substr(at, where - at));
    out += text;
    at = where;
  }
  out.append(line.substr(at, end - at));
  return out;
}

}  // namespace

std::vector<Finding> groupingFindings(const HeldTexts& held, std::string_view piece, std::string_view text,
                                      std::string_view line, Span where) {
  std::vector<Finding> findings;
  const ExprReading reading = readExpression(text);
  if (reading.chains.empty()) return findings;
  const std::vector<Origin> origins = originsOf(held, piece, text.size());
  if (origins.empty()) return findings;
  // Where each byte of the piece is in the line: the statement text lost the line's ' ' and ';'.
  std::vector<std::size_t> inLine(piece.size());
  for (std::size_t i = 0, j = where.column - 1; i < piece.size(); ++i, ++j) {
    while (j < line.size() && (line[j] == ' ' || line[j] == ';')) ++j;
    inLine[i] = j;
  }
  if (!inLine.empty() && inLine.back() >= line.size()) return findings;
  const auto spanOf = [&](std::size_t at, std::size_t length) {
    return Span{where.line, static_cast<std::uint32_t>(inLine[at] + 1),
                static_cast<std::uint32_t>(inLine[at + length - 1] + 2)};
  };
  for (const GroupingChain& c : reading.chains) {
    // Operands and operators in the item as written; a chain whose operator or operand edge lies
    // inside a variable's value (`2$x` with $x at -5) has no form to show.
    bool written = origins[c.at].first && origins[c.at].last;
    for (const GroupingChain::Operand& x : c.operands)
      written = written && origins[x.start].first && origins[x.end - 1].last;
    if (!written) continue;
    const auto from = [&](std::size_t k) { return origins[c.operands[k].start].from; };
    const auto to = [&](std::size_t k) { return origins[c.operands[k].end - 1].to; };
    const auto spell = [&](std::size_t k) { return std::string(piece.substr(from(k), to(k) - from(k))); };
    const std::size_t n = c.operands.size() - 1;
    const std::string chain(piece.substr(from(0), to(n) - from(0)));
    const std::string right = groupedText(c, false, spell);
    const std::string left = groupedText(c, true, spell);
    const std::string value = tostr(static_cast<double>(c.value));

    Finding f;
    const Span op = spanOf(origins[c.at].from, 1);
    const Span whole = spanOf(from(0), to(n) - from(0));
    f.line = op.line;
    f.column = op.column;
    f.endColumn = whole.endColumn;
    f.warning = kWarnGrouping;
    const bool writeOut = chain.size() <= kMaxWritten;
    f.message = std::string("'") + c.operators[c.continues] + "' applies before the '" + c.operators[c.continues - 1] +
                "' to its left: the chain '" + (writeOut ? chain : chain.substr(0, kMaxWritten) + "...") +
                "' groups from the right";
    const std::string leftValue = c.leftHasValue ? tostr(static_cast<double>(c.leftValue)) : std::string();
    std::string how;
    if (writeOut) {
      how = chain + " is read as " + right + " = " + value;
      if (!c.leftHasValue)
        how += ", not " + left + ", which has no value: " + c.leftFailure;
      else if (leftValue != value)
        how += ", not " + left + " = " + leftValue;
      else
        how += "; " + left + " gives " + value + " too with this run's values, but not with every value";
    } else {
      // A long chain is named by its operators' count.
      how = "the chain of " + std::to_string(n) + " operators gives " + value + " from the right";
      if (!c.leftHasValue)
        how += ", and from the left no value: " + c.leftFailure;
      else if (leftValue != value)
        how += ", not " + leftValue + " as from the left";
      else
        how += ", and " + value + " from the left too with this run's values, but not with every value";
    }
    f.notes.push_back(how);
    if (!writeOut) {
      findings.push_back(std::move(f));
      continue;
    }

    // In the line as written, spaces kept: the fewest parentheses for the reading penrill takes as
    // the fix-it, and every parenthesis of the grouping from the left as the text for the other.
    const std::size_t begin = whole.column - 1;
    const std::size_t end = whole.endColumn - 1;
    const auto startIn = [&](std::size_t k) { return inLine[from(k)]; };
    const auto endIn = [&](std::size_t k) { return inLine[to(k) - 1] + 1; };
    std::vector<std::pair<std::size_t, std::string>> opens;
    for (std::size_t k : c.opens) opens.emplace_back(startIn(k), "(");
    opens.emplace_back(end, std::string(c.opens.size(), ')'));
    f.fixits.push_back(FixIt{Span{whole.line, whole.column, whole.endColumn}, withInserts(line, begin, end, opens)});
    std::vector<std::pair<std::size_t, std::string>> lefts{{begin, std::string(n - 1, '(')}};
    for (std::size_t k = 1; k < n; ++k) lefts.emplace_back(endIn(k), ")");
    f.notes.push_back("to group from the left, write '" + withInserts(line, begin, end, lefts) + "'");
    findings.push_back(std::move(f));
  }
  return findings;
}

namespace checking {

void reportGrouping(Checker& c, const Told& t) {
  const std::string_view piece = t.piece, text = t.text;
  // Most items hold no operator after a '-', '/' or '%', and so no chain to read.
  if (!mayRegroup(piece)) return;
  for (Finding& g : groupingFindings(c.held, piece, text, c.line, c.spanOf(c.offsetOf(piece), piece.size()))) {
    if (Finding* f = c.warnAt(kWarnGrouping, g.line, g.column, std::move(g.message), std::move(g.notes))) {
      f->endColumn = g.endColumn;
      f->fixits = std::move(g.fixits);
    }
  }
}

}  // namespace checking

}  // namespace penrill
