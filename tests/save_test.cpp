// save_test.cpp: saving through the real binary: pictures that cannot be encoded or written, limits,
// links, other users' folders, signals during the save.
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

#include "test_support.h"

using namespace penrill_test;

namespace {

using Names = std::vector<std::string>;

// Put at the output name before a save, so a failed run can be told from one that touched the
// file: the bytes must still equal this text. It is no PNG, so a save that did nothing cannot pass
// for a new picture either.
const std::string kOld = "old picture";

// The file `name` in the open folder `folder`, for paths longer than the test could open whole.
std::string readAt(int folder, const std::string& name) {
  // Opening relative to the descriptor leaves only `name` to count against the path limit, however
  // deep the folder lies. A file that cannot be opened gives the empty string, which matches
  // neither `kOld` nor a PNG.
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
  // ADD_FAILURE records the short write without leaving the function, so the descriptor is still
  // closed.
  if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) ADD_FAILURE() << "cannot write " << name;
  close(fd);
}

// The width of the PNG in `bytes`; 0 when they are no PNG.
int pngWidth(std::string bytes) {
  // libgd takes a non-const pointer, hence the parameter by value. It returns null for bytes it
  // cannot decode, which becomes width 0.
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
    // Shell text run before penrill. In the memory case the canvas takes 100 * 900,000 pixels of 4
    // bytes, 360 MB, and the limit of 520,000 KiB is about 532 MB, so the run gets as far as the
    // encoder.
    std::string shellPrefix;
  };
  std::vector<Case> cases = {
      {"a side of more than 1,000,000 pixels (height)", "image(1,1000001)\n", ""},
      {"a side of more than 1,000,000 pixels (width)", "image(1000001,1)\n", ""},
  };
#ifndef PENRILL_UNDER_SANITIZER
  // The canvas fits, the encoder's rows do not.
  cases.push_back({"the encoder runs out of memory", "image(100,900000)\nbackgroundfill\n", "ulimit -v 520000;"});
#endif
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    writeFile(dir.file("s.txt"), c.script);
    writeFile(dir.file("o.png"), kOld);
    Outcome o = runPenrill(dir, {"s.txt", "o.png"}, c.shellPrefix);
    // The "Saving" line comes before the attempt, so a failed save prints it too, followed by the
    // error.
    EXPECT_EQ("Saving o.png\n" + kCantSave, o.out);
    EXPECT_EQ(1, o.status);
    EXPECT_EQ(kOld, readFile(dir.file("o.png")));
    // Exactly the two files written above: a temporary left behind would be a third name. The
    // outer parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ((Names{"o.png", "s.txt"}), listFolder(dir.path));
    // Searched for rather than compared whole, which leaves room for other text on standard error.
    EXPECT_NE(std::string::npos, o.errText.find("penrill: cannot write 'o.png': the picture cannot be encoded as PNG\n"))
        << o.errText;
  }
}

TEST(Saving, ExamplesGiveTheirCommittedPicturesByteForByte) {
  std::vector<std::string> examples = exampleScripts();
  // Without this an empty list would let the test pass having compared nothing.
  ASSERT_FALSE(examples.empty());
  for (const std::string& source : examples) {
    SCOPED_TRACE(source);
    TempDir dir;
    ASSERT_EQ(0, runPenrill(dir, {source + ".pen", "out.png"}).status);
    std::string committed = readFile(source + ".png");
    ASSERT_FALSE(committed.empty());
    // Stricter than equal pixels: the same picture compressed differently fails too. Comparing
    // inside EXPECT_TRUE keeps binary data out of the failure message.
    EXPECT_TRUE(committed == readFile(dir.file("out.png")));
  }
}

TEST(Saving, LongNamesStillGetATemporary) {
  // Sixteen folders of 250 bytes and a name of 74: a path of 4,090 bytes, which fits, but not with
  // the target's name repeated in its temporary's.
  std::string deep;
  // 16 * 251 = 4,016 bytes with the slashes, and 74 more make 4,090. Linux allows 4,096 including
  // the terminating null, so five bytes are left for a longer name.
  for (int i = 0; i < 16; ++i) deep += std::string(250, 'd') + "/";
  struct Case {
    const char* name;
    std::string folder;  ///< relative to the test's folder, ending in '/' or empty
    std::string base;
    bool limited;  ///< under a file-size limit the picture is too large: the save must fail cleanly
  };
  // A file name may have 255 bytes: 251 + 4 leaves no room for a suffix, 246 + 4 leaves five
  // bytes.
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
    // Makes one folder per round; `pos` is the start of the next component. For "dd/dd/" it takes
    // 0, 3 and 6, the size, which ends the loop. The final '/' is needed: without it find returns
    // npos, and npos + 1 is 0, the front again. An empty folder makes no round.
    for (std::string::size_type pos = 0; pos < c.folder.size(); pos = c.folder.find('/', pos) + 1) {
      made += "/" + c.folder.substr(pos, c.folder.find('/', pos) - pos);
      ASSERT_EQ(0, mkdir(made.c_str(), 0755));
    }
    // With the test folder's own path in front, the picture's full path is too long to open, so it
    // is reached through this descriptor.
    int folder = open(made.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    writeFile(dir.file("s.txt"), kLargePicture);
    writeAt(folder, c.base, kOld);
    Outcome o = runPenrill(dir, {"s.txt", c.folder + c.base}, c.limited ? "ulimit -f 8;" : "");
    // The script lies in the test's own folder, so it shows up only when no subfolders were made.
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

// Links a and b point at each other and self at itself, so resolving them ends in ELOOP. The save
// must report that and leave the links as links, not put a picture in their place.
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
  // Goes before the command without a semicolon, since setpriv itself starts what follows it.
  // Dropping the groups leaves nobody just the permissions granted to others.
  const std::string asNobody = "setpriv --reuid=" + std::to_string(nobody->pw_uid) +
                               " --regid=" + std::to_string(nobody->pw_gid) + " --clear-groups";
  struct Case {
    const char* name;
    mode_t folderMode;
  };
  // Nobody can create files in the first two folders, but in the sticky one cannot rename over
  // root's file; in the last it cannot create a temporary at all.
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
    // A separate chmod, because the umask cuts the mode given to mkdir.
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
    // A file created by nobody would belong to nobody, so owner 0 shows that the existing file was
    // written into.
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
    // Ignored signals and the signal mask both survive exec, so each has to be reset here.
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
      // The script and the old picture make two names; a third is the temporary, the moment to
      // send the signal.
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
    // Penrill must die of the signal itself; cleaning up and then exiting with a status does not
    // pass.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << "status " << status;
    EXPECT_EQ(kOld, readFile(dir.file("s.png")));
    EXPECT_EQ((Names{"s.png", "s.txt"}), listFolder(dir.path));
  }
}
