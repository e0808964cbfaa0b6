// file_replace.h: replacing a file whole, through a temporary beside it renamed over it, as penrill saves pictures and penrill-live its script.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace penrill {

/// The bytes a replace writes, asked for only once a file to take them is there.
class ReplaceSource {
 public:
  virtual ~ReplaceSource() = default;
  /// Sets `out` to the bytes, made on the first call and the same after; false when there are none to write.
  virtual bool bytes(std::string_view& out) = 0;
};

/// Bytes that are there already, such as a text.
class ReplaceText : public ReplaceSource {
 public:
  /// Writes `text`, which must outlive the replace.
  explicit ReplaceText(std::string_view text) : text_(text) {}
  /// The text given.
  bool bytes(std::string_view& out) override {
    out = text_;
    return true;
  }

 private:
  std::string_view text_;
};

/// What the two programs that replace files want differently.
struct ReplaceOptions {
  /// Follow symbolic links to the file they end at, so that the links stay; otherwise the path is the file.
  bool followLinks = true;
  /// Write over the file through its own name where it cannot be replaced (no regular file, one this user
  /// may not write, a folder that takes no new file, an owner the new file cannot be given, a sticky
  /// folder); otherwise refuse the first two, and let the new file be this user's where it cannot be
  /// the old one's owner's.
  bool inPlace = true;
  /// Bring the temporary's bytes to the disk before it takes the file's name.
  bool sync = false;
  /// Remove the temporary on SIGINT, SIGTERM and SIGHUP before they end the process, for a program
  /// that leaves those signals to take their course.
  bool removeOnSignal = true;
};

/// Where a replace stopped.
enum class ReplaceStep {
  kDone,        ///< none: the file holds the bytes
  kNotRegular,  ///< the path names a folder, or no regular file where nothing is written in place
  kTemporary,   ///< no temporary could be made beside the file (the folder may not exist)
  kSource,      ///< the source had no bytes; no file was changed
  kWrite,       ///< anything else: looking the file up, writing, closing or renaming
};

/// Writes all of `bytes` to `fd` (a write interrupted by a signal is taken up again); false with errno
/// set when a write fails.
bool writeAll(int fd, std::string_view bytes);

/// Replaces the file at `path` with the bytes of `source`: a temporary `.penrill-XXXXXXXX` in its
/// folder, given the old file's mode (0666 less the umask for a new file) and owner, is renamed over
/// it, so that a reader sees the old file or the new and a failed or interrupted write leaves the old
/// file and no temporary. False with the step in `stopped` and errno set to the system's reason
/// (always but for kSource and kNotRegular, where there may be none).
bool replaceFile(const std::string& path, ReplaceSource& source, const ReplaceOptions& options,
                 ReplaceStep& stopped);

}  // namespace penrill
