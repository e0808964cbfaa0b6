// live_render_child.cpp: penrill-live's renderer child, the interpreter linked into penrill-live: its
// run of the script on the recording canvas, and what it writes besides the picture penrill would.
#include "live_render_child.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "json.h"
#include "recording_canvas.h"
#include "run.h"

namespace penrill::live {

namespace {

// Writes `bytes` to the file `path` (in the renderer's private folder); false when it cannot.
bool writeFile(const char* path, const char* bytes, std::size_t n) {
  std::FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes, 1, n, f) == n;
  return std::fclose(f) == 0 && ok;
}

void putLittle(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The owner map of `canvas` in its file's form, written a piece at a time so that it takes no
// memory of its own beside the map; false when the canvas keeps none.
bool writeOwners(const char* path, RecordingCanvas& canvas) {
  if (!canvas.exists() || !canvas.keepsOwners()) return false;
  std::FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  std::string out(kOwnersMagic, 4);
  putLittle(out, static_cast<std::uint32_t>(canvas.width()));
  putLittle(out, static_cast<std::uint32_t>(canvas.height()));
  bool ok = true;
  for (std::uint32_t o : canvas.owners()) {
    putLittle(out, o);
    if (out.size() >= 1 << 16) {
      ok = ok && std::fwrite(out.data(), 1, out.size(), f) == out.size();
      out.clear();
    }
  }
  ok = ok && std::fwrite(out.data(), 1, out.size(), f) == out.size();
  return std::fclose(f) == 0 && ok;
}

bool writePicture(const char* path, Canvas& canvas) {
  Png png;
  return canvas.exists() && canvas.encodePng(png) && writeFile(path, png.data(), png.size());
}

// What is left of the address-space limit the renderer gave this process, once the program itself
// is in it; 0 for no limit.
std::uint64_t memoryLeft() {
  struct rlimit rl;
  if (getrlimit(RLIMIT_AS, &rl) != 0 || rl.rlim_cur == RLIM_INFINITY) return 0;
  std::uint64_t limit = static_cast<std::uint64_t>(rl.rlim_cur), used = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    unsigned long long pages = 0;
    if (std::fscanf(f, "%llu", &pages) == 1) used = pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    std::fclose(f);
  }
  // Never 0, which would mean no limit at all.
  return used < limit ? limit - used : 1;
}

bool isDrawingStatement(const Run& r) {
  const Command* c = r.commandOfLine();
  return c && drawsOnCanvas(c->kind);
}

// A whole run: the steps as they run, the owners and the failed canvas where the run ends.
struct Recorder : RunWatch {
  Recorder(RecordingCanvas& c, const char* ownersFile, const char* failedFile)
      : canvas(c), ownersPath(ownersFile), failedPath(failedFile) {}
  bool afterLine(Run& r) override {
    if (!isDrawingStatement(r)) return false;
    if (stepCount++ < kListedSteps) steps.push_back(r.lineno);
    return false;
  }
  void failed(Run&, const ScriptError&) override {
    failedPicture = writePicture(failedPath, canvas);
    owners = failedPicture && writeOwners(ownersPath, canvas);
    shown();
  }
  void beforeSave(Run&) override {
    owners = writeOwners(ownersPath, canvas);
    shown();
  }
  // The size of the canvas shown, and why it has no owners.
  void shown() {
    width = canvas.width();
    height = canvas.height();
    if (canvas.exists() && !canvas.keepsOwners())
      ownersWhy = "a " + std::to_string(width) + " x " + std::to_string(height) +
                  " canvas leaves no room for the owners of its pixels within penrill-live's memory limit";
  }

  RecordingCanvas& canvas;
  const char* ownersPath;
  const char* failedPath;
  std::vector<std::uint32_t> steps;  ///< the first kListedSteps
  std::uint64_t stepCount = 0;
  bool owners = false;
  bool failedPicture = false;
  int width = 0;
  int height = 0;
  std::string ownersWhy;
};

// One step: the run ends after line `upTo`, or, by its number, after the drawing statement `index`
// (from 0), whose line it then tells in `line`.
struct Stepper : RunWatch {
  explicit Stepper(std::uint32_t upToLine) : upTo(upToLine) {}
  Stepper(bool, std::uint64_t n) : byIndex(true), index(n) {}
  bool afterLine(Run& r) override {
    if (!byIndex) return r.lineno >= upTo;
    if (!isDrawingStatement(r) || seen++ != index) return false;
    line = r.lineno;
    return true;
  }
  std::uint32_t upTo = 0;
  bool byIndex = false;
  std::uint64_t index = 0;
  std::uint64_t seen = 0;
  std::uint32_t line = 0;
};

std::unique_ptr<RecordingCanvas> recordingCanvas(Run& r, RecordingCanvas*& canvas) {
  auto made = std::make_unique<RecordingCanvas>(r.lineno);
  made->setOwnerLimit(memoryLeft());
  canvas = made.get();
  return made;
}

int fullRun(char** argv) {
  Run r;
  RecordingCanvas* canvas = nullptr;
  r.setCanvas(recordingCanvas(r, canvas));
  r.outfile = argv[3];
  Recorder recorder(*canvas, argv[4], argv[5]);
  int status = runScriptFile(r, argv[2], &recorder);
  JsonWriter w;
  w.beginObject().key("steps").beginArray();
  for (std::uint32_t line : recorder.steps) w.number(line);
  w.endArray().key("stepCount").number(recorder.stepCount).key("owners").boolean(recorder.owners);
  if (!recorder.ownersWhy.empty()) w.key("ownersWhy").string(recorder.ownersWhy);
  w.key("width").number(recorder.width).key("height").number(recorder.height);
  w.key("failedPicture").boolean(recorder.failedPicture).endObject();
  const std::string& info = w.text();
  if (!writeFile(argv[6], info.data(), info.size())) return status == 0 ? 1 : status;
  return status;
}

// A whole number in `text` of at most `most`; false when it is none.
bool wholeNumber(const char* text, unsigned long long most, unsigned long long& n) {
  char* end = nullptr;
  errno = 0;
  n = std::strtoull(text, &end, 10);
  return end != text && *end == '\0' && text[0] >= '0' && text[0] <= '9' && errno == 0 && n <= most;
}

int stepRun(char** argv, bool byIndex) {
  unsigned long long n = 0;
  if (!wholeNumber(argv[3], byIndex ? UINT64_MAX : UINT32_MAX, n) || (!byIndex && n == 0)) return 2;
  Run r;
  // A step's picture needs no owners.
  r.setCanvas(std::make_unique<ImageCanvas>());
  r.outfile = "/dev/null";
  Stepper stepper = byIndex ? Stepper(true, n) : Stepper(static_cast<std::uint32_t>(n));
  int status = runScriptFile(r, argv[2], &stepper);
  if (status != 0) return status;
  if (byIndex) {
    std::string line = std::to_string(stepper.line);
    if (stepper.line == 0 || !writeFile(argv[5], line.data(), line.size())) return 3;
  }
  return writePicture(argv[4], r.canvas()) ? 0 : 3;
}

}  // namespace

int renderChildMain(int argc, char** argv) {
  prepareOutput();
  if (argc == 7 && std::strcmp(argv[1], kRenderChild) == 0) return fullRun(argv);
  if (argc == 5 && std::strcmp(argv[1], kRenderStep) == 0) return stepRun(argv, false);
  if (argc == 6 && std::strcmp(argv[1], kRenderStepIndex) == 0) return stepRun(argv, true);
  std::fprintf(stderr, "penrill-live: %s, %s and %s are penrill-live's own, for its renderer\n", kRenderChild,
               kRenderStep, kRenderStepIndex);
  return 2;
}

}  // namespace penrill::live
