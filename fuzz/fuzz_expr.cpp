// fuzz_expr.cpp: libFuzzer target for the expression engine on arbitrary text, checking its contracts.
//
// For every text: parse either succeeds and writes the answer, or fails, leaves the answer as it
// was and keeps an error text that is empty or "Error: <reason>\n"; the value and the error are the
// same with and without recording the parse graph, and so are the position, the last token length
// and the values left on the stack; the recorded graph is a tree of recorded names
// rooted at E0, each connector running from an earlier node to a later one; and a text of the
// engine's golden corpus gives exactly what the corpus recorded for it.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "expr_golden.h"
#include "grouping.h"
#include "mathparser.h"

namespace {

[[noreturn]] void finding(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz_expr: %s: %s\n", what, detail.c_str());
  std::abort();
}

std::uint32_t bitsOf(float f) {
  std::uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

// A NaN with a payload that no arithmetic produces, so an overwritten answer always shows.
float sentinel() {
  const std::uint32_t b = 0x7fa5a5a5u;
  float f;
  std::memcpy(&f, &b, sizeof f);
  return f;
}

// The name a node or connector statement starts with: after the tab, up to `stop`.
std::string nameIn(const std::string& stmt, std::size_t from, const char* stop) {
  std::size_t end = stmt.find(stop, from);
  if (end == std::string::npos) finding("malformed graph statement", stmt);
  return stmt.substr(from, end - from);
}

void checkError(bool ok, const std::string& e) {
  if (ok) {
    if (!e.empty()) finding("a successful parse kept an error text", e);
    return;
  }
  if (e.empty()) return;  // the missing ')' keeps no text
  const std::string prefix = "Error: ";
  if (e.compare(0, prefix.size(), prefix) != 0 || e.size() <= prefix.size() + 1 || e.back() != '\n' ||
      e.find('\n') != e.size() - 1)
    finding("error text not of the form \"Error: ...\\n\"", e);
}

void checkGraph(const Parser& p) {
  if (p.pnodes.empty()) finding("no graph recorded", p.expr);
  std::map<std::string, std::size_t> order;  // node name -> creation index
  for (std::size_t i = 0; i < p.pnodes.size(); ++i) {
    const std::string& stmt = p.pnodes[i];
    if (stmt.empty() || stmt[0] != '\t' || stmt.back() != '\n') finding("malformed node statement", stmt);
    const bool token = stmt.find(" [shape=box,label=\"") != std::string::npos &&
                       stmt.compare(1, 3, "tok") == 0;
    std::string name = nameIn(stmt, 1, token ? " [shape=box,label=\"" : "[label=\"");
    if (!order.emplace(name, i).second) finding("node name recorded twice", name);
  }
  if (p.pnodes[0] != "\tE0[label=\"E\"];\n") finding("first node is not E0", p.pnodes[0]);
  if (p.pconnectors.size() + 1 != p.pnodes.size()) finding("graph is not a tree (connector count)", p.expr);
  std::map<std::string, int> incoming;
  for (const std::string& stmt : p.pconnectors) {
    if (stmt.size() < 2 || stmt[0] != '\t' || stmt.compare(stmt.size() - 2, 2, ";\n") != 0)
      finding("malformed connector statement", stmt);
    const std::string from = nameIn(stmt, 1, " -> ");
    const std::string to = stmt.substr(from.size() + 5, stmt.size() - from.size() - 7);
    auto f = order.find(from);
    auto t = order.find(to);
    if (f == order.end() || t == order.end()) finding("connector joins a name never recorded", stmt);
    if (f->second >= t->second) finding("connector runs to an earlier node", stmt);
    if (to == "E0" || ++incoming[to] > 1) finding("node with two parents", stmt);
  }
}

// The golden corpus by text.
std::unordered_map<std::string, golden::Entry>& corpus() {
  static std::unordered_map<std::string, golden::Entry> byText;
  return byText;
}

void checkGolden(const std::string& text) {
  const auto found = corpus().find(text);
  if (found == corpus().end()) return;
  for (bool record : {true, false}) {
    const std::string diff = golden::compare(found->second, record);
    if (!diff.empty()) finding("differs from the golden corpus", golden::escape(text) + ": " + diff);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::vector<golden::Entry> entries;
  std::string failure;
  if (!golden::load(PENRILL_EXPR_GOLDEN, entries, failure)) {
    std::fprintf(stderr, "fuzz_expr: %s\n", failure.c_str());
    std::abort();
  }
  for (golden::Entry& e : entries) {
    std::string text = e.text;
    corpus().emplace(std::move(text), std::move(e));
  }
  return 0;
}

// The reading of how an expression groups is made from the engine's own parse: it must give the
// engine's outcome, value and stop, a reading that the engine reads whole to the same value with
// no chain left in it, and no chain that mayRegroup would have let a caller pass over.
void checkReading(const std::string& text, bool ok, float value, std::size_t pos) {
  const penrill::ExprReading x = penrill::readExpression(text);
  if (x.ok != ok) finding("the reading's outcome differs from the engine's", text);
  if (!ok) return;
  if (bitsOf(x.value) != bitsOf(value) || x.read != pos) finding("the reading's value or stop differs", text);
  Parser again(false);
  float back = sentinel();
  if (!again.parse(x.reading, back) || bitsOf(back) != bitsOf(value) || again.getPos() != x.reading.size())
    finding("the reading gives another value", text + " / " + x.reading);
  if (!penrill::readExpression(x.reading).chains.empty()) finding("the reading holds a chain", x.reading);
  if (!x.chains.empty() && !penrill::mayRegroup(text)) finding("mayRegroup misses a chain", text);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  Parser recorded;
  float a1 = sentinel();
  const bool ok1 = recorded.parse(text, a1);
  Parser plain(false);
  float a2 = sentinel();
  const bool ok2 = plain.parse(text, a2);

  checkError(ok1, recorded.getError());
  if (!ok1 && bitsOf(a1) != bitsOf(sentinel())) finding("a failed parse wrote the answer", text);
  if (ok1 != ok2 || bitsOf(a1) != bitsOf(a2) || recorded.getError() != plain.getError())
    finding("recording the graph changed the outcome", text);
  // The recording is compiled into the one evaluator, or out of it, so where the two stop and what
  // they leave must agree too.
  if (recorded.getPos() != plain.getPos() || recorded.l.lastlength != plain.l.lastlength)
    finding("recording the graph changed where the parse stopped", text);
  if (recorded.s.s.size() != plain.s.s.size() ||
      !std::equal(recorded.s.s.begin(), recorded.s.s.end(), plain.s.s.begin(),
                  [](float x, float y) { return bitsOf(x) == bitsOf(y); }))
    finding("recording the graph changed the values left behind", text);
  if (!plain.pnodes.empty() || !plain.pconnectors.empty()) finding("graph recorded while told not to", text);
  if (recorded.getPos() > text.size()) finding("lexer position beyond the text", text);
  checkGraph(recorded);
  checkGolden(text);
  checkReading(text, ok2, a2, plain.getPos());
  return 0;
}
