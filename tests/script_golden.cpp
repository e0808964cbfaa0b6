// script_golden.cpp: running the script golden corpus' cases through the real binaries, and its text read and written.
#include "script_golden.h"

#include <atomic>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "golden_text.h"
#include "test_support.h"

namespace script_golden {

namespace {

// The fields of a record in the order the corpus holds them: each a text or a number.
struct Field {
  const char* key;
  std::string Record::*text;
  int Record::*number;
};

const Field kFields[] = {
    {"case", &Record::name, nullptr},
    {"script", &Record::script, nullptr},
    {"stdout", &Record::out, nullptr},
    {"stderr", &Record::errText, nullptr},
    {"status", nullptr, &Record::status},
    {"png", &Record::png, nullptr},
    {"files", &Record::files, nullptr},
    {"check", &Record::check, nullptr},
    {"check-stderr", &Record::checkErr, nullptr},
    {"check-status", nullptr, &Record::checkStatus},
};

// The field's value as the corpus writes it.
std::string value(const Record& r, const Field& f) {
  return f.text ? golden::escape(r.*f.text) : std::to_string(r.*f.number);
}

// Reads the corpus text `v` of field `f` into `r`; false when it is malformed.
bool setValue(Record& r, const Field& f, const std::string& v) {
  if (f.text) return golden::unescape(v, r.*f.text);
  char* end = nullptr;
  errno = 0;
  const long n = std::strtol(v.c_str(), &end, 10);
  if (v.empty() || *end != '\0' || errno != 0 || n < 0 || n > 255 + penrill_test::kSignalled) return false;
  r.*f.number = static_cast<int>(n);
  return true;
}

Record runOne(const std::string& penrill, const std::string& check, const Case& c) {
  using namespace penrill_test;
  TempDir dir;
  writeFile(dir.file("s.pen"), c.script);
  Record r;
  r.name = c.name;
  r.script = c.script;
  const Outcome run = runProgram(penrill, {"s.pen", "s.png"}, dir.path);
  r.out = run.out;
  r.errText = run.errText;
  r.status = run.status;
  r.png = exists(dir.file("s.png")) ? digest(readFile(dir.file("s.png"))) : "none";
  for (const std::string& name : listFolder(dir.path)) {
    if (name == "s.pen" || name == "s.png") continue;
    r.files += (r.files.empty() ? "" : " ") + name;
  }
  const Outcome checked = runProgram(check, {"--format=json", "s.pen"}, dir.path);
  r.check = checked.out;
  r.checkErr = checked.errText;
  r.checkStatus = checked.status;
  return r;
}

}  // namespace

std::string digest(const std::string& bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  char buf[24];
  std::snprintf(buf, sizeof buf, "%016" PRIx64, h);
  return buf;
}

std::vector<Record> runAll(const std::string& penrill, const std::string& check, const std::vector<Case>& cases,
                           unsigned workers) {
  // Each case runs in a folder of its own, so the cases may run side by side in any order.
  std::vector<Record> records(cases.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < cases.size(); i = next++) records[i] = runOne(penrill, check, cases[i]);
  };
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < workers; ++t) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();
  return records;
}

std::string format(const std::vector<std::string>& comments, const std::vector<Record>& records) {
  std::string out;
  for (const std::string& c : comments) out += "#" + c + "\n";
  out += "cases " + std::to_string(records.size()) + "\n";
  for (const Record& r : records)
    for (const Field& f : kFields) out += std::string(f.key) + " " + value(r, f) + "\n";
  return out;
}

bool load(const char* path, std::vector<Record>& records, std::size_t& count, std::string& failure) {
  std::string data;
  if (!golden::readGzip(path, data, failure)) return false;
  records.clear();
  bool counted = false;
  std::size_t field = 0;
  std::size_t lineNo = 0;
  for (std::size_t at = 0; at < data.size();) {
    std::size_t end = data.find('\n', at);
    if (end == std::string::npos) end = data.size();
    const std::string line = data.substr(at, end - at);
    at = end + 1;
    ++lineNo;
    auto malformed = [&] {
      failure = "line " + std::to_string(lineNo) + " is malformed: " + line.substr(0, 200);
      return false;
    };
    if (!counted) {
      if (!line.empty() && line[0] == '#') continue;
      char* rest = nullptr;
      if (line.compare(0, 6, "cases ") != 0) return malformed();
      count = std::strtoul(line.c_str() + 6, &rest, 10);
      if (*rest != '\0' || rest == line.c_str() + 6) return malformed();
      counted = true;
      continue;
    }
    const Field& f = kFields[field];
    const std::string key = std::string(f.key) + " ";
    if (line.compare(0, key.size(), key) != 0) return malformed();
    if (field == 0) records.emplace_back();
    if (!setValue(records.back(), f, line.substr(key.size()))) return malformed();
    field = (field + 1) % (sizeof kFields / sizeof kFields[0]);
  }
  if (!counted || field != 0) {
    failure = counted ? "the last case is cut short" : "no count line";
    return false;
  }
  return true;
}

std::string compare(const Record& want, const Record& got) {
  std::string diff;
  for (const Field& f : kFields) {
    const std::string w = value(want, f);
    const std::string g = value(got, f);
    if (w == g) continue;
    // Both sides escaped, so a difference in a line end or a control byte is as plain as one in a letter.
    diff += std::string("  ") + f.key + " (escaped): " + penrill_test::sameText(w, g).message() + "\n";
  }
  return diff;
}

}  // namespace script_golden
