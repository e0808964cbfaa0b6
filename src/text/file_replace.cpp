// file_replace.cpp: replacing a file through a temporary beside it, or writing over it where it cannot be replaced.
#include "file_replace.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <iterator>

namespace penrill {

namespace {

// As many links as the kernel follows before it reports a loop.
constexpr int kMaxLinks = 40;
// The temporary's name: this prefix and kSuffixLength random characters, short enough for any folder.
constexpr char kTempPrefix[] = ".penrill-";
constexpr int kSuffixLength = 8;
constexpr int kCreateAttempts = 100;
constexpr std::size_t kTempNameSize = sizeof kTempPrefix + kSuffixLength;

// ---- the temporary beside the target ----

// What the signal handler needs to remove the temporary, prepared before the file exists. Only one
// temporary at a time is removed on a signal: a program that writes files on several threads at once
// takes its signals on a thread of its own instead.
volatile sig_atomic_t tempArmed = 0;
int tempDirFd = -1;
char tempName[kTempNameSize];
constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};

void removeTempAndDie(int sig) {
  if (tempArmed) ::unlinkat(tempDirFd, tempName, 0);
  // The handler was reset on entry, so the signal, delivered again once this returns, ends the
  // process as it would have without the handler.
  ::raise(sig);
}

// Holds SIGINT, SIGTERM and SIGHUP back while the temporary is made or given up, so that the
// handler never sees a half-made state; holds nothing when `hold` is false.
struct HeldSignals {
  explicit HeldSignals(bool hold) : active(hold) {
    if (!active) return;
    sigset_t set;
    sigemptyset(&set);
    for (int sig : kCleanupSignals) sigaddset(&set, sig);
    sigprocmask(SIG_BLOCK, &set, &old);
  }
  ~HeldSignals() {
    if (active) sigprocmask(SIG_SETMASK, &old, nullptr);
  }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;
  bool active;
  sigset_t old;
};

void randomSuffix(char* out) {
  static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  unsigned char bytes[kSuffixLength];
  if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    // Without the kernel's randomness the name only needs to differ from the last attempt's.
    static unsigned long seed = static_cast<unsigned long>(std::time(nullptr)) ^ static_cast<unsigned long>(::getpid());
    for (unsigned char& b : bytes) {
      seed = seed * 6364136223846793005ul + 1442695040888963407ul;
      b = static_cast<unsigned char>(seed >> 56);
    }
  }
  for (int i = 0; i < kSuffixLength; ++i) out[i] = kChars[bytes[i] % (sizeof kChars - 1)];
}

// A new file in a folder, removed when the object goes unless it was renamed over its target; with
// `removeOnSignal`, SIGINT, SIGTERM and SIGHUP remove it too while it exists.
class Temporary {
 public:
  explicit Temporary(bool removeOnSignal) : signals_(removeOnSignal) {}
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;
  ~Temporary() { remove(); }

  // Creates the file in the folder `dirFd`; false with errno set when it cannot be made.
  bool create(int dirFd) {
    if (signals_) installHandlers();
    HeldSignals held(signals_);
    std::memcpy(name_, kTempPrefix, sizeof kTempPrefix - 1);
    name_[sizeof name_ - 1] = '\0';
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
      randomSuffix(name_ + sizeof kTempPrefix - 1);
      fd = ::openat(dirFd, name_, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd >= 0) {
        dirFd_ = dirFd;
        made_ = true;
        if (signals_) {
          std::memcpy(tempName, name_, sizeof name_);
          tempDirFd = dirFd;
          tempArmed = 1;
        }
        return true;
      }
      if (errno != EEXIST) break;
    }
    if (signals_) restoreHandlers();
    return false;
  }

  // Closes the file; false with errno set when the data did not reach it.
  bool close() {
    int closing = fd;
    fd = -1;
    return ::close(closing) == 0;
  }

  // Renames the closed file over `base` in its folder; false with errno set when it cannot.
  bool renameTo(const std::string& base) {
    HeldSignals held(signals_);
    if (::renameat(dirFd_, name_, dirFd_, base.c_str()) != 0) return false;
    made_ = false;
    disarm();
    return true;
  }

  // Gives the file up; nothing is left of it.
  void remove() {
    int saved = errno;
    if (fd >= 0) {
      ::close(fd);
      fd = -1;
    }
    if (made_) {
      HeldSignals held(signals_);
      ::unlinkat(dirFd_, name_, 0);
      made_ = false;
      disarm();
    }
    errno = saved;
  }

  int fd = -1;

 private:
  void disarm() {
    if (!signals_) return;
    tempArmed = 0;
    restoreHandlers();
  }
  void installHandlers() {
    struct sigaction sa {};
    sa.sa_handler = removeTempAndDie;
    sa.sa_flags = static_cast<int>(SA_RESETHAND);
    sigemptyset(&sa.sa_mask);
    for (int sig : kCleanupSignals) sigaddset(&sa.sa_mask, sig);
    for (std::size_t i = 0; i < std::size(kCleanupSignals); ++i) {
      installed_[i] = false;
      if (sigaction(kCleanupSignals[i], nullptr, &previous_[i]) != 0) continue;
      // A signal the caller ignores (nohup, a background job) stays ignored.
      if (previous_[i].sa_handler == SIG_IGN) continue;
      installed_[i] = sigaction(kCleanupSignals[i], &sa, nullptr) == 0;
    }
  }
  void restoreHandlers() {
    for (std::size_t i = 0; i < std::size(kCleanupSignals); ++i)
      if (installed_[i]) sigaction(kCleanupSignals[i], &previous_[i], nullptr);
  }

  bool signals_;
  bool made_ = false;
  int dirFd_ = -1;
  char name_[kTempNameSize] = {};
  struct sigaction previous_[std::size(kCleanupSignals)] {};
  bool installed_[std::size(kCleanupSignals)] = {};
};

// ---- where the bytes go ----

std::string dirOf(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string baseOf(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// True for a link the kernel makes up in /proc (/dev/stdout, /dev/fd/N): its text names no file
// that could be replaced, so what it leads to is written through it.
bool isProcLink(const std::string& path) {
  struct statfs fs;
  return ::statfs(dirOf(path).c_str(), &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC;
}

struct Target {
  bool inPlace = false;  ///< write through the path as given, without a temporary
  std::string file;      ///< the final file, once symbolic links are followed
};

// Decides how `path` is written; false with errno set when it cannot be written at all.
bool locate(const std::string& path, Target& t) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) {
    // Pipes, terminals, devices and sockets are written as they are.
    if (!S_ISREG(st.st_mode)) {
      t.inPlace = true;
      return true;
    }
  } else if (errno != ENOENT) {
    return false;
  }
  // A regular file or a new one: follow the links to the file itself, so that the links stay.
  std::string at = path;
  for (int hops = 0;; ++hops) {
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    if (hops == kMaxLinks) {
      errno = ELOOP;
      return false;
    }
    if (isProcLink(at)) {
      t.inPlace = true;
      return true;
    }
    std::string target(static_cast<std::string::size_type>(PATH_MAX), '\0');
    ssize_t n = ::readlink(at.c_str(), &target[0], target.size());
    if (n <= 0) return false;
    target.resize(static_cast<std::string::size_type>(n));
    at = (target[0] == '/' || at.find('/') == std::string::npos) ? target : dirOf(at) + "/" + target;
  }
  t.file = at;
  return true;
}

// A folder opened for the *at calls, closed when the object goes.
struct Folder {
  explicit Folder(const std::string& path) : fd(::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}
  ~Folder() {
    int saved = errno;
    if (fd >= 0) ::close(fd);
    errno = saved;
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  int fd;
};

mode_t currentUmask() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// One replace: its source, its options and where it stopped.
class Replacement {
 public:
  Replacement(ReplaceSource& source, const ReplaceOptions& options, ReplaceStep& stopped)
      : source_(source), options_(options), stopped_(stopped) {}

  bool run(const std::string& path) {
    if (!options_.followLinks) return replaceRegular(path);
    Target t;
    if (!locate(path, t)) return stop(ReplaceStep::kWrite);
    if (!t.inPlace) return replaceRegular(t.file);
    return options_.inPlace ? writeInPlace(path) : stop(ReplaceStep::kNotRegular);
  }

 private:
  bool stop(ReplaceStep step) {
    stopped_ = step;
    return false;
  }
  bool done() {
    stopped_ = ReplaceStep::kDone;
    return true;
  }

  // Opens `path` as writing it with fopen's "wb" would, writes the bytes and closes it; the bytes
  // are asked for first, so that a source without any changes no file.
  bool writeInPlace(const std::string& path) {
    std::string_view bytes;
    if (!source_.bytes(bytes)) return stop(ReplaceStep::kSource);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return stop(ReplaceStep::kWrite);
    bool ok = writeAll(fd, bytes);
    int saved = errno;
    if (::close(fd) != 0 && ok) return stop(ReplaceStep::kWrite);
    errno = saved;
    return ok ? done() : stop(ReplaceStep::kWrite);
  }

  // Writes the regular (or new) file `file`: through a temporary in its folder renamed over it, or
  // in place, where allowed, when the rename could not keep the file's owner or cannot replace it.
  // The temporary is made before the bytes are asked for, so a folder that takes none is known at once.
  bool replaceRegular(const std::string& file) {
    std::string base = baseOf(file);
    if (base.empty() || base == "." || base == "..") {
      errno = EISDIR;
      return stop(ReplaceStep::kNotRegular);
    }
    Folder dir(dirOf(file));
    if (dir.fd < 0) return stop(ReplaceStep::kTemporary);
    struct stat st;
    bool exists = ::fstatat(dir.fd, base.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    // Something other than a regular file here has taken the file's place since it was looked at,
    // or is a link that is not to be followed.
    if (exists && !S_ISREG(st.st_mode)) return options_.inPlace ? writeInPlace(file) : stop(ReplaceStep::kNotRegular);
    if (exists && ::faccessat(dir.fd, base.c_str(), W_OK, AT_EACCESS) != 0) {
      // A file that may not be written fails as opening it would, and is not replaced either; what
      // else stands in the way (a read-only file system) the temporary finds out.
      if (options_.inPlace) return writeInPlace(file);
      if (errno == EACCES) return stop(ReplaceStep::kWrite);
    }

    Temporary temp(options_.removeOnSignal);
    if (!temp.create(dir.fd)) {
      // A folder that takes no new file may still hold a writable file.
      if (options_.inPlace && (errno == EACCES || errno == EPERM)) return writeInPlace(file);
      return stop(ReplaceStep::kTemporary);
    }
    // The new file must belong to whom the old one did; only where that cannot be arranged (another
    // user's file, a group this user is not in) is the old file written over instead, where allowed.
    if (exists && (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
        ::fchown(temp.fd, st.st_uid, st.st_gid) != 0) {
      if (options_.inPlace) {
        temp.remove();
        return writeInPlace(file);
      }
      if (::fchown(temp.fd, static_cast<uid_t>(-1), st.st_gid) != 0) {
        // Not in that group either: the file is this user's alone, as one made afresh would be.
      }
    }
    // The mode after the owner, since giving a file away clears its set-user and set-group bits.
    mode_t mode = exists ? (st.st_mode & 07777) : (0666 & ~currentUmask());
    if (::fchmod(temp.fd, mode) != 0) return stop(ReplaceStep::kWrite);
    std::string_view bytes;
    if (!source_.bytes(bytes)) return stop(ReplaceStep::kSource);
    // Synced, the bytes reach the disk before the name does, so a crash leaves the old file or the new.
    if (!writeAll(temp.fd, bytes) || (options_.sync && ::fsync(temp.fd) != 0) || !temp.close())
      return stop(ReplaceStep::kWrite);
    if (temp.renameTo(base)) return done();
    // A sticky folder refuses to replace another user's file that its owner lets this user write.
    if (!options_.inPlace || (errno != EPERM && errno != EACCES)) return stop(ReplaceStep::kWrite);
    temp.remove();
    return writeInPlace(file);
  }

  ReplaceSource& source_;
  const ReplaceOptions& options_;
  ReplaceStep& stopped_;
};

}  // namespace

bool writeAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

bool replaceFile(const std::string& path, ReplaceSource& source, const ReplaceOptions& options,
                 ReplaceStep& stopped) {
  return Replacement(source, options, stopped).run(path);
}

}  // namespace penrill
