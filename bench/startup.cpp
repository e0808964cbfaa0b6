// startup.cpp: the time each program takes from its start to its exit on the smallest of work, against /bin/true.
//
//   penrill-startup BIN_DIR [RUNS]     (default: 100 runs)
//
// BIN_DIR holds penrill, penrill-check, penrill-expr and, when built, penrill-live. The cases take
// turns, one run of each per round after a round of warm-up, so that a machine whose speed drifts
// moves them all alike. A case's figure is the median of its wall times (a monotonic clock around
// posix_spawn and wait); "over true" is the median over the rounds of the case less /bin/true in
// that round. The target: at most 2 ms over /bin/true for every program but penrill with its PNG
// (which is penrill's work, not its start) and penrill-live (a server, which starts once).
//
// Exit status: 0 when every target is met, 1 when one is missed, 2 for a usage error, 3 when a
// program did not end as it should.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double kTargetMs = 2.0;

struct Case {
  std::string name;
  std::vector<std::string> args;
  int status;    // the exit status the program must end with
  bool target;   // whether the 2 ms target holds for it
  std::vector<double> ms;
  std::vector<double> overTrue;
};

double runOnce(const Case& c) {
  std::vector<char*> argv;
  for (const std::string& a : c.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  int status = 0;
  if (!failed) ::waitpid(pid, &status, 0);
  auto t1 = std::chrono::steady_clock::now();
  posix_spawn_file_actions_destroy(&actions);
  if (failed || !WIFEXITED(status) || WEXITSTATUS(status) != c.status) {
    std::fprintf(stderr, "penrill-startup: %s ended with status %d, not exit %d\n", c.name.c_str(), status, c.status);
    std::exit(3);
  }
  return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

bool writeText(const std::string& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && ok;
}

// A 300 x 300 canvas and 40 statements of the usual kinds: colours, shapes, a polygon, variables.
std::string smallScript() {
  std::string s = "image(300,300)\nfillcolor(0xF0F0E0)\nbackgroundfill\n$x = 20\n$y = 30\n";
  for (int i = 0; i < 6; ++i) {
    s += "linecolor(0x" + std::to_string(203040 + i * 111) + ")\n";
    s += "line($x, $y, $x + " + std::to_string(40 + i * 7) + ", $y + 90)\n";
    s += "filledrectangle($x + 5, $y + 5, $x + 30, $y + " + std::to_string(20 + i) + ")\n";
    s += "$x = $x + 41\n";
  }
  s += "polypt(10,290)\npolypt(150,200)\npolypt(290,290)\nfilledpoly\npolyclear\n";
  s += "pensize(3)\nrectangle(5,5,294,294)\nlinecolor(0x000000)\nline(0,0,299,299)\n";
  s += "fillcolor(0x336699)\nfilledrectangle(100,100,140,140)\n";
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: penrill-startup BIN_DIR [RUNS]\n");
    return 2;
  }
  std::string bin = argv[1];
  int runs = argc == 3 ? std::atoi(argv[2]) : 100;
  if (runs < 1) {
    std::fprintf(stderr, "penrill-startup: RUNS must be a positive number\n");
    return 2;
  }
  char dirTemplate[] = "/tmp/penrill-startup.XXXXXX";
  if (!::mkdtemp(dirTemplate)) {
    std::perror("penrill-startup: mkdtemp");
    return 3;
  }
  std::string dir = dirTemplate;
  std::string script = smallScript();
  // The same statements, then a line that stops the run: every statement drawn, no PNG written.
  std::string unsaved = script + "stop_here\n";
  if (!writeText(dir + "/small.pen", script) || !writeText(dir + "/unsaved.pen", unsaved) ||
      !writeText(dir + "/two.pen", "image(9,9)\nline(1,2,3,4)\n")) {
    std::fprintf(stderr, "penrill-startup: cannot write the scripts in %s\n", dir.c_str());
    return 3;
  }

  std::vector<Case> cases = {
      {"/bin/true", {"/bin/true"}, 0, false, {}, {}},
      {"penrill --version", {bin + "/penrill", "--version"}, 0, true, {}, {}},
      {"penrill small.pen (PNG to a file)", {bin + "/penrill", dir + "/small.pen", dir + "/small.png"}, 0, false, {}, {}},
      {"penrill small.pen (PNG to /dev/null)", {bin + "/penrill", dir + "/small.pen", "/dev/null"}, 0, false, {}, {}},
      {"penrill small.pen (no PNG)", {bin + "/penrill", dir + "/unsaved.pen", dir + "/unsaved.png"}, 1, true, {}, {}},
      {"penrill-check two.pen", {bin + "/penrill-check", dir + "/two.pen"}, 0, true, {}, {}},
      {"penrill-expr 1+2", {bin + "/penrill-expr", "1+2"}, 0, true, {}, {}},
  };
  struct stat st {};
  if (::stat((bin + "/penrill-live").c_str(), &st) == 0)
    cases.push_back({"penrill-live --version", {bin + "/penrill-live", "--version"}, 0, false, {}, {}});

  for (Case& c : cases) runOnce(c);
  for (int round = 0; round < runs; ++round) {
    double t = 0;
    for (Case& c : cases) {
      double ms = runOnce(c);
      if (&c == &cases[0]) t = ms;
      c.ms.push_back(ms);
      c.overTrue.push_back(ms - t);
    }
  }
  std::remove((dir + "/small.png").c_str());
  std::remove((dir + "/small.pen").c_str());
  std::remove((dir + "/unsaved.pen").c_str());
  std::remove((dir + "/two.pen").c_str());
  ::rmdir(dir.c_str());

  std::printf("%-40s %10s %10s  %s\n", "program", "median ms", "over true", "target: at most 2 ms over /bin/true");
  bool allMet = true;
  for (const Case& c : cases) {
    double over = median(c.overTrue);
    const char* verdict = "-";
    if (c.target) {
      bool met = over <= kTargetMs;
      allMet = allMet && met;
      verdict = met ? "met" : "missed";
    }
    std::printf("%-40s %10.2f %10.2f  %s\n", c.name.c_str(), median(c.ms), over, &c == &cases[0] ? "" : verdict);
  }
  std::printf("(median of %d runs each)\n", runs);
  return allMet ? 0 : 1;
}
