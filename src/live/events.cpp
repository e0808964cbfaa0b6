// events.cpp: the events kept for the page's streams.
#include "events.h"

namespace penrill::live {

namespace {

// The blank line that ends an event, made once and shared by the pieces handed out.
const std::shared_ptr<const std::string>& eventEnd() {
  static const auto end = std::make_shared<const std::string>("\n\n");
  return end;
}

}  // namespace

std::uint64_t EventLog::add(const std::string& name, const std::string& json) {
  return add(name, std::make_shared<const std::string>(json));
}

std::uint64_t EventLog::add(const std::string& name, std::shared_ptr<const std::string> json) {
  // The JSON must hold no line break, which would end the data field early.
  kept_.push_back({++last_, std::make_shared<const std::string>("event: " + name + "\ndata: "), std::move(json)});
  // The shared ending counts for each event; the loop subtracts the same three sizes.
  bytes_ += kept_.back().head->size() + kept_.back().json->size() + eventEnd()->size();
  // With a limit of 100, adding 50 bytes to events of 60 and 30 makes 140; dropping the 60 leaves
  // 80.
  while (kept_.size() > 1 && bytes_ > maxBytes_) {
    bytes_ -= kept_.front().head->size() + kept_.front().json->size() + eventEnd()->size();
    kept_.pop_front();
  }
  return last_;
}

void EventLog::since(std::uint64_t seen, std::string& out) const {
  std::vector<std::shared_ptr<const std::string>> pieces;
  since(seen, pieces);
  for (const auto& p : pieces) out += *p;
}

void EventLog::since(std::uint64_t seen, std::vector<std::shared_ptr<const std::string>>& out) const {
  // Oldest first; events already dropped leave no sign in `out`.
  for (const Event& e : kept_)
    if (e.seq > seen) out.insert(out.end(), {e.head, e.json, eventEnd()});
}

}  // namespace penrill::live
