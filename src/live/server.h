// server.h: penrill-live's HTTP side: the page, the picture of the current text, edits, saves, changes.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "renderer.h"
#include "script_file.h"

namespace httplib {
class Server;
}

namespace penrill::live {

/// What the command line decides.
struct Options {
  std::string script;              ///< the one file read and written
  std::string host = "127.0.0.1";  ///< the address listened on
  int port = 0;                    ///< 0 for a free one
  RenderLimits limits;
  std::string penrill;             ///< the interpreter's binary
  std::string checker;            ///< the checker's binary; empty when there is none
  std::string workDir;             ///< a private folder for the renderer's files
};

/// The largest request body accepted (a script sent for a run or a save).
constexpr std::size_t kMaxBody = 64u << 20;

/// The server: one script, its current text (the last edit, or the file), the last run's result.
class LiveServer {
 public:
  explicit LiveServer(Options options);
  ~LiveServer();
  LiveServer(const LiveServer&) = delete;
  LiveServer& operator=(const LiveServer&) = delete;

  /// Reads the script (a missing one is an empty text) and binds the socket; false with the reason.
  bool start(std::string& why);
  /// The port bound by `start`.
  int port() const { return port_; }
  /// The address as a URL names it, with brackets around an IPv6 address.
  std::string urlHost() const;
  /// Answers requests until `stop`; runs the renderer and the file watcher meanwhile.
  void serve();
  /// Ends `serve` and any run; callable from any thread.
  void stop();

 private:
  struct Event {
    std::uint64_t seq;
    std::string text;  ///< the whole event in server-sent-events form
  };

  void routes();
  void renderLoop();
  void watchLoop();
  void setText(std::string text);  // with mutex_ held
  void publish(const std::string& name, const std::string& json);  // with mutex_ held
  std::string runJson(const RenderResult& r) const;
  /// Waits for the result of version `v` (0: the current one); null when none came in time or `v` is
  /// a version still to come, with `unknown` set then.
  std::shared_ptr<const RenderResult> waitFor(std::uint64_t v, bool& superseded, bool& unknown);

  Options opt_;
  std::unique_ptr<httplib::Server> http_;
  Renderer renderer_;
  std::string token_;
  int port_ = 0;

  std::mutex mutex_;  ///< guards everything below
  std::condition_variable changed_;
  bool stopping_ = false;
  std::string text_;      ///< the current text, whose picture is wanted
  std::uint64_t version_ = 0;
  std::uint64_t running_ = 0;  ///< the version being run; 0 when none
  std::shared_ptr<const RenderResult> last_;
  std::uint64_t checkedVersion_ = 0;  ///< the version the checker last looked at
  std::string findingsJson_;          ///< its findings, as a JSON array
  std::string diskText_;  ///< the file's content as last read or saved
  FileStamp stamp_;       ///< the file as last seen
  std::deque<Event> events_;
  std::uint64_t eventSeq_ = 0;
  int streams_ = 0;  ///< open event streams

  std::mutex saveMutex_;  ///< one save or file check at a time, so a save is never taken for a change

  std::thread renderThread_;
  std::thread watchThread_;
};

/// A random text of 32 hex digits from the kernel's generator; empty when it gives none.
std::string randomToken();

}  // namespace penrill::live
