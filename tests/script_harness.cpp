// script_harness.cpp: runs the real penrill binary on a script in a fresh temporary folder and reads back its picture.
#include "script_harness.h"

#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace penrill_test {

TempDir::TempDir() {
  char tmpl[] = "/tmp/penrill-test-XXXXXX";
  // mkdtemp overwrites the six X characters in place, so the template has to be a writable array
  // and not a string literal.
  if (!mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
  path = tmpl;
}

TempDir::~TempDir() {
  // Permissions are restored first because rm cannot empty a folder that a test has made
  // unwritable. Plain quotes suffice: the path comes from the template and holds no quote.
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
  // A file that cannot be opened gives an empty string, just like an empty file; use exists() to
  // tell them apart.
  s << f.rdbuf();
  return s.str();
}

bool exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::vector<std::string> listFolder(const std::string& path) {
  std::vector<std::string> names;
  DIR* d = opendir(path.c_str());
  if (!d) return names;
  while (const dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(d);
  // readdir returns names in no fixed order, so they are sorted to let tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

// Makes one shell word of s: a quote inside closes the string, adds an escaped quote and opens it
// again, so it's becomes 'it'\''s'.
static std::string quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\'')
      q += "'\\''";
    else
      q += c;
  }
  return q + "'";
}

// Runs the shell command line `cmd` with empty standard input and captured standard output and error.
static Outcome runShell(const std::string& cmd) {
  // The captured output gets a folder of its own, so it does not show up in listings of the
  // script's folder.
  TempDir io;
  int raw = std::system((cmd + " </dev/null >" + quote(io.file("out")) + " 2>" + quote(io.file("err"))).c_str());
  Outcome o;
  o.out = readFile(io.file("out"));
  o.errText = readFile(io.file("err"));
  // Without a normal exit, status keeps the value Outcome starts with.
  if (WIFEXITED(raw)) o.status = WEXITSTATUS(raw);
  return o;
}

Outcome runProgram(const std::string& binary, const std::vector<std::string>& args, const std::string& cwd,
                   const std::string& shellPrefix) {
  // shellPrefix stays unquoted so that it can hold shell code such as "umask 027;", whose effect
  // the binary inherits.
  std::string cmd = "cd " + quote(cwd) + " && " + shellPrefix + " " + quote(binary);
  for (const std::string& a : args) cmd += " " + quote(a);
  return runShell(cmd);
}

Outcome runPenrill(const TempDir& dir, const std::vector<std::string>& args, const std::string& shellPrefix) {
  return runProgram(PENRILL_BINARY, args, dir.path, shellPrefix);
}

Outcome runPenrillShell(const TempDir& dir, const std::string& commands) {
  // The braces make runShell's redirections cover the whole command list, and the line break
  // before the closing one ends the last command.
  return runShell("cd " + quote(dir.path) + " && penrill=" + quote(PENRILL_BINARY) + " && {\n" + commands + "\n}");
}

Picture::Picture(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return;
  im = gdImageCreateFromPng(f);
  std::fclose(f);
}

Picture::~Picture() {
  if (im) gdImageDestroy(im);
}

long Picture::count(int rgb) const {
  long n = 0;
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) n += at(x, y) == rgb;
  return n;
}

}  // namespace penrill_test
