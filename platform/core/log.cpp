/*
 * Stamps each entry with the clock's current value, or 0 without a clock, shows it to the listener
 * and then stores it.
 */
#include "platform/core/log.h"

#include <algorithm>

namespace pl {

void Log::Add(LogEntry::Kind kind, std::string channel, std::string text) {
    LogEntry e{kind, clock_ ? *clock_ : 0.0f, std::move(channel), std::move(text)};
    // Runs before the push below, which moves the strings out of e.
    if (listener_) listener_(e);
    // With capacity 10, the eleventh entry first drops the oldest five.
    if (entries_.size() >= capacity_) entries_.erase(entries_.begin(), entries_.begin() + capacity_ / 2);
    entries_.push_back(std::move(e));
}

std::vector<std::string> Log::DebugLines() const {
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.kind == LogEntry::Kind::Debug) out.push_back(e.text);
    return out;
}

bool Log::Contains(const std::string& text) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.text == text; });
}

}  // namespace pl
