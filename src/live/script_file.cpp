// script_file.cpp: reading the served script, noticing its changes, and saving it whole or not at all.
#include "script_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "file_read.h"
#include "file_replace.h"

namespace penrill::live {

bool FileStamp::operator==(const FileStamp& o) const {
  return exists == o.exists && dev == o.dev && ino == o.ino && size == o.size && mtimeSec == o.mtimeSec &&
         mtimeNsec == o.mtimeNsec && ctimeSec == o.ctimeSec && ctimeNsec == o.ctimeNsec;
}

namespace {

FileStamp stampOf(const struct stat& st) {
  FileStamp s;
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

std::string folderOf(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

// Whether the link at `path` may be followed by this process.
bool linkAllowed(const std::string& path, const struct stat& link) {
  struct stat folder;
  if (::stat(folderOf(path).c_str(), &folder) != 0) return false;
  return mayFollowLink(link.st_uid, folder.st_uid, folder.st_mode, ::geteuid());
}

constexpr const char* kForeignLink =
    "it is a link that another user made in a shared folder (world-writable and sticky), which "
    "penrill-live does not follow";

}  // namespace

bool mayFollowLink(uid_t linkOwner, uid_t folderOwner, mode_t folderMode, uid_t uid) {
  bool shared = (folderMode & S_ISVTX) && (folderMode & S_IWOTH);
  return !shared || linkOwner == uid || linkOwner == folderOwner;
}

bool readWhole(const std::string& path, std::string& out, std::string& why, bool& missing, bool noFollow) {
  out.clear();
  missing = false;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (noFollow ? O_NOFOLLOW : 0));
  if (fd < 0) {
    missing = errno == ENOENT;
    why = std::strerror(errno);
    return false;
  }
  if (!readAll(fd, out)) {
    why = std::strerror(errno);
    ::close(fd);
    return false;
  }
  ::close(fd);
  return true;
}

namespace {

// The script is replaced only as a whole and only as the file decided on: links are the script's own
// rule to follow, and what is no regular file is refused rather than written through. The server
// takes its signals on a thread of its own, and a save ends before it stops.
constexpr ReplaceOptions kScriptReplace = [] {
  ReplaceOptions o;
  o.followLinks = false;
  o.inPlace = false;
  o.sync = true;
  o.removeOnSignal = false;
  return o;
}();

}  // namespace

bool saveAtomically(const std::string& target, const std::string& text, std::string& why) {
  ReplaceText source(text);
  ReplaceStep stopped = ReplaceStep::kDone;
  if (replaceFile(target, source, kScriptReplace, stopped)) return true;
  if (stopped == ReplaceStep::kNotRegular)
    why = "not a regular file";
  else if (stopped == ReplaceStep::kTemporary)
    why = std::string("cannot create a temporary file beside it: ") + std::strerror(errno);
  else
    why = std::strerror(errno);
  return false;
}

namespace {

// As many links as the kernel follows before it reports a loop.
constexpr int kMaxLinks = 40;

std::string baseOf(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Where the links from `path` end: the file they name, which need not exist, in its folder as
// realpath gives it; empty with errno set when that cannot be told (a loop, no such folder).
std::string linkEnd(const std::string& path) {
  std::string at = path;
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    struct stat st;
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      char folder[PATH_MAX];
      if (!::realpath(folderOf(at).c_str(), folder)) return "";
      std::string end = folder;
      return (end == "/" ? end : end + "/") + baseOf(at);
    }
    std::string text(static_cast<std::string::size_type>(PATH_MAX), '\0');
    ssize_t n = ::readlink(at.c_str(), &text[0], text.size());
    if (n <= 0) return "";
    text.resize(static_cast<std::string::size_type>(n));
    at = text[0] == '/' ? text : folderOf(at) + "/" + text;
  }
  errno = ELOOP;
  return "";
}

// Reads what `fd` gives up to one byte past `limit` (in room for `expected` bytes at first).
bool readAtMost(int fd, std::size_t limit, std::size_t expected, std::string& out) {
  constexpr std::size_t kBlock = 1u << 16;
  out.clear();
  out.reserve(std::min(expected, limit) + 1);
  char block[kBlock];
  while (out.size() <= limit) {
    ssize_t n = ::read(fd, block, std::min(kBlock, limit + 1 - out.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    out.append(block, static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

bool ScriptFile::open(const std::string& path, std::size_t limit, std::string& why) {
  name_ = target_ = path;
  limit_ = limit;
  owner_ = ::geteuid();
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return true;
  if (S_ISLNK(st.st_mode)) {
    if (!linkAllowed(path, st)) {
      why = path + ": " + kForeignLink;
      return false;
    }
    // The link's end is fixed now: whatever the links on the way to it say later, only this file is
    // read and written through the name.
    target_ = linkEnd(path);
    if (target_.empty()) {
      why = path + ": the link leads to no folder: " + std::strerror(errno);
      return false;
    }
    linked_ = true;
    if (::lstat(target_.c_str(), &st) != 0) return true;
  }
  owner_ = st.st_uid;
  return true;
}

FileState ScriptFile::locate(std::string& file, std::string& why) const {
  struct stat st;
  file = name_;
  if (::lstat(name_.c_str(), &st) != 0) {
    if (errno == ENOENT) return FileState::kMissing;
    why = std::strerror(errno);
    return FileState::kFailed;
  }
  if (!S_ISLNK(st.st_mode)) return FileState::kOk;
  if (!linked_ || linkEnd(name_) != target_) return FileState::kForeign;
  file = target_;
  return FileState::kOk;
}

FileState ScriptFile::judge(const struct stat& st) const {
  // The file itself a link: one that took the place of the link's end since start.
  if (S_ISLNK(st.st_mode) || (st.st_uid != ::geteuid() && st.st_uid != owner_)) return FileState::kForeign;
  if (!S_ISREG(st.st_mode)) return FileState::kNotRegular;
  if (static_cast<std::uint64_t>(st.st_size) > limit_) return FileState::kTooLarge;
  return FileState::kOk;
}

FileStamp ScriptFile::stamp() const {
  std::string file, why;
  FileState state = locate(file, why);
  struct stat st;
  if (state == FileState::kFailed || ::lstat(file.c_str(), &st) != 0) return {};
  return stampOf(st);
}

FileState ScriptFile::read(std::string& out, std::string& why) const {
  out.clear();
  std::string file;
  FileState state = locate(file, why);
  if (state != FileState::kOk) return state;
  // Without blocking, so a FIFO or a device in the file's place is only looked at; without following,
  // so a link put there since the look above is not read through.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  struct stat st;
  if (fd < 0) {
    int err = errno;
    if (err == ENOENT) return FileState::kMissing;
    // A socket cannot be opened at all; a link gives ELOOP.
    if (::lstat(file.c_str(), &st) == 0 && (state = judge(st)) != FileState::kOk) return state;
    why = std::strerror(err);
    return FileState::kFailed;
  }
  if (::fstat(fd, &st) != 0) {
    why = std::strerror(errno);
    ::close(fd);
    return FileState::kFailed;
  }
  state = judge(st);
  // A file that says less than it gives (as the kernel's own files do) is cut one byte past the limit.
  if (state == FileState::kOk && !readAtMost(fd, limit_, static_cast<std::size_t>(st.st_size), out)) {
    why = std::strerror(errno);
    state = FileState::kFailed;
  }
  ::close(fd);
  if (state == FileState::kOk && out.size() > limit_) state = FileState::kTooLarge;
  if (state != FileState::kOk) {
    out.clear();
    out.shrink_to_fit();
  }
  return state;
}

FileState ScriptFile::save(const std::string& text, bool overIt, std::string& why) {
  std::string file;
  FileState state = locate(file, why);
  if (state == FileState::kFailed) return state;
  struct stat st;
  if (state == FileState::kOk && ::lstat(file.c_str(), &st) == 0 && judge(st) == FileState::kForeign)
    state = FileState::kForeign;
  if (state == FileState::kForeign) {
    if (!overIt) return state;
    // What stands in the script's place goes, so the file written is this user's own and nothing is
    // written through it; the name itself when the link there leads elsewhere.
    if (::lstat(name_.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && (!linked_ || linkEnd(name_) != target_))
      file = name_;
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
      why = std::strerror(errno);
      return FileState::kFailed;
    }
  }
  // A rename replaces a link that appears at `file` from now on rather than writing through it, and
  // in a shared folder the kernel refuses to replace another user's link at all.
  if (!saveAtomically(file, text, why)) return FileState::kFailed;
  if (file == name_) linked_ = false;
  return FileState::kOk;
}

std::string ScriptFile::refusal(FileState state, const std::string& name) const {
  switch (state) {
    case FileState::kForeign: return name + " was replaced by a link or another user's file: not read, not saved";
    case FileState::kNotRegular: return name + " is not a regular file";
    case FileState::kTooLarge:
      return name + " on disk is larger than " + std::to_string(limit_ >> 20) + " MiB: not read";
    default: return "";
  }
}

}  // namespace penrill::live
