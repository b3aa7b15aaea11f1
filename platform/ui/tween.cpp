/*
 * Edits the state a handle shares with TweenSystem, so a setting changed mid-run takes effect on
 * the next step. On an empty handle the calls do nothing, except that OnCompleteCall still checks
 * the method name first. Playing goes back through the system's Register, which puts an ended
 * tween on its list again.
 */
#include "platform/ui/tween.h"

#include "platform/core/component.h"
#include "platform/core/input_quote.h"
#include "platform/core/type_registry.h"
#include "platform/ui/tween_system.h"

namespace pl {

Tween& Tween::SetDelay(float seconds) {
    if (state_) state_->timeline.delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}

Tween& Tween::SetLoop(LoopStyle style, int loops) {
    if (state_) {
        state_->timeline.style = style;
        state_->timeline.loops = loops;
    }
    return *this;
}

Tween& Tween::SetRealTime(bool on) {
    if (state_) state_->realTime = on;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void(float)> f) {
    if (state_) state_->onUpdate = std::move(f);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> f) {
    if (state_) state_->onComplete = std::move(f);
    return *this;
}

Tween& Tween::OnCompleteCall(Component& c, const std::string& method) {
    if (!c.HasMethod(method))
        throw EngineError("tween completion: " + std::string(c.typeName()) + " has no method named " +
                          QuoteInput(method));
    Ref<Component> target(&c);
    return OnComplete([target, method] {
        if (Component* t = target.get()) t->CallMethod(method);
    });
}

Tween& Tween::SetOwner(Object& owner) {
    if (state_) {
        state_->owner = Ref<Object>(&owner);
        // The earlier needs stay, so losing the former owner still ends the tween.
        state_->needs.emplace_back(&owner);
    }
    return *this;
}

void Tween::PlayForward() {
    if (!state_) return;
    state_->timeline.SetDirection(true);
    // A running tween only changes direction; registering it again would reset its start frame.
    if (!state_->active) system_->Register(state_);
}

void Tween::PlayBackward() {
    if (!state_) return;
    state_->timeline.SetDirection(false);
    if (!state_->active) system_->Register(state_);
}

void Tween::ResetToBeginning() {
    if (!state_) return;
    state_->timeline.Reset();
    system_->Sample(*state_);
}

void Tween::Cancel() {
    // Leaves the entry for TweenSystem's Frame to remove; onComplete does not run.
    if (state_) state_->active = false;
}

}  // namespace pl
