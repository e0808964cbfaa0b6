// penrill_expr.cpp: the penrill-expr program, which shows what an expression gives as a stored variable and how it parses.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "grouping.h"
#include "mathparser.h"
#include "reason.h"
#include "run.h"
#include "textutil.h"
#include "variables.h"

namespace {

constexpr int kExitInvalid = 1;
constexpr int kExitUsage = 2;

const char kUsage[] =
    "Usage: penrill-expr [-D NAME=VALUE]... [--graph | --explain] [--] EXPR...\n"
    "Prints the value of the penrill expression EXPR as a script variable would hold it.\n"
    "\n"
    "  -D NAME=VALUE  give the variable $NAME the value of the expression VALUE, stored as\n"
    "                 '$NAME = VALUE' in a script stores it (so 1000000 is 1e+06); repeatable,\n"
    "                 each VALUE seeing the variables given before it\n"
    "  --graph        print the parse graph of EXPR as a DOT document instead\n"
    "  --explain      print EXPR with every grouping written out, its value and the float behind\n"
    "                 it, and each chain that grouping from the left would give another value\n"
    "  --             end of options: what follows is the expression\n"
    "  -h, --help     print this help and exit\n"
    "  --version      print the version and exit\n"
    "\n"
    "An argument that is no option starts the expression, so 'penrill-expr -5+2' works.\n"
    "Several arguments are joined into one expression. Spaces and ';' are removed and a '#'\n"
    "starts a comment, as in a script line. Each $name is replaced by its value text, as penrill\n"
    "does, before the expression is read.\n"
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

// A variable given with -D: the name without its '$' and the value's expression text.
struct Definition {
  std::string name;
  std::string value;
};

// Reads NAME=VALUE into `def`, prepared as a script line is (spaces and ';' removed, a '#' starting
// a comment): a name of letters and digits and an expression; false when either is missing or a
// second '=' makes it what a script calls a malformed assignment.
bool readDefinition(const std::string& arg, Definition& def) {
  std::string text;
  penrill::normalise(std::string_view(arg).substr(0, arg.find('#')), text);
  const std::string::size_type eq = text.find('=');
  if (eq == std::string::npos || eq == 0 || eq + 1 == text.size() || text.find('=', eq + 1) != std::string::npos)
    return false;
  def.name = text.substr(0, eq);
  def.value = text.substr(eq + 1);
  for (char c : def.name)
    if (!penrill::isNameChar(c)) return false;
  return true;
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
  std::vector<Definition> definitions;
  int first = 1;
  for (; first < argc; ++first) {
    const std::string arg = argv[first];
    // "-D NAME=VALUE", or joined as "-DNAME=VALUE".
    if (arg.rfind("-D", 0) == 0) {
      Definition def;
      const bool given = arg.size() > 2 || first + 1 < argc;
      if (!given || !readDefinition(arg.size() > 2 ? arg.substr(2) : argv[++first], def)) {
        std::fputs("penrill-expr: -D wants NAME=VALUE\n", stderr);
        std::fputs(kUsage, stderr);
        return kExitUsage;
      }
      definitions.push_back(def);
      continue;
    }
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
  std::string written;
  penrill::normalise(std::string_view(text).substr(0, text.find('#')), written);

  // The variables are made and substituted by the interpreter itself, so their values and the
  // message for a name that has none are penrill's.
  std::string expr;
  {
    penrill::Run r(nullptr);
    const Definition* at = nullptr;
    try {
      for (const Definition& def : definitions) {
        at = &def;
        penrill::assign(r, "$" + def.name, def.value);
      }
      at = nullptr;
      expr = penrill::replaceVars(r, written);
    } catch (const penrill::ScriptError& e) {
      if (at)
        std::fprintf(stderr, "penrill-expr: -D %s=%s: %s\n", at->name.c_str(), at->value.c_str(), e.body());
      else
        std::fprintf(stderr, "penrill-expr: %s\n", e.body());
      return finish(kExitInvalid);
    }
  }
  if (explaining && expr != written) std::printf("%s becomes %s\n", written.c_str(), expr.c_str());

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
