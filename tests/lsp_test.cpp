// lsp_test.cpp: penrill-check --lsp through the real binary: a client of framed JSON-RPC messages on its standard input and output, and Neovim's.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <set>
#include <thread>
#include <string>
#include <vector>

#include "command_table.h"
#include "json.h"
#include "test_support.h"

namespace {

using penrill::JsonValue;
using penrill::jsonString;
using penrill_test::readFile;
using penrill_test::shellQuoted;
using penrill_test::TempDir;
using penrill_test::writeFile;

// How long a reply may take before the test gives up on it (a guard against a hang, not a measure).
constexpr int kReplyWaitMs = 30000;

// The server as a client sees it: framed messages written to its standard input, read from its output.
class Client {
 public:
  Client() {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) std::abort();
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      int devnull = ::open("/dev/null", O_WRONLY);
      dup2(devnull, STDERR_FILENO);
      close(in[1]);
      close(out[0]);
      execl(PENRILL_CHECK_BINARY, PENRILL_CHECK_BINARY, "--lsp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    to_ = in[1];
    from_ = out[0];
    signal(SIGPIPE, SIG_IGN);
  }
  ~Client() {
    closeInput();
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(from_);
  }

  /// Writes raw bytes (or keeps them for the write that `together` makes).
  void raw(const std::string& bytes) {
    if (held_) {
      *held_ += bytes;
      return;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = write(to_, bytes.data() + done, bytes.size() - done);
      if (n <= 0) return;
      done += static_cast<std::size_t>(n);
    }
  }
  /// Writes `body` framed.
  void send(const std::string& body) { raw("Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body); }
  void request(int id, const std::string& method, const std::string& params) {
    send("{\"jsonrpc\":\"2.0\",\"id\":" + std::to_string(id) + ",\"method\":\"" + method + "\",\"params\":" + params + "}");
  }
  void notify(const std::string& method, const std::string& params) {
    send("{\"jsonrpc\":\"2.0\",\"method\":\"" + method + "\",\"params\":" + params + "}");
  }
  /// Sends what `f` sends in one write, so that the server reads it all back to back.
  template <typename F>
  void together(F f) {
    std::string bytes;
    held_ = &bytes;
    f();
    held_ = nullptr;
    raw(bytes);
  }
  void closeInput() {
    if (to_ >= 0) close(to_);
    to_ = -1;
  }

  /// The next message; false at the end of the output or when none comes in time.
  bool next(JsonValue& out) {
    std::size_t end;
    while ((end = buffer_.find("\r\n\r\n")) == std::string::npos)
      if (!fill()) return false;
    std::string header = buffer_.substr(0, end);
    std::size_t at = header.find("Content-Length: ");
    if (at == std::string::npos) return false;
    std::size_t length = std::stoul(header.substr(at + 16));
    while (buffer_.size() < end + 4 + length)
      if (!fill()) return false;
    std::string body = buffer_.substr(end + 4, length);
    buffer_.erase(0, end + 4 + length);
    return penrill::parseJson(body, out);
  }
  /// The reply to request `id`, every message before it kept in `before`.
  JsonValue reply(int id, std::vector<JsonValue>* before = nullptr) {
    JsonValue m;
    while (next(m)) {
      const JsonValue* got = m.member("id");
      if (got && got->kind == JsonValue::Kind::kNumber && got->number == id && !m.member("method")) return m;
      if (before) before->push_back(m);
    }
    ADD_FAILURE() << "no reply to request " << id;
    return JsonValue();
  }
  /// The next diagnostics published, other messages skipped.
  JsonValue diagnostics() {
    JsonValue m;
    while (next(m)) {
      const JsonValue* method = m.member("method");
      if (method && method->text == "textDocument/publishDiagnostics") return *m.member("params");
    }
    ADD_FAILURE() << "no diagnostics published";
    return JsonValue();
  }
  /// The exit status, once the server ends; -1 when it does not end in time, 128 + signal.
  int status() {
    for (int waited = 0; waited < kReplyWaitMs; waited += 10) {
      int st = 0;
      pid_t got = waitpid(pid_, &st, WNOHANG);
      if (got == pid_) {
        pid_ = -1;
        return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
      }
      usleep(10000);
    }
    return -1;
  }
  /// The server's peak resident memory so far, in MiB.
  long peakMiB() const {
    std::ifstream f("/proc/" + std::to_string(pid_) + "/status");
    std::string key;
    long kib = 0;
    while (f >> key) {
      if (key == "VmHWM:") {
        f >> kib;
        break;
      }
      f.ignore(1 << 12, '\n');
    }
    return kib / 1024;
  }
  /// The handshake: initialize with `capabilities` and `options`, then initialized.
  JsonValue initialize(const std::string& capabilities = "{}", const std::string& options = "{\"debounce\":0}") {
    request(1, "initialize", "{\"processId\":null,\"rootUri\":null,\"capabilities\":" + capabilities +
                                 ",\"initializationOptions\":" + options + "}");
    JsonValue r = reply(1);
    notify("initialized", "{}");
    return r;
  }
  void open(const std::string& uri, const std::string& text, int version = 1) {
    notify("textDocument/didOpen", "{\"textDocument\":{\"uri\":" + jsonString(uri) +
                                       ",\"languageId\":\"penrill\",\"version\":" + std::to_string(version) +
                                       ",\"text\":" + rawJsonString(text) + "}}");
  }

  /// `text` as a JSON string whose bytes pass as they are, ill-formed ones too (as a client may send them).
  static std::string rawJsonString(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
      if (c == '"' || c == '\\') out += '\\', out += c;
      else if (c == '\n') out += "\\n";
      else if (c == '\r') out += "\\r";
      else if (c == '\t') out += "\\t";
      else out += c;
    }
    return out + "\"";
  }

 private:
  bool fill() {
    pollfd p{from_, POLLIN, 0};
    if (poll(&p, 1, kReplyWaitMs) <= 0) return false;
    char chunk[65536];
    ssize_t n = read(from_, chunk, sizeof chunk);
    if (n <= 0) return false;
    buffer_.append(chunk, static_cast<std::size_t>(n));
    return true;
  }

  pid_t pid_ = -1;
  int to_ = -1, from_ = -1;
  std::string* held_ = nullptr;  // where `together` keeps what is sent, when it does
  std::string buffer_;
};

const char kUri[] = "file:///work/s.pen";

double number(const JsonValue& v, std::initializer_list<const char*> keys) {
  const JsonValue* at = &v;
  for (const char* k : keys) {
    at = at ? at->member(k) : nullptr;
  }
  EXPECT_TRUE(at && at->kind == JsonValue::Kind::kNumber);
  return at && at->kind == JsonValue::Kind::kNumber ? at->number : -1;
}

std::string text(const JsonValue& v, std::initializer_list<const char*> keys) {
  const JsonValue* at = &v;
  for (const char* k : keys) at = at ? at->member(k) : nullptr;
  return at && at->kind == JsonValue::Kind::kString ? at->text : "<none>";
}

// "line:character-line:character" of a range.
std::string range(const JsonValue& r) {
  return std::to_string(static_cast<int>(number(r, {"start", "line"}))) + ":" +
         std::to_string(static_cast<int>(number(r, {"start", "character"}))) + "-" +
         std::to_string(static_cast<int>(number(r, {"end", "line"}))) + ":" +
         std::to_string(static_cast<int>(number(r, {"end", "character"})));
}

const JsonValue& items(const JsonValue& v, const char* key) {
  static const JsonValue kNone;
  const JsonValue* at = v.member(key);
  return at ? *at : kNone;
}

// ---- the encoding of positions ----

struct EncodingCase {
  const char* name;
  std::string offered;   ///< the client's general.positionEncodings, JSON
  const char* chosen;
  std::string before;    ///< what stands before the unknown variable on its line
  int character;         ///< where the variable starts, in the chosen unit
};

// The unknown variable of `line(X,0,1,$nope)` stands after the text X: two bytes and one UTF-16 unit
// for 'é', four and two for U+1D11E, one and one for an ill-formed byte.
TEST(LspServer, DiagnosticsInTheEncodingTheClientOffers) {
  const std::string utf8Offered = "[\"utf-16\",\"utf-8\"]", utf16Offered = "[\"utf-16\"]";
  const EncodingCase cases[] = {
      {"utf-8, two-byte character", utf8Offered, "utf-8", "\xC3\xA9", 12},
      {"utf-8, four-byte character", utf8Offered, "utf-8", "\xF0\x9D\x84\x9E", 14},
      {"utf-8, ill-formed byte", utf8Offered, "utf-8", "\xFF", 11},
      {"utf-16, two-byte character", utf16Offered, "utf-16", "\xC3\xA9", 11},
      {"utf-16, four-byte character", utf16Offered, "utf-16", "\xF0\x9D\x84\x9E", 12},
      {"utf-16, ill-formed byte", utf16Offered, "utf-16", "\xFF", 11},
      {"nothing offered, ASCII", "null", "utf-16", "a", 11},
  };
  for (const EncodingCase& c : cases) {
    SCOPED_TRACE(c.name);
    Client client;
    JsonValue init = client.initialize("{\"general\":{\"positionEncodings\":" + c.offered + "}}");
    EXPECT_EQ(c.chosen, text(init, {"result", "capabilities", "positionEncoding"}));
    client.open(kUri, "image(10,10)\nline(" + c.before + ",0,1,$nope)\n");
    JsonValue d = client.diagnostics();
    EXPECT_EQ(kUri, text(d, {"uri"}));
    const JsonValue& list = items(d, "diagnostics");
    ASSERT_EQ(1u, list.items.size());
    const JsonValue& only = list.items[0];
    EXPECT_EQ("1:" + std::to_string(c.character) + "-1:" + std::to_string(c.character + 5), range(*only.member("range")));
    EXPECT_EQ(1, number(only, {"severity"}));
    EXPECT_EQ("penrill-check", text(only, {"source"}));
    EXPECT_EQ("Compile error: variable '$nope' doesn't exist.", text(only, {"message"}));
  }
}

// A warning carries its name as code, and each note stands as related information at its place.
TEST(LspServer, DiagnosticsCarryTheWarningAndItsNotes) {
  Client client;
  client.initialize();
  client.open(kUri, "image(10,10)\n$a_b = 2\nlien(1,2,3,4)\nline(1,2,3,4,5)\n");
  JsonValue d = client.diagnostics();
  EXPECT_EQ(1, number(d, {"version"}));
  const JsonValue& list = items(d, "diagnostics");
  ASSERT_EQ(3u, list.items.size());
  EXPECT_EQ("unreadable-name", text(list.items[0], {"code"}));
  EXPECT_EQ(2, number(list.items[0], {"severity"}));
  EXPECT_EQ("1:0-1:1", range(*list.items[0].member("range")));
  const JsonValue& related = items(list.items[0], "relatedInformation");
  ASSERT_EQ(1u, related.items.size());
  EXPECT_EQ("name variables with letters and digits only", text(related.items[0], {"message"}));
  EXPECT_EQ(kUri, text(related.items[0], {"location", "uri"}));
  EXPECT_EQ("1:0-1:1", range(*related.items[0].member("location")->member("range")));
  // The error has no code, and its note offers the keyword meant.
  EXPECT_EQ(nullptr, list.items[1].member("code"));
  EXPECT_EQ("2:0-2:4", range(*list.items[1].member("range")));
  EXPECT_EQ("did you mean 'line'?", text(items(list.items[1], "relatedInformation").items[0], {"message"}));
  EXPECT_EQ("extra-items", text(list.items[2], {"code"}));
  EXPECT_EQ(3, number(list.items[2], {"range", "start", "line"}));
}

// ---- changes ----

TEST(LspServer, ChangeReplacesTheDiagnostics) {
  Client client;
  client.initialize("{\"general\":{\"positionEncodings\":[\"utf-16\"]}}");
  client.open(kUri, "image(10,10)\n# \xC3\xA9t\xC3\xA9\nlien(1,2,3,4) # \xF0\x9D\x84\x9E x\n");
  ASSERT_EQ(1u, items(client.diagnostics(), "diagnostics").items.size());
  // An incremental change: 'lien' becomes 'line' (a range in UTF-16 units after text of several bytes).
  client.notify("textDocument/didChange",
                std::string("{\"textDocument\":{\"uri\":\"") + kUri + "\",\"version\":2},\"contentChanges\":["
                "{\"range\":{\"start\":{\"line\":2,\"character\":2},\"end\":{\"line\":2,\"character\":4}},\"text\":\"ne\"}]}");
  JsonValue d = client.diagnostics();
  EXPECT_EQ(2, number(d, {"version"}));
  EXPECT_EQ(0u, items(d, "diagnostics").items.size());
  // A change after the comment's four-byte character, and then the whole text at once.
  client.notify("textDocument/didChange",
                std::string("{\"textDocument\":{\"uri\":\"") + kUri + "\",\"version\":3},\"contentChanges\":["
                "{\"range\":{\"start\":{\"line\":2,\"character\":19},\"end\":{\"line\":2,\"character\":20}},\"text\":\"y\\nline(1)\"}]}");
  d = client.diagnostics();
  EXPECT_EQ(3, number(d, {"version"}));
  ASSERT_EQ(1u, items(d, "diagnostics").items.size());
  EXPECT_EQ("'line' syntax error: not enough parameters - 1", text(items(d, "diagnostics").items[0], {"message"}).substr(0, 46));
  EXPECT_EQ(3, number(items(d, "diagnostics").items[0], {"range", "start", "line"}));
  client.notify("textDocument/didChange", std::string("{\"textDocument\":{\"uri\":\"") + kUri +
                                              "\",\"version\":4},\"contentChanges\":[{\"text\":\"image(1,1)\\n\"}]}");
  d = client.diagnostics();
  EXPECT_EQ(4, number(d, {"version"}));
  EXPECT_EQ(0u, items(d, "diagnostics").items.size());
  // Saving checks again, and publishes the same version.
  client.notify("textDocument/didSave", std::string("{\"textDocument\":{\"uri\":\"") + kUri + "\"}}");
  d = client.diagnostics();
  EXPECT_EQ(4, number(d, {"version"}));
  // Closing clears them.
  client.notify("textDocument/didClose", std::string("{\"textDocument\":{\"uri\":\"") + kUri + "\"}}");
  d = client.diagnostics();
  EXPECT_EQ(0u, items(d, "diagnostics").items.size());
}

// Changes that come within the wait replace the check that waits: only the last is published.
TEST(LspServer, ChangesWithinTheDebounceMakeOneCheck) {
  Client client;
  client.initialize("{}", "{\"debounce\":400}");
  client.open(kUri, "image(10,10)\n");
  EXPECT_EQ(1, number(client.diagnostics(), {"version"}));
  std::string changes;
  for (int version = 2; version <= 5; ++version) {
    std::string body = std::string("{\"jsonrpc\":\"2.0\",\"method\":\"textDocument/didChange\",\"params\":"
                                   "{\"textDocument\":{\"uri\":\"") + kUri + "\",\"version\":" + std::to_string(version) +
                       "},\"contentChanges\":[{\"text\":\"lien" + std::to_string(version) + "\\n\"}]}}";
    changes += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  }
  // All four in one write, well within the wait.
  client.raw(changes);
  JsonValue d = client.diagnostics();
  EXPECT_EQ(5, number(d, {"version"}));
  EXPECT_EQ("syntax error: unknown keyword: lien5.", text(items(d, "diagnostics").items[0], {"message"}));
  std::vector<JsonValue> between;
  client.request(7, "textDocument/documentSymbol", std::string("{\"textDocument\":{\"uri\":\"") + kUri + "\"}}");
  client.reply(7, &between);
  EXPECT_TRUE(between.empty());
}

// A check runs beside the reading of messages: a request sent after a large script is answered
// while the script is still being checked, so its answer comes before the script's diagnostics.
TEST(LspServer, ALargeCheckDoesNotHoldUpTheNextMessage) {
  Client client;
  client.initialize();
  client.open(kUri, "image(100,100)\n" + penrill_test::repeat("$x = $x0 + 1\nline(0,0,1,1)\n", 50000));
  client.request(2, "shutdown", "null");
  std::vector<JsonValue> before;
  JsonValue r = client.reply(2, &before);
  EXPECT_NE(nullptr, r.member("result"));
  EXPECT_TRUE(before.empty()) << "the diagnostics came first";
  JsonValue d = client.diagnostics();
  // Each of the 50,000 lines that reads $x0 names a variable that does not exist; one publish
  // carries 10,000 diagnostics, and the last of them stands at the first left out and counts them.
  const JsonValue& list = items(d, "diagnostics");
  ASSERT_EQ(10000u, list.items.size());
  EXPECT_EQ("Compile error: variable '$x0' doesn't exist.", text(list.items[9998], {"message"}));
  EXPECT_EQ(2 * 9998 + 1, number(list.items[9998], {"range", "start", "line"}));
  EXPECT_EQ("40001 more findings are not listed here; penrill-check lists them all from the command line",
            text(list.items.back(), {"message"}));
  EXPECT_EQ(3, number(list.items.back(), {"severity"}));
  EXPECT_EQ(2 * 9999 + 1, number(list.items.back(), {"range", "start", "line"}));
  client.notify("exit", "null");
  EXPECT_EQ(0, client.status());
}

// ---- the requests ----

const char kScript[] =
    "image(200,100)\n"             // 0
    "$w = 100\n"                   // 1
    "$w = $w + 50 # wider\n"       // 2
    "line(0,50,$w-10-10,50)\n"     // 3
    "lien(1,2,3,4)\n"              // 4
    "linecolor(0xFF0000)\n"        // 5
    "\n";                          // 6

std::string at(int line, int character) {
  return std::string("{\"textDocument\":{\"uri\":\"") + kUri + "\"},\"position\":{\"line\":" + std::to_string(line) +
         ",\"character\":" + std::to_string(character) + "}}";
}

TEST(LspServer, HoverTellsTheValueAtTheLine) {
  Client client;
  client.initialize();
  client.open(kUri, kScript);
  client.diagnostics();
  struct Case {
    int line, character;
    std::string shown;  ///< the hover's text; empty for none
    std::string range;
  };
  const Case cases[] = {
      // The variable as each line finds it, and the assignment that set it.
      {2, 6, "`$w` = `100` on line 3, set on line 2", "2:5-2:7"},
      {3, 11, "`$w` = `150` on line 4, set on line 3", "3:10-3:12"},
      {1, 1, "`$w` has no value on line 2: no line before it sets it", "1:0-1:2"},
      // An item, with its name from the keyword's items; a value drawn at another pixel says so.
      {3, 14,
       "`x2` of `line(x1,y1,x2,y2)`: `$w-10-10` = `150`\n\nread as 150-(10-10); from the left, (150-10)-10 = 130",
       "3:10-3:18"},
      {2, 9, "`$w + 50` = `150`", "2:5-2:12"},
      {5, 12, "`colour` of `linecolor(colour)`: `0xFF0000` = `0xFF0000`", "5:10-5:18"},
      // A keyword, with its items.
      {3, 2, "`line(x1,y1,x2,y2)`: a line in the line colour and pen width", "3:0-3:4"},
      // Nothing to say: an unknown keyword, a comment, an empty line.
      {4, 1, "", ""},
      {2, 16, "", ""},
      {6, 0, "", ""},
  };
  int id = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.line) + ":" + std::to_string(c.character));
    client.request(id, "textDocument/hover", at(c.line, c.character));
    JsonValue r = client.reply(id++);
    const JsonValue* result = r.member("result");
    ASSERT_NE(nullptr, result);
    if (c.shown.empty()) {
      EXPECT_EQ(JsonValue::Kind::kNull, result->kind);
      continue;
    }
    EXPECT_EQ("markdown", text(*result, {"contents", "kind"}));
    EXPECT_EQ(c.shown, text(*result, {"contents", "value"}));
    EXPECT_EQ(c.range, range(*result->member("range")));
  }
  // print reads its text whole, commas and all, without its spaces.
  const std::string other = "file:///work/print.pen";
  client.open(other, "$w = 3\nprint(w, is $w)\n");
  client.diagnostics();
  client.request(id, "textDocument/hover",
                 "{\"textDocument\":{\"uri\":\"" + other + "\"},\"position\":{\"line\":1,\"character\":7}}");
  JsonValue r = client.reply(id);
  EXPECT_EQ("`text` of `print(text)`: `w, is $w` = `w,is3`", text(r, {"result", "contents", "value"}));
}

TEST(LspServer, DefinitionIsTheAssignmentThatSetTheVariable) {
  Client client;
  client.initialize();
  client.open(kUri, kScript);
  client.diagnostics();
  client.request(10, "textDocument/definition", at(3, 11));
  JsonValue r = client.reply(10);
  EXPECT_EQ(kUri, text(r, {"result", "uri"}));
  EXPECT_EQ("2:0-2:2", range(*r.member("result")->member("range")));
  // On line 3 the $w of the right side is the one line 2 set.
  client.request(11, "textDocument/definition", at(2, 6));
  r = client.reply(11);
  EXPECT_EQ("1:0-1:2", range(*r.member("result")->member("range")));
  client.request(12, "textDocument/definition", at(1, 1));
  EXPECT_EQ(JsonValue::Kind::kNull, client.reply(12).member("result")->kind);
  client.request(13, "textDocument/definition", at(3, 2));
  EXPECT_EQ(JsonValue::Kind::kNull, client.reply(13).member("result")->kind);
}

TEST(LspServer, CompletionOffersKeywordsWithTheirItems) {
  for (bool snippets : {false, true}) {
    SCOPED_TRACE(snippets ? "snippets" : "plain text");
    Client client;
    client.initialize(snippets ? "{\"textDocument\":{\"completion\":{\"completionItem\":{\"snippetSupport\":true}}}}" : "{}");
    client.open(kUri, std::string(kScript) + "li\nline(0,$\n");
    client.diagnostics();
    client.request(10, "textDocument/completion", at(7, 2));
    JsonValue r = client.reply(10);
    const JsonValue& list = items(r, "result");
    const JsonValue* line = nullptr;
    for (const JsonValue& item : list.items)
      if (text(item, {"label"}) == "line") line = &item;
    ASSERT_NE(nullptr, line);
    // Where a statement may begin: every command of the table.
    EXPECT_EQ(std::size(penrill::kCommands), list.items.size());
    EXPECT_EQ("line(x1,y1,x2,y2)", text(*line, {"detail"}));
    EXPECT_EQ(snippets ? "line(${1:x1},${2:y1},${3:x2},${4:y2})" : "line(", text(*line, {"insertText"}));
    // After a '$': the variables, with what they hold on that line.
    client.request(11, "textDocument/completion", at(8, 8));
    r = client.reply(11);
    const JsonValue& vars = items(r, "result");
    ASSERT_EQ(1u, vars.items.size());
    EXPECT_EQ("$w", text(vars.items[0], {"label"}));
    EXPECT_EQ("= 150 (line 3)", text(vars.items[0], {"detail"}));
    // Inside an item, no keyword.
    client.request(12, "textDocument/completion", at(3, 7));
    EXPECT_EQ(0u, items(client.reply(12), "result").items.size());
  }
}

TEST(LspServer, DocumentSymbolsAreAssignmentsAndDrawingStatements) {
  Client client;
  client.initialize();
  client.open(kUri, kScript);
  client.diagnostics();
  client.request(10, "textDocument/documentSymbol", std::string("{\"textDocument\":{\"uri\":\"") + kUri + "\"}}");
  JsonValue r = client.reply(10);
  const JsonValue& list = items(r, "result");
  std::vector<std::string> names;
  for (const JsonValue& s : list.items) names.push_back(text(s, {"name"}) + "@" + range(*s.member("selectionRange")));
  // linecolor draws nothing, and lien is no statement penrill knows.
  EXPECT_EQ((std::vector<std::string>{"image(200,100)@0:0-0:5", "$w@1:0-1:2", "$w@2:0-2:2", "line(0,50,$w-10-10,50)@3:0-3:4"}),
            names);
  ASSERT_EQ(4u, list.items.size());
  EXPECT_EQ(13, number(list.items[1], {"kind"}));
  EXPECT_EQ("2:0-2:20", range(*list.items[2].member("range")));
}

TEST(LspServer, CodeActionAppliesTheFixIts) {
  Client client;
  client.initialize("{\"general\":{\"positionEncodings\":[\"utf-16\"]}}");
  client.open(kUri, "image(10,10)\n$s = 1e-05 # \xC3\xA9\n# \xF0\x9D\x84\x9E\n  lien(1,2,3,4)\n");
  client.diagnostics();
  client.request(10, "textDocument/codeAction",
                 std::string("{\"textDocument\":{\"uri\":\"") + kUri + "\"},\"range\":{\"start\":{\"line\":3,\"character\":3},"
                 "\"end\":{\"line\":3,\"character\":3}},\"context\":{\"diagnostics\":[]}}");
  JsonValue r = client.reply(10);
  const JsonValue& list = items(r, "result");
  ASSERT_EQ(1u, list.items.size());
  const JsonValue& action = list.items[0];
  EXPECT_EQ("quickfix", text(action, {"kind"}));
  EXPECT_EQ("Replace 'lien' with 'line'", text(action, {"title"}));
  const JsonValue* edits = action.member("edit")->member("changes")->member(kUri);
  ASSERT_TRUE(edits && edits->items.size() == 1);
  EXPECT_EQ("3:2-3:6", range(*edits->items[0].member("range")));
  EXPECT_EQ("line", text(edits->items[0], {"newText"}));
  EXPECT_EQ("syntax error: unknown keyword: lien.", text(items(action, "diagnostics").items[0], {"message"}));
  // The number written with an exponent, after which the line has a two-byte character.
  client.request(11, "textDocument/codeAction",
                 std::string("{\"textDocument\":{\"uri\":\"") + kUri + "\"},\"range\":{\"start\":{\"line\":0,\"character\":0},"
                 "\"end\":{\"line\":1,\"character\":0}},\"context\":{\"diagnostics\":[]}}");
  r = client.reply(11);
  ASSERT_EQ(1u, items(r, "result").items.size());
  EXPECT_EQ("Replace '1e-05' with '0.00001'", text(items(r, "result").items[0], {"title"}));
  // A line without findings gives no action.
  client.request(12, "textDocument/codeAction",
                 std::string("{\"textDocument\":{\"uri\":\"") + kUri + "\"},\"range\":{\"start\":{\"line\":0,\"character\":0},"
                 "\"end\":{\"line\":0,\"character\":5}},\"context\":{\"diagnostics\":[]}}");
  EXPECT_EQ(0u, items(client.reply(12), "result").items.size());
}

// ---- a client that does not read, and messages that cost much to read ----

std::string changeAt(int version, int line, const std::string& text) {
  return std::string("{\"textDocument\":{\"uri\":\"") + kUri + "\",\"version\":" + std::to_string(version) +
         "},\"contentChanges\":[{\"range\":{\"start\":{\"line\":" + std::to_string(line) +
         ",\"character\":0},\"end\":{\"line\":" + std::to_string(line) + ",\"character\":0}},\"text\":\"" + text + "\"}]}";
}

// A client sends a change and a request after another, reading nothing while the diagnostics of a
// 10 MB document fill the pipe. The requests that wait keep no revision of their own, so the server
// holds a few revisions at most; once the client reads, each request has its answer (from the
// text as it stands, or ContentModified for one asked of an earlier revision), and the last
// version its diagnostics.
TEST(LspServer, AClientThatDoesNotReadKeepsTwoRevisionsAlive) {
  Client client;
  client.initialize();
  const std::string script = "image(10,10)\n" + penrill_test::repeat("lien(1,2,3,4)\n", 3000) +
                             penrill_test::repeat("# " + std::string(98, 'c') + "\n", 100000);
  client.open(kUri, script);
  // Time for the first check, whose diagnostics then wait for the client.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  constexpr int kPairs = 100;
  for (int i = 0; i < kPairs; ++i) {
    client.notify("textDocument/didChange", changeAt(2 + i, 1, "x"));
    client.request(100 + i, "textDocument/hover", at(0, 1));
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));
#ifndef PENRILL_UNDER_SANITIZER
  // Each revision is 10 MB; a few of them, the document's findings and the diagnostics waiting
  // come to about 60 MiB.
  EXPECT_LT(client.peakMiB(), 300);
#endif
  std::set<int> answered;
  bool lastPublished = false;
  JsonValue m;
  while ((answered.size() < kPairs || !lastPublished) && client.next(m)) {
    if (const JsonValue* id = m.member("id"); id && id->kind == JsonValue::Kind::kNumber) {
      EXPECT_TRUE(answered.insert(static_cast<int>(id->number)).second) << "answered twice: " << id->number;
      if (m.member("error")) {
        EXPECT_EQ(-32801, number(m, {"error", "code"}));
      } else {
        EXPECT_EQ(0u, text(m, {"result", "contents", "value"}).rfind("`image(", 0));
      }
    } else if (text(m, {"method"}) == "textDocument/publishDiagnostics") {
      lastPublished = number(m, {"params", "version"}) == 1 + kPairs;
    }
  }
  EXPECT_EQ(static_cast<std::size_t>(kPairs), answered.size());
  EXPECT_TRUE(lastPublished);
  client.request(2, "shutdown", "null");
  client.reply(2);
  client.notify("exit", "null");
  EXPECT_EQ(0, client.status());
}

// Requests read while a long check runs wait behind it; a change comes after them. The hover,
// whose position was of the earlier text, is refused with ContentModified; the symbols, which need
// no position, come from the text as it is now.
TEST(LspServer, RequestsOfAnEarlierVersionAreRefusedOrAnsweredFromTheLatest) {
  Client client;
  client.initialize();
  client.open(kUri, "image(10,10)\n" + penrill_test::repeat("lien(1,2,3,4)\n", 200000));
  // In one write, so that the change is read right behind the requests whether or not the check of
  // the opened text has begun when they come.
  client.together([&] {
    client.request(5, "textDocument/hover", at(0, 1));
    client.request(6, "textDocument/documentSymbol", std::string("{\"textDocument\":{\"uri\":\"") + kUri + "\"}}");
    client.notify("textDocument/didChange", std::string("{\"textDocument\":{\"uri\":\"") + kUri +
                                                "\",\"version\":2},\"contentChanges\":[{\"text\":\"image(20,20)\\n$w = 1\\n\"}]}");
  });
  JsonValue hover = client.reply(5);
  EXPECT_EQ(-32801, number(hover, {"error", "code"}));
  JsonValue symbols = client.reply(6);
  std::vector<std::string> names;
  for (const JsonValue& symbol : items(symbols, "result").items) names.push_back(text(symbol, {"name"}));
  EXPECT_EQ((std::vector<std::string>{"image(20,20)", "$w"}), names);
  EXPECT_EQ(2, number(client.diagnostics(), {"version"}));
}

// With the diagnostics of 200,000 findings waiting and the pipe full, the end of the server does not
// wait for the client to read them: exit ends it, and so does the end of its input.
TEST(LspServer, ExitAndTheEndOfInputEndItWhateverIsUnwritten) {
  for (bool exitSent : {true, false}) {
    SCOPED_TRACE(exitSent ? "exit" : "the end of input");
    Client client;
    client.initialize();
    client.open(kUri, "image(10,10)\n" + penrill_test::repeat("lien(1,2,3,4)\n", 200000));
    std::this_thread::sleep_for(std::chrono::seconds(2));
    client.request(2, "shutdown", "null");
    if (exitSent) client.notify("exit", "null");
    client.closeInput();
    EXPECT_EQ(exitSent ? 0 : 1, client.status());
  }
}

// A message of 30 million numbers within the size limit is not read into memory: a request of more
// than a million values gets an error with its id, and the server goes on.
TEST(LspServer, AMessageOfTooManyValuesIsRefused) {
  Client client;
  client.initialize();
  std::string zeros = "0";
  zeros.reserve(60000000);
  while (zeros.size() < 59999999) zeros += ",0";
  client.send("{\"jsonrpc\":\"2.0\",\"method\":\"textDocument/hover\",\"params\":[" + zeros + "],\"id\":7}");
  std::string().swap(zeros);
  JsonValue r = client.reply(7);
  EXPECT_EQ(-32600, number(r, {"error", "code"}));
  EXPECT_EQ("a message of more than 1000000 values is not read", text(r, {"error", "message"}));
  // A request of a million values is read (and refused for what it asks), a notification of one
  // more gets no answer, and the next message is read as ever.
  std::string values = "0";
  for (int i = 1; i < 999995; ++i) values += ",0";
  client.request(8, "textDocument/hover", "[" + values + "]");
  EXPECT_EQ(-32602, number(client.reply(8), {"error", "code"}));
  client.notify("$/setTrace", "[" + values + ",0,0]");
  client.open(kUri, "image(1,1)\nlien(1,2,3,4)\n");
  EXPECT_EQ(1u, items(client.diagnostics(), "diagnostics").items.size());
#ifndef PENRILL_UNDER_SANITIZER
  // The message is held once, about 60 MiB, and what is read of it at most 8 MiB.
  EXPECT_LT(client.peakMiB(), 400);
#endif
  client.request(2, "shutdown", "null");
  std::vector<JsonValue> before;
  EXPECT_EQ(JsonValue::Kind::kNull, client.reply(2, &before).member("result")->kind);
  EXPECT_TRUE(before.empty()) << "the notifications were answered";
  client.notify("exit", "null");
  EXPECT_EQ(0, client.status());
}

// ---- the life of the server, and what it is sent wrongly ----

TEST(LspServer, ShutdownThenExitEndsWithZero) {
  Client client;
  client.initialize();
  client.request(2, "shutdown", "null");
  EXPECT_EQ(JsonValue::Kind::kNull, client.reply(2).member("result")->kind);
  // After shutdown, requests are refused.
  client.request(3, "textDocument/hover", at(0, 0));
  EXPECT_EQ(-32600, number(client.reply(3), {"error", "code"}));
  client.notify("exit", "null");
  EXPECT_EQ(0, client.status());
}

TEST(LspServer, ExitWithoutShutdownOrTheEndOfInputEndsWithOne) {
  {
    Client client;
    client.initialize();
    client.notify("exit", "null");
    EXPECT_EQ(1, client.status());
  }
  {
    Client client;
    client.initialize();
    client.closeInput();
    EXPECT_EQ(1, client.status());
  }
}

TEST(LspServer, UnknownMethodsAndEarlyRequests) {
  Client client;
  client.request(1, "textDocument/hover", at(0, 0));
  EXPECT_EQ(-32002, number(client.reply(1), {"error", "code"}));
  client.initialize();
  client.request(2, "workspace/symbol", "{\"query\":\"\"}");
  EXPECT_EQ(-32601, number(client.reply(2), {"error", "code"}));
  // A notification of no meaning here is ignored, and a request for a document never opened has no answer.
  client.notify("$/setTrace", "{\"value\":\"off\"}");
  client.request(3, "textDocument/hover", at(0, 0));
  EXPECT_EQ(JsonValue::Kind::kNull, client.reply(3).member("result")->kind);
  client.request(4, "textDocument/hover", "{}");
  EXPECT_EQ(-32602, number(client.reply(4), {"error", "code"}));
}

// Each bad input is followed by a good request, which must be answered: nothing bad stops the server.
TEST(LspServer, MalformedInputIsAnsweredOrPassedOver) {
  struct Case {
    const char* name;
    std::string bytes;
    int errorCode;  ///< of the reply the bad input gets; 0 for none
  };
  auto framed = [](const std::string& body) { return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body; };
  std::string deep(100000, '[');
  const Case cases[] = {
      {"not JSON", "Content-Length: 5\r\n\r\n{oops", -32700},
      {"nested too deep", framed(deep), -32700},
      {"an id that is an object", framed("{\"jsonrpc\":\"2.0\",\"id\":{},\"method\":\"shutdown\"}"), -32600},
      {"neither request nor notification", framed("[]"), -32600},
      {"no Content-Length", "Content-Type: application/json\r\n\r\n", 0},
      {"a length that is no number", "Content-Length: 1x\r\n\r\n", 0},
      {"a header line of 100,000 bytes", "X-Long: " + std::string(100000, 'x') + "\r\n\r\n", 0},
      {"bytes of every value", penrill_test::garbage(5000, 7) + "\r\n\r\n", 0},
      {"line ends without CR", "Content-Length: 2\n\n{}", -32600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Client client;
    client.initialize();
    client.raw(c.bytes);
    client.request(5, "shutdown", "null");
    std::vector<JsonValue> before;
    JsonValue r = client.reply(5, &before);
    EXPECT_EQ(JsonValue::Kind::kNull, r.member("result") ? r.member("result")->kind : JsonValue::Kind::kBool);
    int code = 0;
    for (const JsonValue& m : before)
      if (m.member("error")) code = static_cast<int>(number(m, {"error", "code"}));
    if (c.errorCode != 0) {
      EXPECT_EQ(c.errorCode, code);
    }
    client.notify("exit", "null");
    EXPECT_EQ(0, client.status());
  }
}

// A message announced longer than the server takes, or cut short by the end of input, ends it cleanly.
TEST(LspServer, TruncatedAndOversizedMessagesEndItCleanly) {
  const std::string cases[] = {
      "Content-Length: 999999999999999999\r\n\r\n{}",
      "Content-Length: 100\r\n\r\n{\"jsonrpc\":",
      "Content-Length: 10",
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes);
    Client client;
    client.initialize();
    client.raw(bytes);
    client.closeInput();
    EXPECT_EQ(1, client.status());
  }
}

// ---- a real client ----

// The shell command that runs headless Neovim in `dir` with NVIM_ARGUMENTS, the folder its own and
// penrill-check on its PATH; PENRILL_OUT names out.txt, where the test's Lua writes what it found.
std::string headlessNeovim(const TempDir& dir, const std::string& nvimArguments) {
  std::string check = PENRILL_CHECK_BINARY;
  std::string checkFolder = check.substr(0, check.rfind('/'));
  return "cd " + shellQuoted(dir.path) + " && HOME=" + shellQuoted(dir.path) +
         " XDG_CONFIG_HOME=" + shellQuoted(dir.path) + " XDG_DATA_HOME=" + shellQuoted(dir.path) +
         " XDG_STATE_HOME=" + shellQuoted(dir.path) + " PATH=" + shellQuoted(checkFolder) + ":\"$PATH\"" +
         " PENRILL_CHECK=" + shellQuoted(check) + " PENRILL_OUT=" + shellQuoted(dir.file("out.txt")) +
         " timeout 60 nvim --headless -n -i NONE " + nvimArguments + " </dev/null >/dev/null 2>&1";
}

// Neovim's own client starts the server, opens a script and writes the diagnostics it gets, at
// their 0-based line and byte column, to a file.
TEST(LspNeovim, ReadsTheDiagnosticsAtTheirPlaces) {
  if (std::system("command -v nvim >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "nvim is not installed (Debian: neovim; build.sh installs it)";
  TempDir dir;
  // The unknown variable stands after a two-byte character, so a character column in UTF-16
  // and Neovim's byte column differ.
  writeFile(dir.file("s.pen"), "image(10,10)\n$a_b = 2\nline(\xC3\xA9,0,1,$nope)\nlien(1,2,3,4)\n");
  writeFile(dir.file("init.lua"), R"lua(
local server = os.getenv('PENRILL_CHECK')
local out = os.getenv('PENRILL_OUT')
local buf = vim.api.nvim_get_current_buf()
local config = {name = 'penrill', cmd = {server, '--lsp'}, root_dir = vim.fn.getcwd()}
local ok = false
if vim.lsp.start then
  ok = vim.lsp.start(config) ~= nil
else
  local id = vim.lsp.start_client(config)
  ok = id ~= nil and vim.lsp.buf_attach_client(buf, id)
end
local lines = {}
if not ok then
  table.insert(lines, 'no client')
else
  vim.wait(20000, function() return #vim.diagnostic.get(buf) >= 3 end, 20)
  local got = vim.diagnostic.get(buf)
  table.sort(got, function(a, b) return a.lnum < b.lnum end)
  for _, d in ipairs(got) do
    table.insert(lines, string.format('%d:%d-%d:%d %d %s %s', d.lnum, d.col, d.end_lnum, d.end_col, d.severity,
                                      tostring(d.code or (d.user_data and d.user_data.lsp and d.user_data.lsp.code) or '-'),
                                      d.message))
  end
end
vim.fn.writefile(lines, out)
vim.cmd('qall!')
)lua");
  std::string command = headlessNeovim(dir, "-u NONE --cmd 'set noswapfile' s.pen -c 'luafile init.lua'");
  ASSERT_EQ(0, std::system(command.c_str()));
  EXPECT_EQ(
      "1:0-1:1 2 unreadable-name '$a_b' can never be read: a reference ends at '_', so '$a_b' in an expression is "
      "'$a' followed by '_b'\n"
      "2:12-2:17 1 - Compile error: variable '$nope' doesn't exist.\n"
      "3:0-3:4 1 - syntax error: unknown keyword: lien.\n",
      readFile(dir.file("out.txt")));
}

// editor/nvim/penrill.lua, loaded from init.lua as a user would, starts one server for each project:
// the folder holding a .git for the scripts under it, the script's own folder where none does.
TEST(LspNeovim, TheShippedSetupStartsOneClientForEachProject) {
  if (std::system("command -v nvim >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "nvim is not installed (Debian: neovim; build.sh installs it)";
  TempDir dir;
  ASSERT_EQ(0, std::system(("mkdir -p " + shellQuoted(dir.file("proj/.git")) + " " + shellQuoted(dir.file("proj/sub")) +
                            " " + shellQuoted(dir.file("other")))
                               .c_str()));
  for (const char* script : {"proj/a.pen", "proj/b.pen", "proj/sub/c.pen", "other/d.pen", "other/e.pen"})
    writeFile(dir.file(script), "image(10,10)\nlien(1,2,3,4)\n");
  writeFile(dir.file("init.lua"), "dofile('" PENRILL_SOURCE_DIR "/editor/nvim/penrill.lua')\n");
  writeFile(dir.file("test.lua"), R"lua(
for _, script in ipairs({'proj/b.pen', 'proj/sub/c.pen', 'other/d.pen', 'other/e.pen'}) do
  vim.cmd('edit ' .. script)
end
local bufs = {}
for _, b in ipairs(vim.api.nvim_list_bufs()) do
  if vim.bo[b].filetype == 'penrill' then table.insert(bufs, b) end
end
-- Every script's error shown is every script served.
vim.wait(20000, function()
  for _, b in ipairs(bufs) do
    if #vim.diagnostic.get(b) == 0 then return false end
  end
  return true
end, 20)
local lines = {}
for _, c in ipairs((vim.lsp.get_clients or vim.lsp.get_active_clients)()) do
  local names = {}
  for _, b in ipairs(bufs) do
    if vim.lsp.buf_is_attached(b, c.id) then
      table.insert(names, vim.fn.fnamemodify(vim.api.nvim_buf_get_name(b), ':.'))
    end
  end
  table.sort(names)
  table.insert(lines, string.format('%s %s: %s', c.name, vim.fn.fnamemodify(c.config.root_dir, ':.'),
                                    table.concat(names, ' ')))
end
for _, b in ipairs(bufs) do
  table.insert(lines, string.format('%s %d', vim.fn.fnamemodify(vim.api.nvim_buf_get_name(b), ':.'),
                                    #vim.diagnostic.get(b)))
end
table.sort(lines)
vim.fn.writefile(lines, os.getenv('PENRILL_OUT'))
vim.cmd('qall!')
)lua");
  std::string command = headlessNeovim(dir, "-u init.lua --cmd 'set noswapfile hidden' proj/a.pen -c 'luafile test.lua'");
  ASSERT_EQ(0, std::system(command.c_str()));
  EXPECT_EQ(
      "other/d.pen 1\n"
      "other/e.pen 1\n"
      "penrill other: other/d.pen other/e.pen\n"
      "penrill proj: proj/a.pen proj/b.pen proj/sub/c.pen\n"
      "proj/a.pen 1\n"
      "proj/b.pen 1\n"
      "proj/sub/c.pen 1\n",
      readFile(dir.file("out.txt")));
}

}  // namespace
