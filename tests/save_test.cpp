// save_test.cpp: saving and the program's edges through the real binary: pictures that cannot be
// encoded or written, limits, links, other users' folders, pipes, signals, lost messages, the
// script as output, a terminal, help and version.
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
#include <vector>

#include "script_harness.h"

using namespace penrill_test;

namespace {

using Names = std::vector<std::string>;

const std::string kCantSave = "Can't save png image.\n\n";
const std::string kOld = "old picture";

bool isLink(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// The file `name` in the open folder `folder`, for paths longer than the test could open whole.
std::string readAt(int folder, const std::string& name) {
  std::string text;
  int fd = openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char buf[4096];
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  close(fd);
  return text;
}

void writeAt(int folder, const std::string& name, const std::string& text) {
  int fd = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) ADD_FAILURE() << "cannot write " << name;
  close(fd);
}

// The width of the PNG in `bytes`; 0 when they are no PNG.
int pngWidth(std::string bytes) {
  gdImagePtr im = gdImageCreateFromPngPtr(static_cast<int>(bytes.size()), bytes.data());
  int width = im ? gdImageSX(im) : 0;
  if (im) gdImageDestroy(im);
  return width;
}

// A picture big enough that its PNG is larger than a few KiB.
const std::string kLargePicture = "image(3000,3000)\nline(0,0,2999,2999)\n";

}  // namespace

TEST(Saving, PictureThatCannotBeEncodedChangesNothing) {
  struct Case {
    const char* name;
    std::string script;
    std::string shellPrefix;
  };
  std::vector<Case> cases = {
      {"a side of more than 1,000,000 pixels (height)", "image(1,1000001)\n", ""},
      {"a side of more than 1,000,000 pixels (width)", "image(1000001,1)\n", ""},
  };
#ifndef PENRILL_UNDER_ASAN
  // The canvas fits, the encoder's rows do not.
  cases.push_back({"the encoder runs out of memory", "image(100,900000)\nbackgroundfill\n", "ulimit -v 520000;"});
#endif
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    writeFile(dir.file("s.txt"), c.script);
    writeFile(dir.file("o.png"), kOld);
    Outcome o = runPenrill(dir, {"s.txt", "o.png"}, c.shellPrefix);
    EXPECT_EQ("Saving o.png\n" + kCantSave, o.out);
    EXPECT_EQ(1, o.status);
    EXPECT_EQ(kOld, readFile(dir.file("o.png")));
    EXPECT_EQ((Names{"o.png", "s.txt"}), listFolder(dir.path));
    EXPECT_NE(std::string::npos, o.errText.find("penrill: cannot write 'o.png': the picture cannot be encoded as PNG\n"))
        << o.errText;
  }
}

TEST(Saving, ExamplesGiveTheirCommittedPicturesByteForByte) {
  for (const char* name : {"house", "chart", "pattern"}) {
    SCOPED_TRACE(name);
    TempDir dir;
    std::string source = std::string(PENRILL_SOURCE_DIR) + "/examples/" + name;
    ASSERT_EQ(0, runPenrill(dir, {source + ".pen", "out.png"}).status);
    std::string committed = readFile(source + ".png");
    ASSERT_FALSE(committed.empty());
    EXPECT_TRUE(committed == readFile(dir.file("out.png")));
  }
}

TEST(Saving, LongNamesStillGetATemporary) {
  // Sixteen folders of 250 bytes and a name of 74: a path of 4,090 bytes, which fits, but not with
  // the target's name repeated in its temporary's.
  std::string deep;
  for (int i = 0; i < 16; ++i) deep += std::string(250, 'd') + "/";
  struct Case {
    const char* name;
    std::string folder;  ///< relative to the test's folder, ending in '/' or empty
    std::string base;
    bool limited;  ///< under a file-size limit the picture is too large: the save must fail cleanly
  };
  const std::vector<Case> cases = {
      {"a name of 255 bytes", "", std::string(251, 'n') + ".png", false},
      {"a name of 250 bytes, write failing", "", std::string(246, 'n') + ".png", true},
      {"a path of 4,090 bytes", deep, std::string(70, 'n') + ".png", false},
      {"a path of 4,090 bytes, write failing", deep, std::string(70, 'n') + ".png", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::string made = dir.path;
    for (std::string::size_type pos = 0; pos < c.folder.size(); pos = c.folder.find('/', pos) + 1) {
      made += "/" + c.folder.substr(pos, c.folder.find('/', pos) - pos);
      ASSERT_EQ(0, mkdir(made.c_str(), 0755));
    }
    int folder = open(made.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    writeFile(dir.file("s.txt"), kLargePicture);
    writeAt(folder, c.base, kOld);
    Outcome o = runPenrill(dir, {"s.txt", c.folder + c.base}, c.limited ? "ulimit -f 8;" : "");
    Names expected = c.folder.empty() ? Names{c.base, "s.txt"} : Names{c.base};
    EXPECT_EQ(expected, listFolder(made));
    if (c.limited) {
      EXPECT_EQ(1, o.status);
      EXPECT_EQ(kOld, readAt(folder, c.base));
    } else {
      EXPECT_EQ(0, o.status) << o.errText;
      EXPECT_EQ(3000, pngWidth(readAt(folder, c.base)));
    }
    close(folder);
  }
}

TEST(Saving, SymbolicLinkLoopFails) {
  TempDir dir;
  writeFile(dir.file("s.txt"), "image(4,4)\n");
  ASSERT_EQ(0, symlink("b", dir.file("a").c_str()));
  ASSERT_EQ(0, symlink("a", dir.file("b").c_str()));
  ASSERT_EQ(0, symlink("self", dir.file("self").c_str()));
  for (const char* name : {"a", "self"}) {
    SCOPED_TRACE(name);
    Outcome o = runPenrill(dir, {"s.txt", name});
    EXPECT_EQ("Saving " + std::string(name) + "\n" + kCantSave, o.out);
    EXPECT_EQ(1, o.status);
    EXPECT_EQ("penrill: cannot write '" + std::string(name) + "': Too many levels of symbolic links\n", o.errText);
  }
  EXPECT_TRUE(isLink(dir.file("a")));
  EXPECT_TRUE(isLink(dir.file("b")));
  EXPECT_TRUE(isLink(dir.file("self")));
  EXPECT_EQ((Names{"a", "b", "s.txt", "self"}), listFolder(dir.path));
}

TEST(Saving, AnotherUsersPictureKeepsItsOwner) {
  const passwd* nobody = getpwnam("nobody");
  if (geteuid() != 0 || !nobody || access("/usr/bin/setpriv", X_OK) != 0)
    GTEST_SKIP() << "needs root, the user nobody and setpriv to save as one user over another's picture";
  const std::string asNobody = "setpriv --reuid=" + std::to_string(nobody->pw_uid) +
                               " --regid=" + std::to_string(nobody->pw_gid) + " --clear-groups";
  struct Case {
    const char* name;
    mode_t folderMode;
  };
  const Case cases[] = {
      {"a sticky folder everyone writes", 01777},
      {"a folder everyone writes", 0777},
      {"a folder only its owner writes", 0755},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    ASSERT_EQ(0, chmod(dir.path.c_str(), 0755));
    ASSERT_EQ(0, mkdir(dir.file("f").c_str(), 0755));
    ASSERT_EQ(0, chmod(dir.file("f").c_str(), c.folderMode));
    writeFile(dir.file("s.txt"), "image(6,4)\n");
    writeFile(dir.file("f/p.png"), kOld);
    ASSERT_EQ(0, chmod(dir.file("f/p.png").c_str(), 0666));
    Outcome o = runPenrill(dir, {"s.txt", "f/p.png"}, asNobody);
    EXPECT_EQ("Saving f/p.png\n", o.out);
    EXPECT_EQ(0, o.status) << o.errText;
    EXPECT_EQ(6, Picture(dir.file("f/p.png")).width());
    struct stat st;
    ASSERT_EQ(0, stat(dir.file("f/p.png").c_str(), &st));
    EXPECT_EQ(0u, st.st_uid);
    EXPECT_EQ(0u, st.st_gid);
    EXPECT_EQ(0666u, st.st_mode & 07777);
    EXPECT_EQ((Names{"p.png"}), listFolder(dir.file("f")));
  }
}

TEST(Saving, SignalDuringTheSaveRemovesTheTemporary) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(sig));
    TempDir dir;
    // Large enough that encoding it takes a while, during which the temporary exists.
    writeFile(dir.file("s.txt"), "image(4000,4000)\n");
    writeFile(dir.file("s.png"), kOld);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // Whatever the test runner ignores, penrill must see the signals as a user's shell gives them.
    sigset_t defaults, none;
    sigemptyset(&defaults);
    sigaddset(&defaults, sig);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::string binary = PENRILL_BINARY, script = dir.file("s.txt");
    char* argv[] = {binary.data(), script.data(), nullptr};
    pid_t pid;
    ASSERT_EQ(0, posix_spawn(&pid, binary.c_str(), &files, &attr, argv, environ));
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);

    bool sent = false;
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!sent && std::chrono::steady_clock::now() < deadline) {
      if (listFolder(dir.path).size() > 2) {
        ASSERT_EQ(0, kill(pid, sig));
        sent = true;
      } else if (waitpid(pid, &status, WNOHANG) == pid) {
        break;
      } else {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
    }
    if (!sent) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      FAIL() << "no temporary was seen during the save";
    }
    ASSERT_EQ(pid, waitpid(pid, &status, 0));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << "status " << status;
    EXPECT_EQ(kOld, readFile(dir.file("s.png")));
    EXPECT_EQ((Names{"s.png", "s.txt"}), listFolder(dir.path));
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
