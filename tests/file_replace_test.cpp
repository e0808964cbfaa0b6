// file_replace_test.cpp: replacing a file whole: new and existing files, links, folders and files this
// user may not change, another user's file, and a source without bytes, as penrill and penrill-live ask.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "file_replace.h"
#include "test_support.h"

using namespace penrill_test;
using penrill::ReplaceOptions;
using penrill::ReplaceStep;

namespace {

using Names = std::vector<std::string>;

const std::string kOld = "old bytes\n";
const std::string kNew = "new bytes\n";
constexpr uid_t kNobody = 65534;

// The bytes of the replace, or none; counts the temporaries the folder held when they were asked for.
class Source : public penrill::ReplaceSource {
 public:
  Source(std::string folder, bool empty) : folder_(std::move(folder)), empty_(empty) {}
  bool bytes(std::string_view& out) override {
    ++asked;
    for (const std::string& name : listFolder(folder_))
      if (name.compare(0, 9, ".penrill-") == 0) ++temporaries;
    out = kNew;
    return !empty_;
  }
  int asked = 0;
  int temporaries = 0;

 private:
  std::string folder_;
  bool empty_;
};

// What one replace gave, plain enough to come back through a pipe from a child.
struct Result {
  bool ok = false;
  ReplaceStep stopped = ReplaceStep::kDone;
  int error = 0;
  int asked = 0;
  int temporaries = 0;
};

Result replace(const std::string& folder, const ReplaceOptions& options, bool empty) {
  Source source(folder, empty);
  Result r;
  r.ok = penrill::replaceFile(folder + "/out", source, options, r.stopped);
  r.error = r.ok ? 0 : errno;
  r.asked = source.asked;
  r.temporaries = source.temporaries;
  return r;
}

// The same replace made by user nobody in a child process; false when the child could not report.
bool replaceAsNobody(const std::string& folder, const ReplaceOptions& options, bool empty, Result& r) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(1);
    Result got = replace(folder, options, empty);
    _exit(write(fds[1], &got, sizeof got) == static_cast<ssize_t>(sizeof got) ? 0 : 1);
  }
  close(fds[1]);
  bool heard = pid > 0 && read(fds[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r);
  close(fds[0]);
  int status = 0;
  if (pid > 0) waitpid(pid, &status, 0);
  return heard && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// As penrill writes a picture: through links, and in place where it cannot be replaced.
const ReplaceOptions kPicture{};

// As penrill-live writes its script: only the file named, never in place, synced.
ReplaceOptions scriptOptions() {
  ReplaceOptions o;
  o.followLinks = o.inPlace = o.removeOnSignal = false;
  o.sync = true;
  return o;
}
const ReplaceOptions kScript = scriptOptions();

}  // namespace

TEST(FileReplace, WritesWholeOrChangesNothing) {
  mode_t mask = umask(0);
  umask(mask);
  const mode_t kFresh = 0666 & ~mask;
  const bool root = geteuid() == 0;

  // Who makes the replace: this user; nobody, where this process is root (otherwise this user, whom
  // the modes bind as well); or nobody over root's file, which needs root.
  enum Who { kMe, kNobodyUser, kNobodyOverRoot };
  // How the target ends: made, replaced by another file, written over as the same file, or as it was.
  enum Written { kMade, kReplaced, kInPlace, kUnchanged };
  // When the bytes were asked for: never, while a temporary was there, or with none.
  enum Asked { kNever, kWithTemporary, kWithout };
  // What the folder holds before: nothing, the file "out", "out" a link to the file "real", or "out" a folder.
  enum Made { kNothing, kFile, kLink, kFolder };
  struct Case {
    const char* name;
    Made made;
    mode_t madeMode;  ///< the mode of the file (or folder) made, which it keeps
    mode_t folderMode;
    Who who;
    const ReplaceOptions& options;
    bool empty;  ///< the source has no bytes
    ReplaceStep stopped;
    int error;  ///< errno after a failure; 0 where none is looked at
    Written written;
    Names listing;  ///< what the folder holds after
    Asked asked;
  };
  const Names out = {"out"}, linked = {"out", "real"};
  const Case cases[] = {
      {"a new file", kNothing, 0, 0755, kMe, kPicture, false, ReplaceStep::kDone, 0, kMade, out, kWithTemporary},
      {"a new file, synced", kNothing, 0, 0755, kMe, kScript, false, ReplaceStep::kDone, 0, kMade, out, kWithTemporary},
      {"an existing file keeps its mode", kFile, 0640, 0755, kMe, kPicture, false, ReplaceStep::kDone, 0, kReplaced,
       out, kWithTemporary},
      {"a link is followed and stays a link", kLink, 0604, 0755, kMe, kPicture, false, ReplaceStep::kDone, 0,
       kReplaced, linked, kWithTemporary},
      {"a link not to be followed is refused", kLink, 0604, 0755, kMe, kScript, false, ReplaceStep::kNotRegular, 0,
       kUnchanged, linked, kNever},
      {"a folder at the path is written through, as opening it would", kFolder, 0755, 0755, kMe, kPicture, false,
       ReplaceStep::kWrite, EISDIR, kUnchanged, out, kWithout},
      {"a folder at the path is no file to replace", kFolder, 0755, 0755, kMe, kScript, false,
       ReplaceStep::kNotRegular, 0, kUnchanged, out, kNever},
      {"a folder that takes no new file: written in place", kFile, 0666, 0555, kNobodyUser, kPicture, false,
       ReplaceStep::kDone, 0, kInPlace, out, kWithout},
      {"a folder that takes no new file, nothing in place: refused at once", kFile, 0666, 0555, kNobodyUser, kScript,
       false, ReplaceStep::kTemporary, EACCES, kUnchanged, out, kNever},
      {"a file this user may not write fails as opening it would", kFile, 0444, 0777, kNobodyUser, kPicture, false,
       ReplaceStep::kWrite, EACCES, kUnchanged, out, kWithout},
      {"a file this user may not write is not replaced", kFile, 0444, 0777, kNobodyUser, kScript, false,
       ReplaceStep::kWrite, EACCES, kUnchanged, out, kNever},
      {"another user's file is written in place to keep its owner", kFile, 0666, 0777, kNobodyOverRoot, kPicture,
       false, ReplaceStep::kDone, 0, kInPlace, out, kWithout},
      {"another user's file, nothing in place: replaced by this user's", kFile, 0666, 0777, kNobodyOverRoot, kScript,
       false, ReplaceStep::kDone, 0, kReplaced, out, kWithTemporary},
      {"a source without bytes leaves the old file and no temporary", kFile, 0640, 0755, kMe, kPicture, true,
       ReplaceStep::kSource, 0, kUnchanged, out, kWithTemporary},
      {"a source without bytes changes no file written in place", kFile, 0666, 0555, kNobodyUser, kPicture, true,
       ReplaceStep::kSource, 0, kUnchanged, out, kWithout},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.who == kNobodyOverRoot && !root) {
      std::printf("  skipped (needs root to give the file to another user): %s\n", c.name);
      continue;
    }
    TempDir dir;
    ASSERT_EQ(0, chmod(dir.path.c_str(), 0755));
    const std::string f = dir.file("f");
    ASSERT_EQ(0, mkdir(f.c_str(), 0755));
    // Where the bytes are looked for: the file, or the one behind the link.
    const std::string target = f + (c.made == kLink ? "/real" : "/out");
    if (c.made == kFolder) {
      ASSERT_EQ(0, mkdir(target.c_str(), c.madeMode));
    } else if (c.made != kNothing) {
      writeFile(target, kOld);
      ASSERT_EQ(0, chmod(target.c_str(), c.madeMode));
    }
    if (c.made == kLink) {
      ASSERT_EQ(0, symlink("real", (f + "/out").c_str()));
    }
    ASSERT_EQ(0, chmod(f.c_str(), c.folderMode));
    struct stat before {};
    bool existed = lstat(target.c_str(), &before) == 0;
    std::string oldText = readFile(target);

    Result r;
    const bool asNobody = c.who != kMe && root;
    if (asNobody)
      ASSERT_TRUE(replaceAsNobody(f, c.options, c.empty, r));
    else
      r = replace(f, c.options, c.empty);

    EXPECT_EQ(c.stopped == ReplaceStep::kDone, r.ok);
    EXPECT_EQ(static_cast<int>(c.stopped), static_cast<int>(r.stopped));
    if (c.error != 0) {
      EXPECT_EQ(c.error, r.error) << strerror(r.error);
    }
    EXPECT_EQ(c.asked == kNever ? 0 : 1, r.asked);
    EXPECT_EQ(c.asked == kWithTemporary ? 1 : 0, r.temporaries);
    EXPECT_EQ(c.listing, listFolder(f));
    EXPECT_EQ(c.written == kUnchanged ? oldText : kNew, readFile(target));
    struct stat after {};
    ASSERT_EQ(0, lstat(target.c_str(), &after));
    if (c.written == kInPlace || c.written == kUnchanged) {
      EXPECT_TRUE(existed);
      EXPECT_EQ(before.st_ino, after.st_ino);
    } else if (c.written == kReplaced) {
      EXPECT_NE(before.st_ino, after.st_ino);
    } else {
      EXPECT_FALSE(existed);
    }
    EXPECT_EQ(c.made == kNothing ? kFresh : c.madeMode, after.st_mode & 07777);
    const uid_t maker = asNobody ? kNobody : geteuid();
    EXPECT_EQ(c.written == kInPlace || c.written == kUnchanged ? before.st_uid : maker, after.st_uid);
    if (c.made == kLink) {
      EXPECT_TRUE(isLink(f + "/out"));
    }
  }
}

TEST(FileReplace, WritesAllToADescriptor) {
  TempDir dir;
  std::string path = dir.file("out");
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  std::string big = repeat("0123456789abcdef", 1 << 16);
  EXPECT_TRUE(penrill::writeAll(fd, big));
  close(fd);
  EXPECT_TRUE(sameText(big, readFile(path)));
  EXPECT_FALSE(penrill::writeAll(-1, "x"));
  EXPECT_EQ(EBADF, errno);
}
