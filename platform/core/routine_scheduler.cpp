/*
 * Keeps each started routine as an entry holding a stack of coroutine handles, the innermost on
 * top. Start runs a routine to its first wait; RunFrame and RunFixedStep then test each entry with
 * Ready and pass those whose wait is over to Advance. Advance reads the next wait from the promise
 * and follows child routines up and down the stack. Ended or stopped entries are only marked dead,
 * and Compact erases them once no pass or Start is under way.
 */
#include "platform/core/routine_scheduler.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/time.h"

namespace pl {

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

void RoutineScheduler::Clear() {
    for (auto& e : entries_) Kill(e);
    entries_.clear();
}

void RoutineScheduler::Kill(Entry& e) {
    if (e.dead) return;
    // The stack owns these frames, as an awaiting parent holds only a plain handle to its child.
    // Innermost first, so a child goes before the parent that waits on it.
    for (auto it = e.stack.rbegin(); it != e.stack.rend(); ++it) it->destroy();
    e.stack.clear();
    e.dead = true;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, std::string name, bool byName) {
    // Ids start at 1, so the empty handle, with id 0, matches no entry.
    if (!routine) return {};
    Entry e;
    e.id = nextId_++;
    e.owner = Ref<Component>(&owner);
    e.ownerKey = &owner;
    e.name = std::move(name);
    e.byName = byName;
    e.stack.push_back(routine.Release());
    const std::uint64_t id = e.id;
    entries_.push_back(std::move(e));
    // Entries may move while the routine runs (it can start others), so find it again by index.
    size_t index = entries_.size() - 1;
    // While depth_ is above zero, Start and the Stop calls made from a resumed routine leave dead
    // entries in place, so entries are not erased under the outer pass.
    ++depth_;
    Advance(entries_[index]);
    --depth_;
    if (depth_ == 0) Compact();
    // The routine may already have ended in its first run; IsRunning then answers false for this
    // handle.
    return RoutineHandle{id};
}

// Resumes the innermost routine and follows what it asks for next. A finished child resumes its
// parent at once; a new child runs at once to its first wait.
void RoutineScheduler::Advance(Entry& entryRef) {
    const std::uint64_t id = entryRef.id;
    // Looks the entry up by id each time, because a pointer into entries_ does not survive a
    // resume that starts other routines.
    auto find = [&]() -> Entry* {
        for (auto& e : entries_)
            if (e.id == id) return &e;
        return nullptr;
    };
    for (;;) {
        Entry* e = find();
        if (!e || e->dead) return;
        Routine::Handle top = e->stack.back();
        e->running = true;
        // Clears the wait that has just been met. A child await sets only kind and child, so old
        // values would otherwise linger.
        top.promise().wait = RoutineWait{};
        top.resume();
        e = find();  // the vector may have grown during the resume
        e->running = false;
        if (top.promise().error) {
            // Copied out first, because Kill destroys the frame whose promise holds the exception.
            // An error in a child ends the whole stack; the parent gets no chance to catch it.
            auto err = top.promise().error;
            Kill(*e);
            std::rethrow_exception(err);
        }
        // A stop asked for while the routine was running takes effect here, now that it is
        // suspended and its frames can be destroyed.
        if (e->stop) {
            Kill(*e);
            return;
        }
        if (top.done()) {
            top.destroy();
            e->stack.pop_back();
            if (e->stack.empty()) {
                e->dead = true;
                return;
            }
            continue;
        }
        RoutineWait& w = top.promise().wait;
        switch (w.kind) {
            case RoutineWait::Kind::Child:
                // The wait stores an untyped handle, so the typed one is rebuilt from its address.
                // The next turn of the loop resumes the child, which is created suspended.
                e->stack.push_back(Routine::Handle::from_address(w.child.address()));
                w.child = {};
                continue;
            case RoutineWait::Kind::Seconds:
                e->due = time_.timeAsDouble() + w.seconds;
                break;
            case RoutineWait::Kind::UnscaledSeconds:
                e->due = time_.unscaledTimeAsDouble() + w.seconds;
                break;
            default:
                break;
        }
        // A wait begun in frame 10 is not looked at before frame 11, however short its seconds.
        // Fixed-step waits ignore this number.
        e->earliestFrame = time_.frameCount() + 1;
        return;
    }
}

bool RoutineScheduler::Ready(const Entry& e, bool fixedPhase) const {
    if (e.dead || e.running || e.stack.empty()) return false;
    const RoutineWait& w = e.stack.back().promise().wait;
    // A physics step resumes only fixed-step waits; the frame phase below takes the rest.
    if (fixedPhase) return w.kind == RoutineWait::Kind::NextFixedStep;
    switch (w.kind) {
        case RoutineWait::Kind::NextFixedStep:
            return false;
        case RoutineWait::Kind::Seconds:
            return time_.frameCount() >= e.earliestFrame && time_.timeAsDouble() >= e.due;
        case RoutineWait::Kind::UnscaledSeconds:
            return time_.frameCount() >= e.earliestFrame && time_.unscaledTimeAsDouble() >= e.due;
        case RoutineWait::Kind::Until:
            // A missing condition counts as met.
            return time_.frameCount() >= e.earliestFrame && (!w.until || w.until());
        default:
            return time_.frameCount() >= e.earliestFrame;
    }
}

void RoutineScheduler::RunPhase(bool fixedPhase) {
    // Routines started during this pass have already run to their first wait.
    std::vector<std::uint64_t> ids;
    ids.reserve(entries_.size());
    // Works from a list of ids, since resumed routines can add entries and reallocate the vector.
    // Each id is looked up again before use.
    for (auto& e : entries_) ids.push_back(e.id);
    ++depth_;
    for (std::uint64_t id : ids) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
        if (it == entries_.end() || it->dead) continue;
        // The owner has been destroyed, so the routine is ended without being resumed again.
        if (!it->owner) {
            Kill(*it);
            continue;
        }
        if (Ready(*it, fixedPhase)) Advance(*it);
    }
    --depth_;
    if (depth_ == 0) Compact();
}

void RoutineScheduler::RunFrame() {
    RunPhase(false);
}
void RoutineScheduler::RunFixedStep() {
    RunPhase(true);
}

void RoutineScheduler::Compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }),
                   entries_.end());
}

void RoutineScheduler::StopByName(const Component& owner, const std::string& name) {
    for (auto& e : entries_)
        if (!e.dead && e.ownerKey == &owner && e.byName && e.name == name) {
            // A routine can stop itself, directly or through a call it makes. Its frame is then
            // still executing and must not be destroyed, so Advance ends it after the resume
            // returns.
            if (e.running)
                e.stop = true;
            else
                Kill(e);
        }
    if (depth_ == 0) Compact();
}

void RoutineScheduler::Stop(RoutineHandle h) {
    for (auto& e : entries_)
        if (!e.dead && e.id == h.id) {
            if (e.running)
                e.stop = true;
            else
                Kill(e);
        }
    if (depth_ == 0) Compact();
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& e : entries_)
        if (!e.dead && e.ownerKey == &owner) {
            if (e.running)
                e.stop = true;
            else
                Kill(e);
        }
    if (depth_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const {
    // A running routine that was told to stop still counts until Advance kills it.
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.dead && e.id == h.id; });
}

size_t RoutineScheduler::CountFor(const Component& owner) const {
    return static_cast<size_t>(std::count_if(
        entries_.begin(), entries_.end(), [&](const Entry& e) { return !e.dead && e.ownerKey == &owner; }));
}

size_t RoutineScheduler::size() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

}  // namespace pl
