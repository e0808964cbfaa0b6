// script_file.h: the one file penrill-live reads and writes, the script it serves.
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

/// The stamp of the file that `path` names, links followed; `exists` false when there is none.
FileStamp stampOf(const std::string& path);

/// Reads the whole file at `path` into `out`; false with the reason in `why` (a missing file is
/// reported as such, with `missing` set).
bool readWhole(const std::string& path, std::string& out, std::string& why, bool& missing);

/// Writes `text` to `path` through a temporary file in the same folder that is then renamed over
/// it, so a reader never sees half a script; the mode (and, where allowed, the owner) of an
/// existing file is kept and a symbolic link stays a link to the file it names.
/// False with the reason in `why`; no temporary file is left behind either way.
bool saveAtomically(const std::string& path, const std::string& text, std::string& why);

}  // namespace penrill::live
