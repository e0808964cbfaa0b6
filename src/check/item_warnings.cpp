// item_warnings.cpp: the warnings of the items of a statement as written: extra-items, joining-space.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "checker.h"
#include "reader.h"

namespace penrill {
namespace checking {

void reportExtraItems(Checker& c, const Told&) {
  const StatementCut& st = *c.cut;
  const std::string_view kw = st.keyword;
  if (st.hasParams) {
    const char* readUpTo = c.usedEnd();
    std::size_t start = c.offsetOf(st.params);
    std::size_t end = start + st.params.size();
    std::size_t used = readUpTo ? static_cast<std::size_t>(readUpTo - st.text.data()) : start;
    if (!readUpTo) {
      if (!st.params.empty())
        c.warn(kWarnExtraItems, start, quoted(kw) + " reads no parameters: " + quoted(st.params) + " is ignored");
    } else if (used < end && end - used > 1) {
      // Past what was read comes a ',' and the items that are never looked at; a lone ',' at the
      // very end adds no item.
      std::string_view read = st.text.substr(start, used - start);
      std::size_t count = 1 + static_cast<std::size_t>(std::count(read.begin(), read.end(), ','));
      std::string_view rest = st.text.substr(used + 1, end - used - 1);
      c.warn(kWarnExtraItems, used + 1,
             quoted(kw) + " reads " + std::to_string(count) + (count == 1 ? " item" : " items") + "; the rest, " +
                 quoted(rest) + ", is never evaluated");
    }
  }
}

void reportJoiningSpace(Checker& c, const Told&) { c.joiningSpaces(); }

bool Checker::readAt(std::size_t at) const {
  // An assignment evaluates its right side; a command the items it reads, colours included (the
  // text of print is not evaluated).
  const std::string_view stmt = cut->text;
  if (stmt[0] == '$') {
    const std::size_t eq = stmt.find('=');
    return eq != std::string_view::npos && eq < at && stmt.find('=', eq + 1) == std::string_view::npos;
  }
  if (!dispatched() || !cut->hasParams) return false;
  const Command& c = *cut->command;
  const std::size_t start = offsetOf(cut->params), end = start + cut->params.size();
  if (c.reads != CommandReads::kItems || at <= start || at >= end) return false;
  const auto commas = std::count(stmt.begin() + static_cast<std::ptrdiff_t>(start),
                                 stmt.begin() + static_cast<std::ptrdiff_t>(at), ',');
  return static_cast<std::size_t>(commas) < c.items;
}

namespace {

// What a byte is to a space between two others (reader.h's join bits).
using namespace grammar::join;
constexpr auto& kJoin = grammar::kBytes.joins;

constexpr std::uint64_t kOnes = 0x0101010101010101u;
// The top bit of every byte of `w` that is zero, and perhaps of a byte above one.
std::uint64_t zeroBytes(std::uint64_t w) { return (w - kOnes) & ~w & (kOnes << 7); }

}  // namespace

void Checker::joiningSpaces() {
  const std::string_view part = line.substr(0, std::min(line.find('#'), line.size()));
  const auto* s = reinterpret_cast<const unsigned char*>(part.data());
  const std::size_t n = part.size();
  // Where a space may start that is not yet part of a finding.
  std::size_t next = 1;
  const auto look = [&](std::size_t k) {
    if (k < next || !(kJoin[s[k - 1]] & kJoinsLeft) || k + 1 == n || !(kJoin[s[k + 1]] & (kJoinsRight | kRemoved)))
      return;
    next = joinedAt(part, k);
  };
  std::size_t i = 1;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  // Eight bytes at a time: lines written with spaces hold them after commas and around
  // operators, so a space is looked at only when the bytes beside it may join (at least '.' on
  // its left; that, '$' or another space on its right). A space at either end of a word has a
  // neighbour in the word beside it, and is looked at whenever it is one.
  for (i = 0; i + 8 <= n; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, s + i, sizeof w);
    const std::uint64_t spaces = zeroBytes(w ^ (kOnes * ' ')) | zeroBytes(w ^ (kOnes * ';'));
    if (spaces == 0) continue;
    const std::uint64_t high = kOnes << 7;
    const std::uint64_t joining = ((w | high) - kOnes * '.') & high;
    const std::uint64_t right = joining | spaces | zeroBytes(w ^ (kOnes * '$'));
    const std::uint64_t both = ((joining << 8) | 0x80u) & ((right >> 8) | (std::uint64_t{0x80} << 56));
    for (std::uint64_t m = spaces & both; m != 0; m &= m - 1) {
      const std::size_t k = i + static_cast<std::size_t>(__builtin_ctzll(m)) / 8;
      if (k > 0 && (kJoin[s[k]] & kRemoved)) look(k);
    }
  }
  if (i == 0) i = 1;
#endif
  for (; i < n; ++i)
    if (kJoin[s[i]] & kRemoved) look(i);
}

std::size_t Checker::joinedAt(std::string_view part, std::size_t i) {
  const auto removed = [](char c) { return (kJoin[static_cast<unsigned char>(c)] & kRemoved) != 0; };
  const auto joinsLeft = [](char c) { return (kJoin[static_cast<unsigned char>(c)] & kJoinsLeft) != 0; };
  const auto joinsRight = [](char c) { return (kJoin[static_cast<unsigned char>(c)] & kJoinsRight) != 0; };
  std::size_t j = i;
  while (j < part.size() && removed(part[j])) ++j;
  if (j == part.size() || !joinsRight(part[j])) return j;
  // The byte after the space, in the statement text.
  const std::size_t at =
      j - static_cast<std::size_t>(std::count_if(part.begin(), part.begin() + static_cast<std::ptrdiff_t>(j), removed));
  if (!readAt(at)) return j;
  // The words the space joins, and any that further spaces join on to them.
  const auto wordEnd = [&](std::size_t k) {
    if (k < part.size() && part[k] == '$') ++k;
    while (k < part.size() && joinsLeft(part[k])) ++k;
    return k;
  };
  std::size_t left = i, right = wordEnd(j), spacesEnd = j;
  while (left > 0 && joinsRight(part[left - 1]) && part[left] != '$') --left;
  for (std::size_t k = right; k < part.size() && removed(part[k]) && joinsLeft(part[right - 1]);) {
    while (k < part.size() && removed(part[k])) ++k;
    if (k == part.size() || !joinsRight(part[k])) break;
    spacesEnd = k;
    right = wordEnd(k);
    k = right;
  }
  const std::string_view written = part.substr(left, right - left);
  std::string joined;
  for (char ch : written)
    if (!removed(ch)) joined += ch;
  Finding* f = warnAt(kWarnJoiningSpace, r.lineno, static_cast<std::uint32_t>(i + 1),
                      quoted(written) + " is read as " + quoted(joined) +
                          ": spaces and ';' are removed before a statement is read, so they join what stands "
                          "on either side",
                      {"separate items with ',' and numbers with an operator"});
  if (f) f->endColumn = static_cast<std::uint32_t>(spacesEnd + 1);
  return right;
}

}  // namespace checking
}  // namespace penrill
