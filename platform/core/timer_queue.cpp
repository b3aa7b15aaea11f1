/*
 * Holds delayed and repeating method calls in a heap with the earliest due time in front. Run pops
 * and calls whatever is due, while calls scheduled during that pass wait in parked_ and join the
 * heap at its end. Cancelling only marks an entry, which is dropped when it reaches the front.
 */
#include "platform/core/timer_queue.h"

#include <algorithm>

#include "platform/core/component.h"

namespace pl {

void TimerQueue::Push(Entry e) {
    heap_.push_back(std::move(e));
    std::push_heap(heap_.begin(), heap_.end(), Later);
}

void TimerQueue::Schedule(Component& target, const MethodInfo& method, double due, double rate,
                          bool repeating) {
    Entry e{due, nextSeq_++, Ref<Component>(&target), &target, &method, rate, repeating, false};
    // live_ counts entries not yet cancelled or finished, parked ones included.
    ++live_;
    if (running_)
        parked_.push_back(std::move(e));
    else
        Push(std::move(e));
}

void TimerQueue::Cancel(const Component& target, const std::string& name) {
    auto cancel = [&](std::vector<Entry>& v) {
        for (auto& e : v)
            if (!e.cancelled && e.targetKey == &target && e.method->name == name) {
                // Removing an entry from the middle would break the heap order. The count drops
                // now, so discarding the entry later must not lower it again.
                e.cancelled = true;
                --live_;
            }
    };
    cancel(heap_);
    cancel(parked_);
}

void TimerQueue::CancelAll(const Component& target) {
    auto cancel = [&](std::vector<Entry>& v) {
        for (auto& e : v)
            if (!e.cancelled && e.targetKey == &target) {
                e.cancelled = true;
                --live_;
            }
    };
    cancel(heap_);
    cancel(parked_);
}

bool TimerQueue::IsPending(const Component& target, const std::string& name) const {
    auto has = [&](const std::vector<Entry>& v) {
        return std::any_of(v.begin(), v.end(), [&](const Entry& e) {
            return !e.cancelled && e.targetKey == &target && e.method->name == name;
        });
    };
    return has(heap_) || has(parked_);
}

bool TimerQueue::IsPending(const Component& target) const {
    auto has = [&](const std::vector<Entry>& v) {
        return std::any_of(v.begin(), v.end(),
                           [&](const Entry& e) { return !e.cancelled && e.targetKey == &target; });
    };
    return has(heap_) || has(parked_);
}

void TimerQueue::DropCancelledTop() {
    while (!heap_.empty() && heap_.front().cancelled) {
        std::pop_heap(heap_.begin(), heap_.end(), Later);
        heap_.pop_back();
    }
}

void TimerQueue::Run(double now) {
    running_ = true;
    for (;;) {
        DropCancelledTop();
        if (heap_.empty() || heap_.front().due > now) break;
        std::pop_heap(heap_.begin(), heap_.end(), Later);
        Entry e = std::move(heap_.back());
        heap_.pop_back();
        Component* c = e.target.get();
        if (!c) {
            --live_;
            continue;
        }
        // The next occurrence is queued before the call, so the method can cancel its own
        // repetition. It takes over this entry's place in live_.
        if (e.repeating) {
            Entry next = e;
            // Counts from the due time, not from now, so late calls catch up: due 1.0, rate 0.5
            // and now 2.2 fire for 1.0, 1.5 and 2.0. The floor keeps a zero rate from looping for
            // ever.
            next.due = e.due + std::max(e.rate, 1e-4);
            next.seq = nextSeq_++;
            Push(std::move(next));
        } else {
            --live_;
        }
        e.method->call(*c, {});
    }
    running_ = false;
    for (auto& e : parked_)
        if (!e.cancelled) Push(std::move(e));
    parked_.clear();
}

}  // namespace pl
