// runner.cpp: the command line, reading the whole script, the line loop with its line counter, and err.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "penrill.h"

namespace penrill {

namespace {

// Reads the whole file at `path` into `out`; false with the reason in `why` when it cannot.
bool readScript(const char* path, std::string& out, std::string& why) {
  int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    why = string_format("Error: cannot open script '%s': %s.", path, std::strerror(errno));
    return false;
  }
  struct stat st;
  // The size only reserves memory; the loop below reads until end of file, so a pipe or a file
  // that grows meanwhile is still read whole.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
    out.reserve(static_cast<std::string::size_type>(st.st_size));
  char buf[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      // The message is built before the close, which may overwrite errno.
      why = string_format("Error: cannot read script '%s': %s.", path, std::strerror(errno));
      ::close(fd);
      return false;
    }
    out.append(buf, static_cast<std::string::size_type>(n));
  }
  ::close(fd);
  return true;
}

}  // namespace

[[noreturn]] void err(std::string msg) { throw ScriptError(msg); }

std::string remove_extension(const std::string& filename) {
  // The search covers the whole path: "pic.old.txt" gives "pic.old", but "a.b/pic" gives "a".
  std::string::size_type dot = filename.rfind('.');
  if (dot == std::string::npos) return filename;
  return filename.substr(0, dot);
}

void runLines(Run& r, std::string_view script) {
  r.lineno = 1;
  forEachLine(script, [&r](std::string_view line) {
    parseLine(r, line);
    // Reached only when the line succeeded, so after a throw lineno still names the failing line.
    ++r.lineno;
  });
}

int runMain(int argc, char** argv) {
  static char outbuf[1 << 16];
  // Has to come before the first output to stdout; the buffer is static because stdout keeps using
  // it after this function returns.
  std::setvbuf(stdout, outbuf, _IOFBF, sizeof outbuf);
  int status = 0;
  try {
    Run r;
    if (argc < 2) err("Error: no script filename.");
    r.outfile = argc == 2 ? remove_extension(argv[1]) + ".png" : std::string(argv[2]);
    {
      // Each line is a view into script, which therefore has to outlive runLines; the block frees
      // it before saving.
      std::string script, why;
      if (!readScript(argv[1], script, why)) err(why);
      runLines(r, script);
    }
    savePicture(r);
  } catch (const ScriptError& e) {
    writeOut(e.what());
    writeOut("\n");
    status = 1;
  } catch (const std::bad_alloc&) {
    writeOut("Error: out of memory.\n");
    status = 1;
  }
  std::fflush(stdout);
  return status;
}

}  // namespace penrill
