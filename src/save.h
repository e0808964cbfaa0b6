// save.h: writing the finished canvas as a PNG picture.
#pragma once

#include "run.h"

namespace penrill {

/// Prints the "Saving " line and writes the canvas to `r.outfile` (or through `r.pictureFd`) without
/// ever leaving a half-written picture or a temporary behind; releases the canvas. Throws ScriptError
/// when there is no canvas or the picture cannot be encoded or written, with the reason on standard error.
void savePicture(Run& r);

}  // namespace penrill
