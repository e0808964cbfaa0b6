// penrill_expr.cpp: the penrill-expr program, which shows what an expression gives as a stored variable and how it parses.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "mathparser.h"
#include "reason.h"
#include "textutil.h"

namespace {

constexpr int kExitInvalid = 1;
constexpr int kExitUsage = 2;

const char kUsage[] =
    "Usage: penrill-expr [--graph] [--] EXPR...\n"
    "Prints the value of the penrill expression EXPR as a script variable would hold it.\n"
    "\n"
    "  --graph    print the parse graph of EXPR as a DOT document instead\n"
    "  --         end of options: what follows is the expression\n"
    "  -h, --help print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "An argument that is no option starts the expression, so 'penrill-expr -5+2' works.\n"
    "Several arguments are joined into one expression. Spaces and ';' are removed and a '#'\n"
    "starts a comment, as in a script line. Variables ($name) are not known here.\n"
    "Exit status: 0 valid, 1 invalid expression (the reason on standard error), 2 usage error.\n";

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
    if (arg == "--graph") {
      graph = true;
      continue;
    }
    if (arg == "--") {
      ++first;
      break;
    }
    // Anything else starts the expression, so a leading sign needs no "--".
    break;
  }
  if (first >= argc) {
    std::fputs("penrill-expr: no expression given\n", stderr);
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
  return finish(0);
}
