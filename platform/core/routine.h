#pragma once
// Routines: C++20 coroutines that wait between steps. A component starts them by name (then they
// stop by name) or from a Routine object (then they stop through the handle StartRoutine returns).
// The world resumes them; all of a component's routines stop when its object is deactivated or
// destroyed.
//
//   pl::Routine Blink() {
//       while (true) { SetLit(true); co_await pl::WaitForSeconds{0.5f}; SetLit(false); co_await
//       pl::NextFrame{}; }
//   }
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace pl {

class Routine;

struct RoutineWait {
    enum class Kind { None, NextFrame, NextFixedStep, Seconds, UnscaledSeconds, Until, Child };
    Kind kind = Kind::None;
    double seconds = 0;
    std::function<bool()> until;
    std::coroutine_handle<> child;  // a nested routine that runs to its end before this one resumes
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle h) noexcept {
            h.promise().wait.kind = RoutineWait::Kind::Child;
            h.promise().wait.child = child;
        }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        // `co_await OtherRoutine()` runs the other routine to its end first.
        ChildAwaiter await_transform(Routine child) { return ChildAwaiter{child.Release()}; }
        template <class A>
        A&& await_transform(A&& a) {
            return std::forward<A>(a);
        }
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(h_); }
    Handle Release() { return std::exchange(h_, {}); }

private:
    Handle h_;
};

namespace detail {
template <RoutineWait::Kind K>
struct SimpleWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = RoutineWait{};
        h.promise().wait.kind = K;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes on the next rendered frame.
struct NextFrame : detail::SimpleWait<RoutineWait::Kind::NextFrame> {};
// Resumes after the next physics step.
struct NextFixedStep : detail::SimpleWait<RoutineWait::Kind::NextFixedStep> {};

// Waits scaled game seconds; a wait shorter than a frame resumes on the next frame.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = RoutineWait{};
        h.promise().wait.kind = RoutineWait::Kind::Seconds;
        h.promise().wait.seconds = seconds;
    }
    void await_resume() const noexcept {}
};

// Waits real seconds, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = RoutineWait{};
        h.promise().wait.kind = RoutineWait::Kind::UnscaledSeconds;
        h.promise().wait.seconds = seconds;
    }
    void await_resume() const noexcept {}
};

// Checked once per frame, from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().wait = RoutineWait{};
        h.promise().wait.kind = RoutineWait::Kind::Until;
        h.promise().wait.until = std::move(condition);
    }
    void await_resume() const noexcept {}
};

// Identifies one running routine; stops it through Component::StopRoutine.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace pl
