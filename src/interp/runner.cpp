// runner.cpp: the command line, reading the whole script, the line loop with its line counter, the
// stream of messages, and err.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "file_read.h"
#include "line_reading.h"
#include "progress_line.h"
#include "run.h"
#include "save.h"
#include "shown_text.h"
#include "statement.h"
#include "textutil.h"

namespace penrill {

namespace {

constexpr std::size_t kOutputBuffer = 1 << 16;

const char kUsage[] = "usage: penrill SCRIPT [OUT]\n";
const char kHelp[] =
    "usage: penrill SCRIPT [OUT]\n"
    "Runs the drawing script SCRIPT line by line and writes its canvas as a PNG picture to OUT\n"
    "(by default SCRIPT with its extension replaced by .png).\n"
    "The language, its commands and every message are described in the manual: man penrill\n";
const char kVersion[] = "penrill " PENRILL_VERSION "\n";

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The null device keeps nothing, so messages and picture may both go there.
bool isNullDevice(const struct stat& st) { return S_ISCHR(st.st_mode) && st.st_rdev == makedev(1, 3); }

// Before any line runs: refuses an output that is the script itself or another script, and sends
// the messages to standard error when the picture is to go to standard output's own file.
void checkOutput(Run& r, const char* scriptName, const struct stat& script) {
  struct stat out;
  bool outExists = ::stat(r.outfile.c_str(), &out) == 0;
  if (outExists && S_ISREG(script.st_mode) && sameFile(out, script))
    err(string_format("Error: output '%s' is the script itself.", r.outfile.c_str()));
  // `penrill *.pen` hands the second script over as the output, which the picture would replace.
  // A name that does not exist yet is refused too, so that the rule does not depend on the folder.
  if (takesScriptExtension(scriptName, r.outfile))
    err(string_format("Error: output '%s' has the script's extension; penrill draws one script at a time.",
                      r.outfile.c_str()));
  if (!outExists) return;
  struct stat standardOut;
  if (::fstat(STDOUT_FILENO, &standardOut) == 0 && sameFile(out, standardOut) && !isNullDevice(out)) {
    r.pictureFd = STDOUT_FILENO;
    r.messages.sendTo(Messages::To::kStandardError);
  }
}

// The system's own folders, where a file is a device or the kernel's and never a picture.
constexpr std::string_view kSystemFolders[] = {"/dev", "/proc", "/sys"};

// The system folder the absolute `path` lies under, read as written (repeated slashes, '.' and '..'
// taken as a lookup without links takes them); empty for none and for a relative path.
std::string_view systemFolderOf(std::string_view path) {
  if (path.empty() || path[0] != '/') return {};
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    std::string_view::size_type slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part == ".." && !parts.empty())
      parts.pop_back();
    else if (!part.empty() && part != "." && part != "..")
      parts.push_back(part);
  }
  if (parts.size() < 2) return {};
  for (std::string_view folder : kSystemFolders)
    if (folder.substr(1) == parts[0]) return folder;
  return {};
}

constexpr int kMostLinks = 40;

// Where the picture `name` would be written: the links it is followed through, as a save follows
// them, and then its folder's resolved; empty where that folder cannot be found.
std::string resolvedPlace(std::string name) {
  for (int hops = 0; hops < kMostLinks; ++hops) {
    struct stat st;
    if (::lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    char target[PATH_MAX];
    ssize_t n = ::readlink(name.c_str(), target, sizeof target);
    if (n <= 0 || static_cast<std::size_t>(n) == sizeof target) break;
    std::string::size_type slash = name.rfind('/');
    std::string link(target, static_cast<std::size_t>(n));
    name = link[0] == '/' || slash == std::string::npos ? link : name.substr(0, slash + 1) + link;
  }
  std::string::size_type slash = name.rfind('/');
  std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
  char resolved[PATH_MAX];
  if (!::realpath(folder.c_str(), resolved)) return {};
  return std::string(resolved) + "/" + name.substr(slash == std::string::npos ? 0 : slash + 1);
}

// Before any line runs, for a picture named after its script: a script that is no file (a pipe, a
// terminal, a device) gives the picture no name, and one under the system's folders would put a file
// among the devices or fail there after the whole run. Decided on the open script, before it is read;
// a folder is left to the read, which says what it is.
void checkPictureName(const Run& r, const char* scriptName, const struct stat& script) {
  if (S_ISDIR(script.st_mode)) return;
  if (!S_ISREG(script.st_mode))
    err(string_format("Error: no picture name for script '%s', which is not a regular file; give one as the "
                      "second argument.",
                      scriptName));
  std::string_view folder = systemFolderOf(r.outfile);
  const std::string place = folder.empty() ? resolvedPlace(r.outfile) : std::string();
  if (folder.empty()) folder = systemFolderOf(place);
  if (!folder.empty())
    err(string_format("Error: no picture name for script '%s', whose picture would go under %.*s; give one as "
                      "the second argument.",
                      scriptName, static_cast<int>(folder.size()), folder.data()));
}

// True when the only argument is `word` and no file of that name exists, which would be a script.
bool asks(int argc, char** argv, const char* word) {
  struct stat st;
  return argc == 2 && std::strcmp(argv[1], word) == 0 && ::lstat(argv[1], &st) != 0;
}

}  // namespace

namespace {

// Closes a descriptor however the scope is left.
struct ClosedAtEnd {
  int fd;
  ~ClosedAtEnd() { ::close(fd); }
};

// Opens the script at `path`, shows its status to `before` (which may end the run before a byte is
// read, so that a pipe keeps what it holds) and hands it to `read` with its status (into `*status`
// when given); false with penrill's message in `why`.
template <class Before, class Read>
bool readScriptWith(const char* path, std::string& why, struct stat* status, Before before, Read read) {
  int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    why = string_format("Error: cannot open script '%s': %s.", path, std::strerror(errno));
    return false;
  }
  ClosedAtEnd closed{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) st = {};
  if (status) *status = st;
  before(st);
  const std::size_t expected = S_ISREG(st.st_mode) && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
  if (!read(fd, expected)) {
    why = string_format("Error: cannot read script '%s': %s.", path, std::strerror(errno));
    return false;
  }
  return true;
}

void nothingBefore(const struct stat&) {}

template <class Before>
bool readPaddedScript(const char* path, PaddedText& out, std::string& why, struct stat* status, Before before) {
  return readScriptWith(path, why, status, before,
                        [&out](int fd, std::size_t expected) { return out.readAll(fd, expected); });
}

}  // namespace

bool readScript(const char* path, std::string& out, std::string& why, struct stat* status) {
  return readScriptWith(path, why, status, nothingBefore, [&out](int fd, std::size_t expected) {
    if (expected > 0) out.reserve(expected);
    return readAll(fd, out);
  });
}

bool readScript(const char* path, PaddedText& out, std::string& why, struct stat* status) {
  return readPaddedScript(path, out, why, status, nothingBefore);
}

[[noreturn]] void err(std::string msg) { throw ScriptError(msg); }

[[noreturn]] void lineError(const Run& r, ErrorCode code, std::string_view piece, const char* fmt, ...) {
  std::va_list ap;
  va_start(ap, fmt);
  std::string rest = string_vformat(fmt, ap);
  va_end(ap);
  std::string line = "Line " + std::to_string(r.lineno) + " ";
  throw ScriptError(line + rest, code, piece, line.size());
}

std::string remove_extension(const std::string& filename) {
  std::string::size_type dot = filename.rfind('.');
  if (dot == std::string::npos) return filename;
  return filename.substr(0, dot);
}

namespace {

// The text after the last '.' of the last path component; empty when there is none.
std::string_view extensionOf(std::string_view path) {
  std::string_view::size_type slash = path.rfind('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  std::string_view::size_type dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

// ASCII letters compared without case, whatever the locale says of other bytes.
bool sameWithoutCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (std::string_view::size_type i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

}  // namespace

bool takesScriptExtension(std::string_view script, std::string_view out) {
  std::string_view ext = extensionOf(script);
  // An empty extension is none: `penrill a. b.` names nothing of one kind.
  return !ext.empty() && sameWithoutCase(ext, extensionOf(out)) && !sameWithoutCase(ext, "png");
}

Run::Run(std::unique_ptr<Canvas> canvas) : canvas_(std::move(canvas)) { messages.follow(canvas_.get()); }

Run::~Run() = default;

void Run::setCanvas(std::unique_ptr<Canvas> canvas) {
  canvas_ = std::move(canvas);
  messages.follow(canvas_.get());
}

void runLines(Run& r, std::string_view script) {
  LineWatch plain;
  runScriptLines<false>(r, script, plain);
}

void runPaddedLines(Run& r, std::string_view script) {
  LineWatch plain;
  runScriptLines<true>(r, script, plain);
}

namespace {

// The lines of a run that `watch` hears of and may end after any of them.
struct WatchedLines : LineWatch {
  static constexpr bool kWantsCommand = true;
  RunWatch& watch;
  explicit WatchedLines(RunWatch& w) : watch(w) {}
  bool after(Run& r, std::string_view) { return watch.afterLine(r); }
};

// The progress line of a run and libgd's warnings around it, from before the first line until
// after the last, so that it is gone before the "Saving " line or the error.
struct ShownProgress {
  ShownProgress(Canvas& c, double delay, std::uint64_t lines) : canvas(c), line("penrill", "lines", delay) {
    canvas.warningsAroundProgress(true);
    line.start(lines);
  }
  ~ShownProgress() {
    line.end();
    canvas.warningsAroundProgress(false);
  }
  Canvas& canvas;
  ProgressLine line;
};

// The lines of `script` as forEachLine counts them.
std::uint64_t countLines(std::string_view script) {
  auto ends = static_cast<std::uint64_t>(std::count(script.begin(), script.end(), '\n'));
  return ends + (!script.empty() && script.back() != '\n' ? 1 : 0);
}

// The lines of a run with the progress line: the clock is read only when a countdown of lines, as
// long as the line asks for, runs out.
struct ShownLines : LineWatch {
  ProgressLine& line;
  std::uint32_t countdown;
  explicit ShownLines(ProgressLine& l) : line(l), countdown(l.update(0)) {}
  bool after(Run& r, std::string_view) {
    if (--countdown == 0) countdown = line.update(r.lineno);
    return false;
  }
};

}  // namespace

namespace {

// penrill's own messages are the language's and stay as they are; on a terminal a line beside them
// says where they are explained: penrill-check gives the reason, the place and a fix at once.
void pointToChecker(Run& r, const char* scriptName, std::uint32_t line) {
  const char* term = std::getenv("TERM");
  if (!r.messages.onTerminal(Messages::To::kStandardError) || (term && std::strcmp(term, "dumb") == 0)) return;
  // After the error it follows, where both go to the one terminal.
  std::fflush(stdout);
  std::string text = "penrill: 'penrill-check " + shownOnTerminal(shellWord(scriptName)) + "' explains " +
                     (line > 0 ? "line " + std::to_string(line) : std::string("the error")) + "\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

int runScriptFile(Run& r, const char* scriptName, RunWatch* watch, bool progress) {
  int status = 0;
  try {
    bool ended = true;
    {
      PaddedText text;
      std::string why;
      struct stat scriptStatus;
      auto pictureNamed = [&r, scriptName](const struct stat& st) {
        if (r.outfileFromScript) checkPictureName(r, scriptName, st);
      };
      if (!readPaddedScript(scriptName, text, why, &scriptStatus, pictureNamed)) err(why);
      const std::string_view script = text.view();
      checkOutput(r, scriptName, scriptStatus);
      try {
        double delay = progress && !watch ? ProgressLine::delayWanted() : 0;
        if (watch) {
          WatchedLines lines(*watch);
          ended = runScriptLines<true>(r, script, lines);
        } else if (delay > 0) {
          ShownProgress shown(r.canvas(), delay, countLines(script));
          ShownLines lines(shown.line);
          runScriptLines<true>(r, script, lines);
        } else {
          runPaddedLines(r, script);
        }
      } catch (const ScriptError& e) {
        if (watch) watch->failed(r, e);
        throw;
      }
    }
    if (ended) {
      if (watch) watch->beforeSave(r);
      savePicture(r.canvas(), r.messages, r.outfile, r.pictureFd);
    }
  } catch (const ScriptError& e) {
    r.messages.writeShown(e.what());
    r.messages.write("\n");
    r.messages.write(e.after);
    // A picture that could not be written is nothing the checker could explain.
    if (r.pointToChecker && e.code != ErrorCode::kWrite) pointToChecker(r, scriptName, e.bodyAt > 0 ? r.lineno : 0);
    status = 1;
  } catch (const std::bad_alloc&) {
    r.messages.write("Error: out of memory.\n");
    status = 1;
  }
  return r.messages.finish() != 0 ? 1 : status;
}

void prepareOutput() {
  static char outbuf[kOutputBuffer];
  // A terminal shows each print as it happens; anything else gets the output in large writes.
  std::setvbuf(stdout, outbuf, ::isatty(STDOUT_FILENO) ? _IOLBF : _IOFBF, sizeof outbuf);
  // Past the file-size limit a write then fails with EFBIG and is reported, instead of killing the run.
  std::signal(SIGXFSZ, SIG_IGN);
}

int runMain(int argc, char** argv, std::unique_ptr<Canvas> (*makeCanvas)()) {
  prepareOutput();
  if (asks(argc, argv, "--help") || asks(argc, argv, "-h") || asks(argc, argv, "--version")) {
    Messages out;
    out.write(std::strcmp(argv[1], "--version") == 0 ? kVersion : kHelp);
    return out.finish();
  }
  if (argc < 2) {
    std::fputs(kUsage, stderr);
    Messages out;
    out.write("Error: no script filename.\n");
    return std::max(out.finish(), 1);
  }
  Run r(makeCanvas());
  r.pointToChecker = true;
  r.outfile = argc == 2 ? remove_extension(argv[1]) + ".png" : std::string(argv[2]);
  r.outfileFromScript = argc == 2;
  return runScriptFile(r, argv[1], nullptr, true);
}

}  // namespace penrill
