// observer.h: what a run tells whoever watches it beyond what its state and its errors show.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace penrill {

struct StatementCut;

/// Every default does nothing; the checker (src/check) overrides them. Views lie in the line's
/// statement text (`StatementCut::text`) and stay valid until the next line.
class RunObserver {
 public:
  virtual ~RunObserver() = default;
  /// The line's statement was cut as `cut`, before anything of it is evaluated; an empty line or
  /// one that begins with '#' has none. A run of a script's lines tells the cuts of the lines read
  /// where they lie to its line watch instead (line_reading.h).
  virtual void statementCut(const StatementCut& cut) { (void)cut; }
  /// The engine read `piece`, its variables substituted as `text`, as `value` and stopped at byte
  /// `stop` of `text`, before its end.
  virtual void engineStopped(std::string_view piece, std::string_view text, std::size_t stop, float value) {
    (void)piece, (void)text, (void)stop, (void)value;
  }
  /// The engine read `piece`, its variables substituted as `text`, as `value` (told after
  /// `engineStopped` where it stopped early); a plain integer, read without the engine, is not told.
  virtual void evaluated(std::string_view piece, std::string_view text, float value) {
    (void)piece, (void)text, (void)value;
  }
  /// The polygon path now holds `corners` corners: one was collected, or the path cleared.
  virtual void pathChanged(std::size_t corners) { (void)corners; }
  /// An image statement asked for a canvas, which now exists or not.
  virtual void canvasChanged(bool exists) { (void)exists; }
  /// A colour statement set the colour of lines or of filled areas to `colour` (libgd's layout).
  virtual void colourSet(int colour) { (void)colour; }
  /// The item `piece` gave `value`, which is not finite or lies outside the int range, for a pixel value.
  virtual void pixelOutOfRange(std::string_view piece, float value) { (void)piece, (void)value; }
  /// The assignment of `rhs` stored the text `value` under the name `name`.
  virtual void assigned(std::string_view name, std::string_view rhs, const std::string& value) {
    (void)name, (void)rhs, (void)value;
  }
};

}  // namespace penrill
