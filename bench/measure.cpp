// measure.cpp: runs penrill and the baseline on each workload, alternating, and prints the table of results.
//
//   penrill-measure [--summary FILE] PENRILL BASELINE DIR [RUNS] [CHECK]
//
// DIR holds the files penrill-workload wrote. Each program runs once per workload as a warm-up and
// then RUNS times (more for the short workloads), the two back to back and taking turns to go
// first; a wall ratio is the median of those pairs' ratios, which a machine whose speed drifts from
// one second to the next disturbs far less than the ratio of two medians (printed beside it). Wall
// time comes from a monotonic clock around fork and wait, CPU time and peak resident memory from
// the child's rusage. With CHECK (the penrill-check program), it also checks the long workloads and
// compares that with penrill's text work alone: penrill's time on one processor less the baseline's,
// which makes the same libgd calls, a median over pairs of runs. With --summary, it also writes the
// short table and the targets to FILE, as Markdown.
//
// Exit status: 0 when every target is met, 1 when one is missed, 2 for a usage error, 3 when a
// program failed and 4 when penrill and the baseline wrote different PNGs.
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "calls.h"

namespace {

struct Sample {
  double seconds = 0;  // wall
  double cpu = 0;      // user + system
  long maxRssKb = 0;
};

// Runs `argv` with standard output and standard error sent to /dev/null; with `oneCpu`, on the
// first processor this process may use only, where penrill draws each call at once.
Sample runOnce(const std::vector<std::string>& args, bool oneCpu = false) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = ::fork();
  if (pid == 0) {
    int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    cpu_set_t set;
    if (oneCpu && ::sched_getaffinity(0, sizeof set, &set) == 0) {
      int first = 0;
      while (first < CPU_SETSIZE - 1 && !CPU_ISSET(first, &set)) ++first;
      CPU_ZERO(&set);
      CPU_SET(first, &set);
      ::sched_setaffinity(0, sizeof set, &set);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  struct rusage ru {};
  ::wait4(pid, &status, 0, &ru);
  auto t1 = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "penrill-measure: %s failed (status %d)\n", args[0].c_str(), status);
    std::exit(3);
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

bool writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  return static_cast<bool>(out);
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

struct Result {
  std::string name;
  std::uint64_t statements = 0;
  double penrill = 0, baseline = 0;  // median wall seconds
  double pairedRatio = 0;  // median of penrill / baseline over the rounds, each pair run back to back
  double penrillCpu = 0, baselineCpu = 0;  // median CPU seconds
  double penrillBest = 0, baselineBest = 0;  // fastest wall seconds
  long penrillRss = 0, baselineRss = 0;  // largest peak, KB
  double rssLimitMb = 0;
  bool samePng = false;  // the timed runs' PNGs and, for a covered workload, those without the cover
  // From the rounds' own empty runs: median over the rounds of (the run less the empty run of that
  // round), per statement.
  double usPerStmt = std::nan(""), baseUsPerStmt = std::nan("");
  double bestUsPerStmt = std::nan("");  // from the fastest runs of each

  double ratio() const { return pairedRatio; }
  double ratioOfMedians() const { return penrill / baseline; }
  double cpuRatio() const { return penrillCpu / baselineCpu; }
  double rssMb() const { return static_cast<double>(penrillRss) / 1024.0; }
};

// The two programs' command lines for one workload.
struct Commands {
  std::vector<std::string> penrill, baseline;
};

// A canvas painted over shows nothing of the shapes under it, so a workload that ends on the cover
// is also run once by each program without it, and those two PNGs must be the same as well: that
// is what checks every value the generator worked out.
bool sameWithoutCover(const std::string& penrill, const std::string& baseline, const std::string& dir,
                      const std::string& name, const std::string& script, const std::string& list) {
  std::string pen = dir + "/" + name + ".open.pen", calls = dir + "/" + name + ".open.calls";
  std::string outP = dir + "/" + name + ".open.penrill.png", outB = dir + "/" + name + ".open.baseline.png";
  if (!writeFile(pen, script.substr(0, script.size() - std::strlen(penrill_bench::kCoverScript))) ||
      !writeFile(calls, list.substr(0, list.size() - sizeof penrill_bench::kCoverCall))) {
    std::fprintf(stderr, "penrill-measure: cannot write %s\n", pen.c_str());
    std::exit(3);
  }
  runOnce({penrill, pen, outP});
  runOnce({baseline, calls, outB});
  bool same = readFile(outP) == readFile(outB);
  std::remove(pen.c_str());
  std::remove(calls.c_str());
  return same;
}

Result measure(const std::string& penrill, const std::string& baseline, const std::string& dir,
               const std::string& name, int runs, const Commands* empty) {
  Result r;
  r.name = name;
  std::string pen = dir + "/" + name + ".pen", calls = dir + "/" + name + ".calls";
  std::string outP = dir + "/" + name + ".penrill.png", outB = dir + "/" + name + ".baseline.png";
  std::string script = readFile(pen);
  std::string list = readFile(calls);
  if (script.empty() || list.size() < 3 * sizeof(std::int32_t)) {
    std::fprintf(stderr, "penrill-measure: cannot read %s and %s\n", pen.c_str(), calls.c_str());
    std::exit(3);
  }
  r.statements = static_cast<std::uint64_t>(std::count(script.begin(), script.end(), '\n')) - 1;
  // The canvas and the closing statements that paint it over are part of every run.
  const auto* coverCall = reinterpret_cast<const char*>(penrill_bench::kCoverCall);
  bool covered = endsWith(script, penrill_bench::kCoverScript) &&
                 endsWith(list, std::string(coverCall, sizeof penrill_bench::kCoverCall));
  if (covered) r.statements -= 2;
  std::int32_t size[3] = {0, 0, 0};
  std::copy(list.data(), list.data() + sizeof size, reinterpret_cast<char*>(size));
  double pixels = static_cast<double>(size[1]) * size[2];
  r.rssLimitMb = (7 * pixels + 1.5 * static_cast<double>(script.size())) / 1048576.0 + 16;

  Commands run{{penrill, pen, outP}, {baseline, calls, outB}};
  Sample warm = runOnce(run.penrill);
  runOnce(run.baseline);
  // Short workloads get more runs, so that their medians are as steady as the long ones'.
  if (warm.seconds < 0.5) runs *= 20;
  // A round runs both programs back to back, taking turns to go first, so that what disturbs one
  // run of a pair mostly disturbs the other too; with `empty`, a round also runs both programs on
  // the empty workload, whose cost the cost per statement leaves out.
  std::vector<double> tp, tb, ratios, cp, cb, stmtP, stmtB;
  for (int i = 0; i < runs; ++i) {
    bool penrillFirst = i % 2 == 0;
    Sample ep, eb;
    if (empty) {
      ep = runOnce(penrillFirst ? empty->penrill : empty->baseline);
      eb = runOnce(penrillFirst ? empty->baseline : empty->penrill);
      if (!penrillFirst) std::swap(ep, eb);
    }
    Sample a = runOnce(penrillFirst ? run.penrill : run.baseline);
    Sample b = runOnce(penrillFirst ? run.baseline : run.penrill);
    const Sample& sp = penrillFirst ? a : b;
    const Sample& sb = penrillFirst ? b : a;
    tp.push_back(sp.seconds);
    tb.push_back(sb.seconds);
    ratios.push_back(sp.seconds / sb.seconds);
    cp.push_back(sp.cpu);
    cb.push_back(sb.cpu);
    if (empty) {
      stmtP.push_back(sp.seconds - ep.seconds);
      stmtB.push_back(sb.seconds - eb.seconds);
    }
    r.penrillRss = std::max(r.penrillRss, sp.maxRssKb);
    r.baselineRss = std::max(r.baselineRss, sb.maxRssKb);
  }
  r.penrill = median(tp);
  r.baseline = median(tb);
  r.pairedRatio = median(ratios);
  r.penrillCpu = median(cp);
  r.baselineCpu = median(cb);
  r.penrillBest = *std::min_element(tp.begin(), tp.end());
  r.baselineBest = *std::min_element(tb.begin(), tb.end());
  if (empty && r.statements > 0) {
    const double n = static_cast<double>(r.statements);
    r.usPerStmt = median(stmtP) * 1e6 / n;
    r.baseUsPerStmt = median(stmtB) * 1e6 / n;
  }
  r.samePng = readFile(outP) == readFile(outB);
  if (covered) r.samePng = sameWithoutCover(penrill, baseline, dir, name, script, list) && r.samePng;
  return r;
}

struct CheckResult {
  double wall = 0, cpu = 0;  // medians
  long maxRssKb = 0;
  double textWork = 0, textWorkCpu = 0;  // medians over the rounds: penrill on one processor less the baseline
};

// Checks the workload `name` RUNS times (more when a check is short) after a warm-up. Each round
// also runs penrill on one processor, where it makes every libgd call itself, and the baseline,
// whose difference is penrill's text work: on more processors the painter's thread draws while
// the interpreter reads on, and the difference no longer shows that work.
CheckResult measureCheck(const std::string& check, const std::string& penrill, const std::string& baseline,
                         const std::string& dir, const std::string& name, int runs) {
  std::vector<std::string> args = {check, dir + "/" + name + ".pen"};
  std::vector<std::string> runP = {penrill, dir + "/" + name + ".pen", dir + "/" + name + ".penrill.png"};
  std::vector<std::string> runB = {baseline, dir + "/" + name + ".calls", dir + "/" + name + ".baseline.png"};
  Sample warm = runOnce(args);
  if (warm.seconds < 0.5) runs *= 4;
  std::vector<double> wall, cpu, work, workCpu;
  CheckResult c;
  for (int i = 0; i < runs; ++i) {
    Sample s = runOnce(args);
    bool penrillFirst = i % 2 == 0;
    Sample a = runOnce(penrillFirst ? runP : runB, penrillFirst);
    Sample b = runOnce(penrillFirst ? runB : runP, !penrillFirst);
    const Sample& sp = penrillFirst ? a : b;
    const Sample& sb = penrillFirst ? b : a;
    wall.push_back(s.seconds);
    cpu.push_back(s.cpu);
    work.push_back(sp.seconds - sb.seconds);
    workCpu.push_back(sp.cpu - sb.cpu);
    c.maxRssKb = std::max(c.maxRssKb, s.maxRssKb);
  }
  c.wall = median(wall);
  c.cpu = median(cpu);
  c.textWork = median(work);
  c.textWorkCpu = median(workCpu);
  return c;
}

struct Target {
  std::string what;
  double value, limit;
  bool met() const { return value <= limit; }
};

std::string fixed(double v, int digits) {
  if (std::isnan(v)) return "-";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", digits, v);
  return buf;
}

// The short table and the targets, as the README shows them.
std::string summary(const std::vector<Result>& results, const std::vector<Target>& targets) {
  std::string out =
      "| workload | statements | penrill s | baseline s | wall ratio | ratio of medians | CPU ratio | µs/stmt "
      "| peak RSS MB (limit) | same PNG |\n|---|---:|---:|---:|---:|---:|---:|---:|---:|---|\n";
  for (const Result& r : results) {
    out += "| " + r.name + " | " + std::to_string(r.statements) + " | " + fixed(r.penrill, 3) + " | " +
           fixed(r.baseline, 3) + " | " + fixed(r.ratio(), 3) + " | " + fixed(r.ratioOfMedians(), 3) + " | " +
           fixed(r.cpuRatio(), 3) + " | " +
           fixed(r.usPerStmt, 3) + " | " + fixed(r.rssMb(), 1) + " (" + fixed(r.rssLimitMb, 1) + ") | " +
           (r.samePng ? "yes" : "**no**") + " |\n";
  }
  out += "\n";
  for (const Target& t : targets)
    out += "- " + t.what + ": " + fixed(t.value, 3) + ", at most " + fixed(t.limit, 2) + ", " +
           (t.met() ? "met" : "**missed**") + "\n";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string summaryFile;
  if (args.size() >= 2 && args[0] == "--summary") {
    summaryFile = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() < 3 || args.size() > 5) {
    std::fprintf(stderr, "usage: penrill-measure [--summary FILE] PENRILL BASELINE DIR [RUNS] [CHECK]\n");
    return 2;
  }
  std::string penrill = args[0], baseline = args[1], dir = args[2];
  int runs = args.size() > 3 ? std::atoi(args[3].c_str()) : 5;
  std::string check = args.size() > 4 ? args[4] : "";
  if (runs < 1) {
    std::fprintf(stderr, "penrill-measure: RUNS must be a positive number\n");
    return 2;
  }

  const char* names[] = {"empty", "small", "w1_10k", "w1_100k", "w1_1m", "w2_10k", "w2_300k", "w2_1m", "w3"};
  // The cost per statement leaves out what a run costs without statements: start, canvas, PNG.
  // W1, W2 and the empty run end on a canvas painted one colour, so that cost is the same in each.
  // W3 and the small picture have a canvas of their own and few statements: their time per run is
  // the figure.
  const Commands empty{{penrill, dir + "/empty.pen", dir + "/empty.penrill.png"},
                       {baseline, dir + "/empty.calls", dir + "/empty.baseline.png"}};
  std::vector<Result> results;
  for (const char* name : names) {
    std::fprintf(stderr, "measuring %s\n", name);
    const std::string n = name;
    const bool ownCanvas = n == "empty" || n == "small" || n == "w3";
    results.push_back(measure(penrill, baseline, dir, name, runs, ownCanvas ? nullptr : &empty));
  }
  const Result& emptyResult = results[0];
  for (Result& r : results) {
    if (std::isnan(r.usPerStmt)) continue;
    r.bestUsPerStmt = (r.penrillBest - emptyResult.penrillBest) * 1e6 / static_cast<double>(r.statements);
  }

  std::printf("| workload | statements | penrill s | baseline s | wall ratio | ratio of medians | penrill CPU s "
              "| baseline CPU s | CPU ratio | best-run ratio | penrill µs/stmt | baseline µs/stmt | penrill peak RSS MB "
              "| RSS limit MB | baseline peak RSS MB | same PNG |\n");
  std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|\n");
  for (const Result& r : results) {
    std::printf("| %s | %llu | %.3f | %.3f | %.3f | %.3f | %.3f | %.3f | %.3f | %.3f | %s | %s | %.1f | %.1f | %.1f | %s |\n",
                r.name.c_str(), static_cast<unsigned long long>(r.statements), r.penrill, r.baseline, r.ratio(),
                r.ratioOfMedians(), r.penrillCpu, r.baselineCpu, r.cpuRatio(), r.penrillBest / r.baselineBest,
                fixed(r.usPerStmt, 3).c_str(), fixed(r.baseUsPerStmt, 3).c_str(), r.rssMb(), r.rssLimitMb,
                static_cast<double>(r.baselineRss) / 1024.0, r.samePng ? "yes" : "NO");
  }

  auto find = [&](const char* name) -> const Result& {
    for (const Result& r : results)
      if (r.name == name) return r;
    return results[0];
  };
  // How far the cost per statement at 1M is from that at 10k, either way.
  auto drift = [&](const char* small, const char* large, double Result::*us) {
    return std::fabs(find(large).*us / find(small).*us - 1);
  };
  std::vector<Target> targets = {
      {"W1 1M, wall time penrill / baseline", find("w1_1m").ratio(), 1.05},
      {"W2 300k, wall time penrill / baseline", find("w2_300k").ratio(), 1.10},
      {"W2 1M, wall time penrill / baseline", find("w2_1m").ratio(), 1.10},
      {"W3, wall time penrill / baseline", find("w3").ratio(), 1.03},
      {"W1, |µs/stmt at 1M / µs/stmt at 10k - 1|", drift("w1_10k", "w1_1m", &Result::usPerStmt), 0.15},
      {"W2, |µs/stmt at 1M / µs/stmt at 10k - 1|", drift("w2_10k", "w2_1m", &Result::usPerStmt), 0.15},
  };
  // A 10k run does 15 ms of statements on top of 55 ms of start and PNG, so a few milliseconds of
  // disturbance move its median a lot; the fastest runs show the cost with the least of it.
  std::printf("\nNot a target: |µs/stmt at 1M / µs/stmt at 10k - 1| from the fastest runs: W1 %.3f, W2 %.3f\n",
              drift("w1_10k", "w1_1m", &Result::bestUsPerStmt), drift("w2_10k", "w2_1m", &Result::bestUsPerStmt));

  if (!check.empty()) {
    // penrill-check runs the same text work without drawing; it must not cost more than that work.
    std::printf("\n| workload | statements | penrill-check s | penrill text work s | ratio | check CPU s "
                "| text work CPU s | CPU ratio | check peak RSS MB |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    double w1Ratio = 0;
    for (const char* name : {"w1_1m", "w2_300k"}) {
      std::fprintf(stderr, "checking %s\n", name);
      const Result& r = find(name);
      CheckResult c = measureCheck(check, penrill, baseline, dir, name, runs);
      std::printf("| %s | %llu | %.3f | %.3f | %.3f | %.3f | %.3f | %.3f | %.1f |\n", name,
                  static_cast<unsigned long long>(r.statements), c.wall, c.textWork, c.wall / c.textWork, c.cpu,
                  c.textWorkCpu, c.cpu / c.textWorkCpu, static_cast<double>(c.maxRssKb) / 1024.0);
      // A text work that does not show above the noise has no ratio to meet.
      if (std::string(name) == "w1_1m") w1Ratio = c.textWorkCpu > 0 ? c.cpu / c.textWorkCpu : std::nan("");
    }
    targets.push_back({"W1 1M, CPU time penrill-check / penrill's text work", w1Ratio, 1.0});
  }
  double worstRss = 0;
  for (const Result& r : results) worstRss = std::max(worstRss, r.rssMb() / r.rssLimitMb);
  targets.push_back({"peak RSS / limit, worst workload", worstRss, 1.0});

  std::printf("\n");
  bool met = true;
  for (const Target& t : targets) {
    // Padded by characters, not bytes: "µ" is two bytes of UTF-8.
    auto width = static_cast<int>(std::count_if(t.what.begin(), t.what.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    std::printf("%s%*s %7.3f  (at most %.2f)  %s\n", t.what.c_str(), std::max(0, 52 - width), "", t.value, t.limit,
                t.met() ? "met" : "MISSED");
    met = met && t.met();
  }
  bool samePng = true;
  for (const Result& r : results) {
    if (!r.samePng) {
      std::printf("%s: penrill and the baseline wrote different PNGs\n", r.name.c_str());
      samePng = false;
    }
  }
  if (!summaryFile.empty() && !writeFile(summaryFile, summary(results, targets))) {
    std::fprintf(stderr, "penrill-measure: cannot write %s\n", summaryFile.c_str());
    return 3;
  }
  return !samePng ? 4 : met ? 0 : 1;
}
