// main.cpp: the penrill program, which draws on libgd's canvas.
#include <memory>

#include "image_canvas.h"
#include "run.h"

namespace {

// Drawing ahead on a second thread where the machine gains from it.
std::unique_ptr<penrill::Canvas> imageCanvas() {
  return std::make_unique<penrill::ImageCanvas>(penrill::ImageCanvas::worthAhead());
}

}  // namespace

int main(int argc, char** argv) { return penrill::runMain(argc, argv, imageCanvas); }
