// server.cpp: who may ask what, the routes, the render loop, the file watcher and the saver.
#include "server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <nettle/hmac.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "json.h"
#include "page_files.h"
#include "textutil.h"

namespace penrill::live {

namespace {

constexpr auto kWatchInterval = std::chrono::milliseconds(100);
// Free ports tried beyond the first for one that both loopback families leave free.
constexpr int kPortAttempts = 7;
// A stream without events sends a comment this often, so that proxies and the page see it alive.
constexpr auto kStreamKeepAlive = std::chrono::seconds(15);

// A linear search by exact name. An unknown name gives an empty view, which a caller cannot tell
// from an empty page file.
std::string_view pageFile(std::string_view name) {
  for (const PageFile& f : pageFiles())
    if (f.name == name) return f.bytes;
  return {};
}

// Folds the ASCII letters by hand, so the locale plays no part and bytes outside A to Z must match
// exactly.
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

// These words go into the JSON that runJson() builds, so changing one changes what clients
// receive. The return after the switch covers a value outside the enumerators.
const char* outcomeName(Outcome o) {
  switch (o) {
    case Outcome::kPicture: return "picture";
    case Outcome::kFailed: return "failed";
    case Outcome::kTimedOut: return "timeout";
    case Outcome::kStopped: return "stopped";
  }
  return "failed";
}

// The `v` parameter; 0 when it is absent or no number.
// The query's `name` as a whole number of at most `most`; false when it is none.
bool numberParam(const Exchange& ex, const char* name, std::uint64_t most, std::uint64_t& out) {
  // An absent or empty parameter is refused, and so is a sign, a space or another non-digit: "12"
  // gives 12, "+12" and "1 2" give false. On failure `out` may already hold part of the number, so
  // callers must not use it then.
  std::string v = ex.query(name);
  if (v.empty()) return false;
  out = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return false;
    out = out * 10 + static_cast<std::uint64_t>(c - '0');
    // Checked after each digit rather than at the end, which stops a long row of digits early.
    // With a limit of 4294967295, "4294967296" fails at its last digit.
    if (out > most) return false;
  }
  return true;
}

// Line `n` (from 1) of `text` as written, without its line end; empty past the last.
std::string lineOf(const std::string& text, std::uint32_t n) {
  std::string found;
  std::uint32_t at = 0;
  forEachLine(text, [&](std::string_view line) {
    if (++at == n) found.assign(line);
  });
  return found;
}

std::uint32_t littleEndianAt(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  // Starts at the highest byte and shifts down to the lowest: the bytes 78 56 34 12 (hex) give
  // 0x12345678. The cast to unsigned char keeps a byte above 0x7f from being sign-extended over
  // the others. The caller must make sure that four bytes exist from `at` on.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return v;
}

std::uint64_t versionParam(const Exchange& ex) {
  std::string v = ex.query("v");
  std::uint64_t n = 0;
  for (char c : v) {
    // The bound is tested before multiplying, so the sum cannot wrap: the largest `n` let through,
    // times ten plus nine, still fits. Overflow and a bad character both give 0, which getResult()
    // takes as a request for the current version.
    if (c < '0' || c > '9' || n > (UINT64_MAX - 9) / 10) return 0;
    n = n * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return n;
}

Reply jsonReply(const std::string& json) {
  Reply r = textReply(200, json);
  r.type = "application/json";
  return r;
}

std::string versionJson(std::uint64_t v) {
  JsonWriter w;
  w.beginObject().key("version").number(v).endObject();
  return w.take();
}

// The members that give a check's findings: the array, and the number left out of it when there are some.
void findingsFields(JsonWriter& w, const std::string& array, std::size_t more) {
  w.key("findings").raw(array);
  if (more != 0) w.key("moreFindings").number(more);
}

// The answer to a proof asked for with anything but one challenge.
Reply badChallenge() {
  return textReply(400, "Bad Request: /prove takes " + std::to_string(2 * kChallengeBytes) + " hexadecimal digits.\n");
}

// The socket for `host`:`port` (0 for a free one), bound and listening; -1 with the reason.
int listenOn(const std::string& host, int port, bool& ipv6, std::string& why) {
  struct addrinfo hints = {};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE;
  struct addrinfo* found = nullptr;
  // Passing the port as text lets getaddrinfo fill it into each address it returns, so the loop
  // below can bind them as they are.
  int rc = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
  if (rc != 0) {
    why = ::gai_strerror(rc);
    return -1;
  }
  int sock = -1;
  // Stays as the reason when no address gets as far as a failed bind or listen; a later failure
  // there overwrites it.
  why = "no address";
  // Tries the addresses in the resolver's order and stops at the first that listens, so a name
  // with both an IPv6 and an IPv4 address is served on one of them.
  for (struct addrinfo* a = found; a && sock < 0; a = a->ai_next) {
    sock = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
    if (sock < 0) continue;
    // Not SO_REUSEPORT, under which a second server could take the same port and share its connections.
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (::bind(sock, a->ai_addr, a->ai_addrlen) != 0 || ::listen(sock, SOMAXCONN) != 0) {
      // Taken before the close, which may change errno.
      why = std::strerror(errno);
      ::close(sock);
      // Back to -1, because the loop goes on only while `sock` is negative and the caller reads a
      // negative value as failure.
      sock = -1;
      continue;
    }
    ipv6 = a->ai_family == AF_INET6;
  }
  ::freeaddrinfo(found);
  return sock;
}

// The loopback address of the other family than the one `sock` listens on, when that is loopback:
// [::1] beside 127.0.0.1, 127.0.0.1 beside [::1]; empty for any other address.
std::string otherLoopback(int sock) {
  struct sockaddr_storage addr;
  socklen_t len = sizeof addr;
  if (::getsockname(sock, reinterpret_cast<struct sockaddr*>(&addr), &len) != 0) return "";
  if (addr.ss_family == AF_INET6)
    return IN6_IS_ADDR_LOOPBACK(&reinterpret_cast<struct sockaddr_in6*>(&addr)->sin6_addr) ? "127.0.0.1" : "";
  return ntohl(reinterpret_cast<struct sockaddr_in*>(&addr)->sin_addr.s_addr) == INADDR_LOOPBACK ? "::1" : "";
}

// Asks the kernel for the port instead of trusting the option, because with port 0 the number is
// chosen during bind. ntohs turns it from network to host byte order.
int boundPort(int sock) {
  struct sockaddr_storage addr;
  socklen_t len = sizeof addr;
  if (::getsockname(sock, reinterpret_cast<struct sockaddr*>(&addr), &len) != 0) return -1;
  if (addr.ss_family == AF_INET6) return ntohs(reinterpret_cast<struct sockaddr_in6*>(&addr)->sin6_port);
  return ntohs(reinterpret_cast<struct sockaddr_in*>(&addr)->sin_port);
}

std::string hexOf(const unsigned char* bytes, std::size_t n) {
  static const char hex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < n; ++i) {
    out += hex[bytes[i] >> 4];
    out += hex[bytes[i] & 15];
  }
  return out;
}

// The bytes that `hex` spells (two digits each, either case); false when it spells none.
bool bytesOfHex(std::string_view hex, std::string& out) {
  auto digit = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  if (hex.size() % 2 != 0) return false;
  out.clear();
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int hi = digit(hex[i]), lo = digit(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi * 16 + lo);
  }
  return true;
}

}  // namespace

std::string randomSecret() {
  unsigned char bytes[16];
  std::size_t got = 0;
  while (got < sizeof bytes) {
    ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return "";
    got += static_cast<std::size_t>(n);
  }
  return hexOf(bytes, sizeof bytes);
}

std::string hmacSha256Hex(std::string_view key, std::string_view message) {
  struct hmac_sha256_ctx ctx;
  hmac_sha256_set_key(&ctx, key.size(), reinterpret_cast<const std::uint8_t*>(key.data()));
  hmac_sha256_update(&ctx, message.size(), reinterpret_cast<const std::uint8_t*>(message.data()));
  unsigned char digest[SHA256_DIGEST_SIZE];
  hmac_sha256_digest(&ctx, sizeof digest, digest);
  return hexOf(digest, sizeof digest);
}

// Collects the differences of all the bytes before deciding, so that the time taken does not tell
// how many leading characters of a guess were right. The length is compared first, and a mismatch
// there returns at once.
bool sameSecret(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

// The renderer is built from `opt_`, as `options` has been moved from by then. Members are
// initialised in the order of their declaration, so `opt_` must stay declared ahead of
// `renderer_`.
LiveServer::LiveServer(Options options)
    : opt_(std::move(options)), renderer_(opt_.renderer, opt_.workDir, opt_.script, opt_.limits) {}

LiveServer::~LiveServer() {
  stop();
  http_.stop();
  for (std::thread* t : {&renderThread_, &watchThread_, &saveThread_})
    if (t->joinable()) t->join();
  if (port_ <= 0)
    for (int sock : {listening_, mirror_})
      if (sock >= 0) ::close(sock);
}

std::string LiveServer::urlHost() const {
  // A colon in the host means an IPv6 address, which needs brackets before a port can follow:
  // "::1" becomes "[::1]", while "localhost" stays as it is.
  return opt_.host.find(':') != std::string::npos ? "[" + opt_.host + "]" : opt_.host;
}

bool LiveServer::start(std::string& why) {
  secret_ = randomSecret();
  if (secret_.empty()) {
    why = "no random numbers for the secret";
    return false;
  }
  if (!file_.open(opt_.script, opt_.maxScript, why)) return false;
  std::string text, readWhy;
  stamp_ = file_.stamp();
  switch (file_.read(text, readWhy)) {
    case FileState::kOk: onDisk_ = true; break;
    case FileState::kMissing: onDisk_ = false; break;
    case FileState::kTooLarge:
      why = opt_.script + " is larger than " + std::to_string(opt_.maxScript >> 20) + " MiB (--max-script sets the limit).";
      return false;
    case FileState::kNotRegular: why = opt_.script + " is not a regular file"; return false;
    case FileState::kForeign: why = file_.refusal(FileState::kForeign, opt_.script); return false;
    case FileState::kFailed: why = "cannot read " + opt_.script + ": " + readWhy; return false;
  }
  diskText_ = text;
  text_ = std::make_shared<const std::string>(std::move(text));
  version_ = 1;

  // The name localhost stands for both loopback families, and a browser may try either: the port is
  // held on both, the other family's socket answering alike, or the name is not answered to, so that
  // it never leads the page and its secret to another user's listener on the family left free.
  for (int attempt = 0;; ++attempt) {
    std::string listenWhy;
    listening_ = listenOn(opt_.host, opt_.port, ipv6_, listenWhy);
    if (listening_ < 0) {
      why = "cannot listen on " + urlHost() + (opt_.port == 0 ? "" : ":" + std::to_string(opt_.port)) + ": " + listenWhy;
      return false;
    }
    // Known before the first request, which the Host check needs it for.
    port_ = boundPort(listening_);
    std::string other = otherLoopback(listening_);
    if (other.empty()) break;
    std::string mirrorWhy;
    mirror_ = listenOn(other, port_, mirrorIpv6_, mirrorWhy);
    localhost_ = mirror_ >= 0;
    if (localhost_) {
      localhostWhy_.clear();
      break;
    }
    localhostWhy_ = (other == "::1" ? "[::1]" : other) + ":" + std::to_string(port_) + ": " + mirrorWhy;
    // A free port the kernel chose may be another program's on the other family: another is tried.
    if (opt_.port != 0 || attempt == kPortAttempts || mirrorWhy != std::strerror(EADDRINUSE)) break;
    ::close(listening_);
  }
  std::string httpWhy;
  http_.limitBodies(opt_.maxScript);
  std::vector<HttpServer::Listener> sockets = {{listening_, ipv6_}};
  if (mirror_ >= 0) sockets.push_back({mirror_, mirrorIpv6_});
  if (!http_.start(
          sockets, [this](Exchange& ex, Reply& refusal) { return admit(ex, refusal); },
          [this](Exchange& ex) { handle(ex); }, httpWhy)) {
    why = "cannot serve: " + httpWhy;
    port_ = 0;
    return false;
  }
  return true;
}

void LiveServer::serve() {
  // Three threads share the state under `mutex_`: one draws and checks, one watches the file, one
  // saves. The calling thread sleeps here until stop() sets the flag.
  renderThread_ = std::thread([this] { renderLoop(); });
  watchThread_ = std::thread([this] { watchLoop(); });
  saveThread_ = std::thread([this] { saveLoop(); });
  {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return stopping_; });
  }
  http_.stop();
  renderThread_.join();
  watchThread_.join();
  // May take a while: the save loop empties its queue before it returns, so saves already accepted
  // still reach the disk.
  saveThread_.join();
}

void LiveServer::stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The renderer is cancelled on the first call alone. Setting the flag and cancelling under one
    // lock fits the render loop, which tests the flag and resets the renderer under the same lock,
    // so its reset cannot undo this cancel.
    if (!stopping_) {
      stopping_ = true;
      renderer_.cancel();
    }
  }
  changed_.notify_all();
}

// ---- state: the current text, the render loop, events ----

void LiveServer::setText(std::string text) {
  // The caller holds `mutex_`. An identical text gets no new version, so saving or reloading what
  // is already current starts no new run.
  if (text == *text_) return;
  // A new string replaces the shared one instead of changing it, so a run or a reply still holding
  // the old pointer keeps the text it began with.
  text_ = std::make_shared<const std::string>(std::move(text));
  ++version_;
  // Whatever is being drawn or checked now belongs to an older version, so it is cut short rather
  // than awaited.
  if (running_ != 0) renderer_.cancel();
  changed_.notify_all();
}

void LiveServer::publish(const std::string& name, const std::string& json) {
  publish(name, std::make_shared<const std::string>(json));
}

void LiveServer::publish(const std::string& name, std::shared_ptr<const std::string> json) {
  events_.add(name, std::move(json));
  changed_.notify_all();
  http_.wake();
}

std::string LiveServer::fileJson() const {
  JsonWriter w;
  w.beginObject().key("version").number(version_).key("replaced").boolean(*text_ == diskText_);
  w.key("onDisk").boolean(onDisk_);
  if (!refused_.empty()) w.key("refused").string(refused_).key("saveOver").boolean(foreign_);
  w.endObject();
  return w.take();
}

std::string LiveServer::runJson(const RenderResult& r) const {
  JsonWriter w;
  w.beginObject().key("version").number(r.version).key("outcome").string(outcomeName(r.outcome));
  w.key("ms").fixed(r.milliseconds, 1).key("line").number(r.line).key("messages").string(r.messages);
  if (checkedVersion_ == r.version) findingsFields(w, findingsJson_, moreFindings_);
  w.key("owners").boolean(!r.owners.empty());
  if (!r.ownersWhy.empty()) w.key("ownersWhy").string(r.ownersWhy);
  w.key("failedPicture").boolean(!r.failedPng.empty()).key("steps").beginArray();
  for (std::uint32_t line : r.steps) w.number(line);
  w.endArray().key("stepCount").number(r.stepCount).key("width").number(r.width).key("height").number(r.height);
  w.endObject();
  return w.take();
}

void LiveServer::runStep(std::unique_lock<std::mutex>& lock) {
  std::uint64_t id = stepQueue_.front();
  stepQueue_.pop_front();
  auto found = steps_.find(id);
  // A request that gave up waiting has taken its job with it.
  if (found == steps_.end()) return;
  std::shared_ptr<StepJob> job = found->second;
  // A client that hung up while its step waited takes no picture: it is not drawn.
  if (http_.clientGone(job->client)) {
    steps_.erase(found);
    return;
  }
  if (job->version != version_) {
    job->reply = textReply(409, "Stopped: a newer text arrived.\n");
  } else {
    std::shared_ptr<const std::string> text = text_;
    running_ = version_;
    renderer_.reset();
    lock.unlock();
    std::string out;
    std::uint32_t line = job->line;
    int status = job->byIndex ? renderer_.stepAt(*text, job->index, out, line) : renderer_.step(*text, line, out);
    lock.lock();
    running_ = 0;
    if (http_.clientGone(job->client)) {
      steps_.erase(id);
      return;
    }
    job->reply = textReply(status, std::move(out));
    if (status == 200) job->reply.type = "image/png";
    if (line != 0) job->reply.headers.emplace_back("X-Penrill-Line", std::to_string(line));
  }
  job->done = true;
  job->doneAt = Clock::now();
  keepStepsWithin(kKeptStepBytes);
  http_.wake();
}

void LiveServer::keepStepsWithin(std::size_t bytes) {
  // The newest are kept: their requests are the likeliest still to come for them.
  std::size_t kept = 0;
  bool newest = true;
  for (auto it = steps_.end(); it != steps_.begin();) {
    --it;
    if (!it->second->done) continue;
    std::size_t size = it->second->reply.body ? it->second->reply.body->size() : 0;
    if (newest || kept + size <= bytes) {
      kept += size;
      newest = false;
      continue;
    }
    it = steps_.erase(it);
  }
}

void LiveServer::renderLoop() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !last_ || last_->version < version_ || !stepQueue_.empty(); });
    if (stopping_) return;
    if (last_ && last_->version >= version_) {
      runStep(lock);
      continue;
    }
    std::uint64_t v = version_;
    std::shared_ptr<const std::string> text = text_;
    running_ = v;
    renderer_.reset();
    lock.unlock();
    // Looked at here rather than when the text is asked for, where a large one would hold up every
    // other request.
    bool utf8 = isUtf8(*text);
    lock.lock();
    if (text_ == text) {
      utf8Of_ = text;
      utf8_ = utf8;
    }
    lock.unlock();
    auto run = std::make_shared<RenderResult>(renderer_.run(*text, v));
    run->text = text;
    std::shared_ptr<const RenderResult> result = run;
    lock.lock();
    running_ = 0;
    last_ = result;
    lastJson_ = std::make_shared<const std::string>(runJson(*result));
    publish("run", lastJson_);
    // The checker looks at the text the picture came from, unless a newer text is already waiting.
    if (opt_.checker.empty() || result->outcome == Outcome::kStopped || version_ != v || stopping_) continue;
    running_ = v;
    lock.unlock();
    std::string findings;
    std::size_t more = 0;
    bool checked = renderer_.check(opt_.checker, findings, more);
    lock.lock();
    running_ = 0;
    if (!checked) continue;
    checkedVersion_ = v;
    findingsJson_ = std::move(findings);
    moreFindings_ = more;
    if (last_ && last_->version == v) lastJson_ = std::make_shared<const std::string>(runJson(*last_));
    JsonWriter w;
    w.beginObject().key("version").number(v);
    findingsFields(w, findingsJson_, more);
    publish("check", w.endObject().take());
  }
}

void LiveServer::watchLoop() {
  for (;;) {
    std::uint64_t turns;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      if (changed_.wait_for(lock, kWatchInterval, [this] { return stopping_; })) return;
      turns = saveTurns_;
    }
    // No lock is held while the file is looked at and read, so a slow file holds up no save; what a
    // save did meanwhile is the save's to tell, and the file is looked at again next time.
    FileStamp now = file_.stamp();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (now == stamp_) continue;
    }
    std::string content, why;
    FileState state = file_.read(content, why);
    std::lock_guard<std::mutex> lock(mutex_);
    if (turns % 2 != 0 || turns != saveTurns_) continue;
    stamp_ = now;
    if (state == FileState::kFailed) continue;
    std::string refused = file_.refusal(state, opt_.script);
    if (!refused.empty() || state == FileState::kMissing) {
      // A vanished file is most often an editor halfway through its own save, and what may not be
      // read is not the script: either way the text stays, and the page says why.
      bool onDisk = state != FileState::kMissing && onDisk_;
      if (onDisk != onDisk_ || refused != refused_) {
        onDisk_ = onDisk;
        refused_ = std::move(refused);
        foreign_ = state == FileState::kForeign;
        publish("file", fileJson());
      }
      continue;
    }
    bool told = onDisk_ && refused_.empty();
    onDisk_ = true;
    refused_.clear();
    if (content == diskText_) {
      if (!told) publish("file", fileJson());
      continue;
    }
    // Text typed in the page and not saved is not thrown away: the page is told and may load the file.
    bool unsaved = *text_ != diskText_;
    diskText_ = std::move(content);
    if (!unsaved) setText(diskText_);
    publish("file", fileJson());
  }
}

void LiveServer::saveLoop() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !saveQueue_.empty(); });
    if (saveQueue_.empty()) return;
    std::uint64_t id = saveQueue_.front();
    saveQueue_.pop_front();
    std::shared_ptr<SaveJob> job = saves_[id];
    ++saveTurns_;
    lock.unlock();
    // Saved off the server's thread: writing and syncing a large script must not hold up every other
    // client.
    std::string why;
    FileState saved = file_.save(job->text, job->over, why);
    FileStamp now = file_.stamp();
    lock.lock();
    ++saveTurns_;
    if (saved == FileState::kOk) {
      stamp_ = now;
      // A file deleted between the save and the look after it is not taken for the saved one: the
      // watcher is left a stamp that differs from no file, so it looks again and reports it gone.
      stamp_.exists = true;
      onDisk_ = true;
      bool wasRefused = !refused_.empty();
      refused_.clear();
      diskText_ = job->text;
      setText(std::move(job->text));
      if (wasRefused) publish("file", fileJson());
      job->reply = jsonReply(versionJson(version_));
    } else if (saved == FileState::kForeign) {
      std::string refused = file_.refusal(saved, opt_.script);
      if (refused != refused_) {
        refused_ = refused;
        foreign_ = true;
        publish("file", fileJson());
      }
      job->reply = textReply(409, refused + ".\n");
    } else {
      job->reply = textReply(500, "Cannot save " + opt_.script + ": " + why + ".\n");
    }
    job->done = true;
    http_.wake();
  }
}

// ---- HTTP ----

bool LiveServer::hostAllowed(const std::string& host) const {
  std::string port = ":" + std::to_string(port_);
  for (const std::string& name : {urlHost(), std::string(localhost_ ? "localhost" : "127.0.0.1"),
                                  std::string("127.0.0.1"), std::string("[::1]")})
    if (equalsIgnoringCase(host, name + port) || (port_ == 80 && equalsIgnoringCase(host, name))) return true;
  return false;
}

// Every request passes here before its body is read. A foreign Host is a page of another site reaching
// this server by a name it rebound to this address; a foreign Origin is another site's page; the
// shell of the page is the same for everyone, and all else needs the secret printed at start.
bool LiveServer::admit(Exchange& ex, Reply& refusal) {
  if (ex.headerCount("Host") > 1) {
    refusal = textReply(400, "Bad Request: more than one Host header.\n");
    return false;
  }
  if (!hostAllowed(ex.header("Host"))) {
    std::string ours = urlHost() + ":" + std::to_string(port_);
    refusal = textReply(403, localhost_ ? "Forbidden: this server answers only to " + ours + " and localhost:" +
                                              std::to_string(port_) + ".\n"
                                        : "Forbidden: this server answers only to " + ours +
                                              ": open the address penrill-live printed (localhost:" +
                                              std::to_string(port_) + " may lead to another program).\n");
    return false;
  }
  if (ex.headerCount("Origin") > 0) {
    std::string origin = ex.header("Origin");
    bool ours = ex.headerCount("Origin") == 1 && origin.compare(0, 7, "http://") == 0 && hostAllowed(origin.substr(7));
    if (!ours) {
      refusal = textReply(403, "Forbidden: a request from another site's page.\n");
      return false;
    }
  }
  // What is no route is answered, 404 or 405, only to whoever holds the secret.
  const Route* route = routeOf(ex);
  Asker who = route ? route->who : Asker::kHolder;
  if (who == Asker::kAnyone) return true;
  // A page whose stream ended sends the secret again only to a server that proves it knows it, since
  // whatever took the port meanwhile would get it. The proof is asked for without the secret, so its
  // body is one challenge and no more: nothing a client without the secret can make the server hold.
  if (who == Asker::kProver) {
    if (ex.headerCount("Content-Length") != 1 || ex.header("Content-Length") != std::to_string(2 * kChallengeBytes) ||
        ex.headerCount("Transfer-Encoding") != 0) {
      refusal = badChallenge();
      return false;
    }
    return true;
  }
  if (!sameSecret(ex.header(kSecretHeader), secret_)) {
    refusal = textReply(403, "Forbidden: this needs the secret in the address penrill-live printed at start, sent as "
                             "the X-Penrill-Token header.\n");
    return false;
  }
  ex.trust();
  if (ex.method == "POST") {
    // Bodies are scripts: text, however it is sent; a form's encodings are not read as one.
    std::string type = ex.header("Content-Type");
    std::string::size_type end = type.find(';');
    std::string base = type.substr(0, end);
    while (!base.empty() && base.back() == ' ') base.pop_back();
    if (!type.empty() && !equalsIgnoringCase(base, "text/plain")) {
      refusal = textReply(415, "Unsupported Media Type: send the script as text/plain.\n");
      return false;
    }
  }
  return true;
}

// Every route once, in the order asked for most.
const LiveServer::Route LiveServer::kRoutes[] = {
    {"GET", "/", Asker::kAnyone, &LiveServer::getShell},
    {"GET", "/page.js", Asker::kAnyone, &LiveServer::getPageFile},
    {"GET", "/page.css", Asker::kAnyone, &LiveServer::getPageFile},
    {"POST", "/prove", Asker::kProver, &LiveServer::postProve},
    {"GET", "/text", Asker::kHolder, &LiveServer::getText},
    {"POST", "/text", Asker::kHolder, &LiveServer::postText},
    {"GET", "/run", Asker::kHolder, &LiveServer::getRun},
    {"GET", "/picture.png", Asker::kHolder, &LiveServer::getPicture},
    {"GET", "/events", Asker::kHolder, &LiveServer::getEvents},
    {"GET", "/owner", Asker::kHolder, &LiveServer::getOwner},
    {"GET", "/owners", Asker::kHolder, &LiveServer::getOwners},
    {"GET", "/failed.png", Asker::kHolder, &LiveServer::getFailed},
    {"GET", "/step.png", Asker::kHolder, &LiveServer::getStep},
    {"POST", "/save", Asker::kHolder, &LiveServer::postSave},
    {"POST", "/reload", Asker::kHolder, &LiveServer::postReload},
};

const LiveServer::Route* LiveServer::routeOf(const Exchange& ex) {
  std::string_view method = ex.method == "HEAD" ? std::string_view("GET") : std::string_view(ex.method);
  for (const Route& r : kRoutes)
    if (ex.path == r.path && method == r.method) return &r;
  return nullptr;
}

void LiveServer::handle(Exchange& ex) {
  if (const Route* route = routeOf(ex)) return (this->*route->handler)(ex);
  for (const Route& r : kRoutes)
    if (ex.path == r.path) return ex.reply(textReply(405, "Method Not Allowed.\n"));
  ex.reply(textReply(404, "Not Found.\n"));
}

void LiveServer::getShell(Exchange& ex) {
  Reply r;
  r.body = std::make_shared<const std::string>(pageFile("page.html"));
  r.type = "text/html; charset=utf-8";
  r.headers.emplace_back("Content-Security-Policy",
                         "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' blob:; "
                         "connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'");
  ex.reply(std::move(r));
}

void LiveServer::getPageFile(Exchange& ex) {
  Reply r;
  r.body = std::make_shared<const std::string>(pageFile(std::string_view(ex.path).substr(1)));
  r.type = ex.path == "/page.js" ? "text/javascript; charset=utf-8" : "text/css; charset=utf-8";
  ex.reply(std::move(r));
}

void LiveServer::postText(Exchange& ex) {
  std::lock_guard<std::mutex> lock(mutex_);
  setText(std::move(ex.body));
  ex.reply(jsonReply(versionJson(version_)));
}

void LiveServer::postReload(Exchange& ex) {
  std::lock_guard<std::mutex> lock(mutex_);
  setText(diskText_);
  publish("file", fileJson());
  ex.reply(jsonReply(versionJson(version_)));
}

bool LiveServer::textIsUtf8() {
  if (utf8Of_ != text_) {
    utf8_ = isUtf8(*text_);
    utf8Of_ = text_;
  }
  return utf8_;
}

void LiveServer::getText(Exchange& ex) {
  std::lock_guard<std::mutex> lock(mutex_);
  Reply r;
  r.body = text_;
  r.headers = {{"X-Penrill-Version", std::to_string(version_)},
               {"X-Penrill-Unsaved", *text_ != diskText_ ? "1" : "0"},
               {"X-Penrill-On-Disk", onDisk_ ? "1" : "0"},
               // The page's editor holds Unicode text; it is told when it cannot hold these bytes as they are.
               {"X-Penrill-Utf8", textIsUtf8() ? "1" : "0"},
               {"X-Penrill-Script", percentEncoded(opt_.script)}};
  if (!refused_.empty()) {
    r.headers.emplace_back("X-Penrill-Refused", percentEncoded(refused_));
    if (foreign_) r.headers.emplace_back("X-Penrill-Save-Over", "1");
  }
  ex.reply(std::move(r));
}

// The run's result or its picture for version `v` (0: the one current when asked), waiting for it
// without holding a thread.
void LiveServer::getResult(Exchange& ex, bool picture) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (ex.tag == 0) {
    std::uint64_t v = versionParam(ex);
    if (v == 0) v = version_;
    if (v > version_) return ex.reply(textReply(404, "No such version yet.\n"));
    ex.tag = v;
  }
  std::uint64_t v = ex.tag;
  if (!last_ || last_->version < v) {
    // A run ends by the time limit at the latest; a run queued behind it waits once more.
    auto limit = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(2 * opt_.limits.timeoutSeconds + 5));
    if (Clock::now() >= ex.began + limit) return ex.reply(textReply(503, "No run finished in time.\n"));
    return ex.wait(ex.began + limit);
  }
  std::shared_ptr<const RenderResult> r = last_;
  if (!picture) {
    Reply doc;
    doc.type = "application/json";
    doc.body = lastJson_;
    return ex.reply(std::move(doc));
  }
  lock.unlock();
  Reply out;
  out.headers.emplace_back("X-Penrill-Version", std::to_string(r->version));
  if (r->version > v) {
    out = textReply(409, "Stopped: a newer text arrived.\n");
    out.headers.emplace_back("X-Penrill-Version", std::to_string(r->version));
    return ex.reply(std::move(out));
  }
  char ms[32];
  std::snprintf(ms, sizeof ms, "%.1f", r->milliseconds);
  if (r->outcome == Outcome::kPicture) {
    out.type = "image/png";
    // The result lives as long as the answer needs its bytes, so the picture is not copied.
    out.body = std::shared_ptr<const std::string>(r, &r->png);
  } else {
    out.status = r->outcome == Outcome::kStopped ? 409 : 422;
    out.body = std::shared_ptr<const std::string>(r, &r->messages);
    if (r->line != 0) out.headers.emplace_back("X-Penrill-Line", std::to_string(r->line));
  }
  out.headers.emplace_back("X-Penrill-Milliseconds", ms);
  ex.reply(std::move(out));
}

void LiveServer::getEvents(Exchange& ex) {
  struct Position {
    std::uint64_t seen;
    bool started = false;
    Clock::time_point keepAlive;
  };
  auto at = std::make_shared<Position>();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (streams_ >= kMaxStreams) {
      Reply r = textReply(503, "Too many open pages.\n");
      r.headers.emplace_back("Retry-After", "2");
      return ex.reply(std::move(r));
    }
    ++streams_;
    at->seen = events_.last();
  }
  static const auto retry = std::make_shared<const std::string>("retry: 1000\n\n");
  static const auto stillHere = std::make_shared<const std::string>(": still here\n\n");
  ex.stream(
      "text/event-stream",
      [this, at](StreamPieces& out, Clock::time_point& again) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return false;
        Clock::time_point now = Clock::now();
        if (!at->started) {
          at->started = true;
          out.push_back(retry);
        }
        events_.since(at->seen, out);
        at->seen = events_.last();
        if (out.empty() && now >= at->keepAlive) out.push_back(stillHere);
        if (!out.empty()) at->keepAlive = now + kStreamKeepAlive;
        again = at->keepAlive;
        return true;
      },
      [this] {
        std::lock_guard<std::mutex> lock(mutex_);
        --streams_;
      });
}

void LiveServer::postSave(Exchange& ex) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (ex.tag == 0) {
    ex.tag = ++nextSave_;
    auto job = std::make_shared<SaveJob>();
    job->text = std::move(ex.body);
    job->over = ex.query("over") == "1";
    saves_[ex.tag] = job;
    saveQueue_.push_back(ex.tag);
    changed_.notify_all();
  }
  auto it = saves_.find(ex.tag);
  if (it == saves_.end()) return ex.reply(textReply(500, "The save was lost.\n"));
  if (!it->second->done) return ex.wait(Clock::now() + std::chrono::hours(24));
  Reply r = std::move(it->second->reply);
  saves_.erase(it);
  ex.reply(std::move(r));
}

void LiveServer::postProve(Exchange& ex) {
  std::string challenge;
  if (!bytesOfHex(ex.body, challenge) || challenge.size() != kChallengeBytes)
    return ex.reply(badChallenge());
  JsonWriter w;
  w.beginObject().key("proof").string(hmacSha256Hex(secret_, challenge)).endObject();
  ex.reply(jsonReply(w.take()));
}

// ---- the owners of the pixels, the failed canvas and the steps ----

std::shared_ptr<const RenderResult> LiveServer::lastRun() {
  // The lock covers copying the pointer. The result behind it is const, so callers read it without
  // the lock even while a newer run takes its place.
  std::lock_guard<std::mutex> lock(mutex_);
  return last_;
}

namespace {

// `bytes`, a part of the run `r`, as the answer: the run lives as long as the answer needs them.
Reply bytesOf(const std::shared_ptr<const RenderResult>& r, const std::string& bytes, const char* type) {
  Reply out;
  out.type = type;
  out.headers.emplace_back("X-Penrill-Version", std::to_string(r->version));
  // Points at `bytes` but shares ownership of the run, so nothing is copied. This holds only while
  // `bytes` is a member of `*r`.
  out.body = std::shared_ptr<const std::string>(r, &bytes);
  return out;
}

}  // namespace

void LiveServer::getOwner(Exchange& ex) {
  std::shared_ptr<const RenderResult> r = lastRun();
  if (!r || (r->png.empty() && r->failedPng.empty())) return ex.reply(textReply(404, "No picture yet.\n"));
  if (r->owners.size() < 12)
    return ex.reply(textReply(404, "No owners of this picture's pixels" + (r->ownersWhy.empty() ? "" : ": " + r->ownersWhy) + ".\n"));
  const std::uint32_t width = littleEndianAt(r->owners, 4), height = littleEndianAt(r->owners, 8);
  std::uint64_t x = 0, y = 0;
  if (!numberParam(ex, "x", UINT32_MAX, x) || !numberParam(ex, "y", UINT32_MAX, y) || x >= width || y >= height)
    return ex.reply(textReply(400, "x and y name a pixel of the " + std::to_string(width) + " x " +
                                       std::to_string(height) + " picture.\n"));
  const std::uint32_t line = littleEndianAt(r->owners, 12 + 4 * (y * width + x));
  std::string text = line != 0 && r->text ? lineOf(*r->text, line) : "";
  JsonWriter w;
  w.beginObject().key("x").number(x).key("y").number(y).key("line").number(line).key("text").string(text).endObject();
  ex.reply(jsonReply(w.take()));
}

void LiveServer::getOwners(Exchange& ex) {
  std::shared_ptr<const RenderResult> r = lastRun();
  if (!r || r->owners.empty()) return ex.reply(textReply(404, "No owners of a picture's pixels.\n"));
  ex.reply(bytesOf(r, r->owners, "application/octet-stream"));
}

void LiveServer::getFailed(Exchange& ex) {
  std::shared_ptr<const RenderResult> r = lastRun();
  if (!r || r->failedPng.empty()) return ex.reply(textReply(404, "No failed run's picture.\n"));
  Reply out = bytesOf(r, r->failedPng, "image/png");
  // The line recorded for this run, sent beside the picture so that both come from the same
  // result.
  out.headers.emplace_back("X-Penrill-Line", std::to_string(r->line));
  ex.reply(std::move(out));
}

void LiveServer::getStep(Exchange& ex) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (ex.tag == 0) {
    std::uint64_t line = 0, index = 0, version = 0;
    bool byIndex = numberParam(ex, "index", UINT64_MAX / 10, index);
    if (!byIndex && (!numberParam(ex, "line", UINT32_MAX, line) || line == 0))
      return ex.reply(textReply(400, "line names a line of the script, from 1, or index a step of its run, from 0.\n"));
    if (!numberParam(ex, "version", UINT64_MAX / 10, version) && !numberParam(ex, "v", UINT64_MAX / 10, version))
      version = version_;
    if (version != version_) return ex.reply(textReply(409, "Stopped: a newer text arrived.\n"));
    // A step whose client went away while it was drawn is never asked for again; its picture goes
    // a minute after it was done.
    for (auto it = steps_.begin(); it != steps_.end();)
      it = it->second->done && Clock::now() - it->second->doneAt > std::chrono::minutes(1) ? steps_.erase(it) : ++it;
    ex.tag = ++nextStep_;
    auto job = std::make_shared<StepJob>();
    job->version = version;
    job->line = static_cast<std::uint32_t>(line);
    job->byIndex = byIndex;
    job->index = index;
    job->client = ex.connection();
    steps_[ex.tag] = job;
    stepQueue_.push_back(ex.tag);
    changed_.notify_all();
  }
  auto it = steps_.find(ex.tag);
  if (it == steps_.end()) {
    Reply r = textReply(503, "The step's picture was not kept: more steps were waiting to be taken than are kept; "
                             "ask again.\n");
    r.headers.emplace_back("Retry-After", "1");
    return ex.reply(std::move(r));
  }
  if (!it->second->done) {
    // The run before it and the step itself each end by the time limit at the latest.
    auto limit = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(3 * opt_.limits.timeoutSeconds + 5));
    if (Clock::now() < ex.began + limit && !ex.stopping()) return ex.wait(ex.began + limit);
    steps_.erase(it);
    return ex.reply(textReply(503, "The step did not finish in time.\n"));
  }
  Reply r = std::move(it->second->reply);
  steps_.erase(it);
  ex.reply(std::move(r));
}

}  // namespace penrill::live
