// page_files.h: the page's files (HTML, script, styles), built into the program.
#pragma once

#include <string_view>
#include <vector>

namespace penrill::live {

/// One file of the page: its name in the repository and its bytes.
struct PageFile {
  std::string_view name;
  std::string_view bytes;
};

/// Every file of the page, in the order the build listed them.
const std::vector<PageFile>& pageFiles();

}  // namespace penrill::live
