// painter_test.cpp: drawing on the painter's thread gives the canvas of drawing each call at once.
#include <dirent.h>
#include <sched.h>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "image_canvas.h"
#include "painter.h"
#include "run.h"
#include "test_support.h"

namespace {

using penrill_test::readFile;

// Runs `script` in `r`; the message of the error that ended it, or "" when none did.
std::string runScript(penrill::Run& r, const std::string& script) {
  try {
    penrill::runLines(r, script);
  } catch (const penrill::ScriptError& e) {
    return e.what();
  }
  return "";
}

// The run's canvas in the place of the one it has: one that draws with libgd, ahead (from the
// first call, unless told otherwise) or at once.
penrill::ImageCanvas& drawWith(penrill::Run& r, bool ahead, std::uint64_t atOnce = 0) {
  auto canvas = std::make_unique<penrill::ImageCanvas>(ahead, atOnce);
  penrill::ImageCanvas& made = *canvas;
  r.setCanvas(std::move(canvas));
  return made;
}

// Where the two canvases first differ, or "" when they are the same (both absent counts as the same).
std::string canvasDifference(penrill::Canvas& a, penrill::Canvas& b) {
  if (!a.exists() || !b.exists()) return a.exists() == b.exists() ? "" : "one canvas is missing";
  if (a.width() != b.width() || a.height() != b.height()) return "sizes differ";
  if (a.thickness() != b.thickness()) return "pen sizes differ";
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return "pixel " + std::to_string(x) + "," + std::to_string(y);
  return "";
}

// Runs `script` at once and ahead (after `callsAtOnce` calls); both must end alike, with the same canvas.
void expectSameAheadAndAtOnce(const std::string& script, std::uint64_t callsAtOnce = 0) {
  penrill::Run atOnce, ahead;
  drawWith(ahead, true, callsAtOnce);
  std::string atOnceError = runScript(atOnce, script);
  std::string aheadError = runScript(ahead, script);
  EXPECT_EQ(atOnceError, aheadError);
  EXPECT_EQ("", canvasDifference(atOnce.canvas(), ahead.canvas()));
}

TEST(Painter, EveryCommandDrawsTheSameCanvasAhead) {
  // Ahead from the first call, and ahead once the run's first calls were made at once.
  for (std::uint64_t callsAtOnce : {std::uint64_t{0}, penrill::ImageCanvas::kCallsAtOnce}) {
    for (std::uint32_t seed : {1u, 2u}) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", calls at once " + std::to_string(callsAtOnce));
      expectSameAheadAndAtOnce(penrill_test::everyCommand(40000, seed), callsAtOnce);
    }
  }
}

TEST(Painter, RunEndingInAnErrorKeepsEverythingDrawnBeforeIt) {
  std::string drawn = penrill_test::everyCommand(5000, 9);
  for (const char* end : {"rectangle(1,2,3)\n", "$y=(1\n", "nosuchcommand\n", "image(0,0)\nline(1,1,2,2)\n"}) {
    SCOPED_TRACE(end);
    expectSameAheadAndAtOnce(drawn + end + "line(0,0,100,100)\n");
  }
}

TEST(Painter, ExamplesDrawTheSameAhead) {
  std::vector<std::string> examples = penrill_test::exampleScripts();
  ASSERT_FALSE(examples.empty());
  for (const std::string& name : examples) {
    SCOPED_TRACE(name);
    std::string script = readFile(name + ".pen");
    ASSERT_FALSE(script.empty());
    expectSameAheadAndAtOnce(script);
  }
}

TEST(Painter, SwitchedOffBetweenRuns) {
  std::string script = penrill_test::everyCommand(3000, 5);
  penrill::Run atOnce, switching;
  ASSERT_EQ("", runScript(atOnce, script + script));
  penrill::ImageCanvas& canvas = drawWith(switching, true);
  ASSERT_EQ("", runScript(switching, script));
  canvas.setAhead(false);
  switching.lineno = 0;
  ASSERT_EQ("", runScript(switching, script));
  EXPECT_EQ("", canvasDifference(atOnce.canvas(), switching.canvas()));
}

// The processors the thread `tid` of this process may run on, as /proc lists them ("3", "2-3", "2,5").
std::string allowedList(const std::string& tid) {
  std::ifstream status("/proc/self/task/" + tid + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("Cpus_allowed_list:", 0) == 0) return line.substr(line.find_first_not_of(" \t", 18));
  return "";
}

// The ids of this process's threads called `name`.
std::vector<std::string> threadsNamed(const std::string& name) {
  std::vector<std::string> ids;
  if (DIR* tasks = ::opendir("/proc/self/task")) {
    while (const dirent* e = ::readdir(tasks)) {
      if (e->d_name[0] == '.') continue;
      std::ifstream file(std::string("/proc/self/task/") + e->d_name + "/comm");
      std::string comm;
      if (std::getline(file, comm) && comm == name) ids.push_back(e->d_name);
    }
    ::closedir(tasks);
  }
  return ids;
}

TEST(Painter, StaysOffTheProcessorOfTheInterpreter) {
  // The thread that starts the painter may use two processors; the painter gets the other one.
  cpu_set_t before, two;
  ASSERT_EQ(0, sched_getaffinity(0, sizeof before, &before));
  CPU_ZERO(&two);
  std::vector<int> picked;
  for (int cpu = 0; cpu < CPU_SETSIZE && picked.size() < 2; ++cpu)
    if (CPU_ISSET(cpu, &before)) picked.push_back(cpu), CPU_SET(cpu, &two);
  if (picked.size() < 2) GTEST_SKIP() << "this process may use one processor only";
  ASSERT_EQ(0, sched_setaffinity(0, sizeof two, &two));

  // The painter's thread lives as long as the run.
  std::vector<std::string> painters;
  {
    penrill::Run r;
    drawWith(r, true);
    EXPECT_EQ("", runScript(r, "image(10,10)\nline(0,0,9,9)\n"));
    for (const std::string& id : threadsNamed(penrill::Painter::kThreadName)) painters.push_back(allowedList(id));
  }
  sched_setaffinity(0, sizeof before, &before);
  ASSERT_EQ(1u, painters.size());
  EXPECT_TRUE(painters[0] == std::to_string(picked[0]) || painters[0] == std::to_string(picked[1]))
      << "the painter may run on " << painters[0] << ", the interpreter on " << picked[0] << " and " << picked[1];
}

TEST(Painter, StartsOnlyOnceARunHasMadeItsFirstCallsAtOnce) {
  // A run of a few calls draws them all at once, without a thread; a long one starts it.
  const std::string line = "line(0,0,9,9)\n";
  std::string few = "image(10,10)\n", many = "image(10,10)\n";
  for (std::uint64_t i = 0; i + 2 < penrill::ImageCanvas::kCallsAtOnce; ++i) few += line;
  for (std::uint64_t i = 0; i < penrill::ImageCanvas::kCallsAtOnce + 10; ++i) many += line;
  for (const auto& [script, threads] : {std::pair<std::string, std::size_t>{few, 0}, {many, 1}}) {
    penrill::Run r;
    drawWith(r, true, penrill::ImageCanvas::kCallsAtOnce);
    EXPECT_EQ("", runScript(r, script));
    EXPECT_EQ(threads, threadsNamed(penrill::Painter::kThreadName).size()) << script.size() << " bytes of script";
  }
}

}  // namespace
