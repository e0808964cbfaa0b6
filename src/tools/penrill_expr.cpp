// penrill_expr.cpp: the penrill-expr program, which shows what an expression gives as a stored variable and how it parses.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "grouping.h"
#include "mathparser.h"
#include "reason.h"
#include "textutil.h"

namespace {

constexpr int kExitInvalid = 1;
constexpr int kExitUsage = 2;

const char kUsage[] =
    "Usage: penrill-expr [--graph | --explain] [--] EXPR...\n"
    "Prints the value of the penrill expression EXPR as a script variable would hold it.\n"
    "\n"
    "  --graph    print the parse graph of EXPR as a DOT document instead\n"
    "  --explain  print EXPR with every grouping written out, its value and the float behind it,\n"
    "             and each chain that grouping from the left would give another value\n"
    "  --         end of options: what follows is the expression\n"
    "  -h, --help print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "An argument that is no option starts the expression, so 'penrill-expr -5+2' works.\n"
    "Several arguments are joined into one expression. Spaces and ';' are removed and a '#'\n"
    "starts a comment, as in a script line. Variables ($name) are not known here.\n"
    "Text after a complete expression is not read; a note on standard error names it.\n"
    "Exit status: 0 valid, 1 invalid expression (the reason on standard error), 2 usage error.\n";

// The value as a variable stores it, and beside it the float the engine holds where the six
// digits of the stored text hide it ("0.3, the float 0.300000012").
std::string valueText(float value) {
  std::string stored = penrill::tostr(static_cast<double>(value));
  char exact[32];
  std::snprintf(exact, sizeof exact, "%.9g", static_cast<double>(value));
  if (stored != exact) stored += std::string(" (the float ") + exact + ")";
  return stored;
}

// Prints the reading of expr: the grouping written out and the value, then each chain whose
// grouping from the left would be other arithmetic. False, with the reason printed, when it is no
// expression; `read` gets the bytes the engine read.
bool explain(const std::string& expr, unsigned& read) {
  const penrill::ExprReading x = penrill::readExpression(expr);
  read = x.read;
  if (!x.ok) {
    std::fprintf(stderr, "penrill-expr: %s\n", x.reason.c_str());
    return false;
  }
  std::printf("%s = %s\n", x.reading.c_str(), valueText(x.value).c_str());
  for (const penrill::GroupingChain& c : x.chains) {
    const std::size_t from = c.operands.front().start;
    const std::string written = expr.substr(from, c.operands.back().end - from);
    const std::string left = c.leftHasValue ? "= " + valueText(c.leftValue) : "has no value: " + c.leftFailure;
    std::printf("  %s is read as %s = %s; from the left, %s %s\n", written.c_str(), c.reading.c_str(),
                valueText(c.value).c_str(), c.leftReading.c_str(), left.c_str());
  }
  return true;
}

// The text the engine did not read, named on standard error; the value stays on standard output.
void noteUnread(const std::string& expr, unsigned read) {
  if (read >= expr.size()) return;
  std::fflush(stdout);
  std::fprintf(stderr, "penrill-expr: note: only '%s' is read; the engine stops at '%s' and ignores the rest\n",
               expr.substr(0, read).c_str(), expr.substr(read).c_str());
}

// Standard output may be a full disk or a closed pipe; a silent truncation would look like a value.
int finish(int status) {
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "penrill-expr: cannot write to standard output: %s\n", std::strerror(errno));
    return kExitInvalid;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  bool graph = false;
  bool explaining = false;
  int first = 1;
  for (; first < argc; ++first) {
    const std::string arg = argv[first];
    if (arg == "-h" || arg == "--help") {
      std::fputs(kUsage, stdout);
      return finish(0);
    }
    if (arg == "--version") {
      std::printf("penrill-expr %s\n", PENRILL_VERSION);
      return finish(0);
    }
    if (arg == "--graph" || arg == "--explain") {
      (arg == "--graph" ? graph : explaining) = true;
      continue;
    }
    if (arg == "--") {
      ++first;
      break;
    }
    // Anything else starts the expression, so a leading sign needs no "--".
    break;
  }
  if (first >= argc || (graph && explaining)) {
    std::fputs(graph && explaining ? "penrill-expr: --graph and --explain cannot be combined\n"
                                   : "penrill-expr: no expression given\n",
               stderr);
    std::fputs(kUsage, stderr);
    return kExitUsage;
  }

  std::string text;
  for (int i = first; i < argc; ++i) {
    if (i > first) text.push_back(' ');
    text += argv[i];
  }
  // The expression text as penrill evaluates it after reading a script line: the comment cut off,
  // spaces and semicolons removed.
  std::string expr;
  penrill::normalise(std::string_view(text).substr(0, text.find('#')), expr);

  if (explaining) {
    unsigned read = 0;
    if (!explain(expr, read)) return finish(kExitInvalid);
    noteUnread(expr, read);
    return finish(0);
  }

  // Only --graph shows the graph, so only then is it recorded.
  Parser p(graph);
  float value = 0;
  bool ok = p.parse(expr, value);
  // The graph of a failed parse still shows how far the parser got, so it is printed either way.
  if (graph) {
    const std::string dot = p.graphWriteGraph();
    std::fwrite(dot.data(), 1, dot.size(), stdout);
  }
  if (!ok) {
    std::fflush(stdout);
    std::fprintf(stderr, "penrill-expr: %s\n", penrill::failureReason(p).c_str());
    return finish(kExitInvalid);
  }
  if (!graph) std::printf("%s\n", penrill::tostr(static_cast<double>(value)).c_str());
  noteUnread(expr, p.getPos());
  return finish(0);
}
