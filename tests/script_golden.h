// script_golden.h: the script golden corpus: what the binaries give for each script, its format, and its replay.
//
// The corpus (tests/data/script_golden.txt.gz, written by script_golden_gen) is text, one field a
// line, each line a key, one space and the value. Every text value is escaped as golden::escape
// does: bytes outside printable ASCII, and '\', as \xHH, so any byte round-trips and no value holds
// a line end. Lines that start with '#' before the count are comments. The count comes first:
//   cases N        how many cases follow
// then each case as these ten lines, in this order:
//   case NAME      a name unique in the corpus, as "group/what"
//   script TEXT    the script's bytes
//   stdout TEXT    penrill's standard output, run as `penrill s.pen s.png` in a fresh folder
//   stderr TEXT    its standard error
//   status N       its exit status (128 + the signal when one ended it)
//   png HEX|none   the FNV-1a 64 digest of s.png's bytes as 16 hex digits, or none when no file was written
//   files NAMES    the other names the run left in the folder, besides s.pen and s.png, space-separated
//   check TEXT     the standard output of `penrill-check --format=json s.pen` in the same folder
//   check-stderr TEXT  its standard error
//   check-status N its exit status
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace script_golden {

/// One script of the corpus and the name it is reported by.
struct Case {
  std::string name;
  std::string script;
};

/// What the binaries gave for one case, every field as the corpus holds it (texts unescaped).
struct Record {
  std::string name;
  std::string script;
  std::string out;
  std::string errText;
  int status = -1;
  std::string png;
  std::string files;
  std::string check;
  std::string checkErr;
  int checkStatus = -1;
};

/// The FNV-1a 64 digest of `bytes` as 16 lower-case hex digits.
std::string digest(const std::string& bytes);

/// Runs every case through `penrill` and `penrill-check` (paths of the binaries), each case in a
/// fresh temporary folder, on `workers` threads; the records come in the order of the cases.
std::vector<Record> runAll(const std::string& penrill, const std::string& check, const std::vector<Case>& cases,
                           unsigned workers);

/// The corpus text of `records`: the comment lines `comments` (each without its '#'), the count, then every record.
std::string format(const std::vector<std::string>& comments, const std::vector<Record>& records);

/// Reads the gzip-compressed corpus at `path` into `records` and its count line into `count`;
/// false with the reason in `failure`.
bool load(const char* path, std::vector<Record>& records, std::size_t& count, std::string& failure);

/// What differs between the recorded `want` and the replayed `got`, a readable paragraph per
/// field; empty when they agree in every field.
std::string compare(const Record& want, const Record& got);

}  // namespace script_golden
