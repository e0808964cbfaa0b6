// save.h: writing the finished canvas as a PNG picture.
#pragma once

#include <string>

#include "canvas.h"
#include "messages.h"
#include "run.h"

namespace penrill {

/// The error a run ends with when no image statement made a canvas to save.
inline constexpr char kNoImageToSave[] = "Image not created for saving.";

/// Prints the "Saving " line to `messages` and writes the canvas to `outfile` (or through `pictureFd`
/// when that is not -1) without ever leaving a half-written picture or a temporary behind; drops the
/// canvas. Throws ScriptError when there is no canvas or the picture cannot be encoded or written,
/// with the reason on standard error.
void savePicture(Canvas& canvas, Messages& messages, const std::string& outfile, int pictureFd);

}  // namespace penrill
