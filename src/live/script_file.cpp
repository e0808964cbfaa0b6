// script_file.cpp: reading the served script, noticing its changes, and saving it whole or not at all.
#include "script_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace penrill::live {

bool FileStamp::operator==(const FileStamp& o) const {
  return exists == o.exists && dev == o.dev && ino == o.ino && size == o.size && mtimeSec == o.mtimeSec &&
         mtimeNsec == o.mtimeNsec && ctimeSec == o.ctimeSec && ctimeNsec == o.ctimeNsec;
}

FileStamp stampOf(const std::string& path) {
  FileStamp s;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return s;
  s.exists = true;
  s.dev = st.st_dev;
  s.ino = st.st_ino;
  s.size = st.st_size;
  s.mtimeSec = static_cast<long>(st.st_mtim.tv_sec);
  s.mtimeNsec = st.st_mtim.tv_nsec;
  s.ctimeSec = static_cast<long>(st.st_ctim.tv_sec);
  s.ctimeNsec = st.st_ctim.tv_nsec;
  return s;
}

bool readWhole(const std::string& path, std::string& out, std::string& why, bool& missing) {
  out.clear();
  missing = false;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    missing = errno == ENOENT;
    why = std::strerror(errno);
    return false;
  }
  char buf[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      why = std::strerror(errno);
      ::close(fd);
      return false;
    }
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}

namespace {

// The file a save replaces: the target of a symbolic link, so that the link itself stays; the path
// itself for a file that does not exist yet.
bool saveTarget(const std::string& path, std::string& target, std::string& why) {
  struct stat lst;
  if (::lstat(path.c_str(), &lst) != 0 || !S_ISLNK(lst.st_mode)) {
    target = path;
    return true;
  }
  char resolved[PATH_MAX];
  if (!::realpath(path.c_str(), resolved)) {
    why = std::string("the link leads nowhere: ") + std::strerror(errno);
    return false;
  }
  target = resolved;
  return true;
}

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool saveAtomically(const std::string& path, const std::string& text, std::string& why) {
  std::string target;
  if (!saveTarget(path, target, why)) return false;
  std::string::size_type slash = target.rfind('/');
  std::string folder = slash == std::string::npos ? "." : target.substr(0, slash == 0 ? 1 : slash);
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  struct stat st;
  bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) {
    why = "not a regular file";
    return false;
  }
  std::string temp = folder + "/." + base + ".XXXXXX";
  int fd = ::mkostemp(&temp[0], O_CLOEXEC);
  if (fd < 0) {
    why = std::string("cannot create a temporary file beside it: ") + std::strerror(errno);
    return false;
  }
  mode_t mode;
  if (exists) {
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  bool ok = ::fchmod(fd, mode) == 0;
  // Keeping the owner is best effort: only a privileged user can hand a file to someone else.
  if (ok && exists && (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
      ::fchown(fd, st.st_uid, st.st_gid) != 0 && ::fchown(fd, ::geteuid(), st.st_gid) != 0) {
    // The script then belongs to whoever saved it, as a file made afresh would.
  }
  // The data reaches the disk before the name does, so a crash leaves the old script or the new.
  ok = ok && writeAll(fd, text) && ::fsync(fd) == 0;
  int saved = errno;
  ok = ::close(fd) == 0 && ok;
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    saved = errno;
    ok = false;
  }
  if (!ok) {
    why = std::strerror(saved);
    ::unlink(temp.c_str());
  }
  return ok;
}

}  // namespace penrill::live
