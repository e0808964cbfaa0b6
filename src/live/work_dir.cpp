// work_dir.cpp: the work folder: made private, held by a lock while its server lives, removed after.
#include "work_dir.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace penrill::live {

namespace {

constexpr const char* kPrefix = "penrill-live.";
constexpr const char* kFresh = "penrill-live-new.";

// The folders of this user's servers that are gone: no process holds their lock any more.
void tidyLeftovers(const std::string& tmp) {
  int top = ::open(tmp.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (top < 0) return;
  forEachEntry(top, [top](const char* name) {
    if (std::strncmp(name, kPrefix, std::strlen(kPrefix)) != 0) return;
    int fd = ::openat(top, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st;
    // Only a private folder of this user's, and only when its server no longer holds it.
    if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0 &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      emptyFolder(fd);
      ::unlinkat(top, name, AT_REMOVEDIR);
    }
    ::close(fd);
  });
  ::close(top);
}

}  // namespace

void forEachEntry(int fd, const std::function<void(const char* name)>& each) {
  // The listing reads through a descriptor of its own, so that closing it leaves `fd` open.
  int copy = ::dup(fd);
  if (copy < 0) return;
  DIR* d = ::fdopendir(copy);
  if (!d) {
    ::close(copy);
    return;
  }
  // Rewound, as a duplicate shares the position of a folder listed before.
  ::rewinddir(d);
  while (struct dirent* e = ::readdir(d))
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) each(e->d_name);
  ::closedir(d);
}

void emptyFolder(int fd, const char* keep) {
  forEachEntry(fd, [fd, keep](const char* name) {
    if (!keep || std::strcmp(name, keep) != 0) ::unlinkat(fd, name, 0);
  });
}

std::string makeWorkDir(int& hold) {
  hold = -1;
  const char* env = std::getenv("TMPDIR");
  std::string tmp = env && *env ? env : "/tmp";
  tidyLeftovers(tmp);
  // Made under another name and locked before it takes its own, so that another server's tidying
  // never meets it unlocked.
  std::string fresh = tmp + "/" + kFresh + "XXXXXX";
  if (!::mkdtemp(&fresh[0])) return "";
  std::string dir = tmp + "/" + kPrefix + fresh.substr(fresh.size() - 6);
  hold = ::open(fresh.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (hold < 0 || ::flock(hold, LOCK_EX | LOCK_NB) != 0 ||
      ::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, dir.c_str(), RENAME_NOREPLACE) != 0) {
    int saved = errno;
    if (hold >= 0) ::close(hold);
    ::rmdir(fresh.c_str());
    errno = saved;
    hold = -1;
    return "";
  }
  return dir;
}

void removeWorkDir(const std::string& dir, int hold) {
  if (hold >= 0) {
    emptyFolder(hold);
    ::close(hold);
  }
  ::rmdir(dir.c_str());
}

}  // namespace penrill::live
