// live_test.cpp: penrill-live through an HTTP client: the page, the picture against penrill's own, the
// file followed on disk, saving, the refused requests, the limits of a run, and many clients at once.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <mutex>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "gtest/gtest.h"
#include "events.h"
#include "http.h"
#include "json.h"
#include "recording_canvas.h"
#include "run.h"
#include "statement.h"
#include "renderer.h"
#include "script_file.h"
#include "server.h"
#include "test_support.h"

namespace {

using penrill_test::readFile;
using penrill_test::TempDir;
using penrill_test::writeFile;
using Clock = std::chrono::steady_clock;

// A server may close a connection while a request is still being sent to it (a body over the limit).
const bool kIgnoresSigpipe = ::signal(SIGPIPE, SIG_IGN) != SIG_ERR;

const char* const kSlowScript =  // a wide pen on a filled polygon: libgd takes over a minute
    "image(3000,3000)\npensize(10000000)\npolypt(0,0)\npolypt(2999,100)\npolypt(1500,2999)\nfilledpoly\n";

std::vector<std::string> listDir(const std::string& path) {
  std::vector<std::string> names;
  DIR* d = ::opendir(path.c_str());
  if (!d) return names;
  while (struct dirent* e = ::readdir(d)) {
    std::string n = e->d_name;
    if (n != "." && n != "..") names.push_back(n);
  }
  ::closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

// penrill's own picture of `script`, as the binary writes it, and its messages without the "Saving" line.
std::string penrillPng(const std::string& script, std::string* messages = nullptr) {
  TempDir dir;
  writeFile(dir.file("s.pen"), script);
  auto o = penrill_test::runPenrill(dir, {"s.pen", "s.png"});
  if (messages) {
    *messages = o.out;
    std::string::size_type at = messages->find("Saving s.png\n");
    if (at != std::string::npos) messages->erase(at, 13);
  }
  return readFile(dir.file("s.png"));
}

// One penrill-live process on the loopback address, stopped with SIGTERM when the object goes.
class Live {
 public:
  /// `tmp` is the TMPDIR the server makes its work folder in; empty for a folder of this object's.
  explicit Live(std::vector<std::string> args, std::string binary = PENRILL_LIVE_BINARY, std::string tmp = "")
      : tmp_(tmp.empty() ? dir_.path : tmp), errPath_(dir_.file("stderr")) {
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("pipe");
    std::vector<std::string> all = {binary};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    // The server's work folder goes inside this one, so even a killed server leaves nothing behind.
    std::vector<std::string> env = {"TMPDIR=" + tmp_};
    for (char** e = environ; *e; ++e)
      if (std::strncmp(*e, "TMPDIR=", 7) != 0) env.push_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(&e[0]);
    envp.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      int err = ::open(errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      ::dup2(out[1], 1);
      ::dup2(err, 2);
      ::close(out[0]);
      ::execve(argv[0], argv.data(), envp.data());
      ::_exit(127);
    }
    ::close(out[1]);
    out_ = out[0];
    // The first line, waited for at most 20 s.
    auto deadline = Clock::now() + std::chrono::seconds(20);
    char c;
    while (Clock::now() < deadline) {
      struct pollfd p = {out_, POLLIN, 0};
      if (::poll(&p, 1, 200) <= 0) continue;
      if (::read(out_, &c, 1) != 1) break;
      if (c == '\n') break;
      line_ += c;
    }
    std::smatch m;
    if (std::regex_match(line_, m, std::regex(R"(penrill-live: serving .* at http://[^/]*:(\d+)/\?token=([0-9a-f]{32}))"))) {
      port_ = std::stoi(m[1]);
      secret_ = m[2];
    }
  }
  ~Live() { stop(); }

  /// Stops the server with SIGTERM and returns its exit status (128 + signal when killed).
  int stop() {
    if (pid_ <= 0) return status_;
    ::kill(pid_, SIGTERM);
    auto deadline = Clock::now() + std::chrono::seconds(20);
    int st = 0;
    while (::waitpid(pid_, &st, WNOHANG) == 0) {
      if (Clock::now() > deadline) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &st, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::close(out_);
    pid_ = 0;
    status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    return status_;
  }

  int port() const { return port_; }
  const std::string& line() const { return line_; }
  std::string errText() const { return readFile(errPath_); }
  pid_t pid() const { return pid_; }
  /// The TMPDIR the server was given.
  const std::string& tmp() const { return tmp_; }

  /// A client that sends the secret with every request, as the page does.
  httplib::Client client() const {
    httplib::Client c = stranger();
    c.set_default_headers({{"X-Penrill-Token", secret_}});
    return c;
  }

  /// A client without the secret.
  httplib::Client stranger() const {
    httplib::Client c("127.0.0.1", port_);
    c.set_read_timeout(std::chrono::seconds(60));
    c.set_connection_timeout(std::chrono::seconds(5));
    return c;
  }

  /// The secret from the address printed at start.
  const std::string& token() const { return secret_; }

  /// A POST that carries the secret.
  httplib::Result post(const std::string& path, const std::string& body) const {
    return client().Post(path.c_str(), body, "text/plain");
  }

  /// Waits at most 20 s until the server has a renderer child (a run under way: penrill-live itself,
  /// run as its renderer) and gives its pid; 0 for none. The checker's child, which may still be at
  /// the text before, is not one, nor is any child between fork and exec: it bears the server's
  /// name until then, so the renderer is known by its argument.
  static bool isRenderer(const std::string& cmdline) {
    const std::string flag = std::string("--render-child") + '\0';
    std::string::size_type first = cmdline.find('\0');
    return first != std::string::npos && cmdline.compare(first + 1, flag.size(), flag) == 0;
  }

  pid_t waitForChild() const {
    auto deadline = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < deadline) {
      for (const std::string& entry : listDir("/proc")) {
        if (entry.find_first_not_of("0123456789") != std::string::npos) continue;
        std::string stat = readFile("/proc/" + entry + "/stat");
        // pid (comm) state ppid ...; the command name may hold spaces, so read after its ')'.
        std::string::size_type open = stat.find('('), close = stat.rfind(')');
        int ppid = 0;
        char state = 0;
        if (open != std::string::npos && close != std::string::npos && close > open &&
            stat.compare(open + 1, close - open - 1, "penrill-live") == 0 &&
            std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &ppid) == 2 && ppid == pid_ && state != 'Z' &&
            isRenderer(readFile("/proc/" + entry + "/cmdline")))
          return static_cast<pid_t>(std::stol(entry));
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
  }

  /// The resident memory of the server, in KiB.
  long rssKiB() const {
    std::ifstream f("/proc/" + std::to_string(pid_) + "/status");
    std::string key;
    long v = 0;
    while (f >> key) {
      if (key == "VmRSS:") {
        f >> v;
        return v;
      }
      f.ignore(1 << 12, '\n');
    }
    return 0;
  }

 private:
  TempDir dir_;
  std::string tmp_;
  std::string errPath_;
  pid_t pid_ = 0;
  int out_ = -1;
  int status_ = -1;
  std::string line_;
  int port_ = 0;
  std::string secret_;
};

// Collects the server-sent events of one stream in a thread of its own.
class EventStream {
 public:
  explicit EventStream(const Live& live) : client_(live.client()) {
    thread_ = std::thread([this] {
      client_.Get("/events", [this](const char* data, std::size_t len) {
        std::lock_guard<std::mutex> lock(mutex_);
        text_.append(data, len);
        arrived_.notify_all();
        return !done_;
      });
    });
  }
  ~EventStream() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    client_.stop();
    thread_.join();
  }
  /// Waits at most `limit` for `needle` to appear in the stream (after the last `skipSeen`).
  bool waitFor(const std::string& needle, std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    return arrived_.wait_for(lock, limit, [&] { return text_.find(needle, from_) != std::string::npos; });
  }
  /// Leaves what came so far out of later waits.
  void skipSeen() {
    std::lock_guard<std::mutex> lock(mutex_);
    from_ = text_.size();
  }
  /// Waits until the stream is open (its first bytes came).
  bool open() { return waitFor("retry:", std::chrono::seconds(20)); }

 private:
  httplib::Client client_;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::string text_;
  std::size_t from_ = 0;
  bool done_ = false;
  std::thread thread_;
};

// A script in a fresh folder and a penrill-live serving it with `options`.
struct Served {
  explicit Served(const std::string& text, std::vector<std::string> options = {})
      : path(dir.file("a.pen")), live((writeFile(path, text), options.push_back(path), options)) {}
  TempDir dir;
  std::string path;
  Live live;
};

// Read without std::regex: ThreadSanitizer reports its construction in many threads at once (the
// locale cache of an uninstrumented standard library) as a race.
std::string versionOf(const httplib::Result& r) {
  std::string body = r ? r->body : "";
  std::string::size_type at = body.find("\"version\":");
  if (at == std::string::npos) return "";
  at += 10;
  std::string::size_type end = body.find_first_not_of("0123456789", at);
  return body.substr(at, (end == std::string::npos ? body.size() : end) - at);
}

// ---- the pure parts ----

TEST(LiveRenderer, ErrorLineIsTheLastLineMessage) {
  struct Case {
    const char* messages;
    int line;
  } cases[] = {
      {"", 0},
      {"hello\n", 0},
      {"Line 12 'line' syntax error: not enough parameters - 3\n", 12},
      {"Line 1 print\nLine 7 'image' error\n", 7},
      {"Saving x.png\nImage not created for saving.\n", 0},
      {"Lines 4\n", 0},
      {"Line 2147483647 x\n", 2147483647},
      {"Line 3 x\nLine 99999999999999 x\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.messages);
    EXPECT_EQ(c.line, penrill::live::errorLine(c.messages));
  }
}

// Fed a byte at a time, so that every piece boundary falls everywhere once.
TEST(LiveRenderer, JsonItemCounterCountsTheItemsAndKeepsTheFirstWhole) {
  const std::string tricky = R"( [ {"a": "],{\"}", "b": [1, {"c": []}]}, [2, "\\"], 3 ]
)";
  struct Case {
    std::string text;
    std::size_t most, within;
    bool whole;
    std::size_t items, kept;
    const char* keptText;  // the kept bytes with their ']'
  } cases[] = {
      {"[]", 10, 100, true, 0, 0, "[]"},
      {" [\n]\n", 10, 100, true, 0, 0, " []"},
      {tricky, 10, 100, true, 3, 3, R"( [ {"a": "],{\"}", "b": [1, {"c": []}]}, [2, "\\"], 3 ])"},
      {tricky, 2, 100, true, 3, 2, R"( [ {"a": "],{\"}", "b": [1, {"c": []}]}, [2, "\\"]])"},
      // Within the first 45 bytes the second item has not ended.
      {tricky, 10, 45, true, 3, 1, R"( [ {"a": "],{\"}", "b": [1, {"c": []}]}])"},
      {tricky, 10, 2, true, 3, 0, " []"},
      {"[1, 2", 10, 100, false, 1, 1, "[1]"},
      {"[1] 2", 10, 100, false, 1, 1, "[1]"},
      {"{}", 10, 100, false, 0, 0, "]"},
      {"[1,,2]", 10, 100, false, 1, 1, "[1]"},
      {"[1}", 10, 100, false, 0, 0, "[]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " within " + std::to_string(c.within));
    penrill::live::JsonItemCounter counter(c.most, c.within);
    for (char ch : c.text) counter.feed(std::string_view(&ch, 1));
    EXPECT_EQ(c.whole, counter.whole());
    if (!c.whole) continue;
    EXPECT_EQ(c.items, counter.items());
    EXPECT_EQ(c.kept, counter.kept());
    EXPECT_EQ(c.keptText, c.text.substr(0, counter.keptEnd()) + "]");
  }
}

// RFC 4231's cases but the truncated one.
TEST(LiveSecret, HmacSha256IsRfc4231s) {
  const std::string big(131, '\xaa');
  std::string counting;
  for (char c = 1; c <= 25; ++c) counting += c;
  struct Case {
    std::string key, message;
    const char* mac;
  } cases[] = {
      {std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
      {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
      {std::string(20, '\xaa'), std::string(50, '\xdd'),
       "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
      {counting, std::string(50, '\xcd'), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
      {big, "Test Using Larger Than Block-Size Key - Hash Key First",
       "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
      {big,
       "This is a test using a larger than block-size key and a larger than block-size data. The key needs to be "
       "hashed before being used by the HMAC algorithm.",
       "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(c.mac, penrill::live::hmacSha256Hex(c.key, c.message));
  }
}

// ---- the program ----

// The serving line names the script as a terminal shows it without acting on it; into a pipe, as
// it is (the other tests read it so).
TEST(LiveHttp, ServingLineOnATerminalShowsTheNameByNumber) {
  TempDir dir;
  const std::string name = "n\x1b]52;c;aGk=\x07.pen";
  writeFile(dir.file(name), "image(10,10)\n");
  penrill_test::Outcome o = penrill_test::runOnTerminal(PENRILL_LIVE_BINARY, {"--port", "0", name}, dir.path, {},
                                          penrill_test::OnTerminal::kBoth, "\n");
  EXPECT_EQ(0u, o.out.find("penrill-live: serving n<U+001B>]52;c;aGk=<U+0007>.pen at http://127.0.0.1:")) << o.out;
  EXPECT_EQ(std::string::npos, o.out.find('\x1b'));
}

TEST(LiveHttp, ServesAShellThatHoldsNothingOfTheScript) {
  Served served("image(10,10)\n# the script's own words\n");
  Live& live = served.live;
  ASSERT_EQ(32u, live.token().size());
  ASSERT_EQ("penrill-live: serving " + served.path + " at http://127.0.0.1:" + std::to_string(live.port()) +
                "/?token=" + live.token(),
            live.line());
  // The shell is the same for everyone: no secret, no script name, no script text, nothing external.
  auto stranger = live.stranger();
  auto page = stranger.Get("/");
  ASSERT_TRUE(page);
  EXPECT_EQ(200, page->status);
  EXPECT_EQ("text/html; charset=utf-8", page->get_header_value("Content-Type"));
  EXPECT_NE(std::string::npos, page->body.find("<textarea"));
  EXPECT_NE(std::string::npos, page->get_header_value("Content-Security-Policy").find("default-src 'none'"));
  for (const char* path : {"/", "/page.js", "/page.css"}) {
    SCOPED_TRACE(path);
    auto r = stranger.Get(path);
    ASSERT_TRUE(r);
    EXPECT_EQ(200, r->status);
    EXPECT_GT(r->body.size(), 100u);
    EXPECT_EQ(std::string::npos, r->body.find(live.token()));
    EXPECT_EQ(std::string::npos, r->body.find("a.pen"));
    EXPECT_EQ(std::string::npos, r->body.find("the script's own words"));
    EXPECT_EQ(std::string::npos, r->body.find("http:"));
    EXPECT_EQ(std::string::npos, r->body.find("https:"));
    EXPECT_EQ(std::string::npos, r->body.find("//cdn"));
  }
  // The page learns the script's name with the secret.
  auto c = live.client();
  auto t = c.Get("/text");
  ASSERT_TRUE(t);
  EXPECT_EQ(served.path, t->get_header_value("X-Penrill-Script"));
  EXPECT_EQ("1", t->get_header_value("X-Penrill-On-Disk"));
  // The page is told when the text holds bytes that its editor would change.
  for (const auto& [text, utf8] : {std::pair<std::string, const char*>{"# caf\xc3\xa9\n", "1"}, {"# caf\xe9\n", "0"}}) {
    ASSERT_TRUE(live.post("/text", text));
    auto r = c.Get("/text");
    ASSERT_TRUE(r);
    EXPECT_EQ(text, r->body);
    EXPECT_EQ(utf8, r->get_header_value("X-Penrill-Utf8"));
    EXPECT_EQ("1", r->get_header_value("X-Penrill-Unsaved"));
  }
  auto missing = c.Get("/etc/passwd");
  ASSERT_TRUE(missing);
  EXPECT_EQ(404, missing->status);
  EXPECT_EQ(0, live.stop());
}

// The owner map penrill's own interpreter gives `script` on the recording canvas, in the form
// /owners serves it; `upTo` lines only when not 0.
std::string referenceOwners(const std::string& script, std::uint32_t upTo = 0) {
  penrill::Run r;
  auto canvas = std::make_unique<penrill::RecordingCanvas>(r.lineno);
  penrill::RecordingCanvas& recording = *canvas;
  r.setCanvas(std::move(canvas));
  r.lineno = 1;
  try {
    penrill::forEachLine(script, [&](std::string_view line) {
      if (upTo == 0 || r.lineno <= upTo) penrill::parseLine(r, line);
      ++r.lineno;
    });
  } catch (const penrill::ScriptError&) {
  }
  std::string out = "POWN";
  auto put = [&out](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  put(static_cast<std::uint32_t>(recording.width()));
  put(static_cast<std::uint32_t>(recording.height()));
  for (std::uint32_t o : recording.owners()) put(o);
  return out;
}

TEST(LiveOwners, EachPixelNamesTheLineThatDrewIt) {
  std::string house = readFile(std::string(PENRILL_SOURCE_DIR) + "/examples/house.pen");
  ASSERT_FALSE(house.empty());
  Served served(house);
  auto c = served.live.client();
  auto run = c.Get("/run");
  ASSERT_TRUE(run);
  EXPECT_NE(std::string::npos, run->body.find("\"owners\":true")) << run->body;
  EXPECT_NE(std::string::npos, run->body.find("\"failedPicture\":false")) << run->body;
  auto pic = c.Get("/picture.png");
  ASSERT_TRUE(pic);
  EXPECT_TRUE(pic->body == penrillPng(house)) << "the recording canvas drew another picture than penrill";
  auto owners = c.Get("/owners");
  ASSERT_TRUE(owners);
  EXPECT_EQ(200, owners->status);
  EXPECT_EQ("application/octet-stream", owners->get_header_value("Content-Type"));
  EXPECT_TRUE(owners->body == referenceOwners(house)) << "the owner map differs from the interpreter's own";

  // A pixel's owner names its line as written; the steps are the drawing statements that ran.
  std::string expected = referenceOwners(house);
  auto ownerAt = [&expected](int x, int y) {
    std::uint32_t w = 0;
    for (int i = 3; i >= 0; --i) w = (w << 8) | static_cast<unsigned char>(expected[static_cast<std::size_t>(4 + i)]);
    std::size_t at = 12 + 4 * (static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x));
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(expected[at + static_cast<std::size_t>(i)]);
    return v;
  };
  std::vector<std::string> lines;
  penrill::forEachLine(house, [&lines](std::string_view l) { lines.emplace_back(l); });
  for (auto [x, y] : {std::pair<int, int>{150, 60}, {5, 5}, {150, 200}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    auto o = c.Get(("/owner?x=" + std::to_string(x) + "&y=" + std::to_string(y)).c_str());
    ASSERT_TRUE(o);
    ASSERT_EQ(200, o->status) << o->body;
    std::uint32_t line = ownerAt(x, y);
    std::string text = line ? lines[line - 1] : "";
    std::string quoted;
    for (char ch : text) quoted += ch == '"' || ch == '\\' ? std::string("\\") + ch : std::string(1, ch);
    EXPECT_EQ("{\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + ",\"line\":" + std::to_string(line) +
                  ",\"text\":\"" + quoted + "\"}",
              o->body);
  }
  for (const char* outside : {"/owner?x=100000&y=1", "/owner?x=1", "/owner?x=-1&y=2", "/owner?x=a&y=2"}) {
    auto o = c.Get(outside);
    ASSERT_TRUE(o);
    EXPECT_EQ(400, o->status) << outside;
  }
  EXPECT_EQ(404, c.Get("/failed.png")->status);
  EXPECT_EQ(0, served.live.stop());
}

TEST(LiveOwners, AFailingLineShowsTheCanvasAsItFoundIt) {
  const std::string before = "image(10,10)\nfillcolor(0x102030)\nbackgroundfill\nline(0,0,9,9)\n";
  Served served(before + "line(1,2,3)\nline(0,9,9,0)\n");
  auto c = served.live.client();
  auto run = c.Get("/run");
  ASSERT_TRUE(run);
  EXPECT_NE(std::string::npos, run->body.find("\"outcome\":\"failed\"")) << run->body;
  EXPECT_NE(std::string::npos, run->body.find("\"failedPicture\":true")) << run->body;
  EXPECT_NE(std::string::npos, run->body.find("\"steps\":[1,3,4]")) << run->body;
  EXPECT_EQ(422, c.Get("/picture.png")->status) << "a failed run still saves no picture";
  auto failed = c.Get("/failed.png");
  ASSERT_TRUE(failed);
  EXPECT_EQ(200, failed->status);
  EXPECT_EQ("5", failed->get_header_value("X-Penrill-Line"));
  EXPECT_TRUE(failed->body == penrillPng(before)) << "the failed canvas is not what the lines before it draw";
  EXPECT_TRUE(c.Get("/owners")->body == referenceOwners(before));
  auto o = c.Get("/owner?x=5&y=5");
  ASSERT_TRUE(o);
  EXPECT_EQ("{\"x\":5,\"y\":5,\"line\":4,\"text\":\"line(0,0,9,9)\"}", o->body);
  EXPECT_EQ(0, served.live.stop());
}

// The first `last` lines of `script`, each ended.
std::string linesUpTo(const std::string& script, std::uint32_t last) {
  std::string upTo;
  std::uint32_t n = 0;
  penrill::forEachLine(script, [&](std::string_view l) {
    if (++n <= last) upTo += std::string(l) + "\n";
  });
  return upTo;
}

TEST(LiveOwners, AStepIsThePictureAfterItsLine) {
  const std::string script = "print(first)\nimage(12,8)\nline(0,0,11,7)\nflipvertical\nrectangle(2,2,9,5)\n";
  Served served(script);
  auto c = served.live.client();
  std::string v = versionOf(c.Get("/run"));
  ASSERT_FALSE(v.empty());
  struct Case {
    std::uint32_t line;
    int status;
  } cases[] = {{3, 200}, {4, 200}, {5, 200}, {1, 404}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    auto r = c.Get(("/step.png?line=" + std::to_string(k.line) + "&version=" + v).c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(k.status, r->status) << r->body;
    if (k.status != 200) continue;
    EXPECT_TRUE(r->body == penrillPng(linesUpTo(script, k.line))) << "the step is not the picture of the lines up to it";
  }
  EXPECT_EQ(409, c.Get(("/step.png?line=3&version=" + std::to_string(std::stoull(v) + 1)).c_str())->status);
  EXPECT_EQ(400, c.Get("/step.png?line=0")->status);
  EXPECT_EQ(0, served.live.stop());
}

TEST(LiveOwners, PastTheListedStepsAStepIsAskedForByItsNumber) {
  // image and 10,005 lines: 10,006 steps, of which the run lists the lines of the first 10,000.
  std::string script = "image(20,20)\n";
  for (int i = 0; i < 10005; ++i) script += "line(" + std::to_string(i % 20) + ",0,19,19)\n";
  Served served(script);
  auto c = served.live.client();
  auto run = c.Get("/run");
  ASSERT_TRUE(run);
  EXPECT_NE(std::string::npos, run->body.find("\"stepCount\":10006,")) << run->body.substr(0, 200);
  EXPECT_NE(std::string::npos, run->body.find(",9999,10000],")) << "the listed steps do not end at step 10,000";
  std::string v = versionOf(run);
  struct Case {
    std::uint64_t index;
    int status;
    std::uint32_t line;  // the step's line, as the answer names it
  } cases[] = {{0, 200, 1}, {2, 200, 3}, {10004, 200, 10005}, {10005, 200, 10006}, {10006, 404, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.index);
    auto r = c.Get(("/step.png?index=" + std::to_string(k.index) + "&version=" + v).c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(k.status, r->status) << r->body;
    if (k.status != 200) continue;
    EXPECT_EQ(std::to_string(k.line), r->get_header_value("X-Penrill-Line"));
    EXPECT_TRUE(r->body == penrillPng(linesUpTo(script, k.line))) << "the step is not the picture of the lines up to it";
  }
  EXPECT_EQ(400, c.Get("/step.png?index=x")->status);
  EXPECT_EQ(0, served.live.stop());
}

TEST(LiveOwners, PastTheMemoryLimitThePictureComesWithoutOwners) {
#ifdef PENRILL_UNDER_SANITIZER
  GTEST_SKIP() << "the sanitizers' shadow memory leaves no room for an address-space limit";
#endif
  // 24 million pixels: 96 MB of picture fit in 256 MiB, the 288 MB of picture, owners and scratch
  // do not, whatever the renderer's own address space (some 20 MB with libgd's archive, 70 MB
  // with its shared library and what that loads).
  Served served("image(6000,4000)\n", {"--memory", "256"});
  auto c = served.live.client();
  auto run = c.Get("/run");
  ASSERT_TRUE(run);
  EXPECT_NE(std::string::npos, run->body.find("\"outcome\":\"picture\"")) << run->body;
  EXPECT_NE(std::string::npos, run->body.find("\"owners\":false")) << run->body;
  EXPECT_NE(std::string::npos, run->body.find("no room for the owners")) << run->body;
  EXPECT_EQ(404, c.Get("/owners")->status);
  EXPECT_EQ(404, c.Get("/owner?x=1&y=1")->status);
  EXPECT_EQ(0, served.live.stop());
}

TEST(LiveHttp, PictureIsPenrillsOwnPngAndAFailureItsMessage) {
  TempDir dir;
  std::string house = readFile(std::string(PENRILL_SOURCE_DIR) + "/examples/house.pen");
  ASSERT_FALSE(house.empty());
  writeFile(dir.file("house.pen"), house);
  Live live({dir.file("house.pen")});
  auto c = live.client();
  auto r = c.Get("/picture.png");
  ASSERT_TRUE(r);
  EXPECT_EQ(200, r->status);
  EXPECT_EQ("image/png", r->get_header_value("Content-Type"));
  EXPECT_TRUE(r->body == penrillPng(house)) << "the bytes differ from penrill's own picture";

  struct Case {
    const char* script;
    const char* line;
  } cases[] = {
      {"image(10,10)\nprint(hi)\nline(1,2)\n", "3"},
      {"print(no canvas)\n", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.script);
    std::string messages;
    penrillPng(k.script, &messages);
    ASSERT_NE("", messages);
    ASSERT_TRUE(live.post("/text", k.script));
    auto f = c.Get("/picture.png");
    ASSERT_TRUE(f);
    EXPECT_EQ(422, f->status);
    EXPECT_EQ(messages, f->body);
    EXPECT_EQ(k.line, f->get_header_value("X-Penrill-Line"));
    auto run = c.Get("/run");
    ASSERT_TRUE(run);
    EXPECT_NE(std::string::npos, run->body.find("\"outcome\":\"failed\"")) << run->body;
  }
  auto future = c.Get("/picture.png?v=999999");
  ASSERT_TRUE(future);
  EXPECT_EQ(404, future->status);
  // Print output of a run that succeeds is kept; the renderer's own "Saving" line is not.
  ASSERT_TRUE(live.post("/text", "image(2,2)\nprint(hello)\n"));
  auto run = c.Get("/run");
  ASSERT_TRUE(run);
  EXPECT_NE(std::string::npos, run->body.find("\"outcome\":\"picture\""));
  EXPECT_NE(std::string::npos, run->body.find("\"messages\":\"hello\\n\"")) << run->body;
  EXPECT_EQ(0, live.stop());
}

TEST(LiveHttp, FollowsTheFileOnDiskWithinASecond) {
  Served served("image(10,10)\n");
  Live& live = served.live;
  const std::string& path = served.path;
  EventStream events(live);
  ASSERT_TRUE(events.open());
  auto c = live.client();
  std::string changed = "image(7,5)\nfillcolor(0x123456)\nbackgroundfill\n";
  // As editors save: a new file renamed over the old.
  writeFile(path + ".tmp", changed);
  ASSERT_EQ(0, ::rename((path + ".tmp").c_str(), path.c_str()));
  EXPECT_TRUE(events.waitFor("event: file", std::chrono::seconds(1)));
  auto text = c.Get("/text");
  ASSERT_TRUE(text);
  EXPECT_EQ(changed, text->body);
  auto pic = c.Get("/picture.png");
  ASSERT_TRUE(pic);
  EXPECT_EQ(200, pic->status);
  EXPECT_TRUE(pic->body == penrillPng(changed));

  // Written in place too.
  writeFile(path, "image(3,3)\n");
  EXPECT_TRUE(events.waitFor("\"version\":3,\"replaced\":true", std::chrono::seconds(1)));

  // Text sent by the page and not saved is kept; the page is told and may load the file.
  ASSERT_TRUE(live.post("/text", "image(4,4)\n"));
  writeFile(path, "image(5,5)\n");
  EXPECT_TRUE(events.waitFor("\"replaced\":false", std::chrono::seconds(1)));
  EXPECT_EQ("image(4,4)\n", c.Get("/text")->body);
  ASSERT_TRUE(live.post("/reload", ""));
  EXPECT_EQ("image(5,5)\n", c.Get("/text")->body);
  EXPECT_EQ(0, live.stop());
}

TEST(LiveHttp, SavesThroughATemporaryKeepingTheMode) {
  TempDir dir;
  std::string path = dir.file("a.pen");
  writeFile(path, "image(10,10)\n");
  ASSERT_EQ(0, ::chmod(path.c_str(), 0604));
  Live live({path});
  EventStream events(live);
  ASSERT_TRUE(events.open());
  std::string text = "image(20,10)\n# saved\n";
  auto r = live.post("/save", text);
  ASSERT_TRUE(r);
  EXPECT_EQ(200, r->status);
  EXPECT_EQ(text, readFile(path));
  struct stat st;
  ASSERT_EQ(0, ::stat(path.c_str(), &st));
  EXPECT_EQ(0604u, st.st_mode & 07777);
  EXPECT_EQ(std::vector<std::string>{"a.pen"}, listDir(dir.path));
  EXPECT_EQ(text, live.client().Get("/text")->body);
  // The server's own save is no change on disk for the page.
  EXPECT_FALSE(events.waitFor("event: file", std::chrono::milliseconds(500)));
  EXPECT_EQ(0, live.stop());
}

TEST(LiveHttp, SaveCreatesAMissingScriptAndKeepsALink) {
  TempDir dir;
  Live fresh({dir.file("new.pen")});
  auto c = fresh.client();
  EXPECT_EQ("", c.Get("/text")->body);
  EXPECT_EQ(422, c.Get("/picture.png")->status);
  auto r = fresh.post("/save", "image(1,1)\n");
  ASSERT_TRUE(r);
  EXPECT_EQ(200, r->status);
  EXPECT_EQ("image(1,1)\n", readFile(dir.file("new.pen")));
  EXPECT_EQ(0, fresh.stop());

  writeFile(dir.file("target.pen"), "image(2,2)\n");
  ASSERT_EQ(0, ::symlink("target.pen", dir.file("link.pen").c_str()));
  Live linked({dir.file("link.pen")});
  ASSERT_TRUE(linked.post("/save", "image(3,3)\n"));
  struct stat st;
  ASSERT_EQ(0, ::lstat(dir.file("link.pen").c_str(), &st));
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ("image(3,3)\n", readFile(dir.file("target.pen")));
  EXPECT_EQ((std::vector<std::string>{"link.pen", "new.pen", "target.pen"}), listDir(dir.path));
  EXPECT_EQ(0, linked.stop());
}

TEST(LiveHttp, RefusesForeignHostsForeignPagesAndAnythingWithoutTheSecret) {
  Served served("image(10,10)\n");
  Live& live = served.live;
  const std::string& path = served.path;
  std::string port = std::to_string(live.port());
  std::string token = live.token();
  ASSERT_FALSE(token.empty());
  std::string ours = "http://127.0.0.1:" + port;
  struct Case {
    const char* name;
    const char* method;
    const char* path;
    std::string host;  // empty: the client's own
    std::string token;
    std::string origin;  // empty: none sent
    int status;
  } cases[] = {
      {"the shell", "GET", "/", "", "", "", 200},
      {"the shell's script", "GET", "/page.js", "", "", "", 200},
      {"localhost", "GET", "/", "localhost:" + port, "", "", 200},
      {"LocalHost with the secret", "GET", "/text", "LocalHost:" + port, token, "", 200},
      {"the text without the secret", "GET", "/text", "", "", "", 403},
      {"the picture without the secret", "GET", "/picture.png", "", "", "", 403},
      {"the run without the secret", "GET", "/run", "", "", "", 403},
      {"events without the secret", "GET", "/events", "", "", "", 403},
      {"a pixel's owner without the secret", "GET", "/owner?x=1&y=1", "", "", "", 403},
      {"the owner map without the secret", "GET", "/owners", "", "", "", 403},
      {"the failed canvas without the secret", "GET", "/failed.png", "", "", "", 403},
      {"a step without the secret", "GET", "/step.png?line=1", "", "", "", 403},
      {"another site's owner map", "GET", "/owners", "", token, "http://evil.example", 403},
      {"the owner map, foreign host", "GET", "/owners", "evil.example:" + port, token, "", 403},
      {"another path without the secret", "GET", "/etc/passwd", "", "", "", 403},
      {"the text with a wrong secret", "GET", "/text", "", std::string(32, '0'), "", 403},
      {"the text with the secret cut short", "GET", "/text", "", token.substr(0, 31), "", 403},
      {"a rebound name", "GET", "/", "evil.example:" + port, "", "", 403},
      {"a rebound name reading", "GET", "/text", "evil.example:" + port, token, "", 403},
      {"a name ending like ours", "GET", "/", "127.0.0.1.evil.example:" + port, "", "", 403},
      {"no port", "GET", "/", "127.0.0.1", "", "", 403},
      {"another port", "GET", "/", "127.0.0.1:1", "", "", 403},
      {"our own page", "GET", "/picture.png", "", token, ours, 200},
      {"our own page as localhost", "POST", "/text", "", token, "http://localhost:" + port, 200},
      {"another site's picture", "GET", "/picture.png", "", token, "http://evil.example", 403},
      {"another site's stream", "GET", "/events", "", token, "http://evil.example", 403},
      {"another site's shell", "GET", "/", "", "", "http://evil.example", 403},
      {"another port's page", "GET", "/text", "", token, "http://127.0.0.1:1", 403},
      {"an opaque origin", "GET", "/text", "", token, "null", 403},
      {"save without the secret", "POST", "/save", "", "", "", 403},
      {"save with a wrong secret", "POST", "/save", "", std::string(32, '0'), "", 403},
      {"edit without the secret", "POST", "/text", "", "", "", 403},
      {"reload without the secret", "POST", "/reload", "", "", "", 403},
      {"save with the secret, foreign host", "POST", "/save", "evil.example:" + port, token, "", 403},
      {"put without the secret", "PUT", "/save", "", "", "", 403},
      {"put with the secret", "PUT", "/save", "", token, "", 405},
      {"a post to the shell", "POST", "/", "", "", "", 403},
      {"a post to the shell with the secret", "POST", "/page.css", "", token, "", 405},
      {"the shell's script", "HEAD", "/page.js", "", "", "", 200},
      {"the proof fetched without the secret", "GET", "/prove", "", "", "", 403},
      {"the proof fetched with the secret", "GET", "/prove", "", token, "", 405},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    httplib::Headers h;
    if (!k.host.empty()) h.emplace("Host", k.host);
    if (!k.token.empty()) h.emplace("X-Penrill-Token", k.token);
    if (!k.origin.empty()) h.emplace("Origin", k.origin);
    httplib::Request req;
    req.method = k.method;
    req.path = k.path;
    req.headers = h;
    if (req.method != "GET") {
      req.body = "image(10,10)\n# edited\n";
      req.set_header("Content-Type", "text/plain");
    }
    auto c = live.stranger();
    auto r = c.send(req);
    ASSERT_TRUE(r);
    EXPECT_EQ(k.status, r->status);
    if (k.status == 403) {
      EXPECT_EQ(std::string::npos, r->body.find("image(10,10)"));
    }
  }
  EXPECT_EQ("image(10,10)\n", readFile(path));
  EXPECT_EQ(0, live.stop());
}

// Requests written by hand: what a client library would not send; to [::1] with `ipv6`.
std::string rawExchange(int port, const std::string& request, bool ipv6 = false) {
  int s = ::socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM, 0);
  struct sockaddr_in a = {};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  struct sockaddr_in6 a6 = {};
  a6.sin6_family = AF_INET6;
  a6.sin6_port = htons(static_cast<std::uint16_t>(port));
  a6.sin6_addr = in6addr_loopback;
  std::string answer;
  if (ipv6 ? ::connect(s, reinterpret_cast<struct sockaddr*>(&a6), sizeof a6) == 0
           : ::connect(s, reinterpret_cast<struct sockaddr*>(&a), sizeof a) == 0) {
    std::size_t done = 0;
    while (done < request.size()) {
      ssize_t n = ::send(s, request.data() + done, request.size() - done, MSG_NOSIGNAL);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::shutdown(s, SHUT_WR);
    char buf[1 << 16];
    struct timeval tv = {20, 0};
    ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    for (ssize_t n; (n = ::recv(s, buf, sizeof buf, 0)) > 0;) answer.append(buf, static_cast<std::size_t>(n));
  }
  ::close(s);
  return answer;
}

int statusOf(const std::string& answer) {
  return answer.compare(0, 9, "HTTP/1.1 ") == 0 ? std::atoi(answer.c_str() + 9) : 0;
}

TEST(LiveHttp, RefusesTwoHostsAndIgnoresRanges) {
  std::string script(300000, '#');
  Served served(script);
  Live& live = served.live;
  std::string host = "Host: 127.0.0.1:" + std::to_string(live.port()) + "\r\n";
  EXPECT_EQ(400, statusOf(rawExchange(live.port(), "GET / HTTP/1.1\r\n" + host + "Host: evil.example\r\n\r\n")));
  // Thousands of ranges of the whole text: the text once, as a plain answer.
  std::string ranges;
  for (int i = 0; i < 2700; ++i) ranges += i ? ",0-" : "0-";
  std::string answer = rawExchange(live.port(), "GET /text HTTP/1.1\r\n" + host + "X-Penrill-Token: " + live.token() +
                                                    "\r\nRange: bytes=" + ranges + "\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(200, statusOf(answer));
  std::string::size_type body = answer.find("\r\n\r\n");
  ASSERT_NE(std::string::npos, body);
  EXPECT_EQ(script, answer.substr(body + 4));
  EXPECT_EQ(0, live.stop());
}

// Anyone who reaches the server may ask it to prove that it knows the secret, and gets the proof and
// nothing else; the question is one challenge, however it is sent.
TEST(LiveHttp, ProvesItKnowsTheSecretWithoutBeingShownIt) {
  Served served("image(10,10)\n");
  Live& live = served.live;
  const std::string challenge = "00112233445566778899aabbccddeeffFFEEDDCCBBAA99887766554433221100";
  std::string bytes;
  for (std::size_t i = 0; i < challenge.size(); i += 2)
    bytes += static_cast<char>(std::stoi(challenge.substr(i, 2), nullptr, 16));
  std::string port = std::to_string(live.port());
  std::string host = "Host: 127.0.0.1:" + port + "\r\n";
  auto post = [&](const std::string& headers, const std::string& body) {
    return "POST /prove HTTP/1.1\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
  };
  struct Case {
    const char* name;
    std::string request;
    int status;
  } cases[] = {
      {"a challenge", post(host, challenge), 200},
      {"from our own page", post(host + "Origin: http://127.0.0.1:" + port + "\r\n", challenge), 200},
      {"from another site's page", post(host + "Origin: http://evil.example\r\n", challenge), 403},
      {"to a rebound name", post("Host: evil.example:" + port + "\r\n", challenge), 403},
      {"one digit short", post(host, challenge.substr(1)), 400},
      {"one digit more", post(host, challenge + "0"), 400},
      {"no hex", post(host, std::string(64, 'g')), 400},
      {"a script", post(host, std::string(1000, '#')), 400},
      {"in chunks", "POST /prove HTTP/1.1\r\n" + host + "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n40\r\n" +
                        challenge + "\r\n0\r\n\r\n", 400},
      {"asked by GET", "GET /prove HTTP/1.1\r\n" + host + "Connection: close\r\n\r\n", 403},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::string answer = rawExchange(live.port(), k.request);
    EXPECT_EQ(k.status, statusOf(answer));
    std::string::size_type body = answer.find("\r\n\r\n");
    ASSERT_NE(std::string::npos, body);
    if (k.status == 200) {
      EXPECT_EQ("{\"proof\":\"" + penrill::live::hmacSha256Hex(live.token(), bytes) + "\"}", answer.substr(body + 4));
    } else {
      EXPECT_EQ(std::string::npos, answer.find("proof\""));
    }
  }
  EXPECT_EQ(0, live.stop());
}

// A length told two ways would let a proxy in front and this server each take another part of the
// stream for the next request.
TEST(LiveHttp, RefusesARequestWhoseLengthIsToldTwoWays) {
  Served served("image(10,10)\n");
  Live& live = served.live;
  std::string host = "Host: 127.0.0.1:" + std::to_string(live.port()) + "\r\nX-Penrill-Token: " + live.token() + "\r\n";
  std::string head = "POST /save HTTP/1.1\r\n" + host + "Content-Type: text/plain\r\n";
  std::string next = "GET /text HTTP/1.1\r\n" + host + "\r\n";
  struct Case {
    const char* what;
    std::string request;
    int status;
    const char* saved;
  } cases[] = {
      {"two lengths", head + "Content-Length: 11\r\nContent-Length: 5\r\n\r\nimage(9,9)\n" + next, 400, "image(10,10)\n"},
      {"a length and chunks", head + "Content-Length: 4\r\nTransfer-Encoding: chunked\r\n\r\nb\r\nimage(9,9)\n\r\n0\r\n\r\n" + next,
       400, "image(10,10)\n"},
      {"the same length twice", head + "Content-Length: 11\r\ncontent-length: 11\r\nConnection: close\r\n\r\nimage(8,8)\n",
       200, "image(8,8)\n"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::string answer = rawExchange(live.port(), k.request);
    EXPECT_EQ(k.status, statusOf(answer)) << answer;
    EXPECT_EQ(k.saved, readFile(served.path));
    if (k.status != 400) continue;
    EXPECT_NE(std::string::npos, answer.find("\r\n\r\nBad Request: conflicting message length.\n")) << answer;
    EXPECT_NE(std::string::npos, answer.find("\r\nConnection: close\r\n")) << answer;
    // Nothing after it was taken for a request.
    EXPECT_EQ(std::string::npos, answer.find("HTTP/1.1", 1)) << answer;
  }
  EXPECT_EQ(0, live.stop());
}

// localhost names 127.0.0.1 and [::1] both, and a browser may take either.
TEST(LiveHttp, LocalhostIsServedOnBothLoopbackFamiliesOrNotAnsweredTo) {
  Served served("image(10,10)\n");
  Live& live = served.live;
  std::string port = std::to_string(live.port());
  for (const std::string& host : {"localhost:" + port, "[::1]:" + port}) {
    SCOPED_TRACE(host);
    std::string answer = rawExchange(live.port(), "GET /text HTTP/1.1\r\nHost: " + host + "\r\nX-Penrill-Token: " +
                                                      live.token() + "\r\nConnection: close\r\n\r\n", true);
    EXPECT_EQ(200, statusOf(answer));
    EXPECT_EQ("image(10,10)\n", answer.substr(answer.find("\r\n\r\n") + 4));
  }
  EXPECT_EQ(0, live.stop());
  EXPECT_EQ("", live.errText());

  // Another program holds [::1] at the port first: the name is not answered to, and the server says so.
  int squat = ::socket(AF_INET6, SOCK_STREAM, 0);
  struct sockaddr_in6 a = {};
  a.sin6_family = AF_INET6;
  a.sin6_addr = in6addr_loopback;
  socklen_t len = sizeof a;
  if (squat < 0 || ::bind(squat, reinterpret_cast<struct sockaddr*>(&a), sizeof a) != 0)
    GTEST_SKIP() << "this machine has no [::1] to listen on";
  ASSERT_EQ(0, ::listen(squat, 4));
  ASSERT_EQ(0, ::getsockname(squat, reinterpret_cast<struct sockaddr*>(&a), &len));
  port = std::to_string(ntohs(a.sin6_port));
  Live beside({"--port", port, served.path});
  ASSERT_EQ(port, std::to_string(beside.port()));
  std::string refused = rawExchange(beside.port(), "GET / HTTP/1.1\r\nHost: localhost:" + port + "\r\n\r\n");
  EXPECT_EQ(403, statusOf(refused));
  EXPECT_NE(std::string::npos, refused.find("Forbidden: this server answers only to 127.0.0.1:" + port +
                                            ": open the address penrill-live printed (localhost:" + port +
                                            " may lead to another program).\n"))
      << refused;
  EXPECT_EQ(200, statusOf(rawExchange(beside.port(), "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + port + "\r\n\r\n")));
  EXPECT_EQ(0, beside.stop());
  EXPECT_EQ("penrill-live: not answering to localhost, since [::1]:" + port +
                ": Address already in use: open the address above\n",
            beside.errText());
  ::close(squat);
}

TEST(LiveHttp, RefusesABodyOverTheLimit) {
  Served served("image(10,10)\n");
  Live& live = served.live;
  std::string big(64u * 1024 * 1024 + 1, '#');
  auto r = live.post("/text", big);
  ASSERT_TRUE(r);
  EXPECT_EQ(413, r->status);
  r = live.post("/save", big);
  ASSERT_TRUE(r);
  EXPECT_EQ(413, r->status);
  // Sent in chunks, with no length told first, the same limit holds.
  std::string head = "POST /save HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(live.port()) +
                     "\r\nX-Penrill-Token: " + live.token() +
                     "\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
  std::string chunk(1u << 20, '#');
  std::string chunked = head;
  for (int i = 0; i < 65; ++i) chunked += "100000\r\n" + chunk + "\r\n";
  EXPECT_EQ(413, statusOf(rawExchange(live.port(), chunked + "0\r\n\r\n")));
  EXPECT_EQ(200, statusOf(rawExchange(live.port(), head + "b\r\nimage(9,9)\n\r\n0\r\n\r\n")));
  EXPECT_EQ("image(9,9)\n", readFile(served.path));
  // A body is a script, whatever its size: a form's encodings are refused, plain text of any size is not.
  for (const char* type : {"application/x-www-form-urlencoded", "multipart/form-data; boundary=x", "application/json"}) {
    SCOPED_TRACE(type);
    auto f = live.client().Post("/text", "image(10,10)\n", type);
    ASSERT_TRUE(f);
    EXPECT_EQ(415, f->status);
  }
  std::string large = "image(10,10)\n" + std::string(100000, '#') + "\n";
  r = live.client().Post("/text", large, "text/plain; charset=utf-8");
  ASSERT_TRUE(r);
  EXPECT_EQ(200, r->status);
  ASSERT_TRUE(live.post("/save", "image(10,10)\n"));
  EXPECT_EQ("image(10,10)\n", readFile(served.path));
  EXPECT_EQ("image(10,10)\n", live.client().Get("/text")->body);
  EXPECT_EQ(0, live.stop());
}

TEST(LiveHttp, StopsAScriptPastTheTimeLimitAndKeepsAnswering) {
  Served served("image(10,10)\n", {"--timeout", "1"});
  Live& live = served.live;
  auto c = live.client();
  ASSERT_EQ(200, c.Get("/picture.png")->status);
  ASSERT_TRUE(live.post("/text", kSlowScript));
  // While the run goes on, the page and the text are served.
  auto page = c.Get("/");
  ASSERT_TRUE(page);
  EXPECT_EQ(200, page->status);
  EXPECT_EQ(kSlowScript, c.Get("/text")->body);
  auto r = c.Get("/picture.png");
  ASSERT_TRUE(r);
  EXPECT_EQ(422, r->status);
  EXPECT_EQ("Stopped: the run took longer than the time limit of 1 s.\n", r->body);
  EXPECT_EQ(0, live.stop());
}

TEST(LiveHttp, ANewerTextStopsTheRunningOne) {
  Served served("image(10,10)\n", {"--timeout", "120"});
  Live& live = served.live;
  EventStream events(live);
  ASSERT_TRUE(events.open());
  auto c = live.client();
  ASSERT_EQ(200, c.Get("/picture.png")->status);
  auto slow = live.post("/text", kSlowScript);
  std::string slowVersion = versionOf(slow);
  ASSERT_FALSE(slowVersion.empty());
  ASSERT_NE(0, live.waitForChild()) << "the slow run did not start";
  ASSERT_TRUE(live.post("/text", "image(6,6)\n"));
  EXPECT_TRUE(events.waitFor("{\"version\":" + slowVersion + ",\"outcome\":\"stopped\"", std::chrono::seconds(30)));
  auto r = c.Get("/picture.png");
  ASSERT_TRUE(r);
  EXPECT_EQ(200, r->status);
  EXPECT_TRUE(r->body == penrillPng("image(6,6)\n"));
  auto old = c.Get(("/picture.png?v=" + slowVersion).c_str());
  ASSERT_TRUE(old);
  EXPECT_EQ(409, old->status);
  EXPECT_EQ(0, live.stop());
}

TEST(LiveHttp, AKilledServerLeavesNoRunBehind) {
  Served served("image(10,10)\n", {"--timeout", "120"});
  Live& live = served.live;
  ASSERT_TRUE(live.post("/text", kSlowScript));
  pid_t child = live.waitForChild();
  ASSERT_NE(0, child);
  ::kill(live.pid(), SIGKILL);
  EXPECT_EQ(128 + SIGKILL, live.stop());
  // Gone, or a zombie until init reaps it.
  auto deadline = Clock::now() + std::chrono::seconds(10);
  auto running = [child] {
    std::string stat = readFile("/proc/" + std::to_string(child) + "/stat");
    std::string::size_type close = stat.rfind(')');
    return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'Z';
  };
  while (running() && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(running());
}

TEST(LiveHttp, AScriptPastTheMemoryLimitFails) {
#ifdef PENRILL_UNDER_SANITIZER
  GTEST_SKIP() << "the sanitizers' shadow memory leaves no room for an address-space limit";
#endif
  Served served("image(6000,6000)\nprint(drawn)\n", {"--memory", "64"});
  Live& live = served.live;
  auto r = live.client().Get("/picture.png");
  ASSERT_TRUE(r);
  EXPECT_EQ(422, r->status);
  EXPECT_NE(std::string::npos, r->body.find("needs more memory")) << r->body;
  EXPECT_NE(std::string::npos, r->body.find("Image not created for saving.")) << r->body;
  EXPECT_EQ(0, live.stop());
}

// Copies of penrill-live and penrill in `bin`, where a stand-in for the checker goes beside them.
void copyBesideTheChecker(const TempDir& bin) {
  for (const char* name : {"penrill-live", "penrill"}) {
    std::string from = std::string(PENRILL_LIVE_BINARY).substr(0, std::string(PENRILL_LIVE_BINARY).rfind('/') + 1) + name;
    writeFile(bin.file(name), readFile(from));
    ASSERT_EQ(0, ::chmod(bin.file(name).c_str(), 0755));
  }
}

// A stand-in for the checker, found beside a copy of penrill-live: it reports a finding on line 2 of
// a script holding TODO.
TEST(LiveHttp, ShowsTheCheckersFindingsWhenItIsThere) {
  TempDir bin;
  copyBesideTheChecker(bin);
  // It answers in JSON, as penrill-check does when asked; a finding without a line is none, and a
  // warning's name goes after its message as the checker's own lines give it. Its notes come with
  // the place of the one that has its own, and a fix-it without a place is none.
  writeFile(bin.file("penrill-check"), R"(#!/bin/sh
[ "$1" = --format=json ] || exit 9
grep -q TODO "$2" || { echo '[]'; exit 0; }
cat <<EOF
[{"file": "$2", "severity": "error", "message": "no line"},
 {"file": "$2", "line": 2, "column": 3, "endColumn": 7, "severity": "warning", "warning": "todo",
  "message": "a TODO is \u006ceft", "notes": ["say what is left", "the roof is drawn on line 1"],
  "related": [{"line": 1, "column": 1, "endColumn": 2, "message": "the roof is drawn on line 1"}],
  "fixits": [{"line": 2, "column": 3, "endColumn": 7, "text": "DONE"}, {"text": "nowhere"}]}]
EOF
)");
  ASSERT_EQ(0, ::chmod(bin.file("penrill-check").c_str(), 0755));
  TempDir dir;
  writeFile(dir.file("a.pen"), "image(10,10)\n# TODO: a roof\n");
  Live live({dir.file("a.pen")}, bin.file("penrill-live"));
  EventStream events(live);
  ASSERT_TRUE(events.open());
  const char* finding =
      R"({"line":2,"column":3,"endColumn":7,"severity":"warning","message":"a TODO is left [-Wtodo]",)"
      R"("notes":[{"line":0,"column":0,"message":"say what is left"},)"
      R"({"line":1,"column":1,"message":"the roof is drawn on line 1"}],)"
      R"("fixits":[{"line":2,"column":3,"endColumn":7,"text":"DONE"}]})";
  auto run = live.client().Get("/run");
  ASSERT_TRUE(run);
  // The check follows the run; it may have ended before the stream opened.
  if (run->body.find("findings") == std::string::npos) {
    EXPECT_TRUE(events.waitFor("event: check", std::chrono::seconds(20)));
  }
  run = live.client().Get("/run");
  EXPECT_NE(std::string::npos, run->body.find(std::string("\"findings\":[") + finding + "]")) << run->body;
  ASSERT_TRUE(live.post("/text", "image(10,10)\n"));
  EXPECT_TRUE(events.waitFor(R"({"version":2,"findings":[]})", std::chrono::seconds(20)));
  EXPECT_EQ(0, live.stop());
}

// The real checker beside penrill-live: the margin gets the notes under a finding, the hint at its
// place and the fact elsewhere, and its fix-its.
TEST(LiveHttp, TheCheckersNotesAndFixItsReachThePage) {
  TempDir dir;
  writeFile(dir.file("a.pen"), "image(0,9)\nlien(1,2,3,4)\n  backgroundfill\n");
  Live live({dir.file("a.pen")});
  EventStream events(live);
  ASSERT_TRUE(events.open());
  auto run = live.client().Get("/run");
  ASSERT_TRUE(run);
  if (run->body.find("findings") == std::string::npos) {
    EXPECT_TRUE(events.waitFor("event: check", std::chrono::seconds(20)));
  }
  run = live.client().Get("/run");
  ASSERT_TRUE(run);
  EXPECT_NE(std::string::npos,
            run->body.find(R"({"line":2,"column":1,"endColumn":5,"severity":"error","message":)"
                           R"("syntax error: unknown keyword: lien.","notes":[{"line":0,"column":0,)"
                           R"("message":"did you mean 'line'?"}],"fixits":[{"line":2,"column":1,"endColumn":5,)"
                           R"("text":"line"}]})"))
      << run->body;
  EXPECT_NE(std::string::npos,
            run->body.find(R"("message":"'backgroundfill' error: 'image' not defined.","notes":[{"line":1,)"
                           R"("column":1,"message":"the image statement on line 1 made no canvas)"))
      << run->body;
  EXPECT_EQ(0, live.stop());
}

// The run's findings as the server gives them: their lines, in order, and how many more there are.
void findingsOf(const std::string& run, std::vector<int>& lines, std::size_t& more) {
  penrill::JsonValue v;
  lines.clear();
  more = 0;
  ASSERT_TRUE(penrill::parseJson(run, v)) << run.substr(0, 200);
  const penrill::JsonValue* findings = v.member("findings");
  ASSERT_TRUE(findings && findings->kind == penrill::JsonValue::Kind::kArray) << run.substr(0, 200);
  for (const penrill::JsonValue& f : findings->items) lines.push_back(static_cast<int>(f.member("line")->number));
  if (const penrill::JsonValue* m = v.member("moreFindings")) more = static_cast<std::size_t>(m->number);
}

// However many findings the checker gives, the page gets the first ones and the number of the others:
// at most kMaxFindings, and those that arrived whole within the output kept.
TEST(LiveHttp, ManyFindingsGiveTheFirstAndHowManyMore) {
  TempDir bin;
  copyBesideTheChecker(bin);
  // penrill-check's JSON with a finding on every line that begins with #, each with a message of
  // 2,000 bytes that holds what ends an item or an array in a string: about 500 fit in the output kept.
  writeFile(bin.file("penrill-check"), R"(#!/bin/sh
pad=$(printf '%1990s' '' | tr ' ' x)
printf '['
sep=
grep -n '^#' "$2" | while IFS=: read -r i rest; do
  printf '%s{"line": %d, "column": 1, "severity": "error", "message": "],{\\"%s"}' "$sep" $i "$pad"
  sep=',
'
done
printf ']\n'
)");
  ASSERT_EQ(0, ::chmod(bin.file("penrill-check").c_str(), 0755));
  const std::string error = "lien(1,2,3,4)\n";
  struct Case {
    const char* name;
    std::string text;
    std::string binary;
    std::size_t shown;  // 0: fewer than all, as many as fit
  } cases[] = {
      {"1,000 error lines", std::string(), PENRILL_LIVE_BINARY, 1000},
      {"10,000 error lines", std::string(), PENRILL_LIVE_BINARY, penrill::live::kMaxFindings},
      {"1,000 findings of 2 KB", std::string(), bin.file("penrill-live"), 0},
  };
  for (Case& k : cases) k.text = "image(10,10)\n";
  for (int i = 0; i < 1000; ++i) cases[0].text += error, cases[2].text += "#\n";
  for (int i = 0; i < 10000; ++i) cases[1].text += error;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TempDir dir;
    writeFile(dir.file("a.pen"), k.text);
    Live live({dir.file("a.pen")}, k.binary);
    EventStream events(live);
    ASSERT_TRUE(events.open());
    auto run = live.client().Get("/run");
    ASSERT_TRUE(run);
    if (run->body.find("\"findings\"") == std::string::npos) {
      EXPECT_TRUE(events.waitFor("event: check", std::chrono::seconds(30)));
      run = live.client().Get("/run");
      ASSERT_TRUE(run);
    }
    std::vector<int> lines;
    std::size_t more = 0;
    findingsOf(run->body, lines, more);
    // A finding on every line but the first.
    std::size_t all = static_cast<std::size_t>(std::count(k.text.begin(), k.text.end(), '\n')) - 1;
    if (k.shown != 0) {
      EXPECT_EQ(k.shown, lines.size());
    } else {
      EXPECT_GT(lines.size(), 400u);
      EXPECT_LT(lines.size(), 600u);
    }
    EXPECT_EQ(all, lines.size() + more);
    for (std::size_t n = 0; n < lines.size(); ++n) ASSERT_EQ(static_cast<int>(n + 2), lines[n]);
    EXPECT_EQ(0, live.stop());
  }
}

// ---- another user, links, leftovers and limits ----

constexpr uid_t kNobody = 65534;

TEST(LiveFiles, LinksAreFollowedAsTheKernelFollowsThemInSharedFolders) {
  struct Case {
    uid_t linkOwner, folderOwner;
    mode_t folderMode;
    bool follow;
  } cases[] = {
      {1000, 1000, 0755, true},    // a folder of one's own
      {2000, 1000, 0755, true},    // not shared: whoever could plant the link could change the file
      {2000, 0, 01777, false},     // another user's link in /tmp
      {1000, 0, 01777, true},      // one's own link in /tmp
      {0, 0, 01777, true},         // the folder's owner's link
      {2000, 0, 0777, true},       // world-writable but not sticky: the kernel's rule does not apply
      {2000, 0, 01775, true},      // sticky but not world-writable
      {2000, 0, 01773, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.linkOwner) + " in a folder of " + std::to_string(k.folderOwner));
    EXPECT_EQ(k.follow, penrill::live::mayFollowLink(k.linkOwner, k.folderOwner, k.folderMode, 1000));
  }
}

// Runs `command` as user nobody through setpriv; its exit status.
int asNobody(const std::string& command) {
  std::string line = "setpriv --reuid=nobody --regid=nogroup --clear-groups sh -c " + penrill_test::shellQuoted(command);
  int st = std::system(line.c_str());
  return WIFEXITED(st) ? WEXITSTATUS(st) : 128;
}

TEST(LiveFiles, ALinkAnotherUserPlantsInASharedFolderIsNeitherReadNorWrittenThrough) {
  if (::geteuid() != 0 || ::access("/usr/bin/setpriv", X_OK) != 0)
    GTEST_SKIP() << "needs root and setpriv to act as another user (nobody)";
  TempDir dir;
  ASSERT_EQ(0, ::chmod(dir.path.c_str(), 0755));
  ASSERT_EQ(0, ::mkdir(dir.file("victim").c_str(), 0755));
  writeFile(dir.file("victim/precious.txt"), "precious\n");
  ASSERT_EQ(0, ::mkdir(dir.file("sticky").c_str(), 0755));
  ASSERT_EQ(0, ::chmod(dir.file("sticky").c_str(), 01777));
  std::string script = dir.file("sticky/new.pen");
  {
    Live live({script});
    ASSERT_NE(0, live.port());
    ASSERT_EQ(0, asNobody("ln -s ../victim/precious.txt " + penrill_test::shellQuoted(script)));
    ASSERT_TRUE(penrill_test::isLink(script));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the watcher looks every 100 ms
    auto t = live.client().Get("/text");
    ASSERT_TRUE(t);
    EXPECT_EQ("", t->body);
    auto r = live.post("/save", "print(owned)\n");
    ASSERT_TRUE(r);
    EXPECT_EQ(409, r->status);
    EXPECT_EQ(script + " was replaced by a link or another user's file: not read, not saved.\n", r->body);
    EXPECT_EQ("precious\n", readFile(dir.file("victim/precious.txt")));
    EXPECT_TRUE(penrill_test::isLink(script));
    EXPECT_EQ(0, live.stop());
  }
  // Found at start, the link is refused with the reason.
  auto o = penrill_test::runProgram(PENRILL_LIVE_BINARY, {script}, dir.path, "timeout 20");
  EXPECT_EQ(1, o.status);
  EXPECT_NE(std::string::npos, o.errText.find(script + ": it is a link that another user made")) << o.errText;
  // A link of one's own in the same folder is followed, and stays a link.
  writeFile(dir.file("victim/mine.pen"), "image(2,2)\n");
  ASSERT_EQ(0, ::symlink("../victim/mine.pen", dir.file("sticky/mine.pen").c_str()));
  Live mine({dir.file("sticky/mine.pen")});
  EXPECT_EQ("image(2,2)\n", mine.client().Get("/text")->body);
  auto saved = mine.post("/save", "image(3,3)\n");
  ASSERT_TRUE(saved);
  EXPECT_EQ(200, saved->status);
  EXPECT_EQ("image(3,3)\n", readFile(dir.file("victim/mine.pen")));
  EXPECT_TRUE(penrill_test::isLink(dir.file("sticky/mine.pen")));
  EXPECT_EQ(0, mine.stop());
}

// ---- what stands in the script's place ----

// A file of `bytes` with no block of it on disk.
void writeSparse(const std::string& path, off_t bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_LE(0, fd);
  ASSERT_EQ(0, ::ftruncate(fd, bytes));
  ::close(fd);
}

// Puts `from` in the place of `to` with a rename, as editors save.
void renameOver(const std::string& from, const std::string& to) { ASSERT_EQ(0, ::rename(from.c_str(), to.c_str())); }

std::string refusedEvent(const std::string& why) { return "\"refused\":\"" + why + "\""; }

const std::string kForeign = " was replaced by a link or another user's file: not read, not saved";

TEST(LiveFiles, AScriptPastTheLimitIsNotReadAndEndsNothing) {
  TempDir dir;
  std::string big = dir.file("big.pen");
  writeSparse(big, off_t{16} << 30);
  struct Case {
    std::vector<std::string> args;
    const char* mib;
  } starts[] = {{{big}, "64"}, {{"--max-script", "1", big}, "1"}};
  for (const Case& k : starts) {
    auto o = penrill_test::runProgram(PENRILL_LIVE_BINARY, k.args, dir.path, "timeout -s KILL 20");
    EXPECT_EQ(1, o.status);
    EXPECT_EQ("penrill-live: " + big + " is larger than " + k.mib + " MiB (--max-script sets the limit).\n", o.errText);
  }

  // The limit is the largest size read, and the largest body too.
  std::string edge = dir.file("edge.pen");
  writeFile(edge, std::string(1u << 20, '#'));
  {
    Live live({"--max-script", "1", edge});
    auto t = live.client().Get("/text");
    ASSERT_TRUE(t);
    EXPECT_EQ(std::size_t{1} << 20, t->body.size());
    auto r = live.post("/text", std::string((1u << 20) + 1, '#'));
    ASSERT_TRUE(r);
    EXPECT_EQ(413, r->status);
    EXPECT_EQ("Payload Too Large: at most 1 MiB.\n", r->body);
    EventStream events(live);
    ASSERT_TRUE(events.open());
    writeFile(edge + ".new", std::string((1u << 20) + 1, '#'));
    renameOver(edge + ".new", edge);
    EXPECT_TRUE(events.waitFor(refusedEvent(edge + " on disk is larger than 1 MiB: not read"), std::chrono::seconds(5)));
    EXPECT_EQ(0, live.stop());
  }

  // While served: the text typed stays, the file is not read, and the server goes on.
  Served served("image(10,10)\n");
  Live& live = served.live;
  EventStream events(live);
  ASSERT_TRUE(events.open());
  ASSERT_TRUE(live.post("/text", "image(5,5)\n"));
  renameOver(big, served.path);
  std::string why = served.path + " on disk is larger than 64 MiB: not read";
  EXPECT_TRUE(events.waitFor(refusedEvent(why), std::chrono::seconds(5)));
  auto t = live.client().Get("/text");
  ASSERT_TRUE(t);
  EXPECT_EQ("image(5,5)\n", t->body);
  EXPECT_EQ(why, t->get_header_value("X-Penrill-Refused"));  // the client decodes it
  // A guard against growth: reading the file would take 16 GiB; the server holds a few MiB.
  EXPECT_LT(live.rssKiB(), 256 * 1024);
  auto saved = live.post("/save", "image(6,6)\n");
  ASSERT_TRUE(saved);
  EXPECT_EQ(200, saved->status);
  EXPECT_EQ("image(6,6)\n", readFile(served.path));
  EXPECT_EQ("", live.client().Get("/text")->get_header_value("X-Penrill-Refused"));
  // The user's own link to /dev/zero, which has no end, put in the script's place.
  ASSERT_EQ(0, ::symlink("/dev/zero", (served.path + ".new").c_str()));
  renameOver(served.path + ".new", served.path);
  EXPECT_TRUE(events.waitFor(refusedEvent(served.path + kForeign), std::chrono::seconds(5)));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_LT(live.rssKiB(), 256 * 1024);
  EXPECT_EQ("image(6,6)\n", live.client().Get("/text")->body);
  EXPECT_EQ(0, live.stop());
}

TEST(LiveFiles, ALinkIsFollowedOnlyWhereItStoodAtStart) {
  TempDir dir;
  std::string notes = dir.file("notes.txt");
  writeFile(notes, "notes\n");
  ASSERT_EQ(0, ::chmod(notes.c_str(), 0600));
  std::string script = dir.file("s.pen");
  writeFile(script, "image(10,10)\n");
  {
    Live live({script});
    EventStream events(live);
    ASSERT_TRUE(events.open());
    ASSERT_TRUE(live.post("/text", "image(4,4)\n"));
    // A link put in the script's place after start is neither read nor written through.
    ASSERT_EQ(0, ::symlink(notes.c_str(), (script + ".new").c_str()));
    renameOver(script + ".new", script);
    EXPECT_TRUE(events.waitFor(refusedEvent(script + kForeign) + ",\"saveOver\":true", std::chrono::seconds(5)));
    EXPECT_EQ("image(4,4)\n", live.client().Get("/text")->body);
    auto r = live.post("/save", "image(4,4)\n");
    ASSERT_TRUE(r);
    EXPECT_EQ(409, r->status);
    EXPECT_EQ(script + kForeign + ".\n", r->body);
    EXPECT_EQ("notes\n", readFile(notes));
    EXPECT_TRUE(penrill_test::isLink(script));
    // Saved over it when the user says so: the link goes, and the file written is the script.
    r = live.post("/save?over=1", "image(4,4)\n");
    ASSERT_TRUE(r);
    EXPECT_EQ(200, r->status);
    EXPECT_FALSE(penrill_test::isLink(script));
    EXPECT_EQ("image(4,4)\n", readFile(script));
    EXPECT_EQ("notes\n", readFile(notes));
    // A regular file of the user's own renamed over the name is the next version, as editors save.
    writeFile(script + ".new", "image(6,6)\n");
    renameOver(script + ".new", script);
    // The save's own file event may still be on its way, so the new version is waited for itself.
    std::string text;
    for (int i = 0; i < 100 && text != "image(6,6)\n"; ++i) {
      if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      text = live.client().Get("/text")->body;
    }
    EXPECT_EQ("image(6,6)\n", text);
    EXPECT_EQ(0, live.stop());
  }

  // A link that stood there at start leads to its file for good: changed in place, the file is
  // followed; the link led elsewhere, nothing is.
  std::string a = dir.file("a.pen"), link = dir.file("link.pen");
  writeFile(a, "image(2,2)\n");
  ASSERT_EQ(0, ::symlink("a.pen", link.c_str()));
  {
    Live live({link});
    EventStream events(live);
    ASSERT_TRUE(events.open());
    EXPECT_EQ("image(2,2)\n", live.client().Get("/text")->body);
    writeFile(a, "image(3,3)\n");
    EXPECT_TRUE(events.waitFor("event: file", std::chrono::seconds(5)));
    EXPECT_EQ("image(3,3)\n", live.client().Get("/text")->body);
    ASSERT_EQ(0, ::symlink("notes.txt", (link + ".new").c_str()));
    renameOver(link + ".new", link);
    EXPECT_TRUE(events.waitFor(refusedEvent(link + kForeign), std::chrono::seconds(5)));
    auto r = live.post("/save", "image(7,7)\n");
    ASSERT_TRUE(r);
    EXPECT_EQ(409, r->status);
    EXPECT_EQ("notes\n", readFile(notes));
    EXPECT_EQ("image(3,3)\n", readFile(a));
    EXPECT_EQ(0, live.stop());
  }

  // A link and a file of the user's own renamed over the name by turns, as fast as they go, while
  // saves are made: no save ever reaches the file the link leads to.
  std::string swapped = dir.file("swapped.pen");
  writeFile(swapped, "image(10,10)\n");
  Live live({swapped});
  std::atomic<bool> done{false};
  std::atomic<long> swaps{0};
  std::thread swapper([&] {
    while (!done) {
      std::string l = swapped + ".link", f = swapped + ".file";
      if (::symlink(notes.c_str(), l.c_str()) == 0 && ::rename(l.c_str(), swapped.c_str()) == 0) ++swaps;
      writeFile(f, "image(1,1)\n");
      if (::rename(f.c_str(), swapped.c_str()) == 0) ++swaps;
    }
  });
  std::set<int> statuses;
  for (int i = 0; i < 200; ++i) {
    auto r = live.post("/save", "print(saved)\n");
    statuses.insert(r ? r->status : 0);
  }
  done = true;
  swapper.join();
  SCOPED_TRACE(std::to_string(swaps) + " swaps");
  EXPECT_EQ("notes\n", readFile(notes));
  for (int status : statuses) EXPECT_TRUE(status == 200 || status == 409 || status == 500) << status;
  EXPECT_EQ(0, live.stop());
}

TEST(LiveFiles, AnotherUsersLinkOrFileInAGroupFolderIsNeitherReadNorSaved) {
  if (::geteuid() != 0 || ::access("/usr/bin/setpriv", X_OK) != 0)
    GTEST_SKIP() << "needs root and setpriv to act as another user (nobody)";
  TempDir dir;
  ASSERT_EQ(0, ::chmod(dir.path.c_str(), 0755));
  std::string notes = dir.file("notes.txt");  // the user's own, which nobody may read or write
  writeFile(notes, "notes\n");
  ASSERT_EQ(0, ::chmod(notes.c_str(), 0600));
  // A folder that others may write in, and not sticky, as a group's folder is to its members.
  ASSERT_EQ(0, ::mkdir(dir.file("group").c_str(), 0755));
  ASSERT_EQ(0, ::chmod(dir.file("group").c_str(), 0777));
  std::string script = dir.file("group/s.pen"), q = penrill_test::shellQuoted(script);
  writeFile(script, "image(10,10)\n");
  Live live({script});
  EventStream events(live);
  ASSERT_TRUE(events.open());
  struct Case {
    const char* what;
    std::string command;
  } cases[] = {
      {"a link to the user's notes", "ln -s ../notes.txt " + q + ".new && mv -T " + q + ".new " + q},
      {"a file of its own", "printf 'print(owned)\\n' > " + q + ".new && mv -T " + q + ".new " + q},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    events.skipSeen();
    ASSERT_EQ(0, asNobody(k.command));
    EXPECT_TRUE(events.waitFor(refusedEvent(script + kForeign), std::chrono::seconds(5)));
    EXPECT_EQ("image(10,10)\n", live.client().Get("/text")->body);
    auto r = live.post("/save", "image(10,10)\n");
    ASSERT_TRUE(r);
    EXPECT_EQ(409, r->status);
    EXPECT_EQ("notes\n", readFile(notes));
    r = live.post("/save?over=1", "image(10,10)\n");
    ASSERT_TRUE(r);
    EXPECT_EQ(200, r->status);
    struct stat st;
    ASSERT_EQ(0, ::lstat(script.c_str(), &st));
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(0u, st.st_uid);
    EXPECT_EQ("image(10,10)\n", readFile(script));
    EXPECT_EQ("notes\n", readFile(notes));
  }
  EXPECT_EQ(0, live.stop());
}

TEST(LiveFiles, WhatIsNoRegularFileIsLookedAtAndNeverWaitedFor) {
  TempDir dir;
  ASSERT_EQ(0, ::mkfifo(dir.file("fifo.pen").c_str(), 0600));
  ASSERT_EQ(0, ::mkdir(dir.file("folder.pen").c_str(), 0700));
  ASSERT_EQ(0, ::symlink("/dev/null", dir.file("device.pen").c_str()));
  ASSERT_EQ(0, ::symlink("/dev/zero", dir.file("zero.pen").c_str()));
  int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  struct sockaddr_un addr = {};
  addr.sun_family = AF_UNIX;
  std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", dir.file("socket.pen").c_str());
  ASSERT_EQ(0, ::bind(sock, reinterpret_cast<struct sockaddr*>(&addr), sizeof addr));
  for (const char* name : {"fifo.pen", "folder.pen", "device.pen", "zero.pen", "socket.pen"}) {
    SCOPED_TRACE(name);
    // Killed if it hangs: a server waiting in open() has its stop signals held back yet.
    auto o = penrill_test::runProgram(PENRILL_LIVE_BINARY, {dir.file(name)}, dir.path, "timeout -s KILL 20");
    EXPECT_EQ(1, o.status);
    EXPECT_EQ("penrill-live: " + dir.file(name) + " is not a regular file\n", o.errText);
  }
  ::close(sock);

  // While served: a FIFO renamed over the script is not opened for reading, and a save is answered.
  Served served("image(10,10)\n");
  Live& live = served.live;
  EventStream events(live);
  ASSERT_TRUE(events.open());
  ASSERT_EQ(0, ::mkfifo((served.path + ".new").c_str(), 0600));
  renameOver(served.path + ".new", served.path);
  EXPECT_TRUE(events.waitFor(refusedEvent(served.path + " is not a regular file") + ",\"saveOver\":false",
                             std::chrono::seconds(5)));
  auto c = live.client();
  c.set_read_timeout(std::chrono::seconds(10));
  auto r = c.Post("/save", "image(2,2)\n", "text/plain");
  ASSERT_TRUE(r) << "the save was not answered";
  EXPECT_EQ(500, r->status);
  EXPECT_EQ("Cannot save " + served.path + ": not a regular file.\n", r->body);
  EXPECT_EQ("image(10,10)\n", c.Get("/text")->body);
  events.skipSeen();
  writeFile(served.path + ".new", "image(3,3)\n");
  renameOver(served.path + ".new", served.path);
  EXPECT_TRUE(events.waitFor("event: file", std::chrono::seconds(5)));
  auto t = c.Get("/text");
  EXPECT_EQ("image(3,3)\n", t->body);
  EXPECT_EQ("", t->get_header_value("X-Penrill-Refused"));
  EXPECT_EQ(0, live.stop());
}

TEST(LiveHttp, AnotherUserOfTheMachineReadsAndChangesNothing) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user (nobody)";
  TempDir dir;  // 0700: nobody can read the script itself
  std::string script = dir.file("a.pen");
  writeFile(script, "image(10,10)\n# private\n");
  Live live({script});
  ASSERT_NE(0, live.port());
  // The server's work folder and everything in it are its user's alone.
  for (const std::string& name : listDir(live.tmp())) {
    if (name.compare(0, 13, "penrill-live.") != 0) continue;
    struct stat st;
    ASSERT_EQ(0, ::stat((live.tmp() + "/" + name).c_str(), &st));
    EXPECT_EQ(0700u, st.st_mode & 0777);
  }
  // As user nobody: the page's shell, then every way to the text or a save with what it could find.
  pid_t child = ::fork();
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(10);
    httplib::Client c("127.0.0.1", live.port());
    c.set_read_timeout(std::chrono::seconds(20));
    auto page = c.Get("/");
    if (!page || page->status != 200) ::_exit(11);
    std::smatch m;
    std::string guess = std::regex_search(page->body, m, std::regex("[0-9a-f]{32}")) ? std::string(m[0]) : "";
    if (guess == live.token()) ::_exit(12);
    for (const char* path :
         {"/text", "/picture.png", "/run", "/events", "/owners", "/owner?x=1&y=1", "/step.png?line=1"}) {
      auto r = c.Get(path, {{"X-Penrill-Token", guess}});
      if (!r || r->status != 403 || r->body.find("private") != std::string::npos) ::_exit(13);
    }
    auto save = c.Post("/save", {{"X-Penrill-Token", guess}}, "print(owned)\n", "text/plain");
    if (!save || save->status != 403) ::_exit(14);
    ::_exit(0);
  }
  int st = 0;
  ASSERT_EQ(child, ::waitpid(child, &st, 0));
  EXPECT_TRUE(WIFEXITED(st));
  EXPECT_EQ(0, WEXITSTATUS(st)) << "10: no other user; 11: no shell; 12: the shell holds the secret; "
                                   "13: something served without it; 14: a save without it";
  EXPECT_EQ("image(10,10)\n# private\n", readFile(script));
  EXPECT_EQ(0, live.stop());
}

// The work folder of a server serving in `tmp`, and what it holds; empty when there is none.
std::vector<std::string> workFolderFiles(const std::string& tmp, std::string* name = nullptr) {
  for (const std::string& entry : listDir(tmp)) {
    if (entry.compare(0, 13, "penrill-live.") != 0) continue;
    if (name) *name = entry;
    return listDir(tmp + "/" + entry);
  }
  return {};
}

TEST(LiveHttp, NothingIsLeftBehindHoweverARunOrTheServerEnds) {
  // PNG encoding of a large canvas takes seconds: the time limit stops penrill while it saves.
  Served served("image(10,10)\n", {"--timeout", "1"});
  Live& live = served.live;
  auto c = live.client();
  ASSERT_EQ(200, c.Get("/picture.png")->status);
  ASSERT_TRUE(live.post("/text", "image(8000,8000)\n"));
  auto r = c.Get("/picture.png");
  ASSERT_TRUE(r);
  EXPECT_EQ(422, r->status);
  EXPECT_NE(std::string::npos, r->body.find("time limit")) << r->body;
  EXPECT_EQ(std::vector<std::string>{"script.pen"}, workFolderFiles(live.tmp()));
  // A newer text during the save.
  EventStream events(live);
  ASSERT_TRUE(events.open());
  ASSERT_TRUE(live.post("/text", "image(8000,8001)\n"));
  ASSERT_NE(0, live.waitForChild());
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  ASSERT_TRUE(live.post("/text", "image(3,3)\n"));
  EXPECT_TRUE(events.waitFor("\"outcome\":\"stopped\"", std::chrono::seconds(20)));
  ASSERT_EQ(200, c.Get("/picture.png")->status);
  EXPECT_EQ(std::vector<std::string>{"script.pen"}, workFolderFiles(live.tmp()));
  EXPECT_EQ(0, live.stop());
  EXPECT_EQ(std::vector<std::string>{"stderr"}, listDir(live.tmp())) << "the work folder stays";

  // A killed server cannot tidy up; the next one started with the same TMPDIR does.
  TempDir tmp;
  std::string killed;
  {
    Live first({served.path}, PENRILL_LIVE_BINARY, tmp.path);
    ASSERT_NE(0, first.port());
    ASSERT_EQ(200, first.client().Get("/picture.png")->status);
    ASSERT_FALSE(workFolderFiles(tmp.path, &killed).empty());
    ::kill(first.pid(), SIGKILL);
    EXPECT_EQ(128 + SIGKILL, first.stop());
  }
  ASSERT_TRUE(penrill_test::exists(tmp.file(killed)));
  Live second({served.path}, PENRILL_LIVE_BINARY, tmp.path);
  ASSERT_NE(0, second.port());
  EXPECT_FALSE(penrill_test::exists(tmp.file(killed)));
  EXPECT_EQ(1u, listDir(tmp.path).size()) << "only the running server's own";
  EXPECT_EQ(0, second.stop());
  EXPECT_EQ(std::vector<std::string>{}, listDir(tmp.path));
}

TEST(LiveHttp, ADeletedScriptShowsAsNotOnDiskAndItsTextStays) {
  Served served("image(10,10)\n");
  Live& live = served.live;
  EventStream events(live);
  ASSERT_TRUE(events.open());
  ASSERT_EQ(0, ::unlink(served.path.c_str()));
  EXPECT_TRUE(events.waitFor("\"onDisk\":false", std::chrono::seconds(5)));
  auto t = live.client().Get("/text");
  ASSERT_TRUE(t);
  EXPECT_EQ("image(10,10)\n", t->body);
  EXPECT_EQ("0", t->get_header_value("X-Penrill-On-Disk"));
  writeFile(served.path, "image(10,10)\n");
  EXPECT_TRUE(events.waitFor("\"onDisk\":true", std::chrono::seconds(5)));
  EXPECT_EQ("1", live.client().Get("/text")->get_header_value("X-Penrill-On-Disk"));
  EXPECT_EQ(0, live.stop());
}

// A picture too large for the file-size limit the server runs under: its run fails as a full disk
// would make it, and the messages name the picture, never the work folder.
TEST(LiveHttp, MessagesNameThePictureNeverTheWorkFolder) {
  // Lines of random colours and ends, whose PNG is some 40 KB; the script itself is under 5 KB.
  std::string script = "image(400,400)\n";
  std::uint32_t s = 5;
  auto next = [&s](std::uint32_t n) {
    s = s * 1664525u + 1013904223u;
    return std::to_string((s >> 8) % n);
  };
  for (int i = 0; i < 120; ++i)
    script += "linecolor(" + next(1u << 24) + ")\nline(" + next(400) + "," + next(400) + "," + next(400) + "," +
              next(400) + ")\n";
  TempDir dir;
  writeFile(dir.file("a.pen"), script);
  struct rlimit before;
  ASSERT_EQ(0, ::getrlimit(RLIMIT_FSIZE, &before));
  struct rlimit small = before;
  small.rlim_cur = 16 << 10;
  ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &small));
  std::unique_ptr<Live> live;
  try {
    live = std::make_unique<Live>(std::vector<std::string>{dir.file("a.pen")});
  } catch (...) {
  }
  ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &before));
  ASSERT_TRUE(live);
  auto r = live->client().Get("/picture.png");
  ASSERT_TRUE(r);
  EXPECT_EQ(422, r->status);
  EXPECT_NE(std::string::npos, r->body.find("cannot write the picture: File too large")) << r->body;
  EXPECT_EQ(std::string::npos, r->body.find(live->tmp())) << r->body;
  EXPECT_EQ(0, live->stop());
}

TEST(LiveHttp, OutputCutAtTheLimitSaysHowMuchWasLeftOut) {
  std::string script = "image(2,2)\n";
  std::string line = "print(" + std::string(50, 'x') + ")\n";
  for (int i = 0; i < 25000; ++i) script += line;  // 25000 lines of 51 bytes: over 1 MiB of output
  Served served(script);
  auto run = served.live.client().Get("/run");
  ASSERT_TRUE(run);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(run->body, m, std::regex(R"(kept the first 1048576 bytes of the output and left out (\d+) more)")))
      << run->body.substr(run->body.size() - std::min<std::size_t>(run->body.size(), 300));
  // What was printed, less what was kept; the "Saving" line of the renderer's own file comes after it.
  EXPECT_GE(std::stol(m[1]), 25000L * 51 - 1048576);
  EXPECT_EQ(0, served.live.stop());
}

// A connection that sends one byte of a request and nothing more.
int slowClient(int port) {
  int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  struct sockaddr_in a = {};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(s, reinterpret_cast<struct sockaddr*>(&a), sizeof a) != 0 || ::send(s, "G", 1, MSG_NOSIGNAL) != 1) {
    ::close(s);
    return -1;
  }
  return s;
}

// True when the server has closed `s`.
bool closedByServer(int s) {
  struct pollfd p = {s, POLLIN, 0};
  char c;
  return ::poll(&p, 1, 0) == 1 && ::recv(s, &c, 1, MSG_DONTWAIT) <= 0;
}

// The page's shell is served within a read timeout of 5 s.
void expectShellAnswers(const Live& live) {
  auto client = live.stranger();
  client.set_read_timeout(std::chrono::seconds(5));
  auto shell = client.Get("/");
  ASSERT_TRUE(shell) << httplib::to_string(shell.error());
  EXPECT_EQ(200, shell->status);
}

TEST(LiveLimits, SlowClientsWithoutTheSecretTakeNothingFromThePage) {
  Served served("image(10,10)\n");
  Live& live = served.live;
  ASSERT_EQ(200, live.client().Get("/picture.png")->status);
  std::vector<int> slow;
  for (int i = 0; i < 150; ++i) {
    int s = slowClient(live.port());
    ASSERT_GE(s, 0);
    slow.push_back(s);
  }
  // The page is answered while they hang, within a read timeout far below theirs.
  expectShellAnswers(live);
  auto c = live.client();
  c.set_read_timeout(std::chrono::seconds(5));
  for (const char* path : {"/picture.png", "/text", "/run"}) {
    SCOPED_TRACE(path);
    auto r = c.Get(path);
    ASSERT_TRUE(r) << httplib::to_string(r.error());
    EXPECT_EQ(200, r->status);
  }
  // None is kept past the deadline of a request without the secret.
  auto deadline = Clock::now() + std::chrono::seconds(20);
  std::size_t closed = 0;
  while (Clock::now() < deadline) {
    closed = 0;
    for (int s : slow) closed += closedByServer(s);
    if (closed == slow.size()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  EXPECT_EQ(slow.size(), closed);
  for (int s : slow) ::close(s);

  // Headers without end: cut off within a bounded size, and the server's memory stays as it was.
  long before = live.rssKiB();
  int s = slowClient(live.port());
  ASSERT_GE(s, 0);
  std::string head = "ET / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(live.port()) + "\r\n";
  std::string header = "X-Filler: " + std::string(8000, 'a') + "\r\n";
  ssize_t sent = ::send(s, head.data(), head.size(), MSG_NOSIGNAL);
  for (int i = 0; i < 25000 && sent > 0; ++i) sent = ::send(s, header.data(), header.size(), MSG_NOSIGNAL);
  EXPECT_LT(sent, 0) << "all 25,000 headers were taken in";
  std::string answer;
  char buf[4096];
  for (ssize_t n; (n = ::recv(s, buf, sizeof buf, 0)) > 0;) answer.append(buf, static_cast<std::size_t>(n));
  ::close(s);
  EXPECT_EQ(431, statusOf(answer)) << answer.substr(0, 100);
  EXPECT_LT(live.rssKiB(), before + 16 * 1024);
  EXPECT_EQ(0, live.stop());
}

// An event stream opened by hand: the socket, once its answer's status line came; -1 when it did not.
int openStream(const Live& live, int& status) {
  int s = slowClient(live.port());
  if (s < 0) return -1;
  std::string rest = "ET /events HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(live.port()) +
                     "\r\nX-Penrill-Token: " + live.token() + "\r\n\r\n";
  ::send(s, rest.data(), rest.size(), MSG_NOSIGNAL);
  char buf[256] = {};
  struct timeval tv = {20, 0};
  ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  ssize_t n = ::recv(s, buf, sizeof buf - 1, 0);
  status = n > 0 ? statusOf(std::string(buf, static_cast<std::size_t>(n))) : 0;
  return s;
}

TEST(LiveLimits, RequestsWaitingForASlowRunHoldUpNoOther) {
  Served served("image(10,10)\n", {"--timeout", "120"});
  Live& live = served.live;
  ASSERT_EQ(200, live.client().Get("/picture.png")->status);
  std::string slow = versionOf(live.post("/text", kSlowScript));
  ASSERT_FALSE(slow.empty());
  // More waiting pictures than a server with a thread for each connection would have threads.
  std::vector<int> waiting;
  std::string request = "ET /picture.png?v=" + slow + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(live.port()) +
                        "\r\nX-Penrill-Token: " + live.token() + "\r\n\r\n";
  for (int i = 0; i < 120; ++i) {
    int s = slowClient(live.port());
    ASSERT_GE(s, 0);
    ASSERT_EQ(static_cast<ssize_t>(request.size()), ::send(s, request.data(), request.size(), MSG_NOSIGNAL));
    waiting.push_back(s);
  }
  expectShellAnswers(live);
  auto c = live.client();
  c.set_read_timeout(std::chrono::seconds(5));
  auto text = c.Get("/text");
  ASSERT_TRUE(text) << httplib::to_string(text.error());
  EXPECT_EQ(kSlowScript, text->body);
  // The picture before the slow one is still there to show.
  auto before = c.Get("/picture.png?v=1");
  ASSERT_TRUE(before) << httplib::to_string(before.error());
  EXPECT_EQ(200, before->status);
  // A newer text answers every waiting request: its run was stopped.
  ASSERT_TRUE(live.post("/text", "image(2,2)\n"));
  for (int s : waiting) {
    char buf[64] = {};
    struct timeval tv = {20, 0};
    ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ssize_t n = ::recv(s, buf, sizeof buf - 1, 0);
    EXPECT_EQ(409, n > 0 ? statusOf(buf) : 0);
    ::close(s);
  }
  EXPECT_EQ(0, live.stop());
}

TEST(LiveLimits, AStepWhoseClientHungUpIsNeitherDrawnNorKept) {
  // 6,000 lines of their own colours and ends: each step's picture is some 3 MB.
  std::string script = "image(1200,1200)\n";
  std::uint32_t seed = 1;
  auto next = [&seed](std::uint32_t below) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % below;
  };
  for (int i = 0; i < 6000; ++i)
    script += "linecolor(" + std::to_string(next(1u << 24)) + ")\nline(" + std::to_string(next(1200)) + "," +
              std::to_string(next(1200)) + "," + std::to_string(next(1200)) + "," + std::to_string(next(1200)) + ")\n";
  Served served(script);
  Live& live = served.live;
  auto c = live.client();
  std::string v = versionOf(c.Get("/run"));
  ASSERT_FALSE(v.empty());
  const std::string path = "/step.png?line=12001&version=" + v;
  long before = live.rssKiB();
  std::string request = "ET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(live.port()) +
                        "\r\nX-Penrill-Token: " + live.token() + "\r\n\r\n";
  std::vector<int> gone;
  for (int i = 0; i < 100; ++i) {
    int s = slowClient(live.port());
    ASSERT_GE(s, 0);
    ASSERT_EQ(static_cast<ssize_t>(request.size()), ::send(s, request.data(), request.size(), MSG_NOSIGNAL));
    gone.push_back(s);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  for (int s : gone) ::close(s);
  // Drawn for all hundred, the next step would wait behind them and the server keep their pictures.
  auto r = c.Get(path.c_str());
  ASSERT_TRUE(r) << httplib::to_string(r.error());
  EXPECT_EQ(200, r->status) << r->body;
  EXPECT_LT(live.rssKiB(), before + 128 * 1024);
  EXPECT_EQ(0, live.stop());
}

TEST(LiveLimits, ALongRunsDocumentIsBoundedAndSharedByItsReaders) {
  std::string script = "image(100,100)\n";
  for (int i = 0; i < 1000000; ++i) script += "line(1,1,5,5)\n";
  Served served(script, {"--timeout", "600"});
  Live& live = served.live;
  auto c = live.client();
  c.set_read_timeout(std::chrono::seconds(600));
  auto run = c.Get("/run");
  ASSERT_TRUE(run);
  ASSERT_NE(std::string::npos, run->body.find("\"outcome\":\"picture\"")) << run->body.substr(0, 300);
  EXPECT_NE(std::string::npos, run->body.find("\"stepCount\":1000001,"));
  // The first 10,000 steps' lines, whatever the number of statements.
  EXPECT_LT(run->body.size(), 200000u);
  // Clients that ask for it and read nothing hold no copy of their own.
  long before = live.rssKiB();
  std::string request = "ET /run HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(live.port()) +
                        "\r\nX-Penrill-Token: " + live.token() + "\r\n\r\n";
  std::vector<int> unread;
  for (int i = 0; i < 16; ++i) {
    int s = slowClient(live.port());
    ASSERT_GE(s, 0);
    int small = 4096;
    ::setsockopt(s, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    ASSERT_EQ(static_cast<ssize_t>(request.size()), ::send(s, request.data(), request.size(), MSG_NOSIGNAL));
    unread.push_back(s);
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_LT(live.rssKiB(), before + 32 * 1024);
  for (int s : unread) ::close(s);
  EXPECT_EQ(0, live.stop());
}

TEST(LiveLimits, BodiesInFlightAreBoundedTogether) {
  Served served("image(10,10)\n");
  Live& live = served.live;
  const std::string head = "POST /text HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(live.port()) +
                           "\r\nX-Penrill-Token: " + live.token() + "\r\nContent-Type: text/plain\r\n";
  // Clients that tell a 60 MB body and hold it back: those past the bound are answered at once.
  const std::size_t told = 60000000;
  std::vector<int> held;
  int refused = 0;
  for (int i = 0; i < 6; ++i) {
    int s = slowClient(live.port());
    ASSERT_GE(s, 0);
    std::string rest = head.substr(1) + "Content-Length: " + std::to_string(told) + "\r\n\r\n";
    ASSERT_EQ(static_cast<ssize_t>(rest.size()), ::send(s, rest.data(), rest.size(), MSG_NOSIGNAL));
    struct pollfd p = {s, POLLIN, 0};
    if (::poll(&p, 1, 1000) <= 0) {
      held.push_back(s);
      continue;
    }
    char buf[512] = {};
    ssize_t n = ::recv(s, buf, sizeof buf - 1, 0);
    std::string answer(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
    EXPECT_EQ(503, statusOf(answer));
    EXPECT_NE(std::string::npos, answer.find("Retry-After: 1\r\n")) << answer;
    EXPECT_NE(std::string::npos, answer.find("penrill-live is receiving too much at once; try again")) << answer;
    ++refused;
    ::close(s);
  }
  EXPECT_EQ(6 - static_cast<int>(penrill::live::kBodiesInFlight / told), refused);
  // A body sent in chunks, with no length told, is refused once it no longer fits beside them, and
  // taken once they have gone.
  std::string chunked = head + "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
  std::string chunk(1u << 20, '#');
  for (int i = 0; i < 32; ++i) chunked += "100000\r\n" + chunk + "\r\n";
  chunked += "0\r\n\r\n";
  EXPECT_EQ(503, statusOf(rawExchange(live.port(), chunked)));
  for (int s : held) ::close(s);
  int status = 0;
  for (int i = 0; i < 50 && status != 200; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    status = statusOf(rawExchange(live.port(), chunked));
  }
  EXPECT_EQ(200, status);
  EXPECT_EQ(0, live.stop());
}

TEST(LiveLimits, EventStreamsAreBoundedAndAClosedOneIsFreedAtOnce) {
  Served served("image(10,10)\n");
  Live& live = served.live;
  std::vector<int> streams;
  for (int i = 0; i < 32; ++i) {
    int status = 0;
    int s = openStream(live, status);
    ASSERT_EQ(200, status) << "stream " << i;
    streams.push_back(s);
  }
  int status = 0;
  int refused = openStream(live, status);
  EXPECT_EQ(503, status);
  ::close(refused);
  // The page and its picture are still served while every stream is taken.
  auto c = live.client();
  c.set_read_timeout(std::chrono::seconds(5));
  ASSERT_TRUE(c.Get("/picture.png"));
  // A page that goes frees its stream's place for the next, not 15 s later.
  ::close(streams.back());
  streams.pop_back();
  int again = -1;
  for (int i = 0; i < 20 && status != 200; ++i) {
    if (again >= 0) ::close(again);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    again = openStream(live, status);
  }
  EXPECT_EQ(200, status) << "the closed stream's place was not freed within a second";
  streams.push_back(again);
  for (int s : streams) ::close(s);
  EXPECT_EQ(0, live.stop());
}

TEST(LiveEvents, KeptEventsAreBoundedInBytes) {
  penrill::live::EventLog log(4u << 20);
  std::string mib(1u << 20, 'x');
  for (int i = 0; i < 10; ++i) log.add("run", "\"" + mib + "\"");
  EXPECT_LE(log.bytes(), 4u << 20);
  EXPECT_EQ(10u, log.last());
  std::string all;
  log.since(0, all);
  EXPECT_EQ(log.bytes(), all.size());
  EXPECT_EQ(0u, all.find("event: run\ndata: \""));
  // The newest is kept whatever its size; only the events after `seen` are given.
  log.add("file", "\"" + std::string(5u << 20, 'y') + "\"");
  std::string newest;
  log.since(10, newest);
  EXPECT_EQ(log.bytes(), newest.size());
  EXPECT_EQ(0u, newest.find("event: file\n"));
  std::string none;
  log.since(11, none);
  EXPECT_EQ("", none);
}

TEST(LiveCli, CommandLine) {
  TempDir dir;
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* err;
  } cases[] = {
      {{}, 2, "penrill-live: no SCRIPT\nusage: penrill-live"},
      {{"--port", "x", "a.pen"}, 2, "--port needs a number"},
      {{"--port", "70000", "a.pen"}, 2, "--port needs a number"},
      {{"--timeout", "0", "a.pen"}, 2, "--timeout needs a number"},
      {{"--memory", "-1", "a.pen"}, 2, "--memory needs"},
      {{"--max-script", "0", "a.pen"}, 2, "--max-script needs a whole number of MiB from 1"},
      {{"--max-script", "1.5", "a.pen"}, 2, "--max-script needs"},
      {{"--colour", "a.pen"}, 2, "unknown option --colour"},
      {{"a.pen", "b.pen"}, 2, "only one SCRIPT"},
  };
  for (const Case& k : cases) {
    auto o = penrill_test::runProgram(PENRILL_LIVE_BINARY, k.args, dir.path, "timeout 20");
    SCOPED_TRACE(o.errText);
    EXPECT_EQ(k.status, o.status);
    EXPECT_NE(std::string::npos, o.errText.find(k.err));
    EXPECT_EQ("", o.out);
  }
}

TEST(LiveCli, AnAddressBeyondLoopbackIsWarnedOf) {
  TempDir dir;
  writeFile(dir.file("a.pen"), "image(10,10)\n");
  Live def({dir.file("a.pen")});
  Live other({"--host", "127.0.0.2", dir.file("a.pen")});
  ASSERT_NE(0, other.port());
  EXPECT_EQ("penrill-live: serving " + dir.file("a.pen") + " at http://127.0.0.2:" + std::to_string(other.port()) +
                "/?token=" + other.token(),
            other.line());
  httplib::Client c("127.0.0.2", other.port());
  auto r = c.Get("/");
  ASSERT_TRUE(r);
  EXPECT_EQ(200, r->status);
  // Every address of the network: the secret would cross it in clear.
  Live any({"--host", "0.0.0.0", dir.file("a.pen")});
  ASSERT_NE(0, any.port());
  // The same port taken a second time is an error.
  auto busy = penrill_test::runProgram(PENRILL_LIVE_BINARY, {"--port", std::to_string(def.port()), "a.pen"}, dir.path, "timeout 20");
  EXPECT_EQ(1, busy.status);
  EXPECT_NE(std::string::npos, busy.errText.find("cannot listen on 127.0.0.1:" + std::to_string(def.port())));
  EXPECT_EQ(0, any.stop());
  EXPECT_NE(std::string::npos, any.errText().find("penrill-live: warning: listening on 0.0.0.0: the address with its secret"));
  EXPECT_NE(std::string::npos, any.errText().find("SSH tunnel"));
  EXPECT_EQ(0, other.stop());
  EXPECT_EQ("", other.errText());
  EXPECT_EQ(0, def.stop());
  EXPECT_EQ("", def.errText());
}

// A dump of the server would hold the secret and the text.
TEST(LiveCli, TheServerWritesNoCoreDump) {
  struct rlimit before;
  ASSERT_EQ(0, ::getrlimit(RLIMIT_CORE, &before));
  if (before.rlim_max == 0) GTEST_SKIP() << "core dumps are off for this process and its children already";
  // The server is started with dumps allowed, as a shell with ulimit -c unlimited starts it.
  struct rlimit allowed = {before.rlim_max, before.rlim_max};
  ASSERT_EQ(0, ::setrlimit(RLIMIT_CORE, &allowed));
  Served served("image(10,10)\n");
  ::setrlimit(RLIMIT_CORE, &before);
  ASSERT_NE(0, served.live.port());
  std::string limits = readFile("/proc/" + std::to_string(served.live.pid()) + "/limits");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(limits, m, std::regex(R"(Max core file size +(\S+) +(\S+))"))) << limits;
  EXPECT_EQ("0", m[1].str());
  EXPECT_EQ("0", m[2].str());
  EXPECT_EQ(0, served.live.stop());
}

TEST(LiveCli, EndsCleanlyOnASignalRightAfterStarting) {
  Served served("image(10,10)\n");
  EXPECT_EQ(0, served.live.stop());
  for (int i = 0; i < 5; ++i) {
    Live again({served.path});
    EXPECT_NE(0, again.port());
    EXPECT_EQ(0, again.stop());
  }
}

// 50 clients edit, ask for pictures and pages for 10 s: every answer is one the interface promises,
// and the server's memory does not keep growing.
TEST(LiveSoak, FiftyClientsForTenSeconds) {
  Served served("image(10,10)\n");
  Live& live = served.live;
  std::string token = live.token();
  ASSERT_FALSE(token.empty());
  constexpr int kClients = 50;
  const auto kRun = std::chrono::seconds(10);
  std::atomic<long> requests{0}, failures{0};
  std::atomic<bool> stop{false};
  std::mutex m;
  std::string firstFailure;
  auto fail = [&](const std::string& what) {
    ++failures;
    std::lock_guard<std::mutex> lock(m);
    if (firstFailure.empty()) firstFailure = what;
  };
  std::vector<std::thread> clients;
  for (int i = 0; i < kClients; ++i) {
    clients.emplace_back([&, i] {
      auto c = live.client();
      c.set_keep_alive(true);
      for (int n = 0; !stop && n < 100000; ++n) {
        std::string script = "image(" + std::to_string(10 + i) + "," + std::to_string(5 + n % 50) +
                             ")\nfillcolor(" + std::to_string(i * 1000 + n) + ")\nbackgroundfill\nprint(" +
                             std::to_string(i) + ")\n";
        auto e = c.Post("/text", {{"X-Penrill-Token", token}}, script, "text/plain");
        if (!e || e->status != 200) {
          fail("edit " + std::to_string(n) + ": " + (e ? std::to_string(e->status) : httplib::to_string(e.error())));
          continue;
        }
        auto p = c.Get(("/picture.png?v=" + versionOf(e)).c_str());
        // The picture of this text, or word that a newer text took its place.
        if (!p || (p->status != 200 && p->status != 409))
          fail("picture: " + (p ? std::to_string(p->status) + " " + p->body : httplib::to_string(p.error())));
        if (n % 10 == 0) {
          auto g = c.Get("/");
          if (!g || g->status != 200) fail("page");
        }
        requests += 2;
      }
    });
  }
  std::this_thread::sleep_for(std::chrono::seconds(2));
  long rssEarly = live.rssKiB();
  std::this_thread::sleep_for(kRun - std::chrono::seconds(2));
  long rssLate = live.rssKiB();
  stop = true;
  for (std::thread& t : clients) t.join();
  EXPECT_EQ(0, failures.load()) << firstFailure;
  EXPECT_GT(requests.load(), 2L * kClients);
#ifndef PENRILL_UNDER_SANITIZER
  // The sanitizer keeps freed memory in quarantine, so there the leak check at exit speaks instead.
  EXPECT_LT(rssLate, rssEarly + rssEarly / 2 + 8 * 1024) << "RSS " << rssEarly << " KiB after 2 s, " << rssLate
                                                          << " KiB after 10 s";
#endif
  std::printf("%ld requests; RSS %ld KiB after 2 s, %ld KiB after 10 s\n", requests.load(), rssEarly, rssLate);
  EXPECT_EQ(0, live.stop());
}

}  // namespace
