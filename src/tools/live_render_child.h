// live_render_child.h: penrill-live's renderer child: the interpreter run in process on the recording
// canvas, which gives the picture, the owner of each pixel, the canvas at a failing line, and the
// picture after any line.
#pragma once

#include "renderer.h"

namespace penrill::live {

/// Runs the child named by argv[1]; returns the exit status.
int renderChildMain(int argc, char** argv);

}  // namespace penrill::live
