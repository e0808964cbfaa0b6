// http.cpp: the HTTP front over libmicrohttpd: one polling thread, waiting requests parked off it, the
// untrusted pool and its deadline, and a watcher that notices a parked client hanging up.
#include "http.h"

#include <microhttpd.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace penrill::live {

/// One TCP connection, from its accept to its close.
struct Conn {
  std::uint64_t id = 0;
  int fd = -1;
  Clock::time_point since;  ///< when its current request could begin
  bool untrusted = true;    ///< in `untrusted_`, at `pos`
  std::list<Conn*>::iterator pos;
};

/// An event stream, owned by the library's response.
struct HttpServer::StreamState {
  HttpServer* server;
  MHD_Connection* mhd;
  StreamProducer produce;
  std::function<void()> closed;
  StreamPieces pending;  ///< produced and not yet sent: from piece `piece`, byte `sent`
  std::size_t piece = 0;
  std::size_t sent = 0;
  bool gone = false;
};

// The library's callbacks, all on its one thread, with its own types.
struct HttpCallbacks {
  static MHD_Result onRequest(void* cls, MHD_Connection* c, const char* url, const char* method, const char* version,
                              const char* upload, std::size_t* uploadSize, void** reqCls);
  static void onCompleted(void* cls, MHD_Connection* c, void** reqCls, MHD_RequestTerminationCode why);
  static void onConnection(void* cls, MHD_Connection* c, void** socketCls, MHD_ConnectionNotificationCode what);
  static ssize_t onStreamRead(void* cls, std::uint64_t pos, char* buf, std::size_t max);
  static void onStreamFree(void* cls);
};

namespace {

ssize_t readShared(void* cls, std::uint64_t pos, char* buf, std::size_t max) {
  const std::string& s = **static_cast<std::shared_ptr<const std::string>*>(cls);
  if (pos >= s.size()) return MHD_CONTENT_READER_END_OF_STREAM;
  std::size_t n = std::min(max, s.size() - static_cast<std::size_t>(pos));
  std::memcpy(buf, s.data() + pos, n);
  return static_cast<ssize_t>(n);
}

void freeShared(void* cls) { delete static_cast<std::shared_ptr<const std::string>*>(cls); }

bool equalsIgnoringCase(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    char x = *a, y = *b;
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return *a == *b;
}

// Streams hand the library at most this much at a time.
constexpr std::size_t kStreamBlock = 16u << 10;
constexpr int kWatchMs = 50;

// The length a Content-Length header declares; 0 when there is none, past `most` when it is no number.
std::uint64_t declaredLength(const std::string& text, std::uint64_t most) {
  std::uint64_t n = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9' || n > most) return most + 1;
    n = n * 10 + static_cast<std::uint64_t>(ch - '0');
  }
  return n;
}

}  // namespace

Reply textReply(int status, std::string text) {
  Reply r;
  r.status = status;
  r.body = std::make_shared<const std::string>(std::move(text));
  return r;
}

namespace {

Reply busyReply() {
  Reply r = textReply(503, "penrill-live is receiving too much at once; try again\n");
  r.headers.emplace_back("Retry-After", "1");
  return r;
}

}  // namespace

// ---- the exchange ----

std::string Exchange::query(const char* name) const {
  const char* v = MHD_lookup_connection_value(mhd_, MHD_GET_ARGUMENT_KIND, name);
  return v ? v : "";
}

std::string Exchange::header(const char* name) const {
  const char* v = MHD_lookup_connection_value(mhd_, MHD_HEADER_KIND, name);
  return v ? v : "";
}

int Exchange::headerCount(const char* name) const { return static_cast<int>(headerValues(name).size()); }

std::vector<std::string> Exchange::headerValues(const char* name) const {
  struct Found {
    const char* name;
    std::vector<std::string> values;
  } found{name, {}};
  MHD_get_connection_values(
      mhd_, MHD_HEADER_KIND,
      [](void* cls, MHD_ValueKind, const char* key, const char* value) {
        auto* f = static_cast<Found*>(cls);
        if (equalsIgnoringCase(key, f->name)) f->values.emplace_back(value ? value : "");
        return MHD_YES;
      },
      &found);
  return found.values;
}

void Exchange::trust() {
  std::lock_guard<std::mutex> lock(server_->mutex_);
  if (conn_ && conn_->untrusted) {
    server_->untrusted_.erase(conn_->pos);
    conn_->untrusted = false;
  }
}

std::uint64_t Exchange::connection() const { return conn_ ? conn_->id : 0; }

void Exchange::reply(Reply r) {
  server_->queue(*this, r);
  answered_ = true;
}

void Exchange::wait(Clock::time_point deadline) {
  waiting_ = true;
  deadline_ = deadline;
}

bool Exchange::stopping() const {
  std::lock_guard<std::mutex> lock(server_->mutex_);
  return server_->stopping_;
}

void Exchange::stream(std::string type, StreamProducer produce, std::function<void()> closed) {
  auto* s = new HttpServer::StreamState{server_, mhd_, std::move(produce), std::move(closed), {}, 0, 0, false};
  MHD_Response* resp = MHD_create_response_from_callback(MHD_SIZE_UNKNOWN, kStreamBlock, &HttpCallbacks::onStreamRead,
                                                         s, &HttpCallbacks::onStreamFree);
  if (!resp) {
    s->closed();
    delete s;
    return reply(textReply(500, "Cannot open a stream.\n"));
  }
  MHD_add_response_header(resp, "Content-Type", type.c_str());
  MHD_add_response_header(resp, "Cache-Control", "no-store");
  MHD_add_response_header(resp, "X-Content-Type-Options", "nosniff");
  MHD_queue_response(mhd_, 200, resp);
  MHD_destroy_response(resp);
  answered_ = true;
}

// ---- the server ----

HttpServer::~HttpServer() { stop(); }

Reply HttpServer::tooLarge() const {
  return textReply(413, "Payload Too Large: at most " + std::to_string(maxBody_ >> 20) + " MiB.\n");
}

bool HttpServer::start(const std::vector<Listener>& listening, Gate gate, Handler handler, std::string& why) {
  gate_ = std::move(gate);
  handler_ = std::move(handler);
  epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
  if (epoll_ < 0) {
    why = std::strerror(errno);
    return false;
  }
  // Every connection is a descriptor: the soft limit is raised as far as the hard one allows, and the
  // limits shrink to what is left beside the runs' pipes and files.
  const rlim_t sockets = std::max<rlim_t>(1, listening.size());
  struct rlimit files;
  if (::getrlimit(RLIMIT_NOFILE, &files) == 0) {
    rlim_t want = kMaxConnections * sockets + 256;
    if (files.rlim_cur < want) {
      files.rlim_cur = files.rlim_max == RLIM_INFINITY ? want : std::min(want, files.rlim_max);
      ::setrlimit(RLIMIT_NOFILE, &files);
      ::getrlimit(RLIMIT_NOFILE, &files);
    }
    if (files.rlim_cur != RLIM_INFINITY && files.rlim_cur < want)
      maxConnections_ = static_cast<unsigned>(files.rlim_cur > 128 ? (files.rlim_cur - 64) / sockets : 64);
  }
  untrustedPool_ = std::min<std::size_t>(kUntrustedConnections, maxConnections_ / 2);
  for (const Listener& l : listening) {
    unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME;
    if (l.ipv6) flags |= MHD_USE_IPv6;
    MHD_Daemon* d = MHD_start_daemon(
        flags, 0, nullptr, nullptr, &HttpCallbacks::onRequest, this,
        MHD_OPTION_LISTEN_SOCKET, l.fd, MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory,
        MHD_OPTION_CONNECTION_LIMIT, maxConnections_, MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds,
        MHD_OPTION_NOTIFY_COMPLETED, &HttpCallbacks::onCompleted, this,
        MHD_OPTION_NOTIFY_CONNECTION, &HttpCallbacks::onConnection, this,
        MHD_OPTION_END);
    if (!d) {
      why = "the HTTP library did not start";
      // The sockets stay the caller's: each started daemon lets go of its own before it stops.
      for (MHD_Daemon* started : daemons_) {
        MHD_quiesce_daemon(started);
        MHD_stop_daemon(started);
      }
      daemons_.clear();
      ::close(epoll_);
      epoll_ = -1;
      return false;
    }
    daemons_.push_back(d);
  }
  watcher_ = std::thread([this] { watchLoop(); });
  return true;
}

void HttpServer::wake() {
  std::lock_guard<std::mutex> lock(mutex_);
  ++wakes_;
  while (!parked_.empty()) unpark(parked_.begin()->first);
}

void HttpServer::stop() {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    if (stopping_ || daemons_.empty()) {
      stopping_ = true;
      return;
    }
    stopping_ = true;
    ++wakes_;
    while (!parked_.empty()) unpark(parked_.begin()->first);
    // The library must take every resumed connection back before it stops: a parked one it would
    // leave half freed. They answer at once now that the server is stopping.
    resumed_.wait_for(lock, std::chrono::seconds(5), [this] { return resuming_.empty(); });
  }
  if (watcher_.joinable()) watcher_.join();
  for (MHD_Daemon* d : daemons_) MHD_stop_daemon(d);
  daemons_.clear();
  ::close(epoll_);
  epoll_ = -1;
}

std::uint64_t HttpServer::park(MHD_Connection* mhd, Clock::time_point deadline, bool* gone) {
  std::uint64_t id = ++nextPark_;
  const MHD_ConnectionInfo* info = MHD_get_connection_info(mhd, MHD_CONNECTION_INFO_CONNECTION_FD);
  int fd = info ? info->connect_fd : -1;
  // Only a stream's client is watched for hanging up: a stream has no end of its own, while a waiting
  // request ends by its deadline, and its client may have closed just its sending side.
  if (!gone) fd = -1;
  parked_[id] = Parked{mhd, fd, deadline, gone};
  if (fd >= 0) {
    struct epoll_event ev = {};
    ev.events = EPOLLRDHUP;
    ev.data.u64 = id;
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &ev);
  }
  MHD_suspend_connection(mhd);
  return id;
}

void HttpServer::unpark(std::uint64_t id) {
  auto it = parked_.find(id);
  if (it == parked_.end()) return;
  Parked p = it->second;
  parked_.erase(it);
  // Out of the watcher's set before the library may close the socket.
  if (p.fd >= 0) ::epoll_ctl(epoll_, EPOLL_CTL_DEL, p.fd, nullptr);
  resuming_.insert(p.mhd);
  MHD_resume_connection(p.mhd);
}

bool HttpServer::clientGone(std::uint64_t id) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = conns_.find(id);
  if (it == conns_.end()) return true;
  // The socket stays open while its connection is listed, so this descriptor is still its own. A
  // client that has hung up reads as the end of its stream; one that sent more is still there.
  char byte;
  ssize_t n = ::recv(it->second->fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
  return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

bool HttpServer::reserve(Exchange& ex, std::size_t bytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (bytes <= ex.reserved_) return true;
  if (bytes - ex.reserved_ > std::max(kBodiesInFlight, 2 * maxBody_) - inFlight_) return false;
  inFlight_ += bytes - ex.reserved_;
  ex.reserved_ = bytes;
  return true;
}

void HttpServer::release(Exchange& ex) {
  std::lock_guard<std::mutex> lock(mutex_);
  inFlight_ -= ex.reserved_;
  ex.reserved_ = 0;
}

void HttpServer::taken(MHD_Connection* mhd) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (resuming_.erase(mhd) && resuming_.empty()) resumed_.notify_all();
}

void HttpServer::watchLoop() {
  struct epoll_event events[64];
  for (;;) {
    int n = ::epoll_wait(epoll_, events, 64, kWatchMs);
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) return;
    for (int i = 0; i < n; ++i) {
      // The kernel's event structure is packed: its number is copied out before it is looked up.
      std::uint64_t id = events[i].data.u64;
      auto it = parked_.find(id);
      if (it == parked_.end()) continue;
      *it->second.gone = true;
      unpark(it->first);
    }
    Clock::time_point now = Clock::now();
    std::vector<std::uint64_t> due;
    for (const auto& [id, p] : parked_)
      if (p.deadline <= now) due.push_back(id);
    for (std::uint64_t id : due) unpark(id);
    // The untrusted are in the order their requests could begin, so the late ones are at the front.
    while (!untrusted_.empty() && untrusted_.front()->since + kUntrustedDeadline <= now) {
      Conn* c = untrusted_.front();
      untrusted_.pop_front();
      c->untrusted = false;
      // The library sees the connection end and closes it; the socket stays open until then, so this
      // descriptor is still this connection's.
      ::shutdown(c->fd, SHUT_RDWR);
    }
  }
}

void HttpServer::queue(Exchange& ex, const Reply& r) {
  static const std::string empty;
  const std::string& body = r.body ? *r.body : empty;
  MHD_Response* resp;
  if (body.size() > kStreamBlock && r.body) {
    resp = MHD_create_response_from_callback(body.size(), 64u << 10, &readShared,
                                             new std::shared_ptr<const std::string>(r.body), &freeShared);
  } else {
    resp = MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY);
  }
  if (!resp) return;
  MHD_add_response_header(resp, "Content-Type", r.type.c_str());
  MHD_add_response_header(resp, "Cache-Control", "no-store");
  MHD_add_response_header(resp, "X-Content-Type-Options", "nosniff");
  MHD_add_response_header(resp, "Referrer-Policy", "no-referrer");
  for (const auto& [name, value] : r.headers) MHD_add_response_header(resp, name.c_str(), value.c_str());
  MHD_queue_response(ex.mhd_, static_cast<unsigned>(r.status), resp);
  MHD_destroy_response(resp);
}

// ---- the library's callbacks, all on its one thread ----

MHD_Result HttpCallbacks::onRequest(void* cls, MHD_Connection* c, const char* url, const char* method, const char*,
                                    const char* upload, std::size_t* uploadSize, void** reqCls) {
  auto* self = static_cast<HttpServer*>(cls);
  auto* ex = static_cast<Exchange*>(*reqCls);
  if (!ex) {
    ex = new Exchange;
    *reqCls = ex;
    ex->server_ = self;
    ex->mhd_ = c;
    const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    ex->conn_ = info ? static_cast<Conn*>(info->socket_context) : nullptr;
    ex->method = method;
    ex->path = url;
    // The library frames the body by one of the lengths told, which a proxy in front may have read
    // otherwise: a request whose length is told two ways is answered alone and its connection closed.
    std::vector<std::string> lengths = ex->headerValues("Content-Length");
    if ((!lengths.empty() && ex->headerCount("Transfer-Encoding") > 0) ||
        std::any_of(lengths.begin(), lengths.end(), [&](const std::string& v) { return v != lengths[0]; })) {
      Reply r = textReply(400, "Bad Request: conflicting message length.\n");
      r.headers.emplace_back("Connection", "close");
      ex->reply(r);
      return MHD_YES;
    }
    Reply refusal;
    if (!self->gate_(*ex, refusal)) {
      ex->reply(refusal);
      return MHD_YES;
    }
    // A body a little past the limit is read and dropped, so that a client that sends it whole before it
    // reads sees the 413; one far past it is refused before it is sent.
    std::uint64_t length = declaredLength(ex->header("Content-Length"), self->maxDropped());
    if (length > self->maxDropped()) {
      ex->reply(self->tooLarge());
      return MHD_YES;
    }
    ex->tooLarge_ = length > self->maxBody_;
    // A body's whole length is set aside as soon as it is told, so that many clients each holding back
    // the end of a large one cannot together fill the memory.
    if (!ex->tooLarge_ && !self->reserve(*ex, static_cast<std::size_t>(length))) {
      ex->reply(busyReply());
      return MHD_YES;
    }
    ex->stage_ = Exchange::Stage::kBody;
    return MHD_YES;
  }
  self->taken(c);
  if (ex->answered_) {
    *uploadSize = 0;
    return MHD_YES;
  }
  if (ex->stage_ == Exchange::Stage::kBody) {
    if (*uploadSize != 0) {
      std::size_t need = ex->body.size() + *uploadSize;
      if (!ex->tooLarge_ && !ex->busy_ && (need > self->maxBody_ || need > ex->body.capacity())) {
        // The body doubles as it grows, within the limit, and its share with it, so that the share is
        // what it holds; a body of a told length is held in one piece of that length.
        std::size_t grown = std::max({need, ex->reserved_, std::min(self->maxBody_, 2 * ex->body.capacity())});
        ex->tooLarge_ = need > self->maxBody_;
        ex->busy_ = !ex->tooLarge_ && !self->reserve(*ex, grown);
        if (ex->tooLarge_ || ex->busy_) {
          ex->body.clear();
          ex->body.shrink_to_fit();
          self->release(*ex);
        } else {
          // A string made empty takes exactly what it is asked for; a full one may take more.
          std::string bigger;
          bigger.reserve(grown);
          bigger.append(ex->body);
          ex->body.swap(bigger);
        }
      }
      if (ex->tooLarge_ || ex->busy_) {
        ex->dropped_ += *uploadSize;
        if (ex->dropped_ > self->maxDropped()) return MHD_NO;
      } else {
        ex->body.append(upload, *uploadSize);
      }
      *uploadSize = 0;
      return MHD_YES;
    }
    ex->stage_ = Exchange::Stage::kReady;
  }
  if (ex->tooLarge_) {
    ex->reply(self->tooLarge());
    return MHD_YES;
  }
  if (ex->busy_) {
    ex->reply(busyReply());
    return MHD_YES;
  }
  if (ex->stopping()) {
    ex->reply(textReply(503, "Service Unavailable: penrill-live is stopping.\n"));
    return MHD_YES;
  }
  for (;;) {
    std::uint64_t wakes;
    {
      std::lock_guard<std::mutex> lock(self->mutex_);
      wakes = self->wakes_;
    }
    ex->waiting_ = false;
    self->handler_(*ex);
    if (ex->answered_) return MHD_YES;
    if (!ex->waiting_) {
      ex->reply(textReply(500, "Internal Server Error: no answer.\n"));
      return MHD_YES;
    }
    std::lock_guard<std::mutex> lock(self->mutex_);
    if (self->stopping_) break;
    // A change came while the handler looked: it looks again rather than waiting for the next one.
    if (self->wakes_ != wakes) continue;
    self->park(c, ex->deadline_, nullptr);
    return MHD_YES;
  }
  ex->reply(textReply(503, "Service Unavailable: penrill-live is stopping.\n"));
  return MHD_YES;
}

void HttpCallbacks::onCompleted(void* cls, MHD_Connection* c, void** reqCls, MHD_RequestTerminationCode) {
  auto* self = static_cast<HttpServer*>(cls);
  if (auto* ex = static_cast<Exchange*>(*reqCls)) self->release(*ex);
  delete static_cast<Exchange*>(*reqCls);
  *reqCls = nullptr;
  // A resumed connection the library ends without asking for more is taken back all the same.
  self->taken(c);
  const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
  Conn* conn = info ? static_cast<Conn*>(info->socket_context) : nullptr;
  std::lock_guard<std::mutex> lock(self->mutex_);
  // The next request on an untrusted connection has a deadline of its own.
  if (conn && conn->untrusted) {
    conn->since = Clock::now();
    self->untrusted_.splice(self->untrusted_.end(), self->untrusted_, conn->pos);
  }
}

void HttpCallbacks::onConnection(void* cls, MHD_Connection* c, void** socketCls, MHD_ConnectionNotificationCode what) {
  auto* self = static_cast<HttpServer*>(cls);
  std::lock_guard<std::mutex> lock(self->mutex_);
  if (what == MHD_CONNECTION_NOTIFY_STARTED) {
    auto* conn = new Conn;
    const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CONNECTION_FD);
    conn->fd = info ? info->connect_fd : -1;
    conn->id = ++self->nextConn_;
    self->conns_[conn->id] = conn;
    conn->since = Clock::now();
    conn->pos = self->untrusted_.insert(self->untrusted_.end(), conn);
    *socketCls = conn;
    // A full pool makes room by closing its oldest: a client that sends its request promptly is
    // answered long before it is the oldest, a slow one is not kept at the cost of a new one.
    if (self->untrusted_.size() > self->untrustedPool_) {
      Conn* old = self->untrusted_.front();
      self->untrusted_.pop_front();
      old->untrusted = false;
      ::shutdown(old->fd, SHUT_RDWR);
    }
    return;
  }
  auto* conn = static_cast<Conn*>(*socketCls);
  if (!conn) return;
  if (conn->untrusted) self->untrusted_.erase(conn->pos);
  self->conns_.erase(conn->id);
  delete conn;
  *socketCls = nullptr;
}

ssize_t HttpCallbacks::onStreamRead(void* cls, std::uint64_t, char* buf, std::size_t max) {
  auto* s = static_cast<HttpServer::StreamState*>(cls);
  HttpServer* self = s->server;
  self->taken(s->mhd);
  if (s->gone) return MHD_CONTENT_READER_END_WITH_ERROR;
  while (s->piece == s->pending.size()) {
    s->pending.clear();
    s->piece = 0;
    s->sent = 0;
    std::uint64_t wakes;
    {
      std::lock_guard<std::mutex> lock(self->mutex_);
      if (self->stopping_) return MHD_CONTENT_READER_END_OF_STREAM;
      wakes = self->wakes_;
    }
    Clock::time_point again = Clock::now() + std::chrono::hours(1);
    if (!s->produce(s->pending, again)) return MHD_CONTENT_READER_END_OF_STREAM;
    s->pending.erase(std::remove_if(s->pending.begin(), s->pending.end(), [](const auto& p) { return !p || p->empty(); }),
                     s->pending.end());
    if (!s->pending.empty()) break;
    std::lock_guard<std::mutex> lock(self->mutex_);
    if (self->stopping_) return MHD_CONTENT_READER_END_OF_STREAM;
    if (self->wakes_ != wakes) continue;
    self->park(s->mhd, again, &s->gone);
    return 0;
  }
  std::size_t n = 0;
  while (n < max && s->piece < s->pending.size()) {
    const std::string& p = *s->pending[s->piece];
    std::size_t take = std::min(max - n, p.size() - s->sent);
    std::memcpy(buf + n, p.data() + s->sent, take);
    n += take;
    s->sent += take;
    if (s->sent == p.size()) {
      ++s->piece;
      s->sent = 0;
    }
  }
  return static_cast<ssize_t>(n);
}

void HttpCallbacks::onStreamFree(void* cls) {
  auto* s = static_cast<HttpServer::StreamState*>(cls);
  s->closed();
  delete s;
}

}  // namespace penrill::live
