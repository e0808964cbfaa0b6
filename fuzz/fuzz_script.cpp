// fuzz_script.cpp: libFuzzer target that runs a whole script in process, in a fresh interpreter per input.
//
// A script error is a normal outcome. What counts as a finding: a crash, a sanitizer report, an
// exception other than a script error, a message that does not name the line that stopped the
// run, a failing line that changed anything (checks come before effects), a checker whose
// first error is not the one the run stopped with, a run drawing on the painter's thread that
// ends otherwise than the same run drawing each call at once, a run on the recording canvas that
// ends otherwise or with another picture, and a run that substitutes and
// parses every expression that ends otherwise than the same run with compiled expressions.
#include <gd.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "file_read.h"
#include "format.h"
#include "image_canvas.h"
#include "json.h"
#include "recording_canvas.h"
#include "run.h"
#include "save.h"
#include "statement.h"

namespace {

// About a million pixels: the bound the harness, not the program, sets on the canvas.
constexpr std::uint64_t kCanvasMemory = 4u << 20;
// Pictures up to this many pixels are also written out (to /dev/null), to run the PNG path.
constexpr long kSavePixels = 64 * 64;

void quietGd(int, const char*, va_list) {}

[[noreturn]] void finding(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz_script: %s: %s\n", what, detail.c_str());
  std::abort();
}

// libgd fills a polygon scan line by scan line, each as a band as tall as the pen: a wide pen costs
// rows x rows x columns pixel visits. That cost is accepted and documented, not a finding, so the
// harness skips inputs that would pay more than this for one filled polygon.
constexpr double kFilledPolygonBudget = 5e7;

// The libgd image of a run that draws with libgd (every run of the harness), every call drawn; null
// while there is none.
gdImagePtr imageOf(penrill::Run& r) {
  if (auto* recording = dynamic_cast<penrill::RecordingCanvas*>(&r.canvas()))
    return static_cast<gdImagePtr>(recording->image());
  return static_cast<gdImagePtr>(static_cast<penrill::ImageCanvas&>(r.canvas()).image());
}

bool costlyFilledPolygon(penrill::Run& r, std::string_view line) {
  if (!r.canvas().exists() || line.find("poly") == std::string_view::npos ||
      line.find("filled") == std::string_view::npos)
    return false;
  double rows = r.canvas().height();
  double pen = std::min(static_cast<double>(std::max(r.canvas().thickness(), 1)), 2 * rows);
  return pen * rows * r.canvas().width() > kFilledPolygonBudget;
}

struct Skipped {};

// Runs `script` in `r` as the runner does, line by line; returns true with the message of the
// script error, false when every line ran. Throws Skipped before a line of accepted high cost,
// which only a run that draws at once can tell (the canvas is the painter's while it draws ahead).
bool runScript(penrill::Run& r, std::string_view script, std::string& message, bool ahead = false) {
  r.canvas().setMemoryLimit(kCanvasMemory);
  bool failed = false;
  try {
    r.lineno = 1;
    penrill::forEachLine(script, [&r, ahead](std::string_view line) {
      if (!ahead && costlyFilledPolygon(r, line)) throw Skipped{};
      penrill::parseLine(r, line);
      ++r.lineno;
    });
  } catch (const penrill::ScriptError& e) {
    message = e.what();
    failed = true;
  }
  r.canvas().settle();
  return failed;
}

bool sameCanvas(gdImagePtr a, gdImagePtr b) {
  if (!a || !b) return a == b;
  if (gdImageSX(a) != gdImageSX(b) || gdImageSY(a) != gdImageSY(b) || a->thick != b->thick) return false;
  for (int y = 0; y < gdImageSY(a); ++y)
    if (std::memcmp(a->tpixels[y], b->tpixels[y], sizeof(int) * static_cast<std::size_t>(gdImageSX(a))) != 0)
      return false;
  return true;
}

bool sameState(penrill::Run& a, penrill::Run& b) {
  if (a.vars != b.vars || a.linecolor != b.linecolor || a.fillcolor != b.fillcolor) return false;
  if (a.polypts.size() != b.polypts.size()) return false;
  for (std::size_t i = 0; i < a.polypts.size(); ++i)
    if (a.polypts[i].x != b.polypts[i].x || a.polypts[i].y != b.polypts[i].y) return false;
  return sameCanvas(imageOf(a), imageOf(b));
}

// Where line `n` (1-based) of `script` begins.
std::size_t lineStart(std::string_view script, std::uint32_t n) {
  std::size_t pos = 0;
  for (std::uint32_t i = 1; i < n; ++i) {
    std::size_t nl = script.find('\n', pos);
    if (nl == std::string_view::npos) return script.size();
    pos = nl + 1;
  }
  return pos;
}

// Every place a finding names lies on a line of the script, within it or just past its end; and
// each form the checker writes it in is whole: JSON and SARIF that parse and are UTF-8.
void checkFindingForms(std::string_view script, const std::vector<penrill::Finding>& findings) {
  penrill::ScriptLines lines(script);
  auto inside = [&lines](const penrill::Span& s, const char* what) {
    std::string_view text;
    if (!lines.line(s.line, text)) return finding(what, "on no line of the script: " + std::to_string(s.line));
    if (s.column < 1 || s.column > text.size() + 1 || s.endColumn > text.size() + 1)
      finding(what, "beyond its line: " + std::to_string(s.line) + ":" + std::to_string(s.column) + "-" +
                        std::to_string(s.endColumn));
  };
  std::string sarif = penrill::sarifBegin("fuzz");
  bool first = true;
  for (const penrill::Finding& f : findings) {
    // The missing canvas is reported after the last line, at line 1 of an empty script.
    if (!script.empty()) inside(f.span(), "a finding's place");
    for (const penrill::Note& n : f.notes)
      if (n.span.line != 0) inside(n.span, "a note's place");
    for (const penrill::FixIt& x : f.fixits) inside(x.span, "a fix-it's place");
    penrill::GccStyle style;
    style.quote = style.color = true;
    const std::string gcc = penrill::formatGcc("s.pen", f, style, &lines);
    if (gcc.empty() || gcc.back() != '\n') finding("the quoted form does not end its line", f.message);
    const std::string json = penrill::formatJson("s.pen", f);
    penrill::JsonValue parsed;
    if (!penrill::isUtf8(json) || !penrill::parseJson(json, parsed)) finding("a finding's JSON is not whole", json);
    sarif += penrill::formatSarif("s.pen", f, lines, first);
    first = false;
  }
  sarif += penrill::sarifEnd();
  penrill::JsonValue parsed;
  if (!penrill::isUtf8(sarif) || !penrill::parseJson(sarif, parsed)) finding("the SARIF log is not whole", sarif);
}

// The checker runs the same script without drawing: its first error must be the run's, at the
// same line, or kNoImageToSave when the run went through without a canvas.
void compareWithChecker(std::string_view script, penrill::Run& r, bool failed, const std::string& message) {
  penrill::CheckOptions options;
  options.canvasMemoryLimit = kCanvasMemory;
  std::vector<penrill::Finding> findings = penrill::checkScript(script, options);
  checkFindingForms(script, findings);
  // penrill-check's own reading, straight from padded room, must find the same.
  penrill::PaddedText padded;
  padded.assign(script);
  std::vector<penrill::Finding> straight;
  penrill::checkScript(padded, options, [&straight](const penrill::Finding& f) { straight.push_back(f); });
  if (straight.size() != findings.size()) finding("the checker reading straight from its text finds otherwise", "");
  for (std::size_t k = 0; k < findings.size(); ++k)
    if (penrill::formatJson("s", straight[k]) != penrill::formatJson("s", findings[k]))
      finding("the checker reading straight from its text finds otherwise", penrill::formatJson("s", findings[k]));
  auto error = std::find_if(findings.begin(), findings.end(), [](const penrill::Finding& f) { return f.error; });
  if (!failed && r.canvas().exists()) {
    if (error != findings.end()) finding("the checker reports an error in a script that runs", error->message);
    return;
  }
  if (error == findings.end()) finding("the checker misses the error", failed ? message : "no canvas");
  std::string expected = failed ? message.substr(message.find(' ', 5) + 1) : penrill::kNoImageToSave;
  if (error->message != expected || (failed && error->line != r.lineno))
    finding("the checker's first error differs", std::to_string(error->line) + ": " + error->message + " / " + message);
}

// The same script drawn on the painter's thread must end the same way, with the same state.
void compareAhead(std::string_view script, penrill::Run& r, bool failed, const std::string& message) {
  penrill::Run ahead;
  ahead.setCanvas(std::make_unique<penrill::ImageCanvas>(true, 0));
  std::string aheadMessage;
  bool aheadFailed = runScript(ahead, script, aheadMessage, true);
  if (aheadFailed != failed || aheadMessage != message || ahead.lineno != r.lineno)
    finding("drawing ahead ends otherwise", aheadMessage + " / " + message);
  if (!sameState(r, ahead)) finding("drawing ahead leaves another state", message);
}

// The same script on the recording canvas must end the same way, with the same state and picture.
void compareRecording(std::string_view script, penrill::Run& r, bool failed, const std::string& message) {
  penrill::Run recorded;
  recorded.setCanvas(std::make_unique<penrill::RecordingCanvas>(recorded.lineno));
  std::string recordedMessage;
  bool recordedFailed = runScript(recorded, script, recordedMessage);
  if (recordedFailed != failed || recordedMessage != message || recorded.lineno != r.lineno)
    finding("recording ends otherwise", recordedMessage + " / " + message);
  if (!sameState(r, recorded)) finding("recording leaves another state", message);
}

// The same script on a run that `other` has set otherwise must end the same way, with the same
// state; `what` names the difference in the findings.
template <class Setting>
void compareOtherwise(std::string_view script, penrill::Run& r, bool failed, const std::string& message,
                      Setting other, const std::string& what) {
  penrill::Run run;
  other(run);
  std::string otherMessage;
  bool otherFailed = false;
  try {
    otherFailed = runScript(run, script, otherMessage);
  } catch (const Skipped&) {
    finding(("only the run " + what + " was skipped").c_str(), message);
  }
  if (otherFailed != failed || otherMessage != message || run.lineno != r.lineno)
    finding(("the run " + what + " ends otherwise").c_str(), otherMessage + " / " + message);
  if (!sameState(r, run)) finding(("the run " + what + " leaves another state").c_str(), message);
}

// The same script with every expression substituted and parsed, none by a compiled program (and so
// every line read as a statement text); and with every line read as a statement text, none where
// it lies, but compiled expressions on.
void compareTextual(std::string_view script, penrill::Run& r, bool failed, const std::string& message) {
  compareOtherwise(script, r, failed, message, [](penrill::Run& run) { run.compiledExpressions = false; },
                   "without compiled expressions");
  compareOtherwise(script, r, failed, message, [](penrill::Run& run) { run.linesInPlace = false; },
                   "with statement texts only");
}

// The same script read straight from its text, as penrill reads a script file (with the padding
// a PaddedText gives it), must end the same way, with the same state.
void compareStraight(std::string_view script, penrill::Run& r, bool failed, const std::string& message) {
  penrill::Run run;
  run.canvas().setMemoryLimit(kCanvasMemory);
  std::string padded(script);
  padded.append(penrill::PaddedText::kPadding, '\0');
  std::string straightMessage;
  bool straightFailed = false;
  try {
    penrill::runPaddedLines(run, std::string_view(padded.data(), script.size()));
  } catch (const penrill::ScriptError& e) {
    straightMessage = e.what();
    straightFailed = true;
  }
  run.canvas().settle();
  if (straightFailed != failed || straightMessage != message || run.lineno != r.lineno)
    finding("the script read straight from its text ends otherwise", straightMessage + " / " + message);
  if (!sameState(r, run)) finding("the script read straight from its text leaves another state", message);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // libgd's warnings about refused canvas sizes would only flood the log.
  gdSetErrorMethod(quietGd);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view script(reinterpret_cast<const char*>(data), size);
  penrill::Run r;
  std::string message;
  bool failed = false;
  try {
    failed = runScript(r, script, message);
  } catch (const Skipped&) {
    return -1;  // not added to the corpus
  }
  compareWithChecker(script, r, failed, message);
  compareAhead(script, r, failed, message);
  compareRecording(script, r, failed, message);
  compareTextual(script, r, failed, message);
  compareStraight(script, r, failed, message);
  if (!failed) {
    if (r.canvas().exists() && static_cast<long>(r.canvas().width()) * r.canvas().height() <= kSavePixels) {
      try {
        penrill::savePicture(r.canvas(), r.messages, "/dev/null", -1);
      } catch (const penrill::ScriptError& e) {
        finding("saving to /dev/null failed", e.what());
      }
    }
    return 0;
  }

  std::string expected = "Line " + std::to_string(r.lineno) + " ";
  if (message.compare(0, expected.size(), expected) != 0) finding("message does not name its line", message);
  std::size_t failedAt = lineStart(script, r.lineno);
  if (r.lineno == 0 || failedAt >= script.size()) finding("error beyond the last line", message);

  // The lines before the failing one, run on their own, must leave exactly the same state.
  penrill::Run before;
  std::string earlier;
  if (runScript(before, script.substr(0, failedAt), earlier)) finding("the lines before the error failed", earlier);
  if (!sameState(r, before)) finding("a failing line changed the state", message);
  return 0;
}
