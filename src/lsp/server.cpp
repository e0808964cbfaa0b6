// server.cpp: the language server: messages read on one thread, documents kept, checks and answers on another.
#include "server.h"

#include <signal.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "answers.h"
#include "file_replace.h"
#include "framing.h"
#include "json.h"
#include "positions.h"

namespace penrill {

namespace {

// The largest message read: a script of a million lines is about 20 MiB, and a message is held
// three times over (its bytes, what is read of it, the document).
constexpr std::size_t kMaxMessage = std::size_t{64} << 20;
// How long a change waits for the next before it is checked, unless the client says otherwise.
constexpr int kDefaultDebounceMs = 150;
// A client's wait above this is passed over, not cut down: 20000 leaves the wait at 150.
constexpr int kMaxDebounceMs = 10000;
// Request ids remembered as cancelled, at most.
constexpr std::size_t kMaxCancelled = 1000;

// JSON-RPC's and the protocol's error codes.
constexpr int kParseError = -32700, kInvalidRequest = -32600, kMethodNotFound = -32601, kInvalidParams = -32602,
              kInternalError = -32603, kServerNotInitialized = -32002, kRequestCancelled = -32800;

using Clock = std::chrono::steady_clock;

// A number or string id as JSON text; empty for anything else.
std::string idText(const JsonValue& id) {
  // Quoted again, so that the string "7" and the number 7 stay different ids, both in replies and
  // among the cancelled ones.
  if (id.kind == JsonValue::Kind::kString) return jsonString(id.text);
  if (id.kind != JsonValue::Kind::kNumber) return std::string();
  char buf[32];
  // Seventeen significant digits bring any double back unchanged, and a whole number such as 7
  // prints as "7". The longest result has 24 characters, so the buffer holds it.
  std::snprintf(buf, sizeof buf, "%.17g", id.number);
  return buf;
}

// Follows `keys` down from `v` and gives null as soon as a step is missing. `v` itself may be
// null, so callers pass absent params straight in.
const JsonValue* path(const JsonValue* v, std::initializer_list<const char*> keys) {
  for (const char* k : keys) {
    if (!v) return nullptr;
    v = v->member(k);
  }
  return v;
}

// The string found belongs to the message, so whoever needs it after the message is gone has to
// copy it.
const std::string* stringAt(const JsonValue* v, std::initializer_list<const char*> keys) {
  v = path(v, keys);
  return v && v->kind == JsonValue::Kind::kString ? &v->text : nullptr;
}

// `out` is written only on success, so a default set by the caller survives a missing or mistyped
// member.
bool numberAt(const JsonValue* v, std::initializer_list<const char*> keys, double& out) {
  v = path(v, keys);
  if (!v || v->kind != JsonValue::Kind::kNumber) return false;
  out = v->number;
  return true;
}

// A position's line and character, which must be numbers from 0 up.
bool positionAt(const JsonValue* v, Position& out) {
  double line = 0, character = 0;
  if (!numberAt(v, {"line"}, line) || !numberAt(v, {"character"}, character)) return false;
  // Tested before the casts, because converting a double outside the range of 32 bits is
  // undefined. Written as a negation so that NaN fails as well. A fraction is cut: 2.7 becomes 2.
  if (!(line >= 0 && line < 4294967296.0 && character >= 0 && character < 4294967296.0)) return false;
  out.line = static_cast<std::uint32_t>(line);
  out.character = static_cast<std::uint32_t>(character);
  return true;
}

// An open document, read and changed only under `mutex_`. The text behind the pointer is never
// edited: a change puts a new string in its place, so the worker can go on reading the one it took
// without holding the lock.
struct Document {
  std::shared_ptr<const std::string> text;
  std::string version = "null";  ///< as the client numbered it, JSON text
  std::uint64_t revision = 0;    ///< this server's count of its changes
  bool checkPending = false;
  // Has a meaning only while `checkPending` is set.
  Clock::time_point checkAt;
  /// The findings of the last check and the revision they are of.
  std::shared_ptr<const std::vector<Finding>> findings;
  // The findings count as current only while this equals `revision`; until the first check ends,
  // `findings` is null.
  std::uint64_t findingsRevision = 0;
};

// A request answered on the worker, with the document as it was when the request came.
struct Job {
  std::string id;
  std::string method;
  // A copy, since the parsed message is gone by the time the worker gets to the job.
  JsonValue params;
  std::string uri;
  // Null when the document was not open as the request came; `answer` then gives an empty result.
  std::shared_ptr<const std::string> text;
  std::uint64_t revision = 0;
};

// Two threads share this object: `run` reads and handles messages on the caller's thread, while
// `work` answers queued requests and checks documents on its own. They meet in the members under
// `mutex_`, and both write output under `outMutex_`.
class Server {
 public:
  Server(int in, int out, const CheckOptions& options) : in_(in), out_(out), options_(options) {}
  int run();

 private:
  /// Handles one message; true for the exit notification.
  bool handle(const std::string& body);
  void request(const std::string& id, const std::string& method, const JsonValue* params);
  void notification(const std::string& method, const JsonValue* params);
  std::string initialize(const JsonValue* params);
  void changed(const JsonValue* params);
  // The caller holds `mutex_`, and wakes the worker afterwards.
  void schedule(Document& doc, int delayMs);
  void send(const std::string& body);
  // `id` and `result` go in as they are, so both must be JSON text already.
  void reply(const std::string& id, const std::string& result) {
    send("{\"jsonrpc\": \"2.0\", \"id\": " + id + ", \"result\": " + result + "}");
  }
  void replyError(const std::string& id, int code, const std::string& message) {
    send("{\"jsonrpc\": \"2.0\", \"id\": " + (id.empty() ? std::string("null") : id) +
         ", \"error\": {\"code\": " + std::to_string(code) + ", \"message\": " + jsonString(message) + "}}");
  }

  void work();
  void check(const std::string& uri, const std::shared_ptr<const std::string>& text, std::uint64_t revision,
             const std::string& version);
  void answer(const Job& job);
  std::shared_ptr<const std::vector<Finding>> findingsOf(const Job& job);

  const int in_, out_;
  const CheckOptions options_;
  // Read and written by the reading thread alone, so they need no lock.
  bool initialized_ = false, shutdown_ = false;
  // This, the encoding and the wait are set while initialize is handled, before a document or a
  // job can be stored. The worker first meets them after taking `mutex_` for such an entry, and
  // they do not change again.
  bool snippets_ = false;
  PositionEncoding encoding_ = PositionEncoding::kUtf16;
  int debounceMs_ = kDefaultDebounceMs;

  // The output, whole messages at a time; taken before `mutex_` where both are.
  std::mutex outMutex_;
  // Set at the first failed write and never cleared. Atomic because `run` looks at it without
  // `outMutex_`.
  std::atomic<bool> outGone_{false};

  // What both threads share, under `mutex_`.
  std::mutex mutex_;
  // Signalled when a job, a check or the stop may be waiting for the worker.
  std::condition_variable wake_;
  std::map<std::string, Document> docs_;
  std::deque<Job> jobs_;
  // Ids in the form `idText` gives them, the same as in `Job::id`, so that the two compare equal.
  std::set<std::string> cancelled_;
  bool stop_ = false;
};

// Must not be called with `mutex_` held: `check` takes the output first and `mutex_` second, and
// the opposite order could lock both threads up for good.
void Server::send(const std::string& body) {
  std::lock_guard<std::mutex> lock(outMutex_);
  if (outGone_) return;
  if (!writeAll(out_, frame(body))) outGone_ = true;
}

int Server::run() {
  std::thread worker(&Server::work, this);
  FrameReader reader(in_, kMaxMessage);
  std::string body;
  // Stays 1 unless exit comes after shutdown, so a stream that just ends counts as a failure.
  int status = 1;
  for (;;) {
    std::size_t length = 0;
    FrameReader::Result got = reader.next(body, length);
    if (got == FrameReader::Result::kEnd) break;
    if (got == FrameReader::Result::kBadHeader) {
      std::fprintf(stderr, "penrill-check: a message without a valid Content-Length header is ignored\n");
      continue;
    }
    if (got == FrameReader::Result::kTooLarge) {
      // The body was dropped unread, so its id is not known and the error carries null.
      replyError("", kInvalidRequest,
                 "a message of " + std::to_string(length) + " bytes is larger than " + std::to_string(kMaxMessage));
      continue;
    }
    try {
      if (handle(body)) {
        status = shutdown_ ? 0 : 1;
        break;
      }
    } catch (const std::bad_alloc&) {
      // The message is dropped (a document keeps the text it had) and the server goes on.
      std::fprintf(stderr, "penrill-check: out of memory for a message of %zu bytes\n", body.size());
    }
    if (outGone_) break;
  }
  {
    // Set under the lock, so that it cannot fall between the worker's look at `stop_` and its
    // wait, where the wake would be lost.
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  // The worker uses this object's members, so it has to end before `run` returns. It finishes what
  // it is doing; jobs still queued get no reply.
  worker.join();
  return status;
}

// Sorts a message by what it has: a method and an id make a request, a method alone a
// notification, an id alone a response.
bool Server::handle(const std::string& body) {
  JsonValue message;
  if (!parseJson(body, message)) {
    replyError("", kParseError, "the message is not JSON");
    return false;
  }
  const JsonValue* idValue = message.member("id");
  const std::string id = idValue ? idText(*idValue) : std::string();
  const std::string* method = stringAt(&message, {"method"});
  // An id that is present but neither string nor number, null included, gives an empty text and is
  // refused here.
  if (message.kind != JsonValue::Kind::kObject || (idValue && id.empty()) || (!method && !idValue)) {
    replyError(id, kInvalidRequest, "not a request or notification of JSON-RPC 2.0");
    return false;
  }
  // A response to a request of ours: the server sends none, so there is nothing to do.
  if (!method) return false;
  // Caught before `notification`, which drops everything until initialize, so exit ends the server
  // at any time. With an id it is treated as a request instead.
  if (!idValue && *method == "exit") return true;
  const JsonValue* params = message.member("params");
  if (idValue)
    request(id, *method, params);
  else
    notification(*method, params);
  return false;
}

std::string Server::initialize(const JsonValue* params) {
  const JsonValue* encodings = path(params, {"capabilities", "general", "positionEncodings"});
  encoding_ = PositionEncoding::kUtf16;
  // "utf-8" is taken wherever it stands in the client's list; without it the positions count in
  // UTF-16 units.
  if (encodings && encodings->kind == JsonValue::Kind::kArray)
    for (const JsonValue& e : encodings->items)
      if (e.kind == JsonValue::Kind::kString && e.text == "utf-8") encoding_ = PositionEncoding::kUtf8;
  const JsonValue* snippets = path(params, {"capabilities", "textDocument", "completion", "completionItem", "snippetSupport"});
  snippets_ = snippets && snippets->kind == JsonValue::Kind::kBool && snippets->boolean;
  double debounce = 0;
  // The range is tested before the cast, which cuts fractions: 250.9 becomes 250. A wait of 0
  // makes a change due for its check at once.
  if (numberAt(params, {"initializationOptions", "debounce"}, debounce) && debounce >= 0 && debounce <= kMaxDebounceMs)
    debounceMs_ = static_cast<int>(debounce);
  // Sync kind 2 is the protocol's incremental one: the client sends edited ranges, which `changed`
  // applies one by one.
  return std::string("{\"capabilities\": {\"positionEncoding\": \"") +
         (encoding_ == PositionEncoding::kUtf8 ? "utf-8" : "utf-16") +
         "\", \"textDocumentSync\": {\"openClose\": true, \"change\": 2, \"save\": {\"includeText\": false}}"
         ", \"hoverProvider\": true, \"definitionProvider\": true, \"documentSymbolProvider\": true"
         ", \"completionProvider\": {\"triggerCharacters\": [\"$\"]}"
         ", \"codeActionProvider\": {\"codeActionKinds\": [\"quickfix\"]}}"
         ", \"serverInfo\": {\"name\": \"penrill-check\", \"version\": \"" PENRILL_VERSION "\"}}";
}

// Initialize, shutdown and refusals are answered at once on the reading thread; the rest is queued
// for the worker, so such a reply can overtake those of earlier requests.
void Server::request(const std::string& id, const std::string& method, const JsonValue* params) {
  if (method == "initialize") {
    if (initialized_) return replyError(id, kInvalidRequest, "initialize was sent already");
    initialized_ = true;
    return reply(id, initialize(params));
  }
  if (!initialized_) return replyError(id, kServerNotInitialized, "initialize comes first");
  if (shutdown_) return replyError(id, kInvalidRequest, "the server is shut down; only exit is left");
  if (method == "shutdown") {
    shutdown_ = true;
    return reply(id, "null");
  }
  static const char* const kAnswered[] = {"textDocument/hover", "textDocument/definition", "textDocument/completion",
                                          "textDocument/documentSymbol", "textDocument/codeAction"};
  bool known = false;
  // Unknown methods stop here, and `answer` relies on it: it takes whatever it does not compare
  // for as completion.
  for (const char* m : kAnswered) known = known || method == m;
  if (!known) return replyError(id, kMethodNotFound, "unknown method " + method);
  const std::string* uri = stringAt(params, {"textDocument", "uri"});
  if (!uri) return replyError(id, kInvalidParams, method + " needs params.textDocument.uri");
  Job job;
  job.id = id;
  job.method = method;
  // `params` cannot be null here, since the uri was found through it.
  job.params = *params;
  job.uri = *uri;
  {
    // The text and its revision are taken under one lock, so they belong together, and later
    // changes do not alter what this request is answered from.
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = docs_.find(*uri);
    if (found != docs_.end()) {
      job.text = found->second.text;
      job.revision = found->second.revision;
    }
    jobs_.push_back(std::move(job));
  }
  wake_.notify_all();
}

void Server::schedule(Document& doc, int delayMs) {
  doc.checkPending = true;
  // Overwrites the earlier time: with a wait of 150 ms, changes at 0 and 100 ms lead to one check,
  // at 250 ms.
  doc.checkAt = Clock::now() + std::chrono::milliseconds(delayMs);
}

void Server::changed(const JsonValue* params) {
  const std::string* uri = stringAt(params, {"textDocument", "uri"});
  const JsonValue* changes = path(params, {"contentChanges"});
  if (!uri || !changes || changes->kind != JsonValue::Kind::kArray) return;
  std::lock_guard<std::mutex> lock(mutex_);
  auto found = docs_.find(*uri);
  if (found == docs_.end()) return;
  Document& doc = found->second;
  // The edits are made on a copy that replaces the document's text only at the end, so running out
  // of memory on the way leaves the old text whole.
  std::string text = *doc.text;
  // The order matters: each range refers to the text as the changes before it left it.
  for (const JsonValue& change : changes->items) {
    const std::string* replacement = stringAt(&change, {"text"});
    if (!replacement) continue;
    const JsonValue* range = change.member("range");
    Position from, to;
    // Without a usable range the new text stands for the whole document.
    if (!range || !positionAt(range->member("start"), from) || !positionAt(range->member("end"), to)) {
      text = *replacement;
      continue;
    }
    // Built anew for each change, since the line starts and the view of the text are stale after a
    // replacement.
    DocumentLines lines(text);
    std::size_t a = lines.offset(from.line, from.character, encoding_);
    std::size_t b = lines.offset(to.line, to.character, encoding_);
    if (b < a) std::swap(a, b);
    // For "ab\ncd", the range from 0:1 to 1:1 gives a = 1 and b = 4; putting "X" there leaves
    // "aXd".
    text.replace(a, b - a, *replacement);
  }
  doc.text = std::make_shared<const std::string>(std::move(text));
  const JsonValue* version = path(params, {"textDocument", "version"});
  doc.version = version ? idText(*version) : std::string();
  if (doc.version.empty()) doc.version = "null";
  // From here on the stored findings no longer match, and a check still running on the old text is
  // discarded when it ends.
  ++doc.revision;
  // A change within the wait replaces the check that was waiting.
  schedule(doc, debounceMs_);
}

void Server::notification(const std::string& method, const JsonValue* params) {
  if (!initialized_) return;
  const std::string* uri = stringAt(params, {"textDocument", "uri"});
  if (method == "textDocument/didOpen") {
    const std::string* text = stringAt(params, {"textDocument", "text"});
    if (!uri || !text) return;
    // Made before the document is, so that a text memory cannot hold leaves no document without one.
    auto copy = std::make_shared<const std::string>(*text);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      Document& doc = docs_[*uri];
      doc.text = std::move(copy);
      const JsonValue* version = path(params, {"textDocument", "version"});
      doc.version = version ? idText(*version) : std::string();
      if (doc.version.empty()) doc.version = "null";
      ++doc.revision;
      // No wait for a document just opened: it is due as soon as the worker is free.
      schedule(doc, 0);
    }
    wake_.notify_all();
  } else if (method == "textDocument/didChange") {
    changed(params);
    wake_.notify_all();
  } else if (method == "textDocument/didSave") {
    if (!uri) return;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      auto found = docs_.find(*uri);
      // The text and revision stay as they are; a check still waiting out its delay is brought
      // forward, and otherwise a new one is made due.
      if (found != docs_.end()) schedule(found->second, 0);
    }
    wake_.notify_all();
  } else if (method == "textDocument/didClose") {
    if (!uri) return;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (docs_.erase(*uri) == 0) return;
    }
    // Sent once `mutex_` is released, as `send` requires. The empty list takes the document's
    // findings off the client's display.
    send("{\"jsonrpc\": \"2.0\", \"method\": \"textDocument/publishDiagnostics\", \"params\": {\"uri\": " +
         jsonString(*uri) + ", \"diagnostics\": []}}");
  } else if (method == "$/cancelRequest") {
    const JsonValue* id = path(params, {"id"});
    if (!id) return;
    std::lock_guard<std::mutex> lock(mutex_);
    // Ids of requests already answered would otherwise pile up. A cancellation forgotten this way
    // only means that its request is answered normally.
    if (cancelled_.size() >= kMaxCancelled) cancelled_.clear();
    cancelled_.insert(idText(*id));
  }
  // Every other notification (initialized, $/setTrace, workspace changes) needs nothing.
}

// ---------------------------------------------------------------------------------------------
// The worker: requests in their order, and each document's check once its wait is over

void Server::work() {
  // The lock is held while choosing what to do and released for the work itself. After each piece
  // of work or wait the loop starts over, because the documents and the queue may have changed
  // meanwhile.
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stop_) {
    // Requests go before checks, so a due check waits until the queue is empty.
    if (!jobs_.empty()) {
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      // Erasing both tests for the id and forgets it. A cancellation that arrives after this point
      // does not stop the answer.
      const bool cancelled = cancelled_.erase(job.id) > 0;
      lock.unlock();
      if (cancelled) {
        replyError(job.id, kRequestCancelled, "cancelled");
      } else {
        try {
          answer(job);
        } catch (const std::exception& e) {
          replyError(job.id, kInternalError, e.what());
        }
      }
      lock.lock();
      continue;
    }
    auto next = docs_.end();
    // Finds the pending document that is due first; it may still lie in the future.
    for (auto d = docs_.begin(); d != docs_.end(); ++d)
      if (d->second.checkPending && (next == docs_.end() || d->second.checkAt < next->second.checkAt)) next = d;
    if (next == docs_.end()) {
      wake_.wait(lock);
      continue;
    }
    if (next->second.checkAt > Clock::now()) {
      // A new job, a change or the stop can end this wait early, and the choice is then made
      // again.
      wake_.wait_until(lock, next->second.checkAt);
      continue;
    }
    Document& doc = next->second;
    // Cleared before the lock is released, so that a change arriving during the check sets it
    // again and is not lost.
    doc.checkPending = false;
    // Copies, because a close may erase the document while the check runs without the lock.
    const std::string uri = next->first;
    const std::shared_ptr<const std::string> text = doc.text;
    const std::uint64_t revision = doc.revision;
    const std::string version = doc.version;
    lock.unlock();
    try {
      check(uri, text, revision, version);
    } catch (const std::exception& e) {
      // Nothing is scheduled again here; the next change, save or opening brings another check.
      std::fprintf(stderr, "penrill-check: cannot check %s: %s\n", uri.c_str(), e.what());
    }
    lock.lock();
  }
}

void Server::check(const std::string& uri, const std::shared_ptr<const std::string>& text, std::uint64_t revision,
                   const std::string& version) {
  // The long part runs without any lock, so messages are still read and documents still change
  // meanwhile.
  auto findings = std::make_shared<const std::vector<Finding>>(checkScript(*text, options_));
  const DocumentLines lines(*text);
  const DocumentView view{uri, *text, lines, encoding_};
  std::string body = "{\"jsonrpc\": \"2.0\", \"method\": \"textDocument/publishDiagnostics\", \"params\": {\"uri\": " +
                     jsonString(uri) + ", \"version\": " + version + ", \"diagnostics\": " +
                     diagnosticsJson(view, *findings) + "}}";
  // The output is taken first, so that a close that follows the look below publishes its empty
  // diagnostics after these.
  std::lock_guard<std::mutex> out(outMutex_);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = docs_.find(uri);
    // A document closed or changed since has its own check coming, or needs none.
    if (found == docs_.end() || found->second.revision != revision) return;
    found->second.findings = findings;
    found->second.findingsRevision = revision;
  }
  // Written directly, since `send` would lock `outMutex_` a second time. `mutex_` is free again by
  // now, so a slow client does not keep the documents locked.
  if (!outGone_ && !writeAll(out_, frame(body))) outGone_ = true;
}

// Gives the stored findings when they are of the job's revision, and otherwise checks the job's
// own text. That result is not stored, as the document may have moved on.
std::shared_ptr<const std::vector<Finding>> Server::findingsOf(const Job& job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = docs_.find(job.uri);
    if (found != docs_.end() && found->second.findings && found->second.findingsRevision == job.revision)
      return found->second.findings;
  }
  return std::make_shared<const std::vector<Finding>>(checkScript(*job.text, options_));
}

void Server::answer(const Job& job) {
  const bool symbols = job.method == "textDocument/documentSymbol" || job.method == "textDocument/codeAction";
  // A document that is not open gets the empty form of the method's result: an array for symbols,
  // code actions and completion, null for hover and definition.
  if (!job.text) return reply(job.id, symbols || job.method == "textDocument/completion" ? "[]" : "null");
  // The lines and the view only point into the job's text, which the job keeps alive until the
  // answer is sent.
  const DocumentLines lines(*job.text);
  const DocumentView view{job.uri, *job.text, lines, encoding_};
  if (job.method == "textDocument/documentSymbol") return reply(job.id, symbolsJson(view));
  if (job.method == "textDocument/codeAction") {
    Position from, to;
    const JsonValue* range = job.params.member("range");
    if (!range || !positionAt(range->member("start"), from) || !positionAt(range->member("end"), to))
      return replyError(job.id, kInvalidParams, "textDocument/codeAction needs params.range");
    // Only the lines of the range count, though its characters must be valid numbers too.
    return reply(job.id, codeActionsJson(view, *findingsOf(job), from.line, to.line));
  }
  Position at;
  if (!positionAt(job.params.member("position"), at))
    return replyError(job.id, kInvalidParams, job.method + " needs params.position");
  if (job.method == "textDocument/hover") return reply(job.id, hoverJson(view, at));
  if (job.method == "textDocument/definition") return reply(job.id, definitionJson(view, at));
  return reply(job.id, completionJson(view, at, snippets_));
}

}  // namespace

// Blocks until the client exits or its stream ends, and returns the status of `run`: 0 for an exit
// after shutdown, otherwise 1.
int serveLanguageServer(int in, int out, const CheckOptions& options) {
  // A client that goes away is seen as a failed write, not a signal.
  ::signal(SIGPIPE, SIG_IGN);
  Server server(in, out, options);
  return server.run();
}

}  // namespace penrill
