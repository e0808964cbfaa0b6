// micro.cpp: micro-benchmarks of the interpreter's hot functions, beside the libgd call they lead to.
#include <benchmark/benchmark.h>
#include <gd.h>

#include <string>
#include <string_view>
#include <vector>

#include "image_canvas.h"
#include "mathparser.h"
#include "run.h"
#include "statement.h"
#include "variables.h"

namespace {

// A run with a 1000 x 1000 canvas and the variables of the expression workload.
struct Fixture {
  penrill::Run r;
  Fixture() {
    // The canvas is made as a script makes it, so that the painter draws on it.
    for (std::string_view line : {"image(1000,1000)", "$x = 512", "$y = 384", "$w = 40", "$h = 30", "$step = 17"})
      penrill::parseLine(r, line);
  }
};

void parseLinePolypt(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    penrill::parseLine(f.r, "polypt(412,37)");
    if (f.r.polypts.size() > 4096) f.r.polypts.clear();
  }
}
BENCHMARK(parseLinePolypt);

void parseLineLine(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) penrill::parseLine(f.r, "line(412,37,455,81)");
}
BENCHMARK(parseLineLine);

void gdLineAlone(benchmark::State& state) {
  Fixture f;
  // The canvas is read straight: the face hands it over with every call drawn.
  auto im = static_cast<gdImagePtr>(static_cast<penrill::ImageCanvas&>(f.r.canvas()).image());
  for (auto _ : state) gdImageLine(im, 412, 37, 455, 81, 0xFFFFFF);
}
BENCHMARK(gdLineAlone);

void parseLineAssignment(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) penrill::parseLine(f.r, "$x = ($x + $step*3 + 41) % 1000");
}
BENCHMARK(parseLineAssignment);

void evalStringLiteral(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) benchmark::DoNotOptimize(penrill::evalString(f.r, "412"));
}
BENCHMARK(evalStringLiteral);

void evalStringVariable(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) benchmark::DoNotOptimize(penrill::evalString(f.r, "$x"));
}
BENCHMARK(evalStringVariable);

void evalStringExpression(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) benchmark::DoNotOptimize(penrill::evalString(f.r, "$x+$w*2-(3+$h)%7"));
}
BENCHMARK(evalStringExpression);

// The same by substitution and parsing alone, as for a text no compiled program answers.
void evalStringExpressionTextual(benchmark::State& state) {
  Fixture f;
  f.r.compiledExpressions = false;
  for (auto _ : state) benchmark::DoNotOptimize(penrill::evalString(f.r, "$x+$w*2-(3+$h)%7"));
}
BENCHMARK(evalStringExpressionTextual);

// Texts each met once in a long while, more of them than the table of programs has places:
// evaluated as they are read (arg 1) or substituted and parsed (arg 0).
void evalStringManyTexts(benchmark::State& state) {
  Fixture f;
  f.r.compiledExpressions = state.range(0) != 0;
  std::vector<std::string> texts;
  for (int k = 0; k < 65536; ++k) texts.push_back("$x+$w*" + std::to_string(k) + "-($h+3)%7");
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(penrill::evalString(f.r, texts[next]));
    next = (next + 1) % texts.size();
  }
}
BENCHMARK(evalStringManyTexts)->Arg(0)->Arg(1);

// The engine alone, on a substituted coordinate, as the bridge calls it.
void parserNoGraph(benchmark::State& state) {
  Parser p(false);
  const std::string text = "512+40*2-12.3457";
  float value = 0;
  for (auto _ : state) {
    p.parse(text, value);
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(parserNoGraph);

}  // namespace

BENCHMARK_MAIN();
