// measure.cpp: runs penrill and the baseline on each workload, alternating, and prints the table of results.
//
//   penrill-measure PENRILL BASELINE DIR [RUNS] [CHECK]
//
// DIR holds the files penrill-workload wrote. Each program runs once per workload as a warm-up and
// then RUNS times (more for the short workloads), the two taking turns to go first. Wall time comes
// from a monotonic clock around fork and wait, peak resident memory from the child's rusage.
// With CHECK (the penrill-check program), it also checks the long workloads and compares that with
// penrill's text work alone: penrill's time less the baseline's, which makes the same libgd calls.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Sample {
  double seconds = 0;  // wall
  double cpu = 0;      // user + system
  long maxRssKb = 0;
};

// Runs `argv` with standard output and standard error sent to /dev/null.
Sample runOnce(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = ::fork();
  if (pid == 0) {
    int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  struct rusage ru {};
  ::wait4(pid, &status, 0, &ru);
  auto t1 = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "penrill-measure: %s failed (status %d)\n", args[0].c_str(), status);
    std::exit(1);
  }
  double cpu = static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
               static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
  return Sample{std::chrono::duration<double>(t1 - t0).count(), cpu, ru.ru_maxrss};
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Result {
  std::string name;
  std::uint64_t statements = 0;
  double penrill = 0, baseline = 0;  // median wall seconds
  double penrillCpu = 0, baselineCpu = 0;  // median CPU seconds
  double penrillBest = 0, baselineBest = 0;  // fastest wall seconds
  long penrillRss = 0, baselineRss = 0;  // largest peak, KB
  double rssLimitMb = 0;
  bool samePng = false;
  double usPerStmt = std::nan(""), baseUsPerStmt = std::nan("");
  double bestUsPerStmt = std::nan("");  // from the fastest runs
};

Result measure(const std::string& penrill, const std::string& baseline, const std::string& dir,
               const std::string& name, int runs) {
  Result r;
  r.name = name;
  std::string pen = dir + "/" + name + ".pen", calls = dir + "/" + name + ".calls";
  std::string outP = dir + "/" + name + ".penrill.png", outB = dir + "/" + name + ".baseline.png";
  std::string script = readFile(pen);
  r.statements = static_cast<std::uint64_t>(std::count(script.begin(), script.end(), '\n')) - 1;
  // The canvas and the two closing statements that paint it over are part of every run.
  if (name == "empty" || name.compare(0, 3, "w1_") == 0) r.statements -= 2;
  std::string list = readFile(calls);
  std::int32_t size[3] = {0, 0, 0};
  if (list.size() >= sizeof size) std::copy(list.data(), list.data() + sizeof size, reinterpret_cast<char*>(size));
  double pixels = static_cast<double>(size[1]) * size[2];
  r.rssLimitMb = (7 * pixels + 1.5 * static_cast<double>(script.size())) / 1048576.0 + 16;

  std::vector<std::string> runP = {penrill, pen, outP}, runB = {baseline, calls, outB};
  Sample warm = runOnce(runP);
  runOnce(runB);
  // Short workloads get more runs, so that their medians are as steady as the long ones..
  if (warm.seconds < 0.5) runs *= 20;
  std::vector<double> tp, tb, cp, cb;
  for (int i = 0; i < runs; ++i) {
    bool penrillFirst = i % 2 == 0;
    Sample a = runOnce(penrillFirst ? runP : runB);
    Sample b = runOnce(penrillFirst ? runB : runP);
    const Sample& sp = penrillFirst ? a : b;
    const Sample& sb = penrillFirst ? b : a;
    tp.push_back(sp.seconds);
    tb.push_back(sb.seconds);
    cp.push_back(sp.cpu);
    cb.push_back(sb.cpu);
    r.penrillRss = std::max(r.penrillRss, sp.maxRssKb);
    r.baselineRss = std::max(r.baselineRss, sb.maxRssKb);
  }
  r.penrill = median(tp);
  r.baseline = median(tb);
  r.penrillCpu = median(cp);
  r.penrillBest = *std::min_element(tp.begin(), tp.end());
  r.baselineBest = *std::min_element(tb.begin(), tb.end());
  r.baselineCpu = median(cb);
  r.samePng = readFile(outP) == readFile(outB);
  return r;
}

struct CheckResult {
  double wall = 0, cpu = 0;  // medians
  long maxRssKb = 0;
};

// Checks the workload `name` RUNS times (more when a check is short) after a warm-up.
CheckResult measureCheck(const std::string& check, const std::string& dir, const std::string& name, int runs) {
  std::vector<std::string> args = {check, dir + "/" + name + ".pen"};
  Sample warm = runOnce(args);
  if (warm.seconds < 0.5) runs *= 4;
  std::vector<double> wall, cpu;
  CheckResult c;
  for (int i = 0; i < runs; ++i) {
    Sample s = runOnce(args);
    wall.push_back(s.seconds);
    cpu.push_back(s.cpu);
    c.maxRssKb = std::max(c.maxRssKb, s.maxRssKb);
  }
  c.wall = median(wall);
  c.cpu = median(cpu);
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: penrill-measure PENRILL BASELINE DIR [RUNS] [CHECK]\n");
    return 2;
  }
  std::string penrill = argv[1], baseline = argv[2], dir = argv[3];
  int runs = argc > 4 ? std::atoi(argv[4]) : 5;
  std::string check = argc > 5 ? argv[5] : "";

  const char* names[] = {"empty", "w1_10k", "w1_100k", "w1_1m", "w2", "w3"};
  std::vector<Result> results;
  for (const char* name : names) {
    std::fprintf(stderr, "measuring %s\n", name);
    results.push_back(measure(penrill, baseline, dir, name, runs));
  }
  // The cost per statement leaves out what a run costs without statements: start, canvas, PNG.
  // W1 and the empty run end on a canvas painted one colour, so that cost is the same in each.
  const Result& empty = results[0];
  for (Result& r : results) {
    if (r.name == "empty" || r.name == "w3") continue;
    r.usPerStmt = (r.penrill - empty.penrill) * 1e6 / static_cast<double>(r.statements);
    r.baseUsPerStmt = (r.baseline - empty.baseline) * 1e6 / static_cast<double>(r.statements);
    r.bestUsPerStmt = (r.penrillBest - empty.penrillBest) * 1e6 / static_cast<double>(r.statements);
  }

  std::printf("| workload | statements | penrill s | baseline s | ratio | penrill µs/stmt | baseline µs/stmt "
              "| CPU ratio | best-run ratio | penrill peak RSS MB | RSS limit MB | baseline peak RSS MB | same PNG |\n");
  std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|\n");
  for (const Result& r : results) {
    char us[32] = "-", bus[32] = "-";
    if (!std::isnan(r.usPerStmt)) {
      std::snprintf(us, sizeof us, "%.3f", r.usPerStmt);
      std::snprintf(bus, sizeof bus, "%.3f", r.baseUsPerStmt);
    }
    std::printf("| %s | %llu | %.3f | %.3f | %.3f | %s | %s | %.3f | %.3f | %.1f | %.1f | %.1f | %s |\n",
                r.name.c_str(), static_cast<unsigned long long>(r.statements), r.penrill, r.baseline,
                r.penrill / r.baseline, us, bus, r.penrillCpu / r.baselineCpu, r.penrillBest / r.baselineBest,
                static_cast<double>(r.penrillRss) / 1024.0, r.rssLimitMb,
                static_cast<double>(r.baselineRss) / 1024.0, r.samePng ? "yes" : "NO");
  }

  auto find = [&](const char* name) -> const Result& {
    for (const Result& r : results)
      if (r.name == name) return r;
    return results[0];
  };
  bool ok = true;
  auto target = [&](const char* what, double value, double limit) {
    bool met = value <= limit;
    ok = ok && met;
    std::printf("%-44s %7.3f  (at most %.2f)  %s\n", what, value, limit, met ? "met" : "MISSED");
  };
  std::printf("\n");
  target("W1 1M: penrill / baseline", find("w1_1m").penrill / find("w1_1m").baseline, 1.15);
  target("W2: penrill / baseline", find("w2").penrill / find("w2").baseline, 1.30);
  target("W3: penrill / baseline", find("w3").penrill / find("w3").baseline, 1.05);
  target("W1: |µs/stmt at 1M / µs/stmt at 10k - 1|",
         std::fabs(find("w1_1m").usPerStmt / find("w1_10k").usPerStmt - 1), 0.15);
  // A 10k run does 20 ms of statements on top of 50 ms of start and PNG, so a few milliseconds of
  // disturbance move its median a lot; the fastest runs show the cost with the least of it.
  target("W1: the same from the fastest runs", std::fabs(find("w1_1m").bestUsPerStmt / find("w1_10k").bestUsPerStmt - 1),
         0.15);
  if (!check.empty()) {
    // penrill-check runs the same text work without drawing; it must not cost more than that work.
    std::printf("\n| workload | statements | penrill-check s | penrill text work s | ratio | check CPU s "
                "| text work CPU s | CPU ratio | check peak RSS MB |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    double w1Ratio = 0;
    for (const char* name : {"w1_1m", "w2"}) {
      std::fprintf(stderr, "checking %s\n", name);
      const Result& r = find(name);
      CheckResult c = measureCheck(check, dir, name, runs);
      double work = r.penrill - r.baseline, workCpu = r.penrillCpu - r.baselineCpu;
      std::printf("| %s | %llu | %.3f | %.3f | %.3f | %.3f | %.3f | %.3f | %.1f |\n", name,
                  static_cast<unsigned long long>(r.statements), c.wall, work, c.wall / work, c.cpu, workCpu,
                  c.cpu / workCpu, static_cast<double>(c.maxRssKb) / 1024.0);
      if (std::string(name) == "w1_1m") w1Ratio = c.cpu / workCpu;
    }
    std::printf("\n");
    target("W1 1M: penrill-check / penrill's text work (CPU)", w1Ratio, 1.0);
  }
  double worstRss = 0;
  for (const Result& r : results) worstRss = std::max(worstRss, static_cast<double>(r.penrillRss) / 1024.0 / r.rssLimitMb);
  target("peak RSS / limit, worst workload", worstRss, 1.0);
  for (const Result& r : results) {
    if (!r.samePng) {
      std::printf("%s: penrill and the baseline wrote different PNGs\n", r.name.c_str());
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
