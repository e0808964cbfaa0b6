// script_file.h: the one file penrill-live reads and writes, the script it serves, and which links it
// follows to reach it.
#pragma once

#include <sys/types.h>

#include <string>

namespace penrill::live {

/// What a look at the file shows; two equal stamps mean the file has not visibly changed.
struct FileStamp {
  bool exists = false;
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  long mtimeSec = 0;
  long mtimeNsec = 0;
  long ctimeSec = 0;
  long ctimeNsec = 0;
  bool operator==(const FileStamp& o) const;
  bool operator!=(const FileStamp& o) const { return !(*this == o); }
};

/// Whether user `uid` may follow a link owned by `linkOwner` in a folder owned by `folderOwner` with
/// mode `folderMode`: the kernel's rule for sticky, world-writable folders (such as /tmp), where a
/// link is followed only when it belongs to the follower or to the folder's owner.
bool mayFollowLink(uid_t linkOwner, uid_t folderOwner, mode_t folderMode, uid_t uid);

/// Reads the whole file at `path` into `out`; false with the reason in `why` (a missing file is
/// reported as such, with `missing` set). `noFollow` refuses a symbolic link.
bool readWhole(const std::string& path, std::string& out, std::string& why, bool& missing, bool noFollow = false);

/// Writes `text` to `path` through a temporary file in the same folder that is then renamed over it,
/// so a reader never sees half a script; the mode (and, where allowed, the owner) of an existing file
/// is kept, and one this user may not write, or no regular file, is not replaced. False with the
/// reason in `why`; no temporary file is left behind either way.
bool saveAtomically(const std::string& path, const std::string& text, std::string& why);

/// The script, decided once: the file the path named at start (through a link only where the rule
/// allows), and only that file is read and written afterwards.
class ScriptFile {
 public:
  /// Decides which file `path` names; false with the reason when it is a link that may not be followed.
  bool open(const std::string& path, std::string& why);
  /// The file decided on.
  const std::string& target() const { return target_; }
  /// Its stamp now; no file when a link that may not be followed has taken its place.
  FileStamp stamp() const;
  /// Reads it; `missing` when there is no file (or only a link that may not be followed).
  bool read(std::string& out, std::string& why, bool& missing) const;
  /// Saves `text` over it, whole or not at all.
  bool save(const std::string& text, std::string& why) const;

 private:
  /// The file to open now: the target, or where a link at its place leads when the rule allows it.
  bool resolve(std::string& file, bool& isLink, std::string& why) const;
  std::string target_;
};

}  // namespace penrill::live
