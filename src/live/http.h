// http.h: penrill-live's HTTP front: one event-driven thread for every connection, limits by kind of
// client, requests that wait without holding a thread, and event streams.
#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct MHD_Connection;
struct MHD_Daemon;

namespace penrill::live {

using Clock = std::chrono::steady_clock;

/// The largest request body accepted (a script sent for a run or a save), however it is sent, unless
/// the server is given another.
constexpr std::size_t kMaxBody = 64u << 20;
/// The bytes of request bodies held at once, all requests together (the larger of 256 MiB and two
/// bodies of the largest size); a request beyond it is answered with 503 and Retry-After.
constexpr std::size_t kBodiesInFlight = std::max<std::size_t>(256u << 20, 2 * kMaxBody);
/// The memory a connection may use for its request line and headers (and its buffers).
constexpr std::size_t kConnectionMemory = 32u << 10;
/// Connections that have not shown the secret: at most this many at once (fewer when the process may
/// open too few files), the oldest closed first.
constexpr std::size_t kUntrustedConnections = 384;
/// Within this time a connection without the secret must have sent its request and been answered.
constexpr auto kUntrustedDeadline = std::chrono::seconds(5);
/// Connections in all (fewer when the process may open too few files); beyond it a new one is closed
/// at once.
constexpr unsigned kMaxConnections = 1024;
/// A connection with the secret that stays idle this long is closed (seconds).
constexpr unsigned kIdleSeconds = 60;

/// An answer.
struct Reply {
  int status = 200;
  std::string type = "text/plain; charset=utf-8";
  std::vector<std::pair<std::string, std::string>> headers;
  std::shared_ptr<const std::string> body;  ///< shared, so a large text or picture is not copied
};

/// A plain-text answer.
Reply textReply(int status, std::string text);

/// A stream's next bytes, in pieces that may be shared with other streams and answers.
using StreamPieces = std::vector<std::shared_ptr<const std::string>>;
/// Fills `out` with the stream's next bytes; false ends the stream. Leaving `out` empty means nothing
/// is there yet: the stream is asked again after `wake` or at the time it set in `again`.
using StreamProducer = std::function<bool(StreamPieces& out, Clock::time_point& again)>;

/// One request, as the handler sees it. Read its fields, then `reply`, `wait` or `stream`.
class Exchange {
 public:
  std::string method;
  std::string path;    ///< without the query
  std::string query(const char* name) const;
  /// The value of header `name` (case-insensitive); empty when it is absent.
  std::string header(const char* name) const;
  /// How many times header `name` came.
  int headerCount(const char* name) const;
  /// The values of header `name`, in the order they came.
  std::vector<std::string> headerValues(const char* name) const;
  std::string body;    ///< the whole body, within the server's limit
  Clock::time_point began = Clock::now();  ///< when its headers were in
  std::uint64_t tag = 0;  ///< the handler's own, kept from one call of a waiting request to the next

  /// Marks the connection as one whose client showed the secret: it leaves the untrusted pool.
  void trust();
  /// The connection's number, for `HttpServer::clientGone`; 0 when it has none.
  std::uint64_t connection() const;
  /// Answers now.
  void reply(Reply r);
  /// Not yet: the handler is called again after `HttpServer::wake` or at `deadline`, whichever is first.
  void wait(Clock::time_point deadline);
  /// Answers with a stream of `type`, fed by `produce` until it returns false or the client goes;
  /// `closed` is called once when the stream ends, however it ends.
  void stream(std::string type, StreamProducer produce, std::function<void()> closed);
  /// True once the server is stopping: waiting is no longer possible.
  bool stopping() const;

 private:
  friend class HttpServer;
  friend struct HttpCallbacks;
  struct Conn* conn_ = nullptr;
  MHD_Connection* mhd_ = nullptr;
  class HttpServer* server_ = nullptr;
  enum class Stage { kHeaders, kBody, kReady } stage_ = Stage::kHeaders;
  bool tooLarge_ = false;
  bool busy_ = false;          ///< its body did not fit beside the others in flight
  std::size_t reserved_ = 0;   ///< its share of kBodiesInFlight
  std::size_t dropped_ = 0;
  bool answered_ = false;
  bool waiting_ = false;
  Clock::time_point deadline_;
};

/// The server: a socket already listening, a handler for every request whose body is in.
class HttpServer {
 public:
  using Handler = std::function<void(Exchange&)>;
  /// Refuses a request before its body is read, with the reply to send; empty to let it go on.
  using Gate = std::function<bool(Exchange&, Reply&)>;

  HttpServer() = default;
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  /// Sets the largest body accepted (kMaxBody unless set), before `start`.
  void limitBodies(std::size_t bytes) { maxBody_ = bytes; }
  /// A socket already listening, and whether it is IPv6.
  struct Listener {
    int fd;
    bool ipv6;
  };
  /// Starts answering on every socket of `listening` alike (each kept open until `stop`, and left to
  /// the caller when this fails); false with the reason.
  bool start(const std::vector<Listener>& listening, Gate gate, Handler handler, std::string& why);
  /// Calls every waiting request and stream again (from any thread).
  void wake();
  /// Ends every request and stream and closes the connections; callable once, from any thread but
  /// the server's own.
  void stop();
  /// True when connection `id` is closed or its client has hung up (from any thread). A waiting
  /// request is parked out of the library's sight, so only a look at its socket tells.
  bool clientGone(std::uint64_t id);

 private:
  friend class Exchange;
  friend struct HttpCallbacks;
  struct Parked {
    MHD_Connection* mhd;
    int fd;
    Clock::time_point deadline;
    bool* gone;  ///< a stream's, set when its client hangs up meanwhile; null for a request
  };
  struct StreamState;

  void queue(Exchange& ex, const Reply& r);
  /// Raises `ex`'s share of the bodies in flight to `bytes`; false when that does not fit.
  bool reserve(Exchange& ex, std::size_t bytes);
  void release(Exchange& ex);
  std::uint64_t park(MHD_Connection* mhd, Clock::time_point deadline, bool* gone);  // with mutex_ held
  void unpark(std::uint64_t id);  // with mutex_ held: resumes the connection
  void taken(MHD_Connection* mhd);  // the library is back at a resumed connection
  void watchLoop();

  // Bodies past the limit are read and dropped so that the client gets its 413; a client that goes on
  // far beyond it is cut off instead.
  std::uint64_t maxDropped() const { return 4 * static_cast<std::uint64_t>(maxBody_); }
  Reply tooLarge() const;  // the answer to a body past the limit

  std::vector<MHD_Daemon*> daemons_;  ///< one for each socket listened on
  std::size_t maxBody_ = kMaxBody;
  unsigned maxConnections_ = kMaxConnections;
  std::size_t untrustedPool_ = kUntrustedConnections;
  Gate gate_;
  Handler handler_;

  std::mutex mutex_;  ///< guards everything below
  bool stopping_ = false;
  std::uint64_t wakes_ = 0;  ///< how many times `wake` was called
  std::map<std::uint64_t, Parked> parked_;
  std::set<MHD_Connection*> resuming_;  ///< resumed, not yet taken back by the library
  std::condition_variable resumed_;
  std::uint64_t nextPark_ = 0;
  std::list<Conn*> untrusted_;  ///< oldest first
  std::map<std::uint64_t, Conn*> conns_;  ///< every open connection, by its number
  std::uint64_t nextConn_ = 0;
  std::size_t inFlight_ = 0;  ///< the bodies' shares, all together
  int epoll_ = -1;              ///< the parked connections' sockets, to notice a client hanging up
  std::thread watcher_;
};

}  // namespace penrill::live
