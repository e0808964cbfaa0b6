// script_file.h: the one file penrill-live reads and writes, the script it serves, and which links it
// follows to reach it.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <atomic>
#include <cstddef>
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

/// What the script's name leads to when it is looked at.
enum class FileState {
  kOk,          ///< the script, read
  kMissing,     ///< nothing is there
  kForeign,     ///< a link that did not stand there at start or leads elsewhere, or another user's file
  kNotRegular,  ///< a FIFO, a device, a socket or a folder
  kTooLarge,    ///< more bytes than the limit
  kFailed,      ///< the system's reason says what else
};

/// The script, decided once: the file the name leads to at start, through a link only where the rule
/// allows, and that link's end fixed; only that file, or a regular file of this user's (or of the
/// script's owner's) renamed over the name, is read and written afterwards.
class ScriptFile {
 public:
  /// Decides which file `path` names, to be read up to `limit` bytes; false with the reason when it is
  /// a link that may not be followed or that leads to no folder.
  bool open(const std::string& path, std::size_t limit, std::string& why);
  /// The limit given to `open`.
  std::size_t limit() const { return limit_; }
  /// A stamp of what the name leads to now, the link itself where it leads elsewhere; no file when
  /// there is nothing.
  FileStamp stamp() const;
  /// Reads the script into `out` (cleared unless kOk); kFailed with the reason in `why`. Nothing that
  /// is not a regular file is opened for long or read, and never more than one byte past the limit.
  FileState read(std::string& out, std::string& why) const;
  /// Saves `text` whole or not at all: kForeign, writing nothing, where something the rule refuses
  /// stands, unless `overIt`, which replaces that with this user's own file; kFailed with the reason.
  /// The file written is the script from then on.
  FileState save(const std::string& text, bool overIt, std::string& why);
  /// What the page says of a state that keeps the file from being read: `name` is the script as given.
  std::string refusal(FileState state, const std::string& name) const;

 private:
  /// The file the name leads to now by the rule: kOk or kMissing with `file` set, or kForeign.
  FileState locate(std::string& file, std::string& why) const;
  /// What `st`, a look at the file without following a link, allows.
  FileState judge(const struct stat& st) const;
  std::string name_;     ///< as given
  std::string target_;   ///< the end of the link that stood at the name at start; the name without one
  std::atomic<bool> linked_{false};  ///< the name is read through that link
  uid_t owner_ = 0;      ///< whose file the script was at start (this user's when there was none)
  std::size_t limit_ = 0;
};

}  // namespace penrill::live
