#pragma once
// The engine's one debug-log sink, plus the channel of things a player would notice on screen
// (announcements, tooltips, level-ups). Tests capture both; the runner prints notices.
#include <functional>
#include <string>
#include <vector>

namespace pl {

struct LogEntry {
    enum class Kind { Debug, Warning, Error, Notice };
    Kind kind = Kind::Debug;
    float time = 0;       // scaled game time when written
    std::string channel;  // for notices: "announcement", "tooltip", ...
    std::string text;
};

class Log {
public:
    void Debug(std::string text) { Add(LogEntry::Kind::Debug, {}, std::move(text)); }
    void Warning(std::string text) { Add(LogEntry::Kind::Warning, {}, std::move(text)); }
    void Error(std::string text) { Add(LogEntry::Kind::Error, {}, std::move(text)); }
    void Notice(std::string channel, std::string text) {
        Add(LogEntry::Kind::Notice, std::move(channel), std::move(text));
    }

    const std::vector<LogEntry>& entries() const { return entries_; }
    // Debug lines only, oldest first.
    std::vector<std::string> DebugLines() const;
    bool Contains(const std::string& text) const;
    void Clear() { entries_.clear(); }
    // Called for every entry as it is written (the runner prints through this).
    void SetListener(std::function<void(const LogEntry&)> fn) { listener_ = std::move(fn); }
    void SetClock(const float* time) { clock_ = time; }
    // Keeps memory bounded in long runs: entries beyond this many drop the oldest half.
    void SetCapacity(size_t n) { capacity_ = n; }

private:
    void Add(LogEntry::Kind kind, std::string channel, std::string text);
    std::vector<LogEntry> entries_;
    std::function<void(const LogEntry&)> listener_;
    const float* clock_ = nullptr;
    size_t capacity_ = 100000;
};

}  // namespace pl
