// penrill_check.cpp: the penrill-check program, which reports where scripts would stop penrill and what it would read other than meant.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "check.h"
#include "format.h"
#include "progress_line.h"
#include "run.h"
#include "server.h"
#include "shown_text.h"
#include "textutil.h"

namespace {

// Turns the command line into check options, an output style and a list of scripts, then either
// serves the language server or checks the scripts one after another. Each finding reaches a
// callback in main, which raises the exit status, formats the finding and passes it to emit, so
// output appears while checking goes on. One status and one "first finding" flag are shared by all
// the scripts, because together they make a single report. The text that opens a JSON or SARIF
// report is written before the loop and the text that closes it after, even when nothing was
// found.
constexpr int kExitClean = 0;
constexpr int kExitErrors = 1;
constexpr int kExitUsage = 2;

const char kUsage[] =
    "Usage: penrill-check [--format=gcc|json|sarif] [--one-line] [--color=auto|always|never]\n"
    "                     [-Werror] [-Wno-NAME]... [--] SCRIPT...\n"
    "       penrill-check --lsp [-Wno-NAME]...\n"
    "Runs each penrill SCRIPT without drawing and reports, as FILE:LINE:COL: error|warning: MESSAGE,\n"
    "every statement at which penrill would stop and every place where it would quietly read\n"
    "something other than what is written.\n"
    "\n"
    "  --format=gcc     each finding with its source line, a caret under the piece and the fix-its,\n"
    "                   then its notes as FILE:LINE:COL: note: MESSAGE lines (the default)\n"
    "  --one-line       each finding and note on its one line, without the source line\n"
    "  --format=json    the findings as one JSON array\n"
    "  --format=sarif   the findings as a SARIF 2.1.0 log\n"
    "  --color=WHEN     colour the gcc form: auto (on a terminal, unless NO_COLOR is set), always, never\n"
    "  -Werror          warnings count as errors for the exit status\n"
    "  -Wno-NAME        do not report the warning NAME; -WNAME reports it again\n"
    "  --lsp            serve the Language Server Protocol on standard input and output\n"
    "  --               end of options\n"
    "  -h, --help       print this help and exit\n"
    "  --version        print the version and exit\n"
    "\n"
    "A comment \"# penrill-check: ignore NAME[,NAME]...\" silences those warnings on its line, and\n"
    "\"# penrill-check: ignore\" every warning of its line.\n"
    "Exit status: 0 no error (warnings allowed, unless -Werror), 1 an error, 2 usage error or a script\n"
    "that cannot be read, or checked for want of memory.\n";

// Writes `text` to `to`; a progress line on the same terminal steps aside for it.
void emit(std::FILE* to, const std::string& text) {
  // Text for standard error always makes an active progress line step aside; text for standard
  // output does so only when it goes to the progress line's terminal, so a report sent to a file
  // or pipe interrupts nothing.
  bool aside = penrill::progressActive() && (to == stderr || penrill::onProgressTerminal(STDOUT_FILENO));
  if (aside) penrill::holdProgress();
  std::fwrite(text.data(), 1, text.size(), to);
  if (!aside) return;
  // Flushed while the progress line is still held: text left in the buffer would otherwise come
  // out after the release. The release is also told whether the text ended its line, which the "["
  // that opens a JSON report does not.
  std::fflush(to);
  penrill::releaseProgress(!text.empty() && text.back() == '\n');
}

// The help: the usage, then every warning with what it reports, wrapped within 100 columns.
std::string help() {
  constexpr std::size_t kIndent = 20, kWidth = 100;
  std::string out = std::string(kUsage) + "\nWarnings (-Wno-NAME turns one off):\n";
  for (unsigned w = 0; w < penrill::kWarningCount; ++w) {
    std::string line = "  " + std::string(penrill::warningName(static_cast<penrill::Warning>(w)));
    std::string word;
    std::istringstream words(penrill::warningDescription(static_cast<penrill::Warning>(w)));
    bool first = true;
    while (words >> word) {
      // The first word stays on the name's line whatever its length. A later word may fill the
      // line to exactly 100 columns: at 94 columns, a word of 5 letters fits (94 + 1 + 5) and one
      // of 6 starts a new line.
      if (first || line.size() + 1 + word.size() > kWidth) {
        if (!first) out += line + "\n", line.clear();
        // Pads to column 20: a name that leaves the line at 12 columns gets 8 spaces, and a line
        // just cleared gets all 20. A name that already reaches column 20 is followed by one
        // space.
        line += std::string(line.size() < kIndent ? kIndent - line.size() : 1, ' ') + word;
        first = false;
      } else {
        line += " " + word;
      }
    }
    out += line + "\n";
  }
  return out;
}

int usageError(const std::string& why) {
  std::fprintf(stderr, "penrill-check: %s\n%s", why.c_str(), kUsage);
  return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  penrill::CheckOptions options;
  enum class Format { kGcc, kJson, kSarif } format = Format::kGcc;
  enum class Colour { kAuto, kAlways, kNever } colour = Colour::kAuto;
  penrill::GccStyle style;
  style.quote = true;
  std::vector<const char*> scripts;
  bool optionsEnd = false;
  bool lsp = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // A lone "-" and an empty argument count as script names, as does everything after "--", so a
    // script whose name starts with a dash can still be given.
    if (optionsEnd || arg.empty() || arg[0] != '-' || arg == "-") {
      scripts.push_back(argv[i]);
    } else if (arg == "--") {
      optionsEnd = true;
    } else if (arg == "-h" || arg == "--help") {
      std::fputs(help().c_str(), stdout);
      return std::fflush(stdout) == 0 ? kExitClean : kExitErrors;
    } else if (arg == "--version") {
      std::printf("penrill-check %s\n", PENRILL_VERSION);
      return std::fflush(stdout) == 0 ? kExitClean : kExitErrors;
    } else if (arg == "--lsp") {
      lsp = true;
    } else if (arg == "--one-line") {
      style.quote = false;
    } else if (arg == "--format=gcc" || arg == "--format=json" || arg == "--format=sarif") {
      format = arg == "--format=gcc" ? Format::kGcc : arg == "--format=json" ? Format::kJson : Format::kSarif;
    } else if (arg == "--color=auto" || arg == "--color=always" || arg == "--color=never") {
      colour = arg == "--color=auto" ? Colour::kAuto : arg == "--color=always" ? Colour::kAlways : Colour::kNever;
    } else if (arg == "-Werror") {
      // Tested before the general "-W" case, which would otherwise look for a warning called
      // "error".
      style.werror = true;
    } else if (arg.compare(0, 2, "-W") == 0) {
      bool off = arg.compare(0, 5, "-Wno-") == 0;
      penrill::Warning w;
      if (!penrill::findWarning(std::string_view(arg).substr(off ? 5 : 2), w))
        return usageError("unknown warning '" + arg + "'");
      // Options apply in the order given, so the last word on a warning wins: -Wno-NAME followed
      // by -WNAME leaves it on.
      options.enabled[w] = !off;
    } else {
      return usageError("unknown option '" + arg + "'");
    }
  }
  // Decided only after the whole command line is read, so a script name is refused on either side
  // of --lsp. The format, colour and -Werror choices play no part here; only the enabled warnings
  // are passed on.
  if (lsp) {
    if (!scripts.empty()) return usageError("--lsp reads no script names: the client sends the documents");
    return penrill::serveLanguageServer(STDIN_FILENO, STDOUT_FILENO, options);
  }
  if (scripts.empty()) return usageError("no script given");
  const char* noColour = std::getenv("NO_COLOR");
  // Names and messages on a terminal are shown so that it acts on none of their bytes.
  style.terminal = isatty(STDOUT_FILENO);
  const bool errorsOnTerminal = isatty(STDERR_FILENO);
  // Made before anything is checked, so that a name can be shown where memory has run out.
  std::vector<std::string> shownNames;
  for (const char* path : scripts) shownNames.push_back(penrill::shownOnTerminal(path));
  // --color=always wins over NO_COLOR, which only affects auto, and an empty NO_COLOR counts as
  // unset.
  style.color = colour == Colour::kAlways || (colour == Colour::kAuto && style.terminal && (!noColour || !*noColour));

  int status = kExitClean;
  bool first = true;
  // Many scripts on a terminal show how many are done, and which is being checked.
  const double delay = penrill::ProgressLine::delayWanted();
  penrill::ProgressLine progress("penrill-check", "files", delay);
  if (delay > 0) progress.start(scripts.size());
  if (format == Format::kJson) emit(stdout, "[");
  if (format == Format::kSarif) emit(stdout, penrill::sarifBegin(PENRILL_VERSION));
  for (std::size_t done = 0; done < scripts.size(); ++done) {
    const char* path = scripts[done];
    progress.update(done, shownNames[done]);
    // A script too large for memory, to read or to check, is one that cannot be checked, like an
    // unreadable one; what it took is given back before the next is read.
    try {
      penrill::PaddedText file;
      std::string why;
      if (!penrill::readScript(path, file, why)) {
        // Puts the findings of earlier scripts out before this message, so the two keep their
        // order where both streams go to the same place.
        std::fflush(stdout);
        emit(stderr, (errorsOnTerminal ? penrill::shownOnTerminal(why) : why) + "\n");
        status = kExitUsage;
        continue;
      }
      penrill::ScriptLines lines(file.view());
      penrill::checkScript(file, options, [&](const penrill::Finding& f) {
        // Only a clean status is raised here, so the 2 left by an unreadable script survives later
        // errors. In the other direction 2 replaces 1: an error, then an unreadable script, then
        // another error ends as 2.
        if ((f.error || style.werror) && status == kExitClean) status = kExitErrors;
        std::string text;
        if (format == Format::kJson)
          text = (first ? "\n  " : ",\n  ") + penrill::formatJson(path, f);
        else if (format == Format::kSarif)
          text = penrill::formatSarif(path, f, lines, first);
        else
          text = penrill::formatGcc(path, f, style, &lines);
        emit(stdout, text);
        first = false;
      });
    } catch (const std::bad_alloc&) {
      // No string is made here: there may be no memory for one.
      std::fflush(stdout);
      // Holds the progress line directly because emit takes a std::string, which might need the
      // memory that has just run out.
      penrill::holdProgress();
      std::fprintf(stderr, "Error: cannot check script '%s': out of memory.\n",
                   errorsOnTerminal ? shownNames[done].c_str() : path);
      penrill::releaseProgress();
      status = kExitUsage;
    }
  }
  progress.end();
  // The opening "[" has no newline, so a run without findings prints "[]" on one line. The
  // progress line has ended by now, so plain fputs is enough.
  if (format == Format::kJson) std::fputs(first ? "]\n" : "\n]\n", stdout);
  if (format == Format::kSarif) std::fputs(penrill::sarifEnd().c_str(), stdout);
  // A full disk or a closed pipe must not pass for a clean script.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "penrill-check: cannot write to standard output: %s\n", std::strerror(errno));
    // A failed write turns even a clean result into 1, but a 2 already set is kept.
    return status == kExitUsage ? kExitUsage : kExitErrors;
  }
  return status;
}
