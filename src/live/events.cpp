// events.cpp: the events kept for the page's streams.
#include "events.h"

namespace penrill::live {

std::uint64_t EventLog::add(const std::string& name, const std::string& json) {
  kept_.push_back({++last_, "event: " + name + "\ndata: " + json + "\n\n"});
  bytes_ += kept_.back().text.size();
  // With a limit of 100, holding 60 and 30 and adding 50 makes 140; dropping the 60 leaves 80.
  while (kept_.size() > 1 && bytes_ > maxBytes_) {
    bytes_ -= kept_.front().text.size();
    kept_.pop_front();
  }
  return last_;
}

void EventLog::since(std::uint64_t seen, std::string& out) const {
  // Numbers rise from front to back, so `out` gets the events oldest first.
  for (const Event& e : kept_)
    if (e.seq > seen) out += e.text;
}

}  // namespace penrill::live
