// events.h: the events kept for the page's streams, bounded in bytes.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace penrill::live {

/// Numbered events, the oldest dropped once they hold more than a number of bytes (the newest is
/// always kept, whatever its size).
class EventLog {
 public:
  explicit EventLog(std::size_t maxBytes) : maxBytes_(maxBytes) {}
  /// Adds an event in server-sent-events form: "event: NAME", "data: JSON"; gives its number.
  std::uint64_t add(const std::string& name, const std::string& json);
  /// The same with `json` held once, shared with whoever else sends it.
  std::uint64_t add(const std::string& name, std::shared_ptr<const std::string> json);
  /// The number of the newest event; 0 before the first.
  std::uint64_t last() const { return last_; }
  /// Appends to `out` the events numbered after `seen` that are still kept.
  void since(std::uint64_t seen, std::string& out) const;
  /// The same as pieces that share the kept bytes, for streams that send them as they are.
  void since(std::uint64_t seen, std::vector<std::shared_ptr<const std::string>>& out) const;
  /// The bytes the kept events hold.
  std::size_t bytes() const { return bytes_; }

 private:
  struct Event {
    std::uint64_t seq;
    std::shared_ptr<const std::string> head;  ///< "event: NAME\ndata: "
    std::shared_ptr<const std::string> json;  ///< followed by an empty line
  };
  std::size_t maxBytes_;
  std::deque<Event> kept_;
  std::size_t bytes_ = 0;
  std::uint64_t last_ = 0;
};

}  // namespace penrill::live
