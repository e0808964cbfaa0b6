// renderer.cpp: running penrill in a child process that a time limit, a memory limit or a newer text stops.
#include "renderer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "json.h"
#include "script_file.h"
#include "work_dir.h"

namespace penrill::live {

namespace {

// %g drops trailing zeros, so a limit of 30.0 reads "30" and one of 2.5 reads "2.5".
std::string formatSeconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", s);
  return buf;
}

// `why` is written only on failure and never cleared, so a caller passes it empty and tests it
// afterwards. A failed write leaves the file cut short.
void writeFile(const std::string& path, const std::string& text, std::string& why) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    why = std::strerror(errno);
    return;
  }
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    // A signal may interrupt the write before any byte went out; `done` is unchanged, so the same
    // piece is sent again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::strerror(errno);
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

// The search resumes behind the text just put in, so a `to` that contains `from` is not replaced
// again. `from` must not be empty, or the loop would find a match at every position.
void replaceAll(std::string& s, const std::string& from, const std::string& to) {
  for (std::string::size_type pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
    s.replace(pos, from.size(), to);
}

}  // namespace

void keepOutput(std::string& kept, std::size_t& dropped, const char* bytes, std::size_t n) {
  // More output than this is dropped: the page shows messages, not megabytes of print output.
  std::size_t room = kMaxMessages - std::min(kMaxMessages, kept.size());
  // With room for 10 bytes and 16 arriving, 10 are kept and 6 are added to `dropped`; once `kept`
  // is full, everything is only counted.
  std::size_t take = std::min(room, n);
  kept.append(bytes, take);
  dropped += n - take;
}

std::string cutNote(std::size_t dropped) {
  if (dropped == 0) return "";
  return "\n[penrill-live kept the first " + std::to_string(kMaxMessages) + " bytes of the output and left out " +
         std::to_string(dropped) + " more]\n";
}

// Counts the items of one top-level JSON array without storing it. All state lives in members, so
// the output may be split anywhere between calls, even inside a string or just after a backslash.
// Only strings and nesting depth are followed here; `check` has the part it keeps parsed properly.
void JsonItemCounter::feed(std::string_view bytes) {
  for (char c : bytes) {
    std::size_t at = at_++;
    if (bad_) return;
    if (inString_) {
      // The character after a backslash is skipped whatever it is, so an escaped quote does not
      // end the string. Brackets and commas inside strings never reach the code below.
      if (escaped_) escaped_ = false;
      else if (c == '\\') escaped_ = true;
      else if (c == '"') inString_ = false;
      continue;
    }
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    // Anything but blanks before the opening bracket or after the closing one spoils the count,
    // such as a plain message printed beside the JSON.
    if (closed_ || (depth_ == 0 && c != '[')) {
      bad_ = true;
      return;
    }
    // A comma or the closing bracket at depth 1 ends an item. For "[1,2]" the comma at offset 2
    // makes one item and the bracket at offset 4 makes two; the commas of nested arrays and
    // objects are at a greater depth and count for nothing.
    if (depth_ == 1 && (c == ',' || c == ']')) {
      if (inItem_) {
        ++items_;
        // `at` is the offset just behind the item, so `at <= within_` means that the whole item
        // lies in the first `within_` bytes. Later items still raise `items_` but leave the kept
        // part alone.
        if (items_ <= most_ && at <= within_) {
          kept_ = items_;
          keptEnd_ = at;
        }
      } else if (c == ',') {
        bad_ = true;
      }
      inItem_ = false;
      if (c == ']') {
        depth_ = 0;
        closed_ = true;
      }
      continue;
    }
    if (depth_ == 1) inItem_ = true;
    if (c == '"') {
      inString_ = true;
    } else if (c == '[' || c == '{') {
      // Even with no item kept, the kept part includes the opening bracket, so that adding "]"
      // gives a valid empty array.
      if (depth_ == 0) keptEnd_ = at + 1;
      ++depth_;
    } else if (c == ']' || c == '}') {
      // A "]" at depth 1 was handled above, so what arrives here at that depth is a "}" that
      // closes nothing.
      if (depth_ <= 1) bad_ = true;
      --depth_;
    }
  }
}

Renderer::Renderer(std::string program, std::string workDir, std::string shownName, RenderLimits limits)
    : workDir_(std::move(workDir)),
      shownName_(std::move(shownName)),
      program_(std::move(program)),
      script_(workDir_ + "/script.pen"),
      picture_(workDir_ + "/picture.png"),
      owners_(workDir_ + "/owners"),
      failed_(workDir_ + "/failed.png"),
      info_(workDir_ + "/info.json"),
      limits_(limits) {}

void Renderer::tidy() {
  // A run stopped while penrill saved leaves its temporary beside the picture; only this renderer
  // writes here, so whatever is not the script goes.
  int fd = ::open(workDir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Without the folder there is nothing to empty; a run that follows learns of the trouble when it
  // writes its script there.
  if (fd < 0) return;
  // The name must stay the last part of `script_`: `check` reads the script that an earlier run or
  // step left behind.
  emptyFolder(fd, "script.pen");
  ::close(fd);
}

std::string Renderer::shown(std::string text) const {
  // penrill names its files in messages; the page knows neither of them by those names.
  replaceAll(text, "'" + picture_ + "'", "the picture");
  // The quoted form has to go first, or the quotes would stay around "the picture".
  replaceAll(text, picture_, "the picture");
  replaceAll(text, script_, shownName_);
  return text;
}

// A cancel stays in force until this is called: without it, every child started afterwards is
// killed as soon as `runChild` records it.
void Renderer::reset() {
  std::lock_guard<std::mutex> lock(mutex_);
  cancelled_ = false;
}

// Works whether or not a child is running. The flag and the pid are handled under one lock, so a
// cancel that comes before `runChild` has recorded its child is found there and acted on.
void Renderer::cancel() {
  std::lock_guard<std::mutex> lock(mutex_);
  cancelled_ = true;
  // The child is reaped only after child_ is cleared, so this pid cannot belong to another process.
  if (child_ > 0) ::kill(child_, SIGKILL);
}

// On success the caller owns `out`, the read end of the child's output, and must reap `pid`; on
// failure neither is left behind. A program that cannot be executed still counts as success here:
// it shows as an error text in the output and exit status 127.
bool Renderer::spawn(const char* const argv[], pid_t& pid, int& out, std::string& why) {
  int pipefd[2];
  if (::pipe2(pipefd, O_CLOEXEC) != 0) {
    why = std::strerror(errno);
    return false;
  }
  int devnull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  // Everything the child uses is made before fork: between fork and exec, in a process with many
  // threads, only async-signal-safe calls are allowed.
  struct rlimit as;
  // A limit of 0 means no limit on the address space.
  as.rlim_cur = as.rlim_max = limits_.memoryBytes == 0 ? RLIM_INFINITY : static_cast<rlim_t>(limits_.memoryBytes);
  struct rlimit core = {0, 0};
  static const char kExecFailed[] = "Error: penrill-live cannot run the program beside it.\n";
  // Taken before the fork, so that the child can tell whether its parent is still the one that
  // made it.
  pid_t parent = ::getpid();
  pid = ::fork();
  if (pid < 0) {
    why = std::strerror(errno);
    ::close(pipefd[0]);
    ::close(pipefd[1]);
    if (devnull >= 0) ::close(devnull);
    return false;
  }
  if (pid == 0) {
    // A run outlives no server, even one that was killed: the child goes with the thread that made it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before prctl took effect, no death signal will come; the child then has
    // another parent and leaves by itself.
    if (::getppid() != parent) ::_exit(127);
    // A blocked signal mask and an ignored SIGPIPE both survive exec, so the program would inherit
    // the server's settings if they were not put back.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGPIPE, SIG_DFL);
    // dup2 clears close-on-exec on the copy, so descriptors 0 to 2 stay open across exec while
    // everything from 3 up is closed.
    if (devnull >= 0) ::dup2(devnull, 0);
    ::dup2(pipefd[1], 1);
    ::dup2(pipefd[1], 2);
    ::close_range(3, ~0U, 0);
    ::setrlimit(RLIMIT_AS, &as);
    ::setrlimit(RLIMIT_CORE, &core);
    ::execv(argv[0], const_cast<char* const*>(argv));
    // Reached only when execv failed. Descriptor 2 is the pipe by now, so the text arrives as the
    // child's output.
    ssize_t ignored = ::write(2, kExecFailed, sizeof kExecFailed - 1);
    (void)ignored;
    ::_exit(127);
  }
  ::close(pipefd[1]);
  if (devnull >= 0) ::close(devnull);
  // The parent's own write end is closed by now; otherwise reading would never come to an end of
  // file after the child is gone.
  out = pipefd[0];
  return true;
}

// Runs one child to its end: starts it, records its pid for `cancel`, reads stdout and stderr
// together until the pipe closes, then reaps it. `seen` gets every byte read, including those
// `keepOutput` leaves out. When the child could not be started, `why` is set and the other fields
// mean nothing.
Renderer::ChildEnd Renderer::runChild(const char* const argv[], const std::function<void(std::string_view)>& seen) {
  using Clock = std::chrono::steady_clock;
  ChildEnd end;
  Clock::time_point start = Clock::now();
  pid_t pid = 0;
  int out = -1;
  if (!spawn(argv, pid, out, end.why)) return end;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    child_ = pid;
    // A cancel that came before the pid was recorded found no child to kill, so it is carried out
    // here.
    if (cancelled_) ::kill(pid, SIGKILL);
  }

  Clock::time_point deadline =
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limits_.timeoutSeconds));
  char buf[1 << 14];
  for (;;) {
    int wait = -1;
    // After the kill for time there is no further deadline; the loop only waits for the pipe to
    // close.
    if (!end.timedOut) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      // The count of milliseconds is rounded down, so one is added: with 12.7 ms left poll waits
      // 13 and wakes after the deadline, not just before it. The cap of a minute keeps a long
      // limit within an int; the loop simply comes round again.
      wait = left <= 0 ? 0 : static_cast<int>(std::min<long long>(left + 1, 60000));
    }
    struct pollfd p = {out, POLLIN, 0};
    int ready = ::poll(&p, 1, wait);
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) {
      // poll also returns empty when the one-minute cap ran out, which is not yet the time limit.
      if (Clock::now() >= deadline) {
        end.timedOut = true;
        ::kill(pid, SIGKILL);
      }
      continue;
    }
    ssize_t n = ::read(out, buf, sizeof buf);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) break;
    keepOutput(end.output, end.dropped, buf, static_cast<std::size_t>(n));
    if (seen) seen(std::string_view(buf, static_cast<std::size_t>(n)));
  }
  ::close(out);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Cleared before waitpid below, since once the child is reaped its pid may be given to another
    // process.
    child_ = 0;
    end.cancelled = cancelled_;
  }
  while (::waitpid(pid, &end.status, 0) < 0 && errno == EINTR) {
  }
  // Killed by this renderer, not ended by itself.
  bool killed = WIFSIGNALED(end.status) && WTERMSIG(end.status) == SIGKILL;
  // A child that ended by itself just before the kill keeps its own result. When both a cancel and
  // the time limit apply, the cancel wins, so at most one of the two flags is set.
  end.cancelled = end.cancelled && killed;
  end.timedOut = end.timedOut && killed && !end.cancelled;
  return end;
}

// One full run: script written, child run, messages put in the page's terms, results read into
// memory. Every way out goes through `finish`, which empties the folder, so the result files must
// be read before it is called.
RenderResult Renderer::run(const std::string& text, std::uint64_t version) {
  using Clock = std::chrono::steady_clock;
  RenderResult res;
  res.version = version;
  Clock::time_point start = Clock::now();
  auto finish = [this, &res, start](Outcome o) {
    tidy();
    res.outcome = o;
    res.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return res;
  };

  std::string why;
  tidy();
  writeFile(script_, text, why);
  const char* argv[] = {program_.c_str(), kRenderChild,    script_.c_str(), picture_.c_str(),
                        owners_.c_str(),  failed_.c_str(), info_.c_str(),   nullptr};
  ChildEnd end;
  if (why.empty()) {
    end = runChild(argv);
    why = end.why;
  }
  if (!why.empty()) {
    res.messages = "Error: penrill-live cannot start a run: " + why + "\n";
    return finish(Outcome::kFailed);
  }
  res.messages = std::move(end.output);

  // The "Saving" line names the renderer's own file, which means nothing to the page.
  std::string saving = "Saving " + picture_ + "\n";
  // Must come before `shown`, which would replace the path this line is recognized by. Only a
  // match at the start of a line is removed.
  std::string::size_type at = res.messages.find(saving);
  if (at != std::string::npos && (at == 0 || res.messages[at - 1] == '\n')) res.messages.erase(at, saving.size());
  res.messages = shown(std::move(res.messages)) + cutNote(end.dropped);

  if (end.cancelled || end.timedOut) {
    res.messages += end.cancelled ? "Stopped: a newer text arrived.\n"
                                  : "Stopped: the run took longer than the time limit of " +
                                        formatSeconds(limits_.timeoutSeconds) + " s.\n";
    return finish(end.cancelled ? Outcome::kStopped : Outcome::kTimedOut);
  }
  if (WIFSIGNALED(end.status)) {
    res.messages += "Error: penrill ended abnormally (" + std::string(strsignal(WTERMSIG(end.status))) + ").\n";
    return finish(Outcome::kFailed);
  }
  // Takes the exit status as valid from here on: runs ended by a signal have returned above.
  res.line = errorLine(res.messages);
  // Read before the exit status is judged, so a failed run also delivers its steps and the picture
  // of its failure.
  readExtras(res);
  if (WEXITSTATUS(end.status) != 0) return finish(Outcome::kFailed);
  bool missing = false;
  if (!readWhole(picture_, res.png, why, missing)) {
    res.messages += "Error: penrill wrote no picture: " + why + ".\n";
    return finish(Outcome::kFailed);
  }
  return finish(Outcome::kPicture);
}

void Renderer::readExtras(RenderResult& res) const {
  using Kind = JsonValue::Kind;
  std::string info, why;
  bool missing = false;
  JsonValue v;
  // The extras are optional: without a readable JSON object, `res` keeps its defaults and the
  // run's outcome is unaffected.
  if (!readWhole(info_, info, why, missing) || !parseJson(info, v) || v.kind != Kind::kObject) return;
  if (const JsonValue* steps = v.member("steps"); steps && steps->kind == Kind::kArray)
    for (double s : steps->numbers)
      if (res.steps.size() < kListedSteps) res.steps.push_back(static_cast<std::uint32_t>(s));
  const JsonValue* count = v.member("stepCount");
  // Checked before the cast, because converting a negative or too large double to an unsigned
  // integer is undefined; 1e18 is well within 64 bits.
  res.stepCount = count && count->kind == Kind::kNumber && count->number >= 0 && count->number < 1e18
                      ? static_cast<std::uint64_t>(count->number)
                      : 0;
  // The total is never below the number listed: three steps with no usable "stepCount" give 3.
  res.stepCount = std::max<std::uint64_t>(res.stepCount, res.steps.size());
  auto number = [&v](const char* name) {
    const JsonValue* n = v.member(name);
    return n && n->kind == Kind::kNumber ? static_cast<int>(n->number) : 0;
  };
  auto flag = [&v](const char* name) {
    const JsonValue* f = v.member(name);
    return f && f->kind == Kind::kBool && f->boolean;
  };
  res.width = number("width");
  res.height = number("height");
  if (const JsonValue* w = v.member("ownersWhy"); w && w->kind == Kind::kString) res.ownersWhy = w->text;
  // A file that was announced but cannot be read counts as absent, and no partly read bytes are
  // left.
  if (flag("owners") && !readWhole(owners_, res.owners, why, missing)) res.owners.clear();
  if (flag("failedPicture") && !readWhole(failed_, res.failedPng, why, missing)) res.failedPng.clear();
}

int Renderer::step(const std::string& text, std::uint32_t line, std::string& png) {
  const std::string lineText = std::to_string(line);
  const char* argv[] = {program_.c_str(), kRenderStep, script_.c_str(), lineText.c_str(), picture_.c_str(), nullptr};
  int status = stepChild(text, argv, "line " + lineText, png);
  tidy();
  return status;
}

// Like `step`, but picks the step by index and also reports its line. `line` stays 0 when the step
// failed or the child gave no usable number.
int Renderer::stepAt(const std::string& text, std::uint64_t index, std::string& png, std::uint32_t& line) {
  line = 0;
  const std::string indexText = std::to_string(index);
  const char* argv[] = {program_.c_str(), kRenderStepIndex, script_.c_str(), indexText.c_str(), picture_.c_str(),
                        info_.c_str(),    nullptr};
  int status = stepChild(text, argv, "step " + indexText, png);
  std::string told, why;
  bool missing = false;
  // At most ten digits, so stoull cannot overflow and throw. 4294967295 still passes, while
  // 9999999999 has ten digits too and fails the comparison, leaving `line` at 0.
  if (status == 200 && readWhole(info_, told, why, missing) && !told.empty() && told.size() <= 10 &&
      told.find_first_not_of("0123456789") == std::string::npos && std::stoull(told) <= UINT32_MAX)
    line = static_cast<std::uint32_t>(std::stoull(told));
  // Only now, as it deletes the file the line number was read from; `stepChild` leaves the folder
  // untidied for this reason.
  tidy();
  return status;
}

// Returns an HTTP status: `png` holds the picture for 200 and a plain-text explanation otherwise.
// Exit status 1 becomes 422 with the program's own messages, 3 becomes 404, a cancel 409, and
// everything else 500.
int Renderer::stepChild(const std::string& text, const char* const argv[], const std::string& after,
                        std::string& png) {
  std::string why;
  tidy();
  writeFile(script_, text, why);
  if (!why.empty()) {
    png = "Error: penrill-live cannot start a run: " + why + "\n";
    return 500;
  }
  ChildEnd end = runChild(argv);
  int status = 500;
  if (!end.why.empty()) {
    png = "Error: penrill-live cannot start a run: " + end.why + "\n";
  } else if (end.cancelled) {
    png = "Stopped: a newer text arrived.\n";
    status = 409;
  } else if (end.timedOut || !WIFEXITED(end.status)) {
    png = end.timedOut ? "Stopped: the step took longer than the time limit.\n" : "Error: the step ended abnormally.\n";
  } else if (WEXITSTATUS(end.status) == 1) {
    png = shown(std::move(end.output));
    status = 422;
  } else if (WEXITSTATUS(end.status) == 3) {
    png = "There is no canvas after " + after + ".\n";
    status = 404;
  } else {
    bool missing = false;
    // readWhole runs only after exit status 0; a picture that cannot be read turns the answer into
    // a 500 as well.
    status = WEXITSTATUS(end.status) == 0 && readWhole(picture_, png, why, missing) ? 200 : 500;
    if (status == 500) png = "Error: the step wrote no picture.\n";
  }
  return status;
}

namespace {

// A 1-based line or column the checker gave, or -1 when `v` is none.
int position(const JsonValue* v) {
  // The range is checked before the cast to int. 0 passes, so callers set their own lower bound.
  return v && v->kind == JsonValue::Kind::kNumber && v->number >= 0 && v->number <= INT_MAX ? static_cast<int>(v->number)
                                                                                              : -1;
}

const std::string* textOf(const JsonValue* v) { return v && v->kind == JsonValue::Kind::kString ? &v->text : nullptr; }

}  // namespace

// Checks the script file that is already in the folder, so a run or step must have written it
// first. `findings` becomes a JSON array in the page's own form; on false it is empty and says
// nothing about the script.
bool Renderer::check(const std::string& checker, std::string& findings, std::size_t& more) {
  findings.clear();
  more = 0;
  const char* argv[] = {checker.c_str(), "--format=json", script_.c_str(), nullptr};
  // Many findings are as likely as few: the first ones are read from the output kept, the others
  // only counted as they pass, so that the page lists some and says how many more there are.
  JsonItemCounter items(kMaxFindings, kMaxMessages);
  ChildEnd end = runChild(argv, [&items](std::string_view bytes) { items.feed(bytes); });
  // The exit status is not consulted: what counts is one whole array. stderr shares the pipe, so
  // text the checker prints there makes the output unusable too.
  if (!end.why.empty() || end.cancelled || end.timedOut || WIFSIGNALED(end.status) || !items.whole()) return false;
  // Cuts behind the last item kept and closes the array again. If only the first item of "[1,2]"
  // is kept, the cut is at 2 and "[1" becomes "[1]".
  end.output.resize(std::min(end.output.size(), items.keptEnd()));
  end.output += ']';
  JsonValue all;
  if (!parseJson(end.output, all) || all.kind != JsonValue::Kind::kArray) return false;
  // Items found but not kept: 250 counted with 100 kept give 150. Entries skipped below for
  // lacking a field are not included.
  more = items.items() - items.kept();
  JsonWriter page;
  page.beginArray();
  for (const JsonValue& item : all.items) {
    int line = position(item.member("line")), column = position(item.member("column"));
    const std::string* severity = textOf(item.member("severity"));
    const std::string* message = textOf(item.member("message"));
    if (line < 1 || column < 0 || !severity || !message) continue;
    page.beginObject().key("line").number(line).key("column").number(column);
    // A missing end column is -1 from `position` and goes out as 0.
    page.key("endColumn").number(std::max(0, position(item.member("endColumn")))).key("severity").string(*severity);
    // As the checker's own lines name it, so the page can tell which -Wno- silences it.
    const std::string* warning = textOf(item.member("warning"));
    page.key("message").string(shown(*message) + (warning ? " [-W" + *warning + "]" : ""));
    // The notes with a place of their own come again, in their order, among the related ones.
    const JsonValue* notes = item.member("notes");
    const JsonValue* related = item.member("related");
    // An empty list that outlives the call, so `texts` can refer to either list without copying.
    static const std::vector<JsonValue> kNone;
    const std::vector<JsonValue>& texts = notes && notes->kind == JsonValue::Kind::kArray ? notes->items : kNone;
    std::size_t next = 0;
    page.key("notes").beginArray();
    for (const JsonValue& text : texts) {
      if (text.kind != JsonValue::Kind::kString) continue;
      int noteLine = 0, noteColumn = 0;
      if (related && related->kind == JsonValue::Kind::kArray && next < related->items.size()) {
        const JsonValue& r = related->items[next];
        const std::string* said = textOf(r.member("message"));
        if (said && *said == text.text && position(r.member("line")) >= 1) {
          noteLine = position(r.member("line"));
          noteColumn = std::max(0, position(r.member("column")));
          ++next;
        }
      }
      page.beginObject().key("line").number(noteLine).key("column").number(noteColumn);
      page.key("message").string(shown(text.text)).endObject();
    }
    page.endArray().key("fixits").beginArray();
    const JsonValue* fixits = item.member("fixits");
    if (fixits && fixits->kind == JsonValue::Kind::kArray) {
      for (const JsonValue& x : fixits->items) {
        int fixLine = position(x.member("line")), fixColumn = position(x.member("column"));
        int fixEnd = position(x.member("endColumn"));
        const std::string* text = textOf(x.member("text"));
        // An end equal to the start is let through as an empty range; an incomplete or reversed
        // fix is left out while its finding stays.
        if (fixLine < 1 || fixColumn < 1 || fixEnd < fixColumn || !text) continue;
        page.beginObject().key("line").number(fixLine).key("column").number(fixColumn);
        page.key("endColumn").number(fixEnd).key("text").string(*text).endObject();
      }
    }
    page.endArray().endObject();
  }
  findings = page.endArray().take();
  return true;
}

int errorLine(const std::string& messages) {
  int line = 0;
  std::string::size_type pos = 0;
  while (pos < messages.size()) {
    std::string::size_type end = messages.find('\n', pos);
    // A last message without a newline counts as a line too.
    if (end == std::string::npos) end = messages.size();
    if (messages.compare(pos, 5, "Line ") == 0) {
      // A number too large for a line the page can show marks none.
      unsigned long long n = 0;
      // Digits are taken only while `n` is within INT_MAX, so one more digit cannot overflow the
      // 64-bit value, however long the number is.
      std::string::size_type i = pos + 5;
      while (i < end && messages[i] >= '0' && messages[i] <= '9' && n <= INT_MAX) n = n * 10 + static_cast<unsigned>(messages[i++] - '0');
      // "Line " without a digit behind it leaves the line found earlier in place.
      if (i > pos + 5) line = n <= INT_MAX ? static_cast<int>(n) : 0;
    }
    pos = end + 1;
  }
  return line;
}

}  // namespace penrill::live
