// save.cpp: writing the canvas as a PNG so that a failed or interrupted save never destroys a picture.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "penrill.h"

namespace penrill {

namespace {

// Writes the PNG to an open stream and closes it; false when any part of the write failed.
// libgd's writer reports nothing itself, so the stream's error flag, the flush and the close all count.
bool writeAndClose(gdImagePtr im, std::FILE* f) {
  gdImagePng(im, f);
  bool ok = !std::ferror(f);
  ok = std::fflush(f) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

bool writeInPlace(gdImagePtr im, const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  return f && writeAndClose(im, f);
}

std::string dirOf(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The file that `path` finally names once symbolic links are followed, so the link itself stays.
std::string followLinks(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string target(static_cast<std::string::size_type>(PATH_MAX), '\0');
    ssize_t n = ::readlink(path.c_str(), &target[0], target.size());
    if (n < 0) return path;
    target.resize(static_cast<std::string::size_type>(n));
    path = (target[0] == '/' || path.find('/') == std::string::npos) ? target : dirOf(path) + "/" + target;
  }
  return path;
}

mode_t currentUmask() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

bool writePng(gdImagePtr im, const std::string& outfile) {
  std::string target = followLinks(outfile);
  struct stat st;
  bool exists = ::stat(target.c_str(), &st) == 0;
  // Devices and pipes are written as they are; so is a file that may not be written, which then
  // fails as opening it would.
  if (exists && (!S_ISREG(st.st_mode) || ::access(target.c_str(), W_OK) != 0)) return writeInPlace(im, target);

  std::string base = target.substr(target.rfind('/') == std::string::npos ? 0 : target.rfind('/') + 1);
  std::string temp = dirOf(target) + "/." + base + ".XXXXXX";
  int fd = ::mkstemp(&temp[0]);
  if (fd < 0) return writeInPlace(im, target);

  mode_t mode = exists ? (st.st_mode & 07777) : (0666 & ~currentUmask());
  bool ok = ::fchmod(fd, mode) == 0;
  // Keeping the owner is best effort: only a privileged user can hand a file to someone else.
  if (ok && exists && (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
      ::fchown(fd, st.st_uid, st.st_gid) != 0 && ::fchown(fd, ::geteuid(), st.st_gid) != 0) {
    // The new picture then belongs to whoever wrote it, as a file made afresh would.
  }
  std::FILE* f = ok ? ::fdopen(fd, "wb") : nullptr;
  if (!f) {
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  if (!writeAndClose(im, f) || ::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace

void savePicture(Run& r) {
  writeOut("Saving ");
  writeOut(r.outfile);
  writeOut("\n");
  if (!r.im) err("Image not created for saving.");
  bool ok = writePng(r.im, r.outfile);
  gdImageDestroy(r.im);
  r.im = nullptr;
  if (!ok) err("Can't save png image.\n");
}

}  // namespace penrill
