// work_dir.h: the private folder a server's runs write in, gone when the server ends.
#pragma once

#include <functional>
#include <string>

namespace penrill::live {

/// A folder made afresh in TMPDIR (or /tmp), readable by this user only and held by this process as
/// long as it lives; also removes the folders of servers of this user that ended without removing
/// theirs (a killed one). Empty, with errno set, when none can be made.
std::string makeWorkDir(int& hold);
/// Calls `each` with the name of every entry of the open folder `fd` but "." and ".."; `fd` stays open.
void forEachEntry(int fd, const std::function<void(const char* name)>& each);
/// Unlinks every entry of the open folder `fd` but `keep` (when given); a folder within it is not followed.
void emptyFolder(int fd, const char* keep = nullptr);
/// Removes the folder and everything in it (it holds no folders); `hold` is closed.
void removeWorkDir(const std::string& dir, int hold);

}  // namespace penrill::live
