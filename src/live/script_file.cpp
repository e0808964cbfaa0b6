// script_file.cpp: reading the served script, noticing its changes, and saving it whole or not at all.
#include "script_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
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

bool ScriptFile::open(const std::string& path, std::string& why) {
  target_ = path;
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
  if (!linkAllowed(path, st)) {
    why = path + ": " + kForeignLink;
    return false;
  }
  // A link decided on now is followed to the file it names today; a link that leads nowhere yet is
  // looked at again when the file is read or saved.
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved)) target_ = resolved;
  return true;
}

bool ScriptFile::resolve(std::string& file, bool& isLink, std::string& why) const {
  file = target_;
  isLink = false;
  struct stat st;
  if (::lstat(target_.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
  if (!linkAllowed(target_, st)) {
    why = kForeignLink;
    return false;
  }
  char resolved[PATH_MAX];
  if (!::realpath(target_.c_str(), resolved)) {
    why = std::string("the link leads nowhere: ") + std::strerror(errno);
    return false;
  }
  file = resolved;
  isLink = true;
  return true;
}

FileStamp ScriptFile::stamp() const {
  std::string file, why;
  bool isLink = false;
  struct stat st;
  if (!resolve(file, isLink, why) || ::stat(file.c_str(), &st) != 0) return {};
  return stampOf(st);
}

bool ScriptFile::read(std::string& out, std::string& why, bool& missing) const {
  std::string file;
  bool isLink = false;
  if (!resolve(file, isLink, why)) {
    out.clear();
    missing = true;
    return false;
  }
  // Opened without following, so a link put in place since the look above is not read through.
  return readWhole(file, out, why, missing, true);
}

bool ScriptFile::save(const std::string& text, std::string& why) const {
  std::string file;
  bool isLink = false;
  if (!resolve(file, isLink, why)) return false;
  // A rename replaces a link that appears at `file` from now on rather than writing through it, and
  // in a shared folder the kernel refuses to replace another user's link at all.
  return saveAtomically(file, text, why);
}

}  // namespace penrill::live
