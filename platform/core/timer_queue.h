#pragma once
// Pending calls by method name: due time on scaled time, then scheduling order.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/ref.h"

namespace pl {

class Component;
struct MethodInfo;

class TimerQueue {
public:
    void Schedule(Component& target, const MethodInfo& method, double due, double rate, bool repeating);
    void Cancel(const Component& target, const std::string& name);
    void CancelAll(const Component& target);
    bool IsPending(const Component& target, const std::string& name) const;
    bool IsPending(const Component& target) const;
    // Runs every call due at or before `now`, repeats included (a long frame catches up). Calls
    // scheduled by the calls themselves wait for the next Run.
    void Run(double now);
    size_t size() const { return live_; }

private:
    struct Entry {
        double due;
        std::uint64_t seq;
        Ref<Component> target;
        const Component* targetKey;  // identity for cancellation, valid while target lives
        const MethodInfo* method;
        double rate;
        bool repeating;
        bool cancelled;
    };
    static bool Later(const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
    void Push(Entry e);
    void DropCancelledTop();
    std::vector<Entry> heap_;
    std::vector<Entry> parked_;  // scheduled during Run
    bool running_ = false;
    std::uint64_t nextSeq_ = 1;
    size_t live_ = 0;
};

}  // namespace pl
