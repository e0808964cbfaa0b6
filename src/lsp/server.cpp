// server.cpp: the language server: messages read on one thread, checks and answers on another, the output written on a third.
#include "server.h"

#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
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
#include "edits.h"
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
constexpr int kMaxDebounceMs = 10000;
// Request ids remembered as cancelled, at most.
constexpr std::size_t kMaxCancelled = 1000;
// The values one message may hold: past it, the message is not read (a tree of JSON values takes
// about a hundred bytes for each).
constexpr std::size_t kMaxMessageValues = 1000000;
// What may wait to be written, besides the message being written, with the requests not answered
// yet; past it, no more messages are read until the client reads.
constexpr std::size_t kMaxWaiting = std::size_t{16} << 20;
// The diagnostics one publish carries, at most, the last saying how many more there are.
constexpr std::size_t kMaxDiagnostics = 10000;
// A message's bytes kept for the next, at most.
constexpr std::size_t kReadChunkKept = std::size_t{1} << 20;
// How often a reader that waits for the client to read looks whether its input has ended.
constexpr auto kInputLook = std::chrono::milliseconds(100);

// JSON-RPC's and the protocol's error codes.
constexpr int kParseError = -32700, kInvalidRequest = -32600, kMethodNotFound = -32601, kInvalidParams = -32602,
              kInternalError = -32603, kServerNotInitialized = -32002, kRequestCancelled = -32800,
              kContentModified = -32801;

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

// A request answered on the worker. It keeps the revision of the document it was asked of, not
// the text: the worker answers from the text the document has then, and a request about an
// earlier revision gets ContentModified, so that waiting requests keep no text alive.
struct Job {
  std::string id;
  std::string method;
  std::string uri;
  std::uint64_t revision = 0;  ///< 0: the document was not open
  bool hasAt = false, hasRange = false;
  Position at, from, to;
  /// What it takes while it waits, about.
  std::size_t bytes() const { return sizeof(Job) + id.size() + method.size() + uri.size(); }
};

// A message waiting to be written; a publish names its document, so that a newer one replaces it.
struct Outgoing {
  std::string bytes;
  std::string uri;
};

// A message's writer, its "jsonrpc" member written. The id and the version are JSON text as the
// client sent them, and the answers' documents are written by their own writers (answers.h).
JsonWriter rpcMessage() {
  JsonWriter w(JsonWriter::Style::kSpaced);
  w.beginObject().key("jsonrpc").string("2.0");
  return w;
}

std::string replyBody(const std::string& id, const std::string& result) {
  JsonWriter w = rpcMessage();
  w.key("id").raw(id).key("result").raw(result).endObject();
  return w.take();
}

std::string errorBody(const std::string& id, int code, const std::string& text) {
  JsonWriter w = rpcMessage();
  w.key("id").raw(id.empty() ? "null" : id).key("error").beginObject();
  w.key("code").number(code).key("message").string(text).endObject().endObject();
  return w.take();
}

std::string publishBody(const std::string& uri, const std::string& version, const std::string& diagnostics) {
  JsonWriter w = rpcMessage();
  w.key("method").string("textDocument/publishDiagnostics").key("params").beginObject().key("uri").string(uri);
  if (!version.empty()) w.key("version").raw(version);
  w.key("diagnostics").raw(diagnostics).endObject().endObject();
  return w.take();
}

class Server {
 public:
  Server(int in, int out, const CheckOptions& options) : in_(in), out_(out), options_(options) {}
  int run();

 private:
  /// Handles one message; true for the exit notification.
  bool handle(const std::string& body);
  void tooManyValues(const std::string& body);
  void request(const std::string& id, const std::string& method, const JsonValue* params);
  void notification(const std::string& method, const JsonValue* params);
  std::string initialize(const JsonValue* params);
  void changed(const JsonValue* params);
  void schedule(Document& doc, int delayMs);
  /// Puts `body` in the output, from the reader, which waits before it reads instead.
  void send(const std::string& body, const std::string& uri = std::string());
  /// Puts `bytes` in the output; the caller holds `mutex_`.
  void queue(std::string bytes, const std::string& uri);
  /// Waits, as the worker does, until `bytes` more may wait to be written; false when the server stops.
  bool waitForRoom(std::unique_lock<std::mutex>& lock, std::size_t bytes);
  /// Waits, as the reader does, until the client has read enough; false when the input has ended
  /// or the output is gone meanwhile.
  bool waitForClient();
  bool inputEnded() const;

  void work();
  void check(std::unique_lock<std::mutex>& lock, Document& doc, const std::string& uri);
  void take(std::unique_lock<std::mutex>& lock, Job job);
  std::string answer(const Job& job, const std::string& text, const std::shared_ptr<const std::vector<Finding>>& findings);

  void write();
  /// Writes `bytes` whole; false when the output is gone, or when the server stops and the
  /// output takes no more at once.
  bool writeOut(const std::string& bytes);

  const int in_, out_;
  const CheckOptions options_;
  bool initialized_ = false, shutdown_ = false;
  bool snippets_ = false;
  PositionEncoding encoding_ = PositionEncoding::kUtf16;
  int debounceMs_ = kDefaultDebounceMs;
  std::atomic<bool> outGone_{false};
  std::atomic<bool> stopping_{false};
  int wakeRead_ = -1, wakeWrite_ = -1;  ///< tells the writer to stop waiting for the client

  // What the threads share, under `mutex_`. Only the reader changes `docs_`.
  std::mutex mutex_;
  std::condition_variable wake_;  ///< for the worker
  std::condition_variable room_;  ///< for the writer, and for those waiting for room in the output
  std::map<std::string, Document> docs_;
  std::deque<Job> jobs_;
  std::size_t jobBytes_ = 0;
  std::set<std::string> cancelled_;
  std::deque<Outgoing> output_;
  std::size_t outputBytes_ = 0;  ///< of `output_`
  bool writing_ = false;
  bool workerBusy_ = false;      ///< checking or answering, without the lock
  bool stop_ = false;
};

void Server::queue(std::string bytes, const std::string& uri) {
  if (outGone_) return;
  if (!uri.empty()) {
    for (auto o = output_.begin(); o != output_.end();) {
      if (o->uri == uri) {
        outputBytes_ -= o->bytes.size();
        o = output_.erase(o);
      } else {
        ++o;
      }
    }
  }
  outputBytes_ += bytes.size();
  output_.push_back(Outgoing{std::move(bytes), uri});
  room_.notify_all();
}

void Server::send(const std::string& body, const std::string& uri) {
  std::lock_guard<std::mutex> lock(mutex_);
  queue(frame(body), uri);
}

bool Server::waitForRoom(std::unique_lock<std::mutex>& lock, std::size_t bytes) {
  // A message larger than the whole waits until it is alone.
  room_.wait(lock, [&] {
    return stop_ || outGone_ || outputBytes_ + bytes <= kMaxWaiting || (output_.empty() && !writing_);
  });
  return !stop_ && !outGone_;
}

bool Server::inputEnded() const {
  pollfd p{in_, POLLIN, 0};
  return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

bool Server::waitForClient() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (outputBytes_ + jobBytes_ > kMaxWaiting && !outGone_) {
    room_.wait_for(lock, kInputLook);
    if (inputEnded()) return false;
  }
  return !outGone_;
}

int Server::run() {
  int wake[2];
  if (::pipe(wake) != 0) {
    std::fprintf(stderr, "penrill-check: cannot start the language server\n");
    return 1;
  }
  wakeRead_ = wake[0];
  wakeWrite_ = wake[1];
  std::thread writer(&Server::write, this);
  std::thread worker(&Server::work, this);
  FrameReader reader(in_, kMaxMessage);
  std::string body;
  int status = 1;
  while (waitForClient()) {
    std::size_t length = 0;
    FrameReader::Result got = reader.next(body, length);
    if (got == FrameReader::Result::kEnd) break;
    if (got == FrameReader::Result::kBadHeader) {
      std::fprintf(stderr, "penrill-check: a message without a valid Content-Length header is ignored\n");
      continue;
    }
    if (got == FrameReader::Result::kTooLarge) {
      send(errorBody("", kInvalidRequest,
                     "a message of " + std::to_string(length) + " bytes is larger than " + std::to_string(kMaxMessage)));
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
    // What a long message took is given back, not kept for the next.
    if (body.capacity() > kReadChunkKept) std::string().swap(body);
    if (outGone_) break;
  }
  // The end comes at once: what the output takes now is written, the rest is not, and a check
  // under way is not waited for.
  bool busy;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    busy = workerBusy_;
  }
  stopping_ = true;
  if (::write(wakeWrite_, "x", 1) < 0) outGone_ = true;
  wake_.notify_all();
  room_.notify_all();
  writer.join();
  if (busy) {
    worker.detach();
    std::fflush(stderr);
    ::_exit(status);
  }
  worker.join();
  ::close(wakeRead_);
  ::close(wakeWrite_);
  return status;
}

bool Server::handle(const std::string& body) {
  JsonValue message;
  switch (readJson(body, message, kMaxMessageValues)) {
    case JsonRead::kValue: break;
    case JsonRead::kMalformed:
      send(errorBody("", kParseError, "the message is not JSON"));
      return false;
    case JsonRead::kTooMany:
      message = JsonValue();
      tooManyValues(body);
      return false;
  }
  const JsonValue* idValue = message.member("id");
  const std::string id = idValue ? idText(*idValue) : std::string();
  const std::string* method = stringAt(&message, {"method"});
  if (message.kind != JsonValue::Kind::kObject || (idValue && id.empty()) || (!method && !idValue)) {
    send(errorBody(id, kInvalidRequest, "not a request or notification of JSON-RPC 2.0"));
    return false;
  }
  // A response to a request of ours: the server sends none, so there is nothing to do.
  if (!method) return false;
  if (!idValue && *method == "exit") return true;
  const JsonValue* params = message.member("params");
  if (idValue)
    request(id, *method, params);
  else
    notification(*method, params);
  return false;
}

// A message of too many values is not read, but for what tells whether it is a request: a
// request gets an error, a notification is dropped.
void Server::tooManyValues(const std::string& body) {
  std::fprintf(stderr, "penrill-check: a message of more than %zu values is ignored\n", kMaxMessageValues);
  JsonValue head;
  const bool object = parseJsonScalars(body, head);
  const JsonValue* idValue = object ? head.member("id") : nullptr;
  const bool named = object && stringAt(&head, {"method"});
  if (named && !idValue) return;
  if (!named && idValue) return;
  send(errorBody(idValue ? idText(*idValue) : std::string(), kInvalidRequest,
                 "a message of more than " + std::to_string(kMaxMessageValues) + " values is not read"));
}

std::string Server::initialize(const JsonValue* params) {
  const JsonValue* encodings = path(params, {"capabilities", "general", "positionEncodings"});
  encoding_ = PositionEncoding::kUtf16;
  if (encodings && encodings->kind == JsonValue::Kind::kArray)
    for (const JsonValue& e : encodings->items)
      if (e.kind == JsonValue::Kind::kString && e.text == "utf-8") encoding_ = PositionEncoding::kUtf8;
  const JsonValue* snippets = path(params, {"capabilities", "textDocument", "completion", "completionItem", "snippetSupport"});
  snippets_ = snippets && snippets->kind == JsonValue::Kind::kBool && snippets->boolean;
  double debounce = 0;
  if (numberAt(params, {"initializationOptions", "debounce"}, debounce) && debounce >= 0 && debounce <= kMaxDebounceMs)
    debounceMs_ = static_cast<int>(debounce);
  JsonWriter w(JsonWriter::Style::kSpaced);
  w.beginObject().key("capabilities").beginObject();
  w.key("positionEncoding").string(encoding_ == PositionEncoding::kUtf8 ? "utf-8" : "utf-16");
  // Changes come as ranges (2, incremental).
  w.key("textDocumentSync").beginObject().key("openClose").boolean(true).key("change").number(2);
  w.key("save").beginObject().key("includeText").boolean(false).endObject().endObject();
  w.key("hoverProvider").boolean(true).key("definitionProvider").boolean(true);
  w.key("documentSymbolProvider").boolean(true);
  w.key("completionProvider").beginObject().key("triggerCharacters").beginArray().string("$").endArray().endObject();
  w.key("codeActionProvider").beginObject().key("codeActionKinds").beginArray().string("quickfix").endArray();
  w.endObject().endObject();
  w.key("serverInfo").beginObject().key("name").string("penrill-check").key("version").string(PENRILL_VERSION);
  w.endObject().endObject();
  return w.take();
}

void Server::request(const std::string& id, const std::string& method, const JsonValue* params) {
  if (method == "initialize") {
    if (initialized_) return send(errorBody(id, kInvalidRequest, "initialize was sent already"));
    initialized_ = true;
    return send(replyBody(id, initialize(params)));
  }
  if (!initialized_) return send(errorBody(id, kServerNotInitialized, "initialize comes first"));
  if (shutdown_) return send(errorBody(id, kInvalidRequest, "the server is shut down; only exit is left"));
  if (method == "shutdown") {
    shutdown_ = true;
    return send(replyBody(id, "null"));
  }
  static const char* const kAnswered[] = {"textDocument/hover", "textDocument/definition", "textDocument/completion",
                                          "textDocument/documentSymbol", "textDocument/codeAction"};
  bool known = false;
  for (const char* m : kAnswered) known = known || method == m;
  if (!known) return send(errorBody(id, kMethodNotFound, "unknown method " + method));
  const std::string* uri = stringAt(params, {"textDocument", "uri"});
  if (!uri) return send(errorBody(id, kInvalidParams, method + " needs params.textDocument.uri"));
  Job job;
  job.id = id;
  job.method = method;
  job.uri = *uri;
  job.hasAt = positionAt(params->member("position"), job.at);
  const JsonValue* range = params->member("range");
  job.hasRange = range && positionAt(range->member("start"), job.from) && positionAt(range->member("end"), job.to);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = docs_.find(*uri);
    if (found != docs_.end()) job.revision = found->second.revision;
    jobBytes_ += job.bytes();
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
  // The reader alone changes documents, so it reads them without the lock, and edits outside it.
  auto found = docs_.find(*uri);
  if (found == docs_.end()) return;
  Document& doc = found->second;
  // A change of the whole text makes every change before it moot.
  std::size_t first = 0;
  for (std::size_t i = 0; i < changes->items.size(); ++i) {
    const JsonValue& change = changes->items[i];
    if (stringAt(&change, {"text"}) && !change.member("range")) first = i;
  }
  std::shared_ptr<const std::string> text = doc.text;
  std::unique_ptr<EditableText> edited;
  for (std::size_t i = first; i < changes->items.size(); ++i) {
    const JsonValue& change = changes->items[i];
    const std::string* replacement = stringAt(&change, {"text"});
    if (!replacement) continue;
    const JsonValue* range = change.member("range");
    Position from, to;
    if (!range || !positionAt(range->member("start"), from) || !positionAt(range->member("end"), to)) {
      edited.reset();
      text = std::make_shared<const std::string>(*replacement);
      continue;
    }
    if (!edited) edited = std::make_unique<EditableText>(*text);
    edited->replace(from, to, *replacement, encoding_);
  }
  if (edited) text = std::make_shared<const std::string>(edited->str());
  edited.reset();
  const JsonValue* version = path(params, {"textDocument", "version"});
  std::string versionText = version ? idText(*version) : std::string();
  std::lock_guard<std::mutex> lock(mutex_);
  doc.text = std::move(text);
  doc.version = versionText.empty() ? "null" : versionText;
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
      if (found != docs_.end()) schedule(found->second, 0);
    }
    wake_.notify_all();
  } else if (method == "textDocument/didClose") {
    if (!uri) return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (docs_.erase(*uri) == 0) return;
    // In the same hold of the lock, so that no publish of the document's can follow it.
    queue(frame(publishBody(*uri, std::string(), "[]")), *uri);
  } else if (method == "$/cancelRequest") {
    const JsonValue* id = path(params, {"id"});
    if (!id) return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (cancelled_.size() >= kMaxCancelled) cancelled_.clear();
    cancelled_.insert(idText(*id));
  }
  // Every other notification (initialized, $/setTrace, workspace changes) needs nothing.
}

// ---------------------------------------------------------------------------------------------
// The worker: requests in their order, and each document's check once its wait is over

void Server::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stop_) {
    if (!jobs_.empty()) {
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      jobBytes_ -= job.bytes();
      room_.notify_all();
      take(lock, std::move(job));
      continue;
    }
    auto next = docs_.end();
    for (auto d = docs_.begin(); d != docs_.end(); ++d)
      if (d->second.checkPending && (next == docs_.end() || d->second.checkAt < next->second.checkAt)) next = d;
    if (next == docs_.end()) {
      wake_.wait(lock);
      continue;
    }
    if (next->second.checkAt > Clock::now()) {
      wake_.wait_until(lock, next->second.checkAt);
      continue;
    }
    check(lock, next->second, next->first);
  }
}

void Server::check(std::unique_lock<std::mutex>& lock, Document& doc, const std::string& docUri) {
  doc.checkPending = false;
  const std::string uri = docUri;
  std::shared_ptr<const std::string> text = doc.text;
  const std::uint64_t revision = doc.revision;
  const std::string version = doc.version;
  workerBusy_ = true;
  lock.unlock();
  std::shared_ptr<const std::vector<Finding>> findings;
  std::string body;
  try {
    findings = std::make_shared<const std::vector<Finding>>(checkScript(*text, options_));
    const DocumentLines lines(*text);
    const DocumentView view{uri, *text, lines, encoding_};
    body = frame(publishBody(uri, version, diagnosticsJson(view, *findings, kMaxDiagnostics)));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "penrill-check: cannot check %s: %s\n", uri.c_str(), e.what());
  }
  lock.lock();
  // The text goes under the lock, so that the reader sees who holds it.
  text.reset();
  workerBusy_ = false;
  if (!findings) return;
  // A document closed or changed since has its own check coming, or needs none; so also after
  // waiting for the client to read.
  auto current = [&] {
    auto found = docs_.find(uri);
    return found != docs_.end() && found->second.revision == revision ? &found->second : nullptr;
  };
  if (!current() || !waitForRoom(lock, body.size())) return;
  Document* now = current();
  if (!now) return;
  now->findings = std::move(findings);
  now->findingsRevision = revision;
  queue(std::move(body), uri);
}

void Server::take(std::unique_lock<std::mutex>& lock, Job job) {
  std::string body;
  if (cancelled_.erase(job.id) > 0) {
    body = errorBody(job.id, kRequestCancelled, "cancelled");
  } else {
    auto found = docs_.find(job.uri);
    const bool open = found != docs_.end();
    // Symbols need no position, so they come from the text as it is now.
    const bool positioned = job.method != "textDocument/documentSymbol";
    if (job.revision == 0 || (positioned && (!open || found->second.revision != job.revision))) {
      body = job.revision == 0 ? answer(job, std::string(), nullptr)
                               : errorBody(job.id, kContentModified, "the document changed since the request");
    } else if (!open) {
      body = replyBody(job.id, "[]");
    } else {
      std::shared_ptr<const std::string> text = found->second.text;
      std::shared_ptr<const std::vector<Finding>> findings;
      if (found->second.findings && found->second.findingsRevision == found->second.revision)
        findings = found->second.findings;
      workerBusy_ = true;
      lock.unlock();
      try {
        body = answer(job, *text, findings);
      } catch (const std::exception& e) {
        body = errorBody(job.id, kInternalError, e.what());
      }
      lock.lock();
      text.reset();
      workerBusy_ = false;
    }
  }
  std::string bytes = frame(body);
  if (waitForRoom(lock, bytes.size())) queue(std::move(bytes), std::string());
}

std::string Server::answer(const Job& job, const std::string& text,
                           const std::shared_ptr<const std::vector<Finding>>& findings) {
  const bool symbols = job.method == "textDocument/documentSymbol" || job.method == "textDocument/codeAction";
  if (job.revision == 0) return replyBody(job.id, symbols || job.method == "textDocument/completion" ? "[]" : "null");
  const DocumentLines lines(text);
  const DocumentView view{job.uri, text, lines, encoding_};
  if (job.method == "textDocument/documentSymbol") return replyBody(job.id, symbolsJson(view));
  if (job.method == "textDocument/codeAction") {
    if (!job.hasRange) return errorBody(job.id, kInvalidParams, "textDocument/codeAction needs params.range");
    const std::vector<Finding> fresh = findings ? std::vector<Finding>() : checkScript(text, options_);
    return replyBody(job.id, codeActionsJson(view, findings ? *findings : fresh, job.from.line, job.to.line));
  }
  if (!job.hasAt) return errorBody(job.id, kInvalidParams, job.method + " needs params.position");
  if (job.method == "textDocument/hover") return replyBody(job.id, hoverJson(view, job.at));
  if (job.method == "textDocument/definition") return replyBody(job.id, definitionJson(view, job.at));
  return replyBody(job.id, completionJson(view, job.at, snippets_));
}

// ---------------------------------------------------------------------------------------------
// The writer: the output in its order, never more at once than the output takes without waiting,
// so that the end of the server never waits for a client that does not read

bool Server::writeOut(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    pollfd p[2] = {{out_, POLLOUT, 0}, {wakeRead_, POLLIN, 0}};
    const bool ending = stopping_;
    int n = ::poll(p, ending ? 1 : 2, ending ? 0 : -1);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 || (p[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
      outGone_ = true;
      return false;
    }
    if ((p[0].revents & POLLOUT) == 0) {
      if (ending) return false;
      continue;
    }
    // No more than a pipe takes whole once it has room, so that the write never waits.
    ssize_t wrote = ::write(out_, bytes.data() + done, std::min<std::size_t>(bytes.size() - done, PIPE_BUF));
    if (wrote < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (wrote <= 0) {
      outGone_ = true;
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

void Server::write() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    room_.wait(lock, [this] { return stop_ || !output_.empty(); });
    if (output_.empty() || outGone_) break;
    Outgoing next = std::move(output_.front());
    output_.pop_front();
    outputBytes_ -= next.bytes.size();
    writing_ = true;
    lock.unlock();
    room_.notify_all();
    const bool written = writeOut(next.bytes);
    next = Outgoing();
    lock.lock();
    writing_ = false;
    room_.notify_all();
    if (!written) break;
  }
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
