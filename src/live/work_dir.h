// work_dir.h: the private folder a server's runs write in, gone when the server ends.
#pragma once

#include <string>

namespace penrill::live {

/// A folder made afresh in TMPDIR (or /tmp), readable by this user only and held by this process as
/// long as it lives; also removes the folders of servers of this user that ended without removing
/// theirs (a killed one). Empty, with errno set, when none can be made.
std::string makeWorkDir(int& hold);
/// Removes the folder and everything in it (it holds no folders); `hold` is closed.
void removeWorkDir(const std::string& dir, int hold);

}  // namespace penrill::live
