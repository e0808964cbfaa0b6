// save.cpp: writing the canvas as a PNG so that a failed or interrupted save never destroys a picture.
#include <fcntl.h>
#include <linux/magic.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>
#include <string>

#include "save.h"

namespace penrill {

namespace {

// The reason given when libgd produced no PNG; libgd prints its own warning beside it.
constexpr const char* kEncodingFailed = "the picture cannot be encoded as PNG";
// As many links as the kernel follows before it reports a loop.
constexpr int kMaxLinks = 40;
// The temporary's name: this prefix and kSuffixLength random characters, short enough for any folder.
constexpr char kTempPrefix[] = ".penrill-";
constexpr int kSuffixLength = 8;
constexpr int kCreateAttempts = 100;

// ---- the PNG in memory ----

// The PNG bytes of a canvas, encoded once when first needed and before the file they go to is
// opened, so that a picture libgd cannot encode changes no file.
class Encoded {
 public:
  explicit Encoded(Canvas& canvas) : canvas_(canvas) {}

  // Encodes the canvas unless done already; false when libgd gave no PNG.
  bool ready() {
    if (!tried_) {
      tried_ = true;
      canvas_.encodePng(png_);
    }
    return png_.size() > 0;
  }
  bool failed() const { return tried_ && png_.size() == 0; }
  const char* data() const { return png_.data(); }
  std::size_t size() const { return png_.size(); }

 private:
  Canvas& canvas_;
  bool tried_ = false;
  Png png_;
};

// Writes all of `png` to `fd`; false with errno set when a write fails.
bool writeAll(int fd, const Encoded& png) {
  const char* p = png.data();
  std::size_t left = png.size();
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

// Opens `path` as writing it with fopen's "wb" would, writes `png` and closes it.
bool writeInPlace(const std::string& path, Encoded& png) {
  if (!png.ready()) return false;
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = writeAll(fd, png);
  int saved = errno;
  if (::close(fd) != 0 && ok) return false;
  errno = saved;
  return ok;
}

// ---- the temporary beside the target ----

// What the signal handler needs to remove the temporary, prepared before the file exists.
volatile sig_atomic_t tempArmed = 0;
int tempDirFd = -1;
char tempName[sizeof kTempPrefix + kSuffixLength];
constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};

void removeTempAndDie(int sig) {
  if (tempArmed) ::unlinkat(tempDirFd, tempName, 0);
  // The handler was reset on entry, so the signal, delivered again once this returns, ends the
  // process as it would have without the handler.
  ::raise(sig);
}

// Holds SIGINT, SIGTERM and SIGHUP back while the temporary is made or given up, so that the
// handler never sees a half-made state.
struct HeldSignals {
  HeldSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : kCleanupSignals) sigaddset(&set, sig);
    sigprocmask(SIG_BLOCK, &set, &old);
  }
  ~HeldSignals() { sigprocmask(SIG_SETMASK, &old, nullptr); }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;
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

// A new file in a folder that SIGINT, SIGTERM and SIGHUP remove while it exists; removed when the
// object goes unless it was renamed over its target.
class Temporary {
 public:
  Temporary() = default;
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;
  ~Temporary() { remove(); }

  // Creates the file in the folder `dirFd`; false with errno set when it cannot be made.
  bool create(int dirFd) {
    installHandlers();
    HeldSignals held;
    std::memcpy(tempName, kTempPrefix, sizeof kTempPrefix - 1);
    tempName[sizeof tempName - 1] = '\0';
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
      randomSuffix(tempName + sizeof kTempPrefix - 1);
      fd = ::openat(dirFd, tempName, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd >= 0) {
        tempDirFd = dirFd;
        tempArmed = 1;
        return true;
      }
      if (errno != EEXIST) break;
    }
    restoreHandlers();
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
    HeldSignals held;
    if (::renameat(tempDirFd, tempName, tempDirFd, base.c_str()) != 0) return false;
    tempArmed = 0;
    restoreHandlers();
    return true;
  }

  // Gives the file up; nothing is left of it.
  void remove() {
    int saved = errno;
    if (fd >= 0) {
      ::close(fd);
      fd = -1;
    }
    if (tempArmed) {
      HeldSignals held;
      ::unlinkat(tempDirFd, tempName, 0);
      tempArmed = 0;
      restoreHandlers();
    }
    errno = saved;
  }

  int fd = -1;

 private:
  void installHandlers() {
    struct sigaction sa {};
    sa.sa_handler = removeTempAndDie;
    sa.sa_flags = static_cast<int>(SA_RESETHAND);
    sigemptyset(&sa.sa_mask);
    for (int sig : kCleanupSignals) sigaddset(&sa.sa_mask, sig);
    for (std::size_t i = 0; i < std::size(kCleanupSignals); ++i) {
      installed[i] = false;
      if (sigaction(kCleanupSignals[i], nullptr, &previous[i]) != 0) continue;
      // A signal the caller ignores (nohup, a background job) stays ignored.
      if (previous[i].sa_handler == SIG_IGN) continue;
      installed[i] = sigaction(kCleanupSignals[i], &sa, nullptr) == 0;
    }
  }
  void restoreHandlers() {
    for (std::size_t i = 0; i < std::size(kCleanupSignals); ++i)
      if (installed[i]) sigaction(kCleanupSignals[i], &previous[i], nullptr);
  }

  struct sigaction previous[std::size(kCleanupSignals)] {};
  bool installed[std::size(kCleanupSignals)] = {};
};

// ---- where the picture goes ----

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

// Decides how `outfile` is written; false with errno set when it cannot be written at all.
bool locate(const std::string& outfile, Target& t) {
  struct stat st;
  if (::stat(outfile.c_str(), &st) == 0) {
    // Pipes, terminals, devices and sockets are written as they are.
    if (!S_ISREG(st.st_mode)) {
      t.inPlace = true;
      return true;
    }
  } else if (errno != ENOENT) {
    return false;
  }
  // A regular file or a new one: follow the links to the file itself, so that the links stay.
  std::string path = outfile;
  for (int hops = 0;; ++hops) {
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    if (hops == kMaxLinks) {
      errno = ELOOP;
      return false;
    }
    if (isProcLink(path)) {
      t.inPlace = true;
      return true;
    }
    std::string target(static_cast<std::string::size_type>(PATH_MAX), '\0');
    ssize_t n = ::readlink(path.c_str(), &target[0], target.size());
    if (n <= 0) return false;
    target.resize(static_cast<std::string::size_type>(n));
    path = (target[0] == '/' || path.find('/') == std::string::npos) ? target : dirOf(path) + "/" + target;
  }
  t.file = path;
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

// Writes `png` as the regular (or new) file `file`: through a temporary in its folder renamed
// over it, or in place where the rename could not keep the file's owner or cannot replace it.
// The temporary is made before the picture is encoded, so a folder that takes none is known at once.
bool replaceFile(const std::string& file, Encoded& png) {
  std::string base = baseOf(file);
  if (base.empty() || base == "." || base == "..") {
    errno = EISDIR;
    return false;
  }
  Folder dir(dirOf(file));
  if (dir.fd < 0) return false;
  struct stat st;
  bool exists = ::fstatat(dir.fd, base.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  // A file that may not be written fails as opening it would.
  if (exists && ::faccessat(dir.fd, base.c_str(), W_OK, AT_EACCESS) != 0) return writeInPlace(file, png);

  Temporary temp;
  if (!temp.create(dir.fd)) {
    // A folder that takes no new file may still hold a writable picture.
    return (errno == EACCES || errno == EPERM) && writeInPlace(file, png);
  }
  // The new file must belong to whom the old one did; only where that cannot be arranged (another
  // user's picture, a group this user is not in) is the old file written over instead.
  if (exists && (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
      ::fchown(temp.fd, st.st_uid, st.st_gid) != 0) {
    temp.remove();
    return writeInPlace(file, png);
  }
  mode_t mode = exists ? (st.st_mode & 07777) : (0666 & ~currentUmask());
  if (::fchmod(temp.fd, mode) != 0 || !png.ready() || !writeAll(temp.fd, png) || !temp.close()) return false;
  if (temp.renameTo(base)) return true;
  // A sticky folder refuses to replace another user's file that its owner lets this user write.
  if (errno != EPERM && errno != EACCES) return false;
  temp.remove();
  return writeInPlace(file, png);
}

// Writes the canvas to `outfile`, or through `pictureFd` when that is not -1; false with the
// reason in `why`.
bool writePng(Canvas& canvas, const std::string& outfile, int pictureFd, std::string& why) {
  Encoded png(canvas);
  Target t;
  bool ok = pictureFd >= 0 ? png.ready() && writeAll(pictureFd, png)
            : !locate(outfile, t) ? false
            : t.inPlace ? writeInPlace(outfile, png)
                        : replaceFile(t.file, png);
  if (!ok) why = png.failed() ? kEncodingFailed : std::strerror(errno);
  return ok;
}

}  // namespace

void savePicture(Canvas& canvas, Messages& messages, const std::string& outfile, int pictureFd) {
  messages.write("Saving ");
  messages.write(outfile);
  messages.write("\n");
  if (!canvas.exists()) err("Image not created for saving.");
  std::string why;
  bool ok = writePng(canvas, outfile, pictureFd, why);
  canvas.drop();
  if (!ok) {
    std::fprintf(stderr, "penrill: cannot write '%s': %s\n", outfile.c_str(), why.c_str());
    // The message is followed by an empty line.
    throw ScriptError("Can't save png image.", "\n");
  }
}

}  // namespace penrill
