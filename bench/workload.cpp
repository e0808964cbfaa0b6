// workload.cpp: writes the benchmark workloads, each as a penrill script and as the list of libgd calls it makes.
//
//   penrill-workload DIR     writes DIR/<name>.pen and DIR/<name>.calls for every workload
//
// Everything is drawn from one fixed-seed generator, so the same build always writes the same files.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "calls.h"

namespace penrill_bench {
namespace {

// splitmix64: small, fast and the same on every machine.
struct Rng {
  std::uint64_t state;
  explicit Rng(std::uint64_t seed) : state(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  /// A number in [lo, hi].
  int range(int lo, int hi) {
    return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
  }
  /// True with probability `percent` / 100.
  bool chance(int percent) { return range(0, 99) < percent; }
};

// The drawing state a script builds up, mirrored so that each call carries its resolved colour.
struct Writer {
  std::string script;
  Calls calls;
  std::uint64_t statements = 0;  // script lines after the image line
  int linecolor = 0xFFFFFF;
  int fillcolor = 0x0000FF;
  std::vector<int> points;  // x, y pairs

  void line(const std::string& text) {
    script += text;
    script += '\n';
    ++statements;
  }
  void call(std::initializer_list<std::int32_t> args) { calls.insert(calls.end(), args); }
  void polyCall(Op op, int color) {
    call({op, color, static_cast<std::int32_t>(points.size() / 2)});
    calls.insert(calls.end(), points.begin(), points.end());
  }
};

std::string num(int v) { return std::to_string(v); }

std::string four(int a, int b, int c, int d) { return num(a) + "," + num(b) + "," + num(c) + "," + num(d); }

// A two-corner shape of integer literals, as W1 and W3 write them.
void literalShape(Writer& w, int kind, int x1, int y1, int x2, int y2) {
  std::string args = "(" + four(x1, y1, x2, y2) + ")";
  switch (kind) {
    case 0:
      w.line("line" + args);
      w.call({kLine, x1, y1, x2, y2, w.linecolor});
      break;
    case 1:
      w.line("rectangle" + args);
      w.call({kRectangle, x1, y1, x2, y2, w.linecolor});
      break;
    case 2:
      w.line("filledrectangle" + args);
      w.call({kFilledRectangle, x1, y1, x2, y2, w.fillcolor});
      break;
    default:
      w.line("filledlinerectangle" + args);
      w.call({kFilledRectangle, x1, y1, x2, y2, w.fillcolor});
      w.call({kRectangle, x1, y1, x2, y2, w.linecolor});
      break;
  }
}

// A two-corner shape of a random kind from (x, y) to a corner at most `reach` away.
void randomShape(Writer& w, Rng& rng, int x, int y, int reach) {
  // One draw per statement, so the files do not depend on the order arguments are evaluated in.
  int kind = rng.range(0, 3);
  int dx = rng.range(-reach, reach);
  int dy = rng.range(-reach, reach);
  literalShape(w, kind, x, y, x + dx, y + dy);
}

// polypt k times, then polygon, filledpoly or filledlinepoly, then polyclear: k + 2 statements.
void literalPolygon(Writer& w, Rng& rng, int k, int cx, int cy, int radius) {
  for (int i = 0; i < k; ++i) {
    int x = cx + rng.range(-radius, radius);
    int y = cy + rng.range(-radius, radius);
    w.line("polypt(" + num(x) + "," + num(y) + ")");
    w.points.push_back(x);
    w.points.push_back(y);
  }
  int how = rng.range(0, 9);
  if (how < 5) {
    w.line("polygon");
    w.polyCall(kPolygon, w.linecolor);
  } else if (how < 9) {
    w.line("filledpoly");
    w.polyCall(kFilledPolygon, w.fillcolor);
  } else {
    w.line("filledlinepoly");
    w.polyCall(kFilledPolygon, w.fillcolor);
    w.polyCall(kPolygon, w.linecolor);
  }
  w.line("polyclear");
  w.points.clear();
}

void colourOrPen(Writer& w, Rng& rng, int maxPen) {
  int which = rng.range(0, 2);
  int colour = static_cast<int>(rng.next() & 0xFFFFFF);
  if (which == 0) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%06X", colour);
    w.line(std::string("linecolor(") + hex + ")");
    w.linecolor = colour;
  } else if (which == 1) {
    w.line("fillcolor(" + num(colour) + ")");
    w.fillcolor = colour;
  } else {
    int pen = rng.chance(60) ? 1 : rng.range(2, maxPen);
    w.line("pensize(" + num(pen) + ")");
    w.call({kThickness, pen});
  }
}

void start(Writer& w, int width, int height) {
  w.script = "image(" + num(width) + "," + num(height) + ")\n";
  w.call({kCreate, width, height});
}

// The closing statements that paint the canvas over, so that a scaling series compares the
// statements alone.
void cover(Writer& w) {
  w.script += kCoverScript;
  w.calls.insert(w.calls.end(), std::begin(kCoverCall), std::end(kCoverCall));
}

// W1: a million small shapes of integer literals on a 1000 x 1000 canvas.
Writer shapes(std::uint64_t count) {
  Writer w;
  Rng rng(1);
  start(w, 1000, 1000);
  w.script.reserve(count * 22);
  while (w.statements < count) {
    std::uint64_t left = count - w.statements;
    int pick = rng.range(0, 99);
    int x = rng.range(0, 999), y = rng.range(0, 999);
    if (pick < 3) {
      colourOrPen(w, rng, 3);
    } else if (pick < 45 || left < 8) {
      randomShape(w, rng, x, y, 60);
    } else {
      literalPolygon(w, rng, rng.range(3, 6), x, y, 30);
    }
  }
  cover(w);
  return w;
}

// W3: a few hundred large shapes on a 6000 x 6000 canvas that is flood-filled first.
// A canvas flood-filled with `colour` (written as `text`) before anything is drawn.
void startFilled(Writer& w, int width, int height, int colour, const char* text) {
  start(w, width, height);
  w.line(std::string("fillcolor(") + text + ")");
  w.fillcolor = colour;
  w.line("backgroundfill");
  w.call({kFill, w.fillcolor});
}

Writer bigCanvas() {
  Writer w;
  Rng rng(3);
  startFilled(w, 6000, 6000, 0x204060, "0x204060");
  for (int i = 0; i < 300; ++i) {
    int pick = rng.range(0, 9);
    int x = rng.range(0, 5999), y = rng.range(0, 5999);
    if (pick == 0) {
      colourOrPen(w, rng, 8);
    } else if (pick < 7) {
      randomShape(w, rng, x, y, 1500);
    } else {
      literalPolygon(w, rng, rng.range(3, 6), x, y, 1200);
    }
  }
  return w;
}

// The small picture: what most scripts of a batch are, a 300 x 300 canvas and 40 statements, so
// that a run costs mostly its start and its PNG.
Writer smallPicture() {
  Writer w;
  Rng rng(4);
  startFilled(w, 300, 300, 0xF0E8D8, "0xF0E8D8");
  while (w.statements < 40) {
    int pick = rng.range(0, 9);
    int x = rng.range(0, 299), y = rng.range(0, 299);
    int corners = rng.range(3, 5);
    if (pick < 2) {
      colourOrPen(w, rng, 4);
    } else if (pick < 8 || w.statements + static_cast<std::uint64_t>(corners) + 2 > 40) {
      randomShape(w, rng, x, y, 80);
    } else {
      literalPolygon(w, rng, corners, x, y, 60);
    }
  }
  return w;
}

// ---- W2: expressions ----
//
// Expressions are built as trees and written out, and their values are worked out the way the
// interpreter does: single-precision operations, chains grouped to the right, % on the integer
// parts, and a variable's value carried as the six-digit text it is stored as.

struct Expr;

struct Factor {
  int var = -1;  // variable index, or -1
  int literal = 0;
  std::vector<Expr>* sub = nullptr;  // parenthesised expression (owned by the pool)
};

struct Term {
  std::vector<Factor> factors;
  std::vector<char> ops;  // between factors: * / %
};

struct Expr {
  std::vector<Term> terms;
  std::vector<char> ops;  // between terms: + -
};

const char* const kVarNames[] = {"$x", "$y", "$w", "$h", "$a", "$b", "$step"};
constexpr int kVars = 7;

struct Vars {
  std::string text[kVars];
  float value[kVars];
  void set(int i, float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    text[i] = buf;
    // The stored text is what a later reference reads back.
    value[i] = static_cast<float>(std::strtod(buf, nullptr));
  }
};

// Ways an expression can fail to have a value the generator accepts.
struct Invalid {};

float apply(char op, float l, float r) {
  switch (op) {
    case '+': return l + r;
    case '-': return l - r;
    case '*': return l * r;
    case '/': return l / r;
    default: {
      if (!std::isfinite(l) || !std::isfinite(r) || std::fabs(l) > 2e9f || std::fabs(r) > 2e9f) throw Invalid();
      int li = static_cast<int>(l), ri = static_cast<int>(r);
      if (ri == 0) throw Invalid();
      return ri == -1 ? 0.0f : static_cast<float>(li % ri);
    }
  }
}

float evalExpr(const Expr& e, const Vars& v);

float evalFactor(const Factor& f, const Vars& v) {
  if (f.sub) return evalExpr(f.sub->front(), v);
  if (f.var >= 0) return v.value[f.var];
  return static_cast<float>(f.literal);
}

float evalTerm(const Term& t, const Vars& v) {
  std::size_t n = t.factors.size();
  float r = evalFactor(t.factors[n - 1], v);
  for (std::size_t i = n - 1; i > 0; --i) r = apply(t.ops[i - 1], evalFactor(t.factors[i - 1], v), r);
  return r;
}

float evalExpr(const Expr& e, const Vars& v) {
  std::size_t n = e.terms.size();
  float r = evalTerm(e.terms[n - 1], v);
  for (std::size_t i = n - 1; i > 0; --i) r = apply(e.ops[i - 1], evalTerm(e.terms[i - 1], v), r);
  return r;
}

void writeExpr(const Expr& e, std::string& out);

void writeFactor(const Factor& f, std::string& out) {
  if (f.sub) {
    out += '(';
    writeExpr(f.sub->front(), out);
    out += ')';
  } else if (f.var >= 0) {
    out += kVarNames[f.var];
  } else {
    out += num(f.literal);
  }
}

void writeExpr(const Expr& e, std::string& out) {
  for (std::size_t i = 0; i < e.terms.size(); ++i) {
    if (i) {
      out += ' ';
      out += e.ops[i - 1];
      out += ' ';
    }
    const Term& t = e.terms[i];
    for (std::size_t j = 0; j < t.factors.size(); ++j) {
      if (j) out += t.ops[j - 1];
      writeFactor(t.factors[j], out);
    }
  }
}

struct ExprMaker {
  Rng& rng;
  std::vector<std::vector<Expr>> pool;  // storage for parenthesised parts, cleared per statement

  int varLo = 0;  // variables below this index are not used
  int maxTerms = 3;    // per chain of + and -
  int maxFactors = 2;  // per chain of * / %

  explicit ExprMaker(Rng& r) : rng(r) { pool.reserve(64); }

  Factor factor(int depth) {
    Factor f;
    int pick = rng.range(0, 9);
    if (depth > 0 && pick < 2 && pool.size() < pool.capacity()) {
      pool.emplace_back();
      pool.back().push_back(expr(depth - 1));
      f.sub = &pool.back();
    } else if (pick < 7) {
      f.var = rng.range(varLo, kVars - 1);
    } else {
      f.literal = rng.range(1, 97);
    }
    return f;
  }

  Term term(int depth) {
    Term t;
    int n = rng.range(1, maxFactors);
    static const char kOps[] = {'*', '*', '/', '%'};
    for (int i = 0; i < n; ++i) {
      if (i) t.ops.push_back(kOps[rng.range(0, 3)]);
      t.factors.push_back(factor(depth));
    }
    return t;
  }

  Expr expr(int depth) {
    Expr e;
    int n = rng.range(1, maxTerms);
    for (int i = 0; i < n; ++i) {
      if (i) e.ops.push_back(rng.chance(60) ? '+' : '-');
      e.terms.push_back(term(depth));
    }
    return e;
  }
};

bool inRange(float f, float lo, float hi) { return std::isfinite(f) && f >= lo && f <= hi; }

// An assignment to variable `target` of a random expression, brought into [-limit, limit] by a %.
std::string assignment(ExprMaker& m, Vars& v, int target, int limit) {
  for (;;) {
    m.pool.clear();
    Expr e = m.expr(1);
    std::string text;
    writeExpr(e, text);
    float value;
    try {
      value = evalExpr(e, v);
      if (!inRange(value, -static_cast<float>(limit), static_cast<float>(limit))) {
        // ($... ) % limit: one more factor in a term of its own.
        if (!inRange(value, -1e6f, 1e6f)) continue;
        text = "(" + text + ") % " + num(limit);
        value = apply('%', value, static_cast<float>(limit));
      }
    } catch (const Invalid&) {
      continue;
    }
    // Six-digit text must read back without an exponent or a loss to zero.
    if (value != 0.0f && std::fabs(value) < 1e-3f) continue;
    v.set(target, value);
    return std::string(kVarNames[target]) + " = " + text;
  }
}

// A coordinate: a variable plus a small expression of at most 60 either way.
std::string coordinate(ExprMaker& m, const Vars& v, int base, int& pixel) {
  for (int attempt = 0;; ++attempt) {
    m.pool.clear();
    Expr e = m.expr(attempt < 20 ? 1 : 0);
    std::string text = std::string(kVarNames[base]) + " + ";
    writeExpr(e, text);
    try {
      // The chain groups to the right, so the whole written expression is the right operand of the '+'.
      float extra = evalExpr(e, v);
      float value = apply('+', v.value[base], extra);
      if (inRange(extra, -60.0f, 60.0f) && inRange(value, -100.0f, 1100.0f)) {
        pixel = static_cast<int>(value);
        return text;
      }
    } catch (const Invalid&) {
    }
    if (attempt > 40) {
      pixel = static_cast<int>(v.value[base]);
      return kVarNames[base];
    }
  }
}

// W2: assignments to the variables, and shapes whose corners are expressions over them. Every
// size starts the same way from the same seed, and the series ends on the canvas painted over, as W1.
Writer expressions(std::uint64_t count) {
  Writer w;
  Rng rng(2);
  ExprMaker m(rng);
  Vars v;
  start(w, 1000, 1000);
  const int kInit[kVars] = {500, 500, 40, 30, 7, 3, 17};
  // Positions wrap at the canvas size, sizes and the helpers stay small.
  const int kLimit[kVars] = {1000, 1000, 60, 60, 100, 100, 100};
  w.script.reserve(count * 40);
  for (int i = 0; i < kVars; ++i) {
    v.set(i, static_cast<float>(kInit[i]));
    w.line(std::string(kVarNames[i]) + " = " + num(kInit[i]));
  }
  while (w.statements < count) {
    std::uint64_t left = count - w.statements;
    int pick = rng.range(0, 99);
    if (pick < 40) {
      int target = rng.range(0, kVars - 1);
      m.varLo = 0;
      m.maxTerms = 3;
      w.line(assignment(m, v, target, kLimit[target]));
      continue;
    }
    // Corners stay within 60 pixels of ($x, $y): their extra terms use only the small variables.
    m.varLo = 2;
    m.maxTerms = 2;
    if (pick < 75 || left < 8) {
      int x1, y1, x2, y2;
      std::string tx1 = coordinate(m, v, 0, x1);
      std::string ty1 = coordinate(m, v, 1, y1);
      std::string tx2 = coordinate(m, v, 0, x2);
      std::string ty2 = coordinate(m, v, 1, y2);
      static const char* const kShapes[] = {"line", "rectangle", "filledrectangle", "filledlinerectangle"};
      int kind = rng.range(0, 3);
      w.line(std::string(kShapes[kind]) + "(" + tx1 + ", " + ty1 + ", " + tx2 + ", " + ty2 + ")");
      if (kind == 0) w.call({kLine, x1, y1, x2, y2, w.linecolor});
      if (kind == 1) w.call({kRectangle, x1, y1, x2, y2, w.linecolor});
      if (kind >= 2) w.call({kFilledRectangle, x1, y1, x2, y2, w.fillcolor});
      if (kind == 3) w.call({kRectangle, x1, y1, x2, y2, w.linecolor});
    } else {
      int k = rng.range(3, 6);
      for (int i = 0; i < k; ++i) {
        int x, y;
        std::string tx = coordinate(m, v, 0, x);
        std::string ty = coordinate(m, v, 1, y);
        w.line("polypt(" + tx + ", " + ty + ")");
        w.points.push_back(x);
        w.points.push_back(y);
      }
      if (rng.chance(50)) {
        w.line("polygon");
        w.polyCall(kPolygon, w.linecolor);
      } else {
        w.line("filledpoly");
        w.polyCall(kFilledPolygon, w.fillcolor);
      }
      w.line("polyclear");
      w.points.clear();
    }
  }
  cover(w);
  return w;
}

bool save(const std::string& dir, const std::string& name, const Writer& w) {
  std::string pen = dir + "/" + name + ".pen";
  std::FILE* f = std::fopen(pen.c_str(), "wb");
  bool ok = f && std::fwrite(w.script.data(), 1, w.script.size(), f) == w.script.size();
  ok = f && std::fclose(f) == 0 && ok;
  ok = ok && writeCalls(dir + "/" + name + ".calls", w.calls);
  if (!ok) std::fprintf(stderr, "penrill-workload: cannot write %s\n", pen.c_str());
  else std::printf("%s %llu\n", name.c_str(), static_cast<unsigned long long>(w.statements));
  return ok;
}

}  // namespace
}  // namespace penrill_bench

int main(int argc, char** argv) {
  using namespace penrill_bench;
  if (argc != 2) {
    std::fprintf(stderr, "usage: penrill-workload DIR\n");
    return 2;
  }
  std::string dir = argv[1];
  bool ok = save(dir, "empty", [] {
    Writer w;
    start(w, 1000, 1000);
    cover(w);
    return w;
  }());
  ok = save(dir, "small", smallPicture()) && ok;
  ok = save(dir, "w1_10k", shapes(10000)) && ok;
  ok = save(dir, "w1_100k", shapes(100000)) && ok;
  ok = save(dir, "w1_1m", shapes(1000000)) && ok;
  ok = save(dir, "w2_10k", expressions(10000)) && ok;
  ok = save(dir, "w2_300k", expressions(300000)) && ok;
  ok = save(dir, "w2_1m", expressions(1000000)) && ok;
  ok = save(dir, "w3", bigCanvas()) && ok;
  return ok ? 0 : 1;
}
