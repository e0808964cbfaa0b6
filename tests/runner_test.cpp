// runner_test.cpp: the program's edges through the real binary: the script or another one as output, pictures through
// pipes, lost messages, a terminal, help and version, a small stack; and the output name.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "run.h"
#include "test_support.h"

using namespace penrill_test;

namespace {

using Names = std::vector<std::string>;

}  // namespace

TEST(Runner, RemoveExtension) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"drawing.txt", "drawing"}, {"a.b.c", "a.b"}, {"drawing", "drawing"},
      {"drawing.", "drawing"},    {"old.dir/drawing", "old"}, {"./drawing", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(c.out, penrill::remove_extension(c.in));
  }
}

TEST(Runner, OutputThatIsTheScriptIsRefused) {
  TempDir dir;
  const std::string script = "image(2,2)\nprint(ran)\n";
  writeFile(dir.file("same.pen"), script);
  writeFile(dir.file("a.png"), script);
  ASSERT_EQ(0, link(dir.file("same.pen").c_str(), dir.file("hard.pen").c_str()));
  ASSERT_EQ(0, symlink("same.pen", dir.file("soft.pen").c_str()));
  const Names files = listFolder(dir.path);
  struct Case {
    std::vector<std::string> args;
    std::string output;
  };
  const Case cases[] = {
      {{"same.pen", "same.pen"}, "same.pen"},
      {{"same.pen", "./same.pen"}, "./same.pen"},
      {{"same.pen", "hard.pen"}, "hard.pen"},
      {{"same.pen", "soft.pen"}, "soft.pen"},
      {{"soft.pen", "same.pen"}, "same.pen"},
      {{"a.png"}, "a.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.output);
    Outcome o = runPenrill(dir, c.args);
    EXPECT_EQ("Error: output '" + c.output + "' is the script itself.\n", o.out);
    EXPECT_EQ(1, o.status);
    EXPECT_EQ(script, readFile(dir.file("same.pen")));
    EXPECT_EQ(script, readFile(dir.file("a.png")));
    EXPECT_EQ(files, listFolder(dir.path));
    EXPECT_TRUE(isLink(dir.file("soft.pen")));
  }
}

TEST(Runner, TakesScriptExtension) {
  struct Case {
    const char* script;
    const char* out;
    bool takes;
  } cases[] = {
      {"a.pen", "b.pen", true},
      {"a.pen", "B.PEN", true},
      {"A.Pen", "b.pEN", true},
      {"a.pen", "dir/b.pen", true},
      {"dir.x/a.pen", "b.pen", true},
      {"a.tar.gz", "b.gz", true},  // only the last dot counts
      {".pen", "b.pen", true},     // a hidden name's text after its dot is an extension like any other
      {"a.pen", "b.png", false},
      {"a.pen", "b.pen.png", false},
      {"a.png", "b.png", false},  // a picture is what penrill writes
      {"a.PNG", "b.Png", false},
      {"s.txt", "out.gif", false},
      {"s.pen", "out", false},
      {"a", "b", false},
      {"a.pen/x", "b.pen", false},  // the dot is the folder's
      {"a.pen", "dir.pen/out", false},
      {"a.pen", "dir.pen/", false},
      {"a.", "b.", false},  // an empty extension is none
      {"a.pen", "b.", false},
      {"a.pen", "", false},
      {"/dev/stdin", "/dev/stdout", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.script) + " " + c.out);
    EXPECT_EQ(c.takes, penrill::takesScriptExtension(c.script, c.out));
  }
}

TEST(Runner, OutputWithTheScriptsExtensionIsRefused) {
  // Every file of the folder, which a refused run must leave as it was.
  const std::vector<std::pair<std::string, std::string>> fixture = {
      {"a.pen", "image(2,2)\nprint(a)\n"}, {"b.pen", "image(3,3)\nprint(b)\n"}, {"c.pen", "image(4,4)\n"},
      {"s.txt", "image(2,2)\n"},           {"s.png", "image(2,2)\n"},           {"a.", "image(2,2)\n"},
      {"dir.pen/s", "image(2,2)\n"},
  };
  struct Case {
    Names args;
    bool refused;  ///< otherwise drawn into args[1]
    std::string printed = "";  ///< what a drawn script prints before it is saved
  };
  const Case cases[] = {
      {{"a.pen", "b.pen"}, true},  // `penrill *.pen`
      {{"a.pen", "b.pen", "c.pen"}, true},
      {{"a.pen", "new.pen"}, true},
      {{"a.pen", "B.PEN"}, true},
      {{"a.pen", "dir.pen/new.pen"}, true},
      {{"./a.pen", "dir.pen/../b.pen"}, true},
      {{"s.txt", "b.TXT"}, true},
      {{"s.txt", "out.gif"}, false},
      {{"a.pen", "out"}, false, "a\n"},
      {{"s.png", "x.PNG"}, false},
      {{"dir.pen/s", "out.pen"}, false},
      {{"a.pen", "dir.pen/out"}, false, "a\n"},
      {{"a.", "b."}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    TempDir dir;
    ASSERT_EQ(0, mkdir(dir.file("dir.pen").c_str(), 0755));
    for (const auto& [name, text] : fixture) writeFile(dir.file(name), text);
    const Names files = listFolder(dir.path);
    Outcome o = runPenrill(dir, c.args);
    if (c.refused) {
      EXPECT_EQ("Error: output '" + c.args[1] + "' has the script's extension; penrill draws one script at a time.\n",
                o.out);
      EXPECT_EQ(1, o.status);
      EXPECT_EQ(files, listFolder(dir.path));
      EXPECT_EQ(Names{"s"}, listFolder(dir.file("dir.pen")));
    } else {
      EXPECT_EQ(c.printed + "Saving " + c.args[1] + "\n", o.out);
      EXPECT_EQ(0, o.status);
      EXPECT_NE(nullptr, Picture(dir.file(c.args[1])).im);
    }
    for (const auto& [name, text] : fixture) EXPECT_EQ(text, readFile(dir.file(name))) << name;
  }
  // A script from a pipe and a picture into one: neither name has an extension.
  TempDir dir;
  writeFile(dir.file("a.pen"), "image(2,2)\n");
  Outcome piped = runPenrillShell(dir, "\"$penrill\" /dev/stdin /dev/stdout < a.pen > piped.png");
  EXPECT_EQ(0, piped.status);
  EXPECT_EQ("Saving /dev/stdout\n", piped.errText);
  EXPECT_EQ(2, Picture(dir.file("piped.png")).width());
}

TEST(Runner, PictureThroughStandardOutput) {
  TempDir dir;
  writeFile(dir.file("s.txt"), "image(3,2)\nfillcolor(0xFF0000)\nbackgroundfill\nprint(hello)\nprint_variables\n");
  ASSERT_EQ(0, runPenrill(dir, {"s.txt", "plain.png"}).status);
  const std::string plain = readFile(dir.file("plain.png"));
  const std::string messages = "hello\nno variables\nSaving ";
  struct Case {
    const char* name;
    std::string commands;
    std::string picture;  ///< where the test finds the picture
    std::string output;   ///< the output name penrill is given
  };
  // Each command keeps penrill's own status in the file status.
  const Case cases[] = {
      {"through a pipe", "{ \"$penrill\" s.txt /dev/stdout; echo $? > status; } | cat > piped.png", "piped.png",
       "/dev/stdout"},
      {"through a pipe as /dev/fd/1", "{ \"$penrill\" s.txt /dev/fd/1; echo $? > status; } | cat > fd.png", "fd.png",
       "/dev/fd/1"},
      {"into a redirected file", "\"$penrill\" s.txt /dev/stdout > redirected.png; echo $? > status",
       "redirected.png", "/dev/stdout"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome o = runPenrillShell(dir, c.commands);
    EXPECT_EQ("0\n", readFile(dir.file("status")));
    EXPECT_EQ("", o.out);
    EXPECT_EQ(messages + c.output + "\n", o.errText);
    EXPECT_TRUE(plain == readFile(dir.file(c.picture)));
    Picture pic(dir.file(c.picture));
    ASSERT_NE(nullptr, pic.im);
    EXPECT_EQ(0xFF0000, pic.at(2, 1));
  }
  // Another descriptor's pipe is written through its name; the messages stay on standard output.
  Outcome fd3 = runPenrillShell(
      dir, "{ \"$penrill\" s.txt /dev/fd/3 3>&1 > messages.txt; echo $? > status; } | cat > fd3.png");
  EXPECT_EQ("0\n", readFile(dir.file("status")));
  EXPECT_EQ("", fd3.errText);
  EXPECT_EQ(messages + "/dev/fd/3\n", readFile(dir.file("messages.txt")));
  EXPECT_TRUE(plain == readFile(dir.file("fd3.png")));
  // The null device keeps nothing, so messages and picture may share it as they always did.
  Outcome null = runPenrillShell(dir, "\"$penrill\" s.txt /dev/null > /dev/null");
  EXPECT_EQ(0, null.status);
  EXPECT_EQ("", null.errText);

  // Errors go to standard error too, and a picture that cannot be written there fails the save.
  writeFile(dir.file("bad.txt"), "image(2,2)\nnosuch\n");
  Outcome bad = runPenrillShell(dir, "\"$penrill\" bad.txt /dev/stdout > bad.png");
  EXPECT_EQ("Line 2 syntax error: unknown keyword: nosuch.\n", bad.errText);
  EXPECT_EQ(1, bad.status);
  EXPECT_EQ("", readFile(dir.file("bad.png")));
  Outcome full = runPenrillShell(dir, "\"$penrill\" s.txt /dev/stdout > /dev/full");
  EXPECT_EQ(messages + "/dev/stdout\npenrill: cannot write '/dev/stdout': No space left on device\n" + kCantSave,
            full.errText);
  EXPECT_EQ(1, full.status);
}

TEST(Runner, LostMessagesFailTheRun) {
  TempDir dir;
  writeFile(dir.file("s.txt"), "image(5,5)\nprint(hello)\n");
  struct Case {
    const char* name;
    std::string commands;
    std::string errText;
  };
  const Case cases[] = {
      {"a full device", "\"$penrill\" s.txt out.png > /dev/full",
       "penrill: write error on standard output: No space left on device\n"},
      {"a closed standard output", "\"$penrill\" s.txt out.png >&-",
       "penrill: write error on standard output: Bad file descriptor\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome o = runPenrillShell(dir, c.commands);
    EXPECT_EQ(1, o.status);
    EXPECT_EQ(c.errText, o.errText);
    // The picture is saved all the same.
    EXPECT_EQ(5, Picture(dir.file("out.png")).width());
    std::remove(dir.file("out.png").c_str());
  }
  Outcome version = runPenrillShell(dir, "\"$penrill\" --version > /dev/full");
  EXPECT_EQ(1, version.status);
  EXPECT_EQ("penrill: write error on standard output: No space left on device\n", version.errText);

  // A print beyond the file-size limit is a lost message, not a death.
  writeFile(dir.file("p.txt"), "image(2,2)\nprint(" + std::string(20000, 'x') + ")\n");
  Outcome limited = runPenrill(dir, {"p.txt"}, "ulimit -f 8;");
  EXPECT_EQ(1, limited.status);
  EXPECT_EQ("penrill: write error on standard output: File too large\n", limited.errText);
  EXPECT_GT(20000u, limited.out.size());
  EXPECT_EQ(std::string(limited.out.size(), 'x'), limited.out);
  EXPECT_EQ(2, Picture(dir.file("p.png")).width());
}

TEST(Runner, TerminalSeesEachLineAsItIsPrinted) {
  TempDir dir;
  writeFile(dir.file("s.txt"), "image(2,2)\nprint(first)\n");
  // Saving into a pipe that nobody reads yet holds the run until the test has looked at the terminal.
  ASSERT_EQ(0, mkfifo(dir.file("f").c_str(), 0600));
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0) GTEST_SKIP() << "no pseudo-terminal can be opened here";
  ASSERT_EQ(0, grantpt(master));
  ASSERT_EQ(0, unlockpt(master));
  std::string terminal = ptsname(master);
  std::string binary = PENRILL_BINARY;
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    setsid();
    int slave = open(terminal.c_str(), O_RDWR);
    int null = open("/dev/null", O_RDWR);
    if (slave < 0 || null < 0 || chdir(dir.path.c_str()) != 0) _exit(127);
    dup2(null, 0);
    dup2(slave, 1);
    dup2(null, 2);
    execl(binary.c_str(), binary.c_str(), "s.txt", "f", static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string seen;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (seen.find("Saving f") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char buf[256];
    ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) break;
    seen.append(buf, static_cast<std::size_t>(n));
  }
  EXPECT_NE(std::string::npos, seen.find("first")) << "seen: " << seen;
  EXPECT_NE(std::string::npos, seen.find("Saving f")) << "seen: " << seen;
  // Let the save finish.
  std::string picture = readFile(dir.file("f"));
  int status = 0;
  ASSERT_EQ(pid, waitpid(pid, &status, 0));
  close(master);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_EQ(std::string("\x89PNG", 4), picture.substr(0, 4));
}

TEST(Runner, HelpAndVersion) {
  TempDir dir;
  const std::string usage = "usage: penrill SCRIPT [OUT]\n";
  for (const char* word : {"--help", "-h"}) {
    SCOPED_TRACE(word);
    Outcome o = runPenrill(dir, {word});
    EXPECT_EQ(0, o.status);
    EXPECT_EQ(usage, o.out.substr(0, usage.size()));
    EXPECT_NE(std::string::npos, o.out.find("man penrill"));
    EXPECT_EQ("", o.errText);
  }
  Outcome version = runPenrill(dir, {"--version"});
  EXPECT_EQ(0, version.status);
  EXPECT_EQ("penrill " PENRILL_VERSION "\n", version.out);

  // Not the only argument: a script name like any other.
  Outcome two = runPenrill(dir, {"--help", "out.png"});
  EXPECT_EQ("Error: cannot open script '--help': No such file or directory.\n", two.out);
  EXPECT_EQ(1, two.status);
  // A file of that name is a script.
  writeFile(dir.file("--version"), "image(2,2)\n");
  Outcome file = runPenrill(dir, {"--version"});
  EXPECT_EQ("Saving --version.png\n", file.out);
  EXPECT_EQ(0, file.status);
}

TEST(Runner, ReadsScriptsUnderASmallStack) {
  TempDir dir;
  writeFile(dir.file("s.txt"), "image(3,3)\nprint(read)\n");
  Outcome o = runPenrill(dir, {"s.txt"}, "ulimit -s 64;");
  EXPECT_EQ("read\nSaving s.png\n", o.out);
  EXPECT_EQ(0, o.status) << o.errText;
}

namespace {

const std::string kScript = "image(2,2)\nprint(ran)\n";

std::string noPictureName(const std::string& script, const std::string& why) {
  return "Error: no picture name for script '" + script + "', " + why + "; give one as the second argument.\n";
}

// What a /dev of a run's own holds: the links to the descriptors that scripts are named by.
const char kOwnDevLinks[] = "fd\nstderr\nstdin\nstdout\n";

// The shell that runs a script in a mount namespace of its own, where /dev is a fresh tmpfs holding
// only kOwnDevLinks, so that whatever a faulty run writes under /dev lands there and not in the
// machine's; empty where this machine gives no such namespace.
const std::string& ownDevShell() {
  static const std::string shell = [] {
    TempDir probe;
    for (std::string candidate : {"unshare -m --propagation private sh", "unshare -r -m --propagation private sh"}) {
      writeFile(probe.file("probe.sh"), "mount -t tmpfs penrill-test /dev && ls -A /dev > listed\n");
      runPenrillShell(probe, candidate + " probe.sh");
      if (exists(probe.file("listed")) && readFile(probe.file("listed")).empty()) return candidate;
    }
    return std::string();
  }();
  return shell;
}

// Writes inner.sh into `dir`: `commands` run in `dir` under a /dev of their own, their status the
// script's, and what that /dev held afterwards left in dev-after.
void writeOwnDevScript(const TempDir& dir, const std::string& commands) {
  writeFile(dir.file("inner.sh"),
            "mount -t tmpfs penrill-test /dev || exit 99\n"
            "ln -s /proc/self/fd /dev/fd && ln -s /proc/self/fd/0 /dev/stdin && ln -s /proc/self/fd/1 /dev/stdout &&"
            " ln -s /proc/self/fd/2 /dev/stderr || exit 99\n"
            "cd " + shellQuoted(dir.path) + " || exit 99\n{\n" + commands + "\n}\nstatus=$?\n"
            "ls -A /dev > " + shellQuoted(dir.file("dev-after")) + "\nexit $status\n");
}

// The pictures a run left in `dir`: the regular files whose names end in .png.
Names picturesIn(const TempDir& dir) {
  Names out;
  for (const std::string& name : listFolder(dir.path))
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0 && !isLink(dir.file(name)))
      out.push_back(name);
  return out;
}

}  // namespace

TEST(Runner, ScriptThatIsNoFileGetsNoPictureName) {
  if (ownDevShell().empty()) GTEST_SKIP() << "no mount namespace of a run's own can be made here";
  const std::string notRegular = "which is not a regular file";
  auto under = [](const std::string& folder) { return "whose picture would go under " + folder; };
  const std::string pipe = "printf 'image(2,2)\\nprint(ran)\\n' | ";
  struct Case {
    const char* name;
    std::string commands;
    std::string out;
    int status;
    Names pictures;          ///< what the run leaves in its folder
    std::string rest = "";   ///< what standard input's pipe still held after the run
  };
  const Case cases[] = {
      {"a pipe as /dev/stdin", pipe + "{ \"$penrill\" /dev/stdin; s=$?; cat > rest; exit $s; }",
       noPictureName("/dev/stdin", notRegular), 1, {}, kScript},
      {"a pipe as /dev/fd/0", pipe + "{ \"$penrill\" /dev/fd/0; s=$?; cat > rest; exit $s; }",
       noPictureName("/dev/fd/0", notRegular), 1, {}, kScript},
      // The shell holds the FIFO open for writing, so that a run that read it would wait until the timeout.
      {"a FIFO", "mkfifo f.pen && exec 3<>f.pen && printf 'image(2,2)\\n' >&3 && timeout 20 \"$penrill\" f.pen 3>&-",
       noPictureName("f.pen", notRegular), 1, {}},
      {"a file as /dev/stdin", "\"$penrill\" /dev/stdin < a.pen", noPictureName("/dev/stdin", under("/dev")), 1, {}},
      {"a file as /dev/fd/0", "\"$penrill\" /dev/fd/0 < a.pen", noPictureName("/dev/fd/0", under("/dev")), 1, {}},
      {"a file as /proc/self/fd/0", "\"$penrill\" /proc/self/fd/0 < a.pen",
       noPictureName("/proc/self/fd/0", under("/proc")), 1, {}},
      {"a file through a link into /proc", "ln -s /proc/self/fd fds && \"$penrill\" fds/0 < a.pen",
       noPictureName("fds/0", under("/proc")), 1, {}},
      {"a relative name inside /dev", "cd /dev && \"$penrill\" stdin < \"$OLDPWD/a.pen\"",
       noPictureName("stdin", under("/dev")), 1, {}},
      {"a picture name that links into /sys", "ln -s /sys/penrill-test.png a.png && \"$penrill\" a.pen",
       noPictureName("a.pen", under("/sys")), 1, {}},
      {"a missing script", "\"$penrill\" /dev/nosuch",
       "Error: cannot open script '/dev/nosuch': No such file or directory.\n", 1, {}},
      {"a file as /dev/stdin with an output name", "\"$penrill\" /dev/stdin out.png < a.pen",
       "ran\nSaving out.png\n", 0, {"out.png"}},
      {"a pipe as /dev/stdin with an output name", pipe + "\"$penrill\" /dev/stdin out.png", "ran\nSaving out.png\n",
       0, {"out.png"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    writeFile(dir.file("a.pen"), kScript);
    writeOwnDevScript(dir, c.commands);
    Outcome o = runPenrillShell(dir, "export penrill; " + ownDevShell() + " inner.sh");
    EXPECT_EQ(c.out, o.out);
    EXPECT_EQ(c.status, o.status) << o.errText;
    EXPECT_EQ(kOwnDevLinks, readFile(dir.file("dev-after")));
    EXPECT_EQ(c.pictures, picturesIn(dir));
    EXPECT_EQ(c.rest, readFile(dir.file("rest")));
  }

  // A terminal: had the run read it, it would wait there for lines until the timeout ended it.
  TempDir dir;
  writeOwnDevScript(dir, "timeout --foreground 20 \"$penrill\" /dev/stdin 2> errors");
  Outcome tty = runOnTerminal("/bin/sh", {"-c", ownDevShell() + " inner.sh"}, dir.path,
                              {std::string("penrill=") + PENRILL_BINARY});
  EXPECT_EQ(noPictureName("/dev/stdin", notRegular), tty.out);
  EXPECT_EQ(1, tty.status);
  EXPECT_EQ(kOwnDevLinks, readFile(dir.file("dev-after")));
  EXPECT_EQ(Names(), picturesIn(dir));
}
