// save.cpp: writing the canvas as a PNG so that a failed or interrupted save never destroys a picture.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "file_replace.h"
#include "save.h"

namespace penrill {

namespace {

// The reason given when libgd produced no PNG; libgd prints its own warning beside it.
constexpr const char* kEncodingFailed = "the picture cannot be encoded as PNG";

// The PNG bytes of a canvas, encoded once when first needed and before the file they go to is
// opened, so that a picture libgd cannot encode changes no file.
class Encoded : public ReplaceSource {
 public:
  explicit Encoded(Canvas& canvas) : canvas_(canvas) {}

  // Encodes the canvas unless done already; false when libgd gave no PNG.
  bool bytes(std::string_view& out) override {
    if (!tried_) {
      tried_ = true;
      canvas_.encodePng(png_);
    }
    out = std::string_view(png_.data(), png_.size());
    return png_.size() > 0;
  }
  bool failed() const { return tried_ && png_.size() == 0; }

 private:
  Canvas& canvas_;
  bool tried_ = false;
  Png png_;
};

// Writes the canvas to `outfile`, or through `pictureFd` when that is not -1; false with the
// reason in `why`.
bool writePng(Canvas& canvas, const std::string& outfile, int pictureFd, std::string& why) {
  Encoded png(canvas);
  std::string_view bytes;
  ReplaceStep stopped;
  bool ok = pictureFd >= 0 ? png.bytes(bytes) && writeAll(pictureFd, bytes)
                           : replaceFile(outfile, png, ReplaceOptions(), stopped);
  if (!ok) why = png.failed() ? kEncodingFailed : std::strerror(errno);
  return ok;
}

}  // namespace

void savePicture(Canvas& canvas, Messages& messages, const std::string& outfile, int pictureFd) {
  messages.write("Saving ");
  messages.writeShown(outfile);
  messages.write("\n");
  if (!canvas.exists()) err(kNoImageToSave);
  std::string why;
  bool ok = writePng(canvas, outfile, pictureFd, why);
  canvas.drop();
  if (!ok) {
    std::fprintf(stderr, "penrill: cannot write '%s': %s\n",
                 messages.shown(outfile, Messages::To::kStandardError).c_str(), why.c_str());
    // The message is followed by an empty line.
    ScriptError e("Can't save png image.", "\n");
    e.code = ErrorCode::kWrite;
    throw e;
  }
}

}  // namespace penrill
