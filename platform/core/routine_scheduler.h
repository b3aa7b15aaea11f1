#pragma once
// Runs the routines of every component: resumes each when what it waits for has come.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace pl {

class Component;
class Time;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();

    // Runs the routine to its first wait, then keeps it until it ends or is stopped.
    RoutineHandle Start(Component& owner, Routine routine, std::string name, bool byName);
    void StopByName(const Component& owner, const std::string& name);
    void Stop(RoutineHandle h);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle h) const;
    // Ends every routine (the world's teardown).
    void Clear();
    size_t CountFor(const Component& owner) const;

    // After the per-frame updates: next-frame, seconds and condition waits.
    void RunFrame();
    // After each physics step: next-step waits.
    void RunFixedStep();
    size_t size() const;

private:
    struct Entry {
        std::uint64_t id = 0;
        Ref<Component> owner;
        const Component* ownerKey = nullptr;
        std::string name;
        bool byName = false;
        std::vector<Routine::Handle> stack;  // innermost last
        double due = 0;
        std::int64_t earliestFrame = 0;
        bool stop = false;
        bool running = false;
        bool dead = false;
    };
    void Advance(Entry& e);
    bool Ready(const Entry& e, bool fixedPhase) const;
    void Kill(Entry& e);
    void RunPhase(bool fixedPhase);
    void Compact();

    const Time& time_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    int depth_ = 0;  // nested Start calls from inside a resume
};

}  // namespace pl
