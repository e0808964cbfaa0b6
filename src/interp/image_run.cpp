// image_run.cpp: the run on a libgd canvas, apart from the rest so that penrill-check links no libgd.
#include "image_canvas.h"
#include "run.h"

namespace penrill {

Run::Run() : Run(std::make_unique<ImageCanvas>()) {}

}  // namespace penrill
