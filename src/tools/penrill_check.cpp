// penrill_check.cpp: the penrill-check program, which reports where scripts would stop penrill and what it would read other than meant.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "check.h"
#include "progress_line.h"
#include "run.h"
#include "textutil.h"

namespace {

constexpr int kExitClean = 0;
constexpr int kExitErrors = 1;
constexpr int kExitUsage = 2;

const char kUsage[] =
    "Usage: penrill-check [--format=gcc|json] [--one-line] [-Wno-NAME]... [--] SCRIPT...\n"
    "Runs each penrill SCRIPT without drawing and reports, as FILE:LINE:COL: error|warning: MESSAGE,\n"
    "every statement at which penrill would stop and every place where it would quietly read\n"
    "something other than what is written.\n"
    "\n"
    "  --format=gcc   FILE:LINE:COL: error|warning|note: MESSAGE lines (the default)\n"
    "  --one-line     each finding and note on its one line, without the source line\n"
    "  --format=json  the findings as one JSON array\n"
    "  -Wno-NAME      do not report the warning NAME; -WNAME reports it again\n"
    "  --             end of options\n"
    "  -h, --help     print this help and exit\n"
    "  --version      print the version and exit\n"
    "\n"
    "Warnings: unread, number-form, stored-value, unreadable-name, extra-items, pixel-range,\n"
    "alpha, undrawn-polygon, bom, colour-rest, joining-space, polygon-path, fractional-offset,\n"
    "suggest.\n"
    "Exit status: 0 no error (warnings allowed), 1 an error, 2 usage error or a script that cannot\n"
    "be read, or checked for want of memory.\n";

// Writes `text` to `to`; a progress line on the same terminal steps aside for it.
void emit(std::FILE* to, const std::string& text) {
  bool aside = penrill::progressActive() && (to == stderr || penrill::onProgressTerminal(STDOUT_FILENO));
  if (aside) penrill::holdProgress();
  std::fwrite(text.data(), 1, text.size(), to);
  if (!aside) return;
  std::fflush(to);
  penrill::releaseProgress(!text.empty() && text.back() == '\n');
}

int usageError(const std::string& why) {
  std::fprintf(stderr, "penrill-check: %s\n%s", why.c_str(), kUsage);
  return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  penrill::CheckOptions options;
  bool json = false;
  std::vector<const char*> scripts;
  bool optionsEnd = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (optionsEnd || arg.empty() || arg[0] != '-' || arg == "-") {
      scripts.push_back(argv[i]);
    } else if (arg == "--") {
      optionsEnd = true;
    } else if (arg == "-h" || arg == "--help") {
      std::fputs(kUsage, stdout);
      return std::fflush(stdout) == 0 ? kExitClean : kExitErrors;
    } else if (arg == "--version") {
      std::printf("penrill-check %s\n", PENRILL_VERSION);
      return std::fflush(stdout) == 0 ? kExitClean : kExitErrors;
    } else if (arg == "--one-line") {
      // The only form so far.
    } else if (arg == "--format=gcc" || arg == "--format=json") {
      json = arg == "--format=json";
    } else if (arg.compare(0, 2, "-W") == 0) {
      bool off = arg.compare(0, 5, "-Wno-") == 0;
      penrill::Warning w;
      if (!penrill::findWarning(std::string_view(arg).substr(off ? 5 : 2), w))
        return usageError("unknown warning '" + arg + "'");
      options.enabled[w] = !off;
    } else {
      return usageError("unknown option '" + arg + "'");
    }
  }
  if (scripts.empty()) return usageError("no script given");

  int status = kExitClean;
  bool first = true;
  // Many scripts on a terminal show how many are done, and which is being checked.
  const double delay = penrill::ProgressLine::delayWanted();
  penrill::ProgressLine progress("penrill-check", "files", delay);
  if (delay > 0) progress.start(scripts.size());
  if (json) emit(stdout, "[");
  for (std::size_t done = 0; done < scripts.size(); ++done) {
    const char* path = scripts[done];
    progress.update(done, path);
    // A script too large for memory, to read or to check, is one that cannot be checked, like an
    // unreadable one; what it took is given back before the next is read.
    try {
      std::string script, why;
      if (!penrill::readScript(path, script, why)) {
        std::fflush(stdout);
        emit(stderr, why + "\n");
        status = kExitUsage;
        continue;
      }
      penrill::checkScript(script, options, [&](const penrill::Finding& f) {
        if (f.error && status == kExitClean) status = kExitErrors;
        std::string text =
            json ? (first ? "\n  " : ",\n  ") + penrill::formatJson(path, f) : penrill::formatGcc(path, f);
        emit(stdout, text);
        first = false;
      });
    } catch (const std::bad_alloc&) {
      // No string is made here: there may be no memory for one.
      std::fflush(stdout);
      penrill::holdProgress();
      std::fprintf(stderr, "Error: cannot check script '%s': out of memory.\n", path);
      penrill::releaseProgress();
      status = kExitUsage;
    }
  }
  progress.end();
  if (json) std::fputs(first ? "]\n" : "\n]\n", stdout);
  // A full disk or a closed pipe must not pass for a clean script.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "penrill-check: cannot write to standard output: %s\n", std::strerror(errno));
    return status == kExitUsage ? kExitUsage : kExitErrors;
  }
  return status;
}
