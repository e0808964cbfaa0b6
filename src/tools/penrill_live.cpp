// penrill_live.cpp: the penrill-live program: the command line, the work folder, signals, and the server;
// started again by its own server, it is the renderer child instead (live_render_child.h).
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "live_render_child.h"
#include "server.h"
#include "shown_text.h"
#include "work_dir.h"

namespace {

using penrill::live::LiveServer;
using penrill::live::Options;

// An address-space limit cannot apply where the sanitizers reserve terabytes of shadow memory for
// the renderer child, which is this program built the same way.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr unsigned long long kDefaultMemoryMiB = 0;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr unsigned long long kDefaultMemoryMiB = 0;
#else
constexpr unsigned long long kDefaultMemoryMiB = 2048;
#endif
#else
constexpr unsigned long long kDefaultMemoryMiB = 2048;
#endif

// The script and a body are each held whole in memory, so the largest allowed stays far below the
// address space.
constexpr std::size_t kMostScriptMiB = 16384;

constexpr const char* kUsage =
    "usage: penrill-live [--host ADDR] [--port N] [--timeout SECONDS] [--memory MIB] [--max-script MIB] SCRIPT\n";

int usage(const std::string& why) {
  if (!why.empty()) std::fprintf(stderr, "penrill-live: %s\n", why.c_str());
  std::fputs(kUsage, stderr);
  return 2;
}

bool readNumber(const char* text, double low, double high, double& out) {
  char* end = nullptr;
  errno = 0;
  out = std::strtod(text, &end);
  return *text != '\0' && *end == '\0' && errno == 0 && out >= low && out <= high;
}

// This program's own file; empty when the system does not say.
std::string self() {
  char path[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  return n <= 0 ? std::string() : std::string(path, static_cast<std::size_t>(n));
}

// A program installed or built beside this one, such as the checker.
std::string beside(const char* name) {
  std::string path = self();
  return path.empty() ? path : path.substr(0, path.rfind('/') + 1) + name;
}

// Whether `host` names this machine's loopback interface, which no other machine reaches.
bool isLoopback(const std::string& host) {
  return host == "localhost" || host == "::1" || host.compare(0, 4, "127.") == 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The renderer's child: penrill's run of the script, in process on the recording canvas.
  if (argc >= 2 && (std::strcmp(argv[1], penrill::live::kRenderChild) == 0 ||
                    std::strcmp(argv[1], penrill::live::kRenderStep) == 0 ||
                    std::strcmp(argv[1], penrill::live::kRenderStepIndex) == 0))
    return penrill::live::renderChildMain(argc, argv);
  // The server's memory holds the secret and the text: no core dump writes them to a file, and no
  // other process of this user may read them through ptrace or /proc.
  struct rlimit noCore = {0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
  Options opt;
  opt.limits.memoryBytes = kDefaultMemoryMiB << 20;
  bool hostGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](const char*& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    const char* v = nullptr;
    double n = 0;
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--version") {
      std::printf("penrill-live %s\n", PENRILL_VERSION);
      return 0;
    } else if (a == "--host") {
      if (!value(v) || *v == '\0') return usage("--host needs an address");
      opt.host = v;
      hostGiven = true;
    } else if (a == "--port") {
      if (!value(v) || !readNumber(v, 0, 65535, n) || n != static_cast<int>(n)) return usage("--port needs a number from 0 to 65535");
      opt.port = static_cast<int>(n);
    } else if (a == "--timeout") {
      if (!value(v) || !readNumber(v, 0.001, 86400, n)) return usage("--timeout needs a number of seconds above 0 and up to 86400");
      opt.limits.timeoutSeconds = n;
    } else if (a == "--memory") {
      if (!value(v) || !readNumber(v, 0, 1 << 24, n) || n != static_cast<double>(static_cast<unsigned long long>(n)))
        return usage("--memory needs a whole number of MiB (0 for no limit)");
      opt.limits.memoryBytes = static_cast<unsigned long long>(n) << 20;
    } else if (a == "--max-script") {
      if (!value(v) || !readNumber(v, 1, kMostScriptMiB, n) || n != static_cast<double>(static_cast<std::size_t>(n)))
        return usage("--max-script needs a whole number of MiB from 1 to " + std::to_string(kMostScriptMiB));
      opt.maxScript = static_cast<std::size_t>(n) << 20;
    } else if (a.size() > 1 && a[0] == '-') {
      return usage("unknown option " + a);
    } else if (opt.script.empty()) {
      opt.script = a;
    } else {
      return usage("only one SCRIPT");
    }
  }
  if (opt.script.empty()) return usage("no SCRIPT");

  // Every run is this program's own child, which links the interpreter (live_render_child.h).
  opt.renderer = self();
  if (opt.renderer.empty() || ::access(opt.renderer.c_str(), X_OK) != 0) {
    std::fprintf(stderr, "penrill-live: cannot find its own program to run as its renderer\n");
    return 1;
  }
  // The checker is a companion that may not be built; its findings show when it is there.
  opt.checker = beside("penrill-check");
  if (::access(opt.checker.c_str(), X_OK) != 0) opt.checker.clear();
  if (hostGiven && !isLoopback(opt.host))
    std::fprintf(stderr,
                 "penrill-live: warning: listening on %s: the address with its secret, the script and every "
                 "picture cross the network in clear; to work from another machine, keep the default address "
                 "and reach it through an SSH tunnel (ssh -L PORT:127.0.0.1:PORT this-machine); the address also "
                 "stays in the browser's history, where whoever reads the browser's profile finds the secret\n",
                 opt.host.c_str());

  // Signals are taken by one thread that stops the server, so every other thread runs undisturbed
  // and the work folder is removed at the end.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGHUP);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  ::signal(SIGPIPE, SIG_IGN);

  int hold = -1;
  opt.workDir = penrill::live::makeWorkDir(hold);
  if (opt.workDir.empty()) {
    std::fprintf(stderr, "penrill-live: cannot make a work folder: %s\n", std::strerror(errno));
    return 1;
  }
  std::string workDir = opt.workDir;
  int status = 0;
  {
    LiveServer server(opt);
    std::string why;
    if (!server.start(why)) {
      std::fprintf(stderr, "penrill-live: %s\n", (isatty(STDERR_FILENO) ? penrill::shownOnTerminal(why) : why).c_str());
      status = 1;
    } else {
      // The secret goes to standard output only, which is this user's terminal or pipe.
      const std::string script = isatty(STDOUT_FILENO) ? penrill::shownOnTerminal(opt.script) : opt.script;
      std::printf("penrill-live: serving %s at http://%s:%d/?token=%s\n", script.c_str(),
                  server.urlHost().c_str(), server.port(), server.secret().c_str());
      std::fflush(stdout);
      if (!server.localhostWhy().empty())
        std::fprintf(stderr, "penrill-live: not answering to localhost, since %s: open the address above\n",
                     server.localhostWhy().c_str());
      // A signal may come before the server listens, when stopping it does nothing yet: it is
      // stopped again until it has ended.
      std::atomic<bool> finished{false};
      std::thread signals([&server, &finished, stopSignals] {
        int sig = 0;
        sigwait(&stopSignals, &sig);
        while (!finished) {
          server.stop();
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
      });
      server.serve();
      finished = true;
      pthread_kill(signals.native_handle(), SIGTERM);
      signals.join();
    }
  }
  penrill::live::removeWorkDir(workDir, hold);
  return status;
}
