// server.h: penrill-live's requests: the page's shell, the picture of the current text, edits, saves,
// changes, and who may ask for them.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "events.h"
#include "http.h"
#include "renderer.h"
#include "script_file.h"

namespace penrill::live {

/// What the command line decides.
struct Options {
  std::string script;              ///< the one file read and written, as the command line names it
  std::string host = "127.0.0.1";  ///< the address listened on
  int port = 0;                    ///< 0 for a free one
  RenderLimits limits;
  std::string renderer;            ///< the renderer child's program (this one, see src/tools/live_render_child.h)
  std::string checker;             ///< the checker's binary; empty when there is none
  std::string workDir;             ///< a private folder for the renderer's files
  std::size_t maxScript = kMaxBody;  ///< the largest script read, and the largest body
};

/// The header that carries the secret on every request but the page's shell.
constexpr const char* kSecretHeader = "X-Penrill-Token";
/// Event streams open at once; more are refused, and the page tries again later.
constexpr int kMaxStreams = 32;
/// The bytes of events kept for streams that are a little behind.
constexpr std::size_t kKeptEventBytes = 4u << 20;
/// The bytes of finished steps kept for requests still to take them (and at least the newest).
constexpr std::size_t kKeptStepBytes = 64u << 20;
/// The challenge a page sends to /prove: this many random bytes, in hex.
constexpr std::size_t kChallengeBytes = 32;

/// The server: one script, its current text (the last edit, or the file), the last run's result.
class LiveServer {
 public:
  explicit LiveServer(Options options);
  ~LiveServer();
  LiveServer(const LiveServer&) = delete;
  LiveServer& operator=(const LiveServer&) = delete;

  /// Decides which file is the script, reads it (a missing one is an empty text) and listens; false
  /// with the reason.
  bool start(std::string& why);
  /// The port bound by `start`.
  int port() const { return port_; }
  /// The address as a URL names it, with brackets around an IPv6 address.
  std::string urlHost() const;
  /// Whether the name localhost is answered to: the port is held on both loopback families.
  bool answersLocalhost() const { return localhost_; }
  /// Why not, when the address is loopback but the other family's could not be listened on.
  const std::string& localhostWhy() const { return localhostWhy_; }
  /// The secret every request but the shell's must carry.
  const std::string& secret() const { return secret_; }
  /// Answers requests until `stop`; runs the renderer and the file watcher meanwhile.
  void serve();
  /// Ends `serve` and any run; callable from any thread.
  void stop();

 private:
  /// Who may ask for a route.
  enum class Asker {
    kAnyone,  ///< the page's shell, the same for everyone
    kProver,  ///< /prove: asked without the secret, so its body is one challenge and no more
    kHolder,  ///< whoever sends the secret
  };
  /// One route: what `admit` lets through and what `handle` answers both read it.
  struct Route {
    const char* method;  ///< "GET" (which HEAD asks too) or "POST"
    const char* path;
    Asker who;
    void (LiveServer::*handler)(Exchange& ex);
  };
  static const Route kRoutes[];
  /// The route `ex` asks for; null when its path is none or takes another method.
  static const Route* routeOf(const Exchange& ex);

  bool admit(Exchange& ex, Reply& refusal);
  void handle(Exchange& ex);
  void getShell(Exchange& ex);
  void getPageFile(Exchange& ex);
  void getText(Exchange& ex);
  void postText(Exchange& ex);
  void postReload(Exchange& ex);
  void getRun(Exchange& ex) { getResult(ex, false); }
  void getPicture(Exchange& ex) { getResult(ex, true); }
  void getResult(Exchange& ex, bool picture);
  void getEvents(Exchange& ex);
  std::shared_ptr<const RenderResult> lastRun();  ///< the last run that finished, or null
  void getOwner(Exchange& ex);
  void getOwners(Exchange& ex);
  void getFailed(Exchange& ex);
  void getStep(Exchange& ex);
  void postSave(Exchange& ex);
  void postProve(Exchange& ex);
  bool hostAllowed(const std::string& host) const;

  void renderLoop();
  void runStep(std::unique_lock<std::mutex>& lock);  // the first queued step, with mutex_ held
  void keepStepsWithin(std::size_t bytes);           // with mutex_ held
  void watchLoop();
  void saveLoop();
  void setText(std::string text);  // with mutex_ held
  void publish(const std::string& name, const std::string& json);  // with mutex_ held
  void publish(const std::string& name, std::shared_ptr<const std::string> json);  // with mutex_ held
  std::string fileJson() const;    // with mutex_ held
  std::string runJson(const RenderResult& r) const;
  bool textIsUtf8();  // with mutex_ held

  Options opt_;
  HttpServer http_;
  Renderer renderer_;
  ScriptFile file_;
  std::string secret_;
  int listening_ = -1;
  bool ipv6_ = false;
  int mirror_ = -1;  ///< the other loopback family's socket at the same port; -1 for none
  bool mirrorIpv6_ = false;
  bool localhost_ = false;
  std::string localhostWhy_;
  int port_ = 0;

  std::mutex mutex_;  ///< guards everything below
  std::condition_variable changed_;
  bool stopping_ = false;
  std::shared_ptr<const std::string> text_;  ///< the current text, whose picture is wanted
  std::shared_ptr<const std::string> utf8Of_;  ///< the text `utf8_` was found for
  bool utf8_ = true;
  std::uint64_t version_ = 0;
  std::uint64_t running_ = 0;  ///< the version being run; 0 when none
  std::shared_ptr<const RenderResult> last_;
  /// Its document, as /run and the run event give it: made once, shared by every answer and stream.
  std::shared_ptr<const std::string> lastJson_;
  std::uint64_t checkedVersion_ = 0;  ///< the version the checker last looked at
  std::string findingsJson_;          ///< its findings, as a JSON array
  std::size_t moreFindings_ = 0;      ///< the findings it gave besides those
  std::string diskText_;  ///< the file's content as last read or saved
  bool onDisk_ = false;   ///< the file was there when last looked at
  FileStamp stamp_;       ///< the file as last seen
  std::string refused_;   ///< why what the name leads to was not read; empty when it was
  bool foreign_ = false;  ///< that was the link and owner rule, which a save over it may settle
  std::uint64_t saveTurns_ = 0;  ///< grows as a save begins and as it ends: odd while one is under way
  EventLog events_{kKeptEventBytes};
  int streams_ = 0;  ///< open event streams
  struct SaveJob {
    std::string text;
    bool over = false;  ///< replaces what the rule refuses in the script's place
    bool done = false;
    Reply reply;
  };
  std::map<std::uint64_t, std::shared_ptr<SaveJob>> saves_;  ///< by the number its request holds
  std::deque<std::uint64_t> saveQueue_;
  std::uint64_t nextSave_ = 0;

  struct StepJob {
    std::uint64_t client = 0;  ///< its request's connection
    std::uint64_t version = 0;
    std::uint32_t line = 0;  ///< the line after which it is drawn, or
    bool byIndex = false;    ///< by the number of its drawing statement instead
    std::uint64_t index = 0;
    bool done = false;
    Clock::time_point doneAt;  ///< when `done` was set
    Reply reply;
  };
  std::map<std::uint64_t, std::shared_ptr<StepJob>> steps_;  ///< by the number its request holds
  std::deque<std::uint64_t> stepQueue_;
  std::uint64_t nextStep_ = 0;

  std::thread renderThread_;
  std::thread watchThread_;
  std::thread saveThread_;
};

/// A random text of 32 hex digits from the kernel's generator; empty when it gives none.
std::string randomSecret();
/// True when `a` and `b` are equal, in a time that depends on their lengths only.
bool sameSecret(const std::string& a, const std::string& b);
/// HMAC-SHA-256 of `message` under `key`, in lower-case hex.
std::string hmacSha256Hex(std::string_view key, std::string_view message);

}  // namespace penrill::live
