#pragma once
// A handle to one tween of the tween service (tween_system.h). Settings chain:
//
//   auto& tweens = world.Service<pl::TweenSystem>();
//   tweens.Move(go, target, 1).SetDelay(0.3f).SetEase(pl::Ease::InOutSine).OnComplete([] { ... });
//
// A handle stays usable after its tween ends: PlayForward or PlayBackward runs it again from where it
// stands, ResetToBeginning puts it back at the start of its direction (and shows that at once).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/ui/tween_ease.h"
#include "platform/ui/tween_timeline.h"

namespace pl {

class Component;
class GameObject;
class TweenSystem;

// What an object-bound tween drives; a new tween of the same object and property replaces the running
// one. Free value tweens have none and never replace each other.
enum class TweenProperty { None, Position, Rotation, Scale, Alpha, Color };

namespace detail {
struct TweenState {
    std::uint64_t id = 0;
    Ref<Object> owner;       // Cancel(owner) ends it
    Ref<GameObject> target;  // object-bound tweens
    TweenProperty property = TweenProperty::None;
    std::vector<Ref<Object>> needs;  // the tween is dropped once any of these is gone
    TweenTimeline timeline;
    Ease ease = Ease::Linear;
    bool realTime = false;
    bool active = false;    // registered and running
    bool listed = false;    // in the service's list (it may stay there inactive until the frame's end)
    bool captured = false;  // starting values taken
    std::int64_t startFrame = -1;
    std::function<void()> begin;       // takes the starting values
    std::function<void(float)> apply;  // eased factor -> the property or the value
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
};
}  // namespace detail

class Tween {
public:
    Tween() = default;
    bool valid() const { return state_ != nullptr; }
    std::uint64_t id() const { return state_ ? state_->id : 0; }

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // Loop or PingPong for `loops` cycles (0: forever); Once plays a single pass.
    Tween& SetLoop(LoopStyle style, int loops = 0);
    // Runs on real (unscaled) time.
    Tween& SetRealTime(bool on = true);
    // Called after every step with the eased factor.
    Tween& OnUpdate(std::function<void(float)> f);
    Tween& OnComplete(std::function<void()> f);
    // Calls `method` by name on `c` at completion (nothing if `c` is gone by then). Throws EngineError
    // when the type has no such method.
    Tween& OnCompleteCall(Component& c, const std::string& method);
    // Registers the tween to a component, so Cancel(component) ends it.
    Tween& SetOwner(Object& owner);

    void PlayForward();
    void PlayBackward();
    void ResetToBeginning();
    void Cancel();
    bool isRunning() const { return state_ && state_->active; }
    bool isForward() const { return state_ && state_->timeline.forward(); }
    float factor() const { return state_ ? state_->timeline.factor() : 0.0f; }

private:
    friend class TweenSystem;
    Tween(std::shared_ptr<detail::TweenState> s, TweenSystem* sys) : state_(std::move(s)), system_(sys) {}
    std::shared_ptr<detail::TweenState> state_;
    TweenSystem* system_ = nullptr;
};

}  // namespace pl
