// test_support.cpp: running the real binaries in a fresh temporary folder, reading back pictures, and tables of scripts.
#include "test_support.h"

#include <dirent.h>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace penrill_test {

TempDir::TempDir() {
  char tmpl[] = "/tmp/penrill-test-XXXXXX";
  // mkdtemp fills in the six X's in place, so the template has to be a writable array, and `path`
  // is copied from it only afterwards.
  if (!mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
  path = tmpl;
}

TempDir::~TempDir() {
  // A test may have taken permissions away from a folder, and rm cannot empty a folder it may not
  // write to or enter, so the permissions come back first.
  std::string cmd = "chmod -R u+rwx '" + path + "' 2>/dev/null; rm -rf '" + path + "'";
  if (std::system(cmd.c_str()) != 0) {
    // A folder left behind in /tmp is no reason to fail a test.
  }
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

bool exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

bool isLink(const std::string& path) {
  struct stat st;
  // lstat looks at the link itself, so a link whose target is gone still counts here, while
  // `exists`, which follows links, says false for it.
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::vector<std::string> listFolder(const std::string& path) {
  std::vector<std::string> names;
  DIR* d = opendir(path.c_str());
  if (!d) return names;
  while (const dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(d);
  // readdir promises no order; sorting lets callers compare the list with a fixed one.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> exampleScripts() {
  std::vector<std::string> out;
  std::string folder = std::string(PENRILL_SOURCE_DIR) + "/examples";
  // A name has to be longer than the suffix, so a file called just ".pen" is passed over;
  // "star.pen" comes out as the folder's path plus "/star".
  for (const std::string& name : listFolder(folder))
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".pen") == 0)
      out.push_back(folder + "/" + name.substr(0, name.size() - 4));
  return out;
}

std::string shellQuoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    // Nothing can be escaped inside single quotes, so a quote closes the text, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'.
    if (c == '\'')
      q += "'\\''";
    else
      q += c;
  }
  return q + "'";
}

std::string repeat(const std::string& s, std::size_t n) {
  std::string out;
  out.reserve(s.size() * n);
  for (std::size_t i = 0; i < n; ++i) out += s;
  return out;
}

// A script of every drawing command, with random corners near and far off the canvas, enough of
// them to go round the ring many times, and polygons on both sides of the size drawn in place.
std::string everyCommand(int statements, std::uint32_t seed) {
  std::uint32_t s = seed;
  // Gives 0 to n - 1, for n above zero. The low eight bits are dropped because they repeat after
  // short periods in a generator modulo 2^32; the lowest one merely alternates.
  auto next = [&s](int n) {
    s = s * 1664525u + 1013904223u;
    return static_cast<int>((s >> 8) % static_cast<std::uint32_t>(n));
  };
  // One coordinate in ten lies between -100000 and 99999, the others between -50 and 349.
  auto coord = [&] { return std::to_string(next(10) == 0 ? next(200000) - 100000 : next(400) - 50); };
  std::string out = "image(320,240)\n";
  for (int i = 0; i < statements; ++i) {
    switch (next(20)) {
      case 0:
        out += "pensize(" + std::to_string(next(20) == 0 ? next(12) : next(3)) + ")\n";
        break;
      case 1:
        out += "linecolor(" + std::to_string(next(3) == 0 ? -7 : next(0x1000000)) + ")\n";
        break;
      case 2:
        out += "fillcolor(" + std::to_string(next(0x1000000)) + ")\n";
        break;
      case 3:
        // Each of these goes over the whole canvas.
        if (next(10) == 0) out += next(3) == 0 ? "backgroundfill\n" : next(2) ? "flipvertical\n" : "fliphorizontal\n";
        break;
      case 4:
        // Reached in about one statement of 4,000 (1/20 times 1/200), with sides of 50 to 349.
        if (next(200) == 0) out += "image(" + std::to_string(50 + next(300)) + "," + std::to_string(50 + next(300)) + ")\n";
        break;
      case 5:
      case 6:
      case 7: {
        out += "polyclear\n";
        // Three cases in twenty lead here, so a polygon of 7,000 to 9,999 corners turns up about
        // once in 2,000 statements.
        if (next(300) == 0) {
          // Convex, so that libgd fills it quickly whatever its number of corners.
          int corners = 7000 + next(3000);
          for (int c = 0; c < corners; ++c) {
            // The corners go once round an ellipse centred on (160,120), starting at (310,120); x
            // stays within 10 to 310 and y within 10 to 230, inside the first 320 x 240 canvas.
            double a = 6.283185307179586 * c / corners;
            out += "polypt(" + std::to_string(static_cast<int>(160 + 150 * std::cos(a))) + "," +
                   std::to_string(static_cast<int>(120 + 110 * std::sin(a))) + ")\n";
          }
        } else {
          for (int c = 3 + next(6); c > 0; --c) out += "polypt(" + coord() + "," + coord() + ")\n";
        }
        out += next(3) == 0 ? "polygon\n" : next(2) ? "filledpoly\n" : "filledlinepoly\n";
        break;
      }
      case 8:
        // Puts a variable and arithmetic into the script as well; a negative coordinate after the
        // plus gives text such as "$x/2+-50".
        out += "$x=" + coord() + "\nline($x,$x/2+" + coord() + "," + coord() + "," + coord() + ")\n";
        break;
      default: {
        const char* shapes[] = {"line", "rectangle", "filledrectangle", "filledlinerectangle"};
        out += std::string(shapes[next(4)]) + "(" + coord() + "," + coord() + "," + coord() + "," + coord() + ")\n";
      }
    }
  }
  return out;
}

std::string garbage(std::size_t n, std::uint32_t seed) {
  std::string out(n, '\0');
  for (char& c : out) {
    seed = seed * 1664525u + 1013904223u;
    // The top byte is taken, as the high bits of this generator have the longest period.
    c = static_cast<char>(seed >> 24);
  }
  return out;
}

// Runs the shell command line `cmd` with empty standard input and captured standard output and error.
static Outcome runShell(const std::string& cmd) {
  // The captures go to a folder of their own, so they never show up among the files of the folder
  // under test.
  TempDir io;
  int raw = std::system((cmd + " </dev/null >" + shellQuoted(io.file("out")) + " 2>" + shellQuoted(io.file("err"))).c_str());
  Outcome o;
  o.out = readFile(io.file("out"));
  o.errText = readFile(io.file("err"));
  // The status stays -1 when the shell could not be started or did not exit normally.
  if (WIFEXITED(raw)) o.status = WEXITSTATUS(raw);
  return o;
}

Outcome runProgram(const std::string& binary, const std::vector<std::string>& args, const std::string& cwd,
                   const std::string& shellPrefix) {
  // The prefix goes in unquoted, since it has to act as shell syntax; the folder, the binary and
  // each argument are quoted.
  std::string cmd = "cd " + shellQuoted(cwd) + " && " + shellPrefix + " " + shellQuoted(binary);
  for (const std::string& a : args) cmd += " " + shellQuoted(a);
  return runShell(cmd);
}

Outcome runPenrill(const TempDir& dir, const std::vector<std::string>& args, const std::string& shellPrefix) {
  return runProgram(PENRILL_BINARY, args, dir.path, shellPrefix);
}

Outcome runPenrillShell(const TempDir& dir, const std::string& commands) {
  // The braces make the redirections that `runShell` appends cover all the commands instead of the
  // last one. The newline before the closing brace ends the last command, even one that finishes
  // in a comment.
  return runShell("cd " + shellQuoted(dir.path) + " && penrill=" + shellQuoted(PENRILL_BINARY) + " && {\n" + commands + "\n}");
}

// The child prepares terminal, environment, redirection and folder, then turns into `binary`; the
// parent drains the terminal to its end and only then collects the status.
Outcome runOnTerminal(const std::string& binary, const std::vector<std::string>& args, const std::string& cwd,
                      const std::vector<std::string>& env, OnTerminal which, const std::string& stopAt) {
  TempDir aside;
  const std::string file = aside.file("stream");
  std::vector<std::string> argv = {binary};
  argv.insert(argv.end(), args.begin(), args.end());
  // These pointers lead into the strings of `argv`, which must stay unchanged until execv; the
  // closing null marks the end of the list.
  std::vector<char*> cargv;
  for (std::string& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  struct winsize size {};
  size.ws_row = 50;
  size.ws_col = 200;
  int master = -1;
  pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) throw std::runtime_error("forkpty failed");
  if (pid == 0) {
    struct termios t;
    if (tcgetattr(STDOUT_FILENO, &t) == 0) {
      // With output processing on, the terminal would turn each "\n" into "\r\n" and the bytes
      // would differ from those written.
      t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
      tcsetattr(STDOUT_FILENO, TCSANOW, &t);
    }
    // This changes the child's environment only. The first '=' divides, so "A=b=c" sets A to
    // "b=c", and "A=" sets it to an empty text.
    for (const std::string& e : env) {
      std::string::size_type eq = e.find('=');
      if (eq == std::string::npos)
        unsetenv(e.c_str());
      else
        setenv(e.substr(0, eq).c_str(), e.c_str() + eq + 1, 1);
    }
    if (which != OnTerminal::kBoth) {
      int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (fd < 0 || dup2(fd, which == OnTerminal::kOutput ? STDERR_FILENO : STDOUT_FILENO) < 0) _exit(127);
      close(fd);
    }
    if (chdir(cwd.c_str()) == 0) execv(binary.c_str(), cargv.data());
    // Status 127 reports a failed chdir or exec, as a shell would; _exit leaves without flushing
    // the stdio buffers copied from the test process.
    _exit(127);
  }
  Outcome o;
  char buf[1 << 16];
  for (;;) {
    ssize_t n = read(master, buf, sizeof buf);
    if (n > 0) {
      o.out.append(buf, static_cast<std::size_t>(n));
      // The whole output is searched, because `stopAt` may arrive split over two reads. The signal
      // may be sent more than once; the child is not reaped until after the loop, so `pid` still
      // belongs to it.
      if (!stopAt.empty() && o.out.find(stopAt) != std::string::npos) kill(pid, SIGTERM);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;  // EIO once the last of the terminal's users has closed it
    }
  }
  close(master);
  int st = 0;
  // Waiting before the terminal is drained could hang: a child with much to print blocks once the
  // terminal's buffer is full.
  waitpid(pid, &st, 0);
  // Follows the shell's convention, so a child ended by SIGTERM (15) gives 143.
  o.status = WIFEXITED(st) ? WEXITSTATUS(st) : kSignalled + WTERMSIG(st);
  if (which == OnTerminal::kOutput) o.errText = readFile(file);
  if (which == OnTerminal::kError) {
    o.errText = o.out;
    o.out = readFile(file);
  }
  return o;
}

Picture::Picture(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  // `im` stays null here, and width and height then read as 0.
  if (!f) return;
  im = gdImageCreateFromPng(f);
  std::fclose(f);
}

Picture::~Picture() {
  if (im) gdImageDestroy(im);
}

long Picture::count(int rgb) const {
  long n = 0;
  // Without a picture the height is 0, so the loop never hands a null image to `at` and the count
  // is 0.
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) n += at(x, y) == rgb;
  return n;
}

testing::AssertionResult sameText(const std::string& expected, const std::string& actual) {
  if (expected == actual) return testing::AssertionSuccess();
  std::string::size_type i = 0;
  while (i < expected.size() && i < actual.size() && expected[i] == actual[i]) ++i;
  // Shows up to 40 bytes before the difference and 40 from it on: for i = 100, bytes 60 to 139. As
  // i never passes the end of either text, substr cannot throw; when one text begins the other, i
  // is the shorter length.
  auto around = [i](const std::string& s) { return s.substr(i < 40 ? 0 : i - 40, 80); };
  return testing::AssertionFailure() << "expected " << expected.size() << " bytes, got " << actual.size()
                                     << "; first difference at byte " << i << ":\n  expected ..."
                                     << around(expected) << "...\n  actual   ..." << around(actual) << "...";
}

void runTable(const std::vector<ScriptCase>& cases) {
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    writeFile(dir.file("s.txt"), c.script);
    Outcome o = runPenrill(dir, {"s.txt"}, c.shellPrefix);
    // A failed ASSERT returns from `runTable`, so the remaining cases are not run; a failed EXPECT
    // lets them go on.
    ASSERT_LT(o.status, kSignalled) << "died by a signal; stderr: " << o.errText.substr(0, 2000);
    EXPECT_EQ(c.status, o.status);
    EXPECT_TRUE(sameText(c.out, o.out));
    if (c.status != 0) {
      EXPECT_FALSE(exists(dir.file("s.png")));
      continue;
    }
    Picture pic(dir.file("s.png"));
    // `at` passes the image straight to libgd, so the pixels can be read only once it is known to
    // be there.
    ASSERT_NE(nullptr, pic.im);
    for (const Pixel& p : c.pixels) {
      SCOPED_TRACE(testing::Message() << "pixel " << p.x << "," << p.y);
      EXPECT_EQ(p.rgb, pic.at(p.x, p.y));
    }
  }
}

}  // namespace penrill_test
