// file_read.h: reading the whole of an open file, as penrill reads a script and penrill-live its script and pictures.
#pragma once

#include <string>

namespace penrill {

/// Appends everything `fd` gives until its end to `out` (a read interrupted by a signal is taken up
/// again); false with errno set when a read fails. The buffer is on the heap, so a small stack limit
/// never stops a read.
bool readAll(int fd, std::string& out);

}  // namespace penrill
