// server.cpp: the routes, the checks every request passes first, the render loop and the file watcher.
#include "server.h"

#include <httplib.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "json.h"
#include "page_files.h"

namespace penrill::live {

namespace {

// Each connection holds a thread for as long as it stays open (event streams and waits for a picture
// included), so the pool is larger than a few pages and scripted clients need.
constexpr std::size_t kThreads = 96;
// Event streams beyond this are refused, so streams alone cannot take every thread.
constexpr int kMaxStreams = 32;
// The events kept for streams that are a little behind.
constexpr std::size_t kKeptEvents = 64;
constexpr auto kWatchInterval = std::chrono::milliseconds(100);
// A stream without events sends a comment this often, so a closed page is noticed.
constexpr auto kStreamKeepAlive = std::chrono::seconds(15);
constexpr const char* kTokenHeader = "X-Penrill-Token";

std::string_view pageFile(std::string_view name) {
  for (const PageFile& f : pageFiles())
    if (f.name == name) return f.bytes;
  return {};
}

std::string htmlEscape(std::string_view s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

void replaceAll(std::string& s, std::string_view from, std::string_view to) {
  for (std::string::size_type pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
    s.replace(pos, from.size(), to);
}

bool sameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

const char* outcomeName(Outcome o) {
  switch (o) {
    case Outcome::kPicture: return "picture";
    case Outcome::kFailed: return "failed";
    case Outcome::kTimedOut: return "timeout";
    case Outcome::kStopped: return "stopped";
  }
  return "failed";
}

// Reads the `v` parameter; 0 when it is absent or no number.
std::uint64_t versionParam(const httplib::Request& req) {
  if (!req.has_param("v")) return 0;
  std::string v = req.get_param_value("v");
  std::uint64_t n = 0;
  for (char c : v) {
    if (c < '0' || c > '9' || n > (UINT64_MAX - 9) / 10) return 0;
    n = n * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return n;
}

void plain(httplib::Response& res, int status, const std::string& text) {
  res.status = status;
  res.set_content(text, "text/plain; charset=utf-8");
}

}  // namespace

std::string randomToken() {
  unsigned char bytes[16];
  std::size_t got = 0;
  while (got < sizeof bytes) {
    ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return "";
    got += static_cast<std::size_t>(n);
  }
  static const char hex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    out += hex[b >> 4];
    out += hex[b & 15];
  }
  return out;
}

LiveServer::LiveServer(Options options)
    : opt_(std::move(options)),
      http_(std::make_unique<httplib::Server>()),
      renderer_(opt_.penrill, opt_.workDir, opt_.limits) {}

LiveServer::~LiveServer() {
  stop();
  if (renderThread_.joinable()) renderThread_.join();
  if (watchThread_.joinable()) watchThread_.join();
}

std::string LiveServer::urlHost() const {
  return opt_.host.find(':') != std::string::npos ? "[" + opt_.host + "]" : opt_.host;
}

bool LiveServer::start(std::string& why) {
  token_ = randomToken();
  if (token_.empty()) {
    why = "no random numbers for the request token";
    return false;
  }
  std::string text, readWhy;
  bool missing = false;
  stamp_ = stampOf(opt_.script);
  if (!readWhole(opt_.script, text, readWhy, missing) && !missing) {
    why = "cannot read " + opt_.script + ": " + readWhy;
    return false;
  }
  diskText_ = text;
  text_ = std::move(text);
  version_ = 1;

  http_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  http_->set_payload_max_length(kMaxBody);
  // Not the library's default SO_REUSEPORT, under which a second server could take the same port and
  // share its connections; and not inherited by the renderer's children.
  int listening = -1;
  http_->set_socket_options([&listening](int sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    ::fcntl(sock, F_SETFD, FD_CLOEXEC);
    listening = sock;
  });
  routes();
  port_ = opt_.port == 0 ? http_->bind_to_any_port(opt_.host) : (http_->bind_to_port(opt_.host, opt_.port) ? opt_.port : -1);
  int bindErrno = errno;
  http_->set_socket_options([](int sock) { ::fcntl(sock, F_SETFD, FD_CLOEXEC); });  // drops the reference
  if (port_ <= 0) {
    why = "cannot listen on " + urlHost() + (opt_.port == 0 ? "" : ":" + std::to_string(opt_.port)) + ": " +
          std::strerror(bindErrno);
    return false;
  }
  // The library listens with a queue of 5 connections, too few when many clients connect at once
  // (the kernel then drops connections it has half accepted); listening again enlarges the queue.
  if (listening >= 0) ::listen(listening, SOMAXCONN);
  return true;
}

void LiveServer::serve() {
  renderThread_ = std::thread([this] { renderLoop(); });
  watchThread_ = std::thread([this] { watchLoop(); });
  http_->listen_after_bind();
  stop();
  renderThread_.join();
  watchThread_.join();
}

void LiveServer::stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!stopping_) {
      stopping_ = true;
      renderer_.cancel();
    }
  }
  changed_.notify_all();
  http_->stop();
}

// ---- state: the current text, the render loop, events ----

void LiveServer::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  ++version_;
  if (running_ != 0) renderer_.cancel();
  changed_.notify_all();
}

void LiveServer::publish(const std::string& name, const std::string& json) {
  events_.push_back({++eventSeq_, "event: " + name + "\ndata: " + json + "\n\n"});
  if (events_.size() > kKeptEvents) events_.pop_front();
  changed_.notify_all();
}

std::string LiveServer::runJson(const RenderResult& r) const {
  char ms[32];
  std::snprintf(ms, sizeof ms, "%.1f", r.milliseconds);
  std::string findings = checkedVersion_ == r.version ? ",\"findings\":" + findingsJson_ : "";
  return "{\"version\":" + std::to_string(r.version) + ",\"outcome\":\"" + outcomeName(r.outcome) +
         "\",\"ms\":" + ms + ",\"line\":" + std::to_string(r.line) + ",\"messages\":" + jsonString(r.messages) +
         findings + "}";
}

namespace {

std::string findingsJson(const std::vector<Finding>& findings) {
  std::string out = "[";
  for (const Finding& f : findings) {
    if (out.size() > 1) out += ',';
    out += "{\"line\":" + std::to_string(f.line) + ",\"column\":" + std::to_string(f.column) +
           ",\"severity\":" + jsonString(f.severity) + ",\"message\":" + jsonString(f.message) + "}";
  }
  return out + "]";
}

}  // namespace

void LiveServer::renderLoop() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !last_ || last_->version < version_; });
    if (stopping_) return;
    std::uint64_t v = version_;
    std::string text = text_;
    running_ = v;
    renderer_.reset();
    lock.unlock();
    auto result = std::make_shared<const RenderResult>(renderer_.run(text, v));
    lock.lock();
    running_ = 0;
    last_ = result;
    publish("run", runJson(*result));
    // The checker looks at the text the picture came from, unless a newer text is already waiting.
    if (opt_.checker.empty() || result->outcome == Outcome::kStopped || version_ != v) continue;
    running_ = v;
    lock.unlock();
    std::vector<Finding> findings;
    bool checked = renderer_.check(opt_.checker, findings);
    lock.lock();
    running_ = 0;
    if (!checked) continue;
    checkedVersion_ = v;
    findingsJson_ = findingsJson(findings);
    publish("check", "{\"version\":" + std::to_string(v) + ",\"findings\":" + findingsJson_ + "}");
  }
}

std::shared_ptr<const RenderResult> LiveServer::waitFor(std::uint64_t v, bool& superseded, bool& unknown) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (v == 0) v = version_;
  unknown = v > version_;
  if (unknown) return nullptr;
  // A run ends by the time limit at the latest; a run queued behind it waits once more.
  auto limit = std::chrono::duration<double>(2 * opt_.limits.timeoutSeconds + 5);
  bool done = changed_.wait_for(lock, limit, [&] { return stopping_ || (last_ && last_->version >= v); });
  if (!done || !last_ || last_->version < v) return nullptr;
  superseded = last_->version > v;
  return last_;
}

void LiveServer::watchLoop() {
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      if (changed_.wait_for(lock, kWatchInterval, [this] { return stopping_; })) return;
    }
    std::lock_guard<std::mutex> saving(saveMutex_);
    FileStamp now = stampOf(opt_.script);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (now == stamp_) continue;
      stamp_ = now;
    }
    // A vanished file is most often an editor halfway through its own save: the text stays.
    std::string content, why;
    bool missing = false;
    if (!readWhole(opt_.script, content, why, missing)) continue;
    std::lock_guard<std::mutex> lock(mutex_);
    if (content == diskText_) continue;
    // Text typed in the page and not saved is not thrown away: the page is told and may load the file.
    bool unsaved = text_ != diskText_;
    diskText_ = std::move(content);
    if (!unsaved) setText(diskText_);
    publish("file", "{\"version\":" + std::to_string(version_) + ",\"replaced\":" + (unsaved ? "false" : "true") + "}");
  }
}

// ---- HTTP ----

void LiveServer::routes() {
  httplib::Server& s = *http_;
  s.set_default_headers({{"Cache-Control", "no-store"},
                         {"X-Content-Type-Options", "nosniff"},
                         {"Referrer-Policy", "no-referrer"}});

  // Every request passes here first: a foreign Host is a page of another site reaching this server by
  // a name it rebound to this address; a change without the token comes from anywhere but the page.
  s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    std::string host = req.get_header_value("Host");
    std::string port = ":" + std::to_string(port_);
    bool hostOk = false;
    for (const std::string& name : {urlHost(), std::string("localhost"), std::string("127.0.0.1"), std::string("[::1]")})
      if (equalsIgnoringCase(host, name + port) || (port_ == 80 && equalsIgnoringCase(host, name))) hostOk = true;
    if (!hostOk) {
      plain(res, 403, "Forbidden: this server answers only to " + urlHost() + port + " and localhost" + port + ".\n");
      return httplib::Server::HandlerResponse::Handled;
    }
    if (req.method != "GET" && req.method != "HEAD" && !sameText(req.get_header_value(kTokenHeader), token_)) {
      plain(res, 403, "Forbidden: a change needs the page's token.\n");
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });

  s.Get("/", [this](const httplib::Request&, httplib::Response& res) {
    std::string html(pageFile("page.html"));
    replaceAll(html, "{{TOKEN}}", token_);
    replaceAll(html, "{{SCRIPT}}", htmlEscape(opt_.script));
    res.set_header("Content-Security-Policy",
                   "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' blob:; "
                   "connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'");
    res.set_content(html, "text/html; charset=utf-8");
  });
  s.Get("/page.js", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(pageFile("page.js")), "text/javascript; charset=utf-8");
  });
  s.Get("/page.css", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(pageFile("page.css")), "text/css; charset=utf-8");
  });

  s.Get("/text", [this](const httplib::Request&, httplib::Response& res) {
    std::lock_guard<std::mutex> lock(mutex_);
    res.set_header("X-Penrill-Version", std::to_string(version_));
    res.set_header("X-Penrill-Unsaved", text_ != diskText_ ? "1" : "0");
    // The page's editor holds Unicode text; it is told when it cannot hold these bytes as they are.
    res.set_header("X-Penrill-Utf8", isUtf8(text_) ? "1" : "0");
    res.set_content(text_, "text/plain; charset=utf-8");
  });

  s.Get("/run", [this](const httplib::Request& req, httplib::Response& res) {
    bool superseded = false, unknown = false;
    auto r = waitFor(versionParam(req), superseded, unknown);
    if (!r) return unknown ? plain(res, 404, "No such version yet.\n") : plain(res, 503, "No run finished in time.\n");
    std::lock_guard<std::mutex> lock(mutex_);
    res.set_content(runJson(*r), "application/json");
  });

  s.Get("/picture.png", [this](const httplib::Request& req, httplib::Response& res) {
    bool superseded = false, unknown = false;
    auto r = waitFor(versionParam(req), superseded, unknown);
    if (!r) return unknown ? plain(res, 404, "No such version yet.\n") : plain(res, 503, "No run finished in time.\n");
    res.set_header("X-Penrill-Version", std::to_string(r->version));
    if (superseded) return plain(res, 409, "Stopped: a newer text arrived.\n");
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.1f", r->milliseconds);
    res.set_header("X-Penrill-Milliseconds", ms);
    if (r->outcome == Outcome::kPicture) return res.set_content(r->png, "image/png");
    if (r->line != 0) res.set_header("X-Penrill-Line", std::to_string(r->line));
    plain(res, r->outcome == Outcome::kStopped ? 409 : 422, r->messages);
  });

  s.Get("/events", [this](const httplib::Request&, httplib::Response& res) {
    std::uint64_t seen;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (streams_ >= kMaxStreams) return plain(res, 503, "Too many open pages.\n");
      ++streams_;
      seen = eventSeq_;
    }
    auto sent = std::make_shared<bool>(false);
    res.set_chunked_content_provider(
        "text/event-stream",
        [this, seen, sent](std::size_t, httplib::DataSink& sink) mutable {
          std::string out;
          {
            std::unique_lock<std::mutex> lock(mutex_);
            if (!*sent) {
              *sent = true;
              out = "retry: 1000\n\n";
            } else if (!changed_.wait_for(lock, kStreamKeepAlive, [&] { return stopping_ || eventSeq_ > seen; })) {
              out = ": still here\n\n";
            }
            if (stopping_) return false;
            for (const Event& e : events_)
              if (e.seq > seen) out += e.text;
            seen = eventSeq_;
          }
          return sink.write(out.data(), out.size());
        },
        [this](bool) {
          std::lock_guard<std::mutex> lock(mutex_);
          --streams_;
        });
  });

  s.Post("/text", [this](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard<std::mutex> lock(mutex_);
    setText(req.body);
    res.set_content("{\"version\":" + std::to_string(version_) + "}", "application/json");
  });

  s.Post("/save", [this](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard<std::mutex> saving(saveMutex_);
    std::string why;
    if (!saveAtomically(opt_.script, req.body, why))
      return plain(res, 500, "Cannot save " + opt_.script + ": " + why + ".\n");
    FileStamp now = stampOf(opt_.script);
    std::lock_guard<std::mutex> lock(mutex_);
    stamp_ = now;
    diskText_ = req.body;
    setText(req.body);
    res.set_content("{\"version\":" + std::to_string(version_) + "}", "application/json");
  });

  s.Post("/reload", [this](const httplib::Request&, httplib::Response& res) {
    std::lock_guard<std::mutex> lock(mutex_);
    setText(diskText_);
    publish("file", "{\"version\":" + std::to_string(version_) + ",\"replaced\":true}");
    res.set_content("{\"version\":" + std::to_string(version_) + "}", "application/json");
  });
}

}  // namespace penrill::live
