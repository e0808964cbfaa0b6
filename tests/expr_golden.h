// expr_golden.h: the line format of the expression engine's golden corpus, shared by its generator, its test and the fuzzer.
//
// One line per text, fields separated by tabs:
//   text          the expression, bytes outside printable ASCII and '\' written as \xHH
//   outcome       v (parsed) or e (failed)
//   result        for v the bits of the float answer in hex, for e the error text escaped as the text
//   pos           getPos() after the parse
//   lastlength    the lexer's lastlength after the parse
//   stack         values left on the value stack, then (when there are any) a digest of their bits
//   graph         node count, connector count, then a 32-bit digest of the recorded statements in
//                 order (the counts and the digest together keep the file to a few megabytes)
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "golden_text.h"
#include "mathparser.h"

namespace golden {

inline unsigned fold(std::uint64_t h) { return static_cast<unsigned>((h >> 32) ^ h); }

inline std::uint64_t fnv(std::uint64_t h, const std::string& s) {
  for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return (h ^ 0xffu) * 1099511628211ull;  // a statement boundary
}

/// What one parse gave: everything but the graph, and the graph.
struct Outcome {
  std::string fields;
  std::string graph;
};

/// Parses text with p and describes the outcome in the corpus' format.
inline Outcome describe(Parser& p, const std::string& text) {
  float value = 0;
  const bool ok = p.parse(text, value);
  Outcome out;
  char buf[64];
  if (ok) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    std::snprintf(buf, sizeof buf, "v\t%08x", bits);
    out.fields = buf;
  } else {
    out.fields = "e\t" + escape(p.getError());
  }
  std::uint64_t stack = 1469598103934665603ull;
  for (float f : p.s.s) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    stack = (stack ^ bits) * 1099511628211ull;
  }
  std::snprintf(buf, sizeof buf, "\t%u\t%u\t%zu", p.getPos(), p.l.lastlength, p.s.s.size());
  out.fields += buf;
  if (!p.s.s.empty()) {
    std::snprintf(buf, sizeof buf, " %08x", fold(stack));
    out.fields += buf;
  }
  std::uint64_t graph = 1469598103934665603ull;
  for (const std::string& stmt : p.pnodes) graph = fnv(graph, stmt);
  for (const std::string& stmt : p.pconnectors) graph = fnv(graph, stmt);
  std::snprintf(buf, sizeof buf, "%zu %zu %08x", p.pnodes.size(), p.pconnectors.size(), fold(graph));
  out.graph = buf;
  return out;
}

/// The corpus line of text as a fresh recording parser gives it.
inline std::string line(const std::string& text) {
  Parser p;
  const Outcome o = describe(p, text);
  return escape(text) + "\t" + o.fields + "\t" + o.graph + "\n";
}

/// One line of the corpus, read back.
struct Entry {
  std::string text;
  std::string fields;
  std::string graph;
};

/// Reads the gzip-compressed corpus at path; false with the reason in failure.
inline bool load(const char* path, std::vector<Entry>& entries, std::string& failure) {
  std::string data;
  if (!readGzip(path, data, failure)) return false;
  std::size_t at = 0;
  while (at < data.size()) {
    std::size_t end = data.find('\n', at);
    if (end == std::string::npos) end = data.size();
    const std::string row = data.substr(at, end - at);
    at = end + 1;
    const std::size_t tab = row.find('\t');
    const std::size_t last = row.rfind('\t');
    Entry e;
    if (tab == std::string::npos || last <= tab || !unescape(row.substr(0, tab), e.text)) {
      failure = "malformed line: " + row.substr(0, 200);
      return false;
    }
    e.fields = row.substr(tab + 1, last - tab - 1);
    e.graph = row.substr(last + 1);
    entries.push_back(std::move(e));
  }
  return true;
}

/// The graph field of a parser that recorded nothing.
inline std::string emptyGraph() {
  char buf[32];
  std::snprintf(buf, sizeof buf, "0 0 %08x", fold(1469598103934665603ull));
  return buf;
}

/// Empty when p gives what the entry recorded (the graph only when recorded is true, and none
/// otherwise), else what differs.
inline std::string compare(const Entry& want, Parser& p, bool recorded) {
  const Outcome got = describe(p, want.text);
  if (got.fields != want.fields) return "got " + got.fields + ", recorded " + want.fields;
  const std::string graph = recorded ? want.graph : emptyGraph();
  if (got.graph != graph) return "graph " + got.graph + ", expected " + graph;
  return std::string();
}

/// compare with a fresh parser that records the graph or not.
inline std::string compare(const Entry& want, bool record) {
  Parser p(record);
  return compare(want, p, record);
}

/// compare with a parser kept from one text to the next, renewed after a failure as the
/// interpreter renews its own. The last token length, which a new text keeps until its first
/// token, is cleared as a fresh parser has it.
inline std::string compare(const Entry& want, Parser& reused) {
  reused.l.lastlength = 0;
  std::string diff = compare(want, reused, false);
  if (want.fields.compare(0, 1, "e") == 0) reused = Parser(false);
  return diff;
}

}  // namespace golden
