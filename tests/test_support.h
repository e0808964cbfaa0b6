// test_support.h: what the tests share: running the real binaries in a fresh temporary folder, reading back
// pictures, and running a table of scripts.
#pragma once

#include <gd.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The sanitizer runtime reserves terabytes of address space, so address-space limits cannot be tested under it.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define PENRILL_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define PENRILL_UNDER_SANITIZER 1
#endif
#endif

namespace penrill_test {

/// A fresh temporary folder, removed with everything in it when the object goes.
struct TempDir {
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string path;
  /// The full path of `name` inside the folder.
  std::string file(const std::string& name) const { return path + "/" + name; }
};

/// What one run of the binary gave.
struct Outcome {
  std::string out;  ///< standard output
  std::string errText;  ///< standard error
  int status = -1;  ///< exit status, or 128 + signal number
};

/// Writes `text` to `path`, byte for byte.
void writeFile(const std::string& path, const std::string& text);
/// The contents of `path`, or an empty string when it cannot be read.
std::string readFile(const std::string& path);
/// True when `path` exists.
bool exists(const std::string& path);
/// True when `path` is a symbolic link.
bool isLink(const std::string& path);
/// The names in folder `path`, sorted, without "." and "..".
std::vector<std::string> listFolder(const std::string& path);
/// The example scripts of examples/, each as its path without ".pen" (the picture beside it adds
/// ".png"), sorted; never empty where the source tree is whole.
std::vector<std::string> exampleScripts();

/// `s` quoted for the shell.
std::string shellQuoted(const std::string& s);
/// `s` `n` times over.
std::string repeat(const std::string& s, std::size_t n);
/// A script of `statements` random drawing statements of every kind on a 320 x 240 canvas, with
/// corners near and far off it and polygons of thousands of corners now and then; the same for
/// the same `seed`.
std::string everyCommand(int statements, std::uint32_t seed);
/// `n` bytes of every value, the same for the same `seed` (a fixed linear congruential generator).
std::string garbage(std::size_t n, std::uint32_t seed);

/// Runs `binary` with `args` in folder `cwd`; standard input is empty. `shellPrefix` goes before
/// the command in the shell (for instance "ulimit -s 1024;").
Outcome runProgram(const std::string& binary, const std::vector<std::string>& args, const std::string& cwd,
                   const std::string& shellPrefix = "");
/// Runs penrill with `args` in `dir`.
Outcome runPenrill(const TempDir& dir, const std::vector<std::string>& args, const std::string& shellPrefix = "");
/// Runs the shell commands `commands` in `dir`, where "$penrill" names the binary; standard input is
/// empty, and standard output and error are captured where the commands do not redirect them.
Outcome runPenrillShell(const TempDir& dir, const std::string& commands);

/// Which of standard output and error `runOnTerminal` puts on the terminal.
enum class OnTerminal { kBoth, kOutput, kError };
/// Runs `binary` with `args` in folder `cwd` on a fresh pseudo-terminal, 200 columns wide, with
/// standard output and error both on it (or only the one `which` names, the other into a file) and
/// the terminal passing bytes as written (no CR before LF); `env` names variables to set as
/// "NAME=value" or to unset as "NAME". `out` is every byte the terminal got, and `errText` what
/// went to the file; with kError, the terminal's bytes are in `errText` and the file's in `out`.
/// A program that runs until stopped gets SIGTERM once the terminal has shown `stopAt`, when given.
Outcome runOnTerminal(const std::string& binary, const std::vector<std::string>& args, const std::string& cwd,
                      const std::vector<std::string>& env, OnTerminal which = OnTerminal::kBoth,
                      const std::string& stopAt = "");

/// A decoded PNG; null when the file is missing or no PNG.
struct Picture {
  explicit Picture(const std::string& path);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  gdImagePtr im = nullptr;
  int width() const { return im ? gdImageSX(im) : 0; }
  int height() const { return im ? gdImageSY(im) : 0; }
  /// The pixel as 0xRRGGBB (alpha dropped; the PNG carries none).
  int at(int x, int y) const { return gdImageGetTrueColorPixel(im, x, y) & 0xFFFFFF; }
  /// How many pixels have colour `rgb`.
  long count(int rgb) const;
};

/// What penrill prints when the picture cannot be written.
inline const std::string kCantSave = "Can't save png image.\n\n";

/// Statuses of 128 and above are how the shell reports a death by signal.
constexpr int kSignalled = 128;

/// A pixel of a picture, as 0xRRGGBB.
struct Pixel {
  int x, y, rgb;
};

/// One script run as `penrill s.txt`: what it prints, its status, some pixels of s.png for a
/// successful run, and what goes before the command in the shell.
struct ScriptCase {
  const char* name;
  std::string script;
  std::string out;  ///< the whole expected standard output
  int status;
  std::vector<Pixel> pixels = {};
  std::string shellPrefix = "";
};

/// Equality of two possibly huge texts, reporting sizes and the first difference instead of the texts.
testing::AssertionResult sameText(const std::string& expected, const std::string& actual);
/// Runs every case in a fresh folder: the run must not die by a signal, must print `out` and end with
/// `status`, and must leave s.png, with the given pixels, exactly when it succeeds.
void runTable(const std::vector<ScriptCase>& cases);

}  // namespace penrill_test
