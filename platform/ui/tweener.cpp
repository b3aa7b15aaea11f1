/*
 * Drives one timeline from the component's public fields and hands the eased factor to Apply,
 * which the derived component supplies. The fields are copied into the timeline before each step,
 * jump or reset, so edits made while running count from the next one. Play only sets the direction
 * and enables the component; the motion comes from Update.
 */
#include "platform/ui/tweener.h"

#include "platform/core/world.h"

namespace pl {

void Tweener::Sync() {
    timeline_.duration = duration;
    timeline_.delay = delay;
    timeline_.style = style;
    // Zero sets no cycle limit, so the looped styles never report a finish.
    timeline_.loops = 0;
}

void Tweener::Sample() {
    Apply(EaseValue(ease, timeline_.factor()));
}

void Tweener::Play(bool forward) {
    timeline_.SetDirection(forward);
    SetEnabled(true);
}

void Tweener::ResetToBeginning() {
    Sync();
    timeline_.Reset();
    Sample();
}

void Tweener::SetTweenFactor(float f) {
    Sync();
    timeline_.SetFactor(f);
    Sample();
}

void Tweener::Update() {
    Sync();
    const Time& time = world().time();
    const auto step = timeline_.Advance(ignoreTimeScale ? time.unscaledDeltaTime() : time.deltaTime());
    // During the delay nothing is applied.
    if (!timeline_.started()) return;
    Sample();
    if (!step.finished) return;
    // Switched off before the callbacks, so one that calls Play can start the tween again.
    SetEnabled(false);
    for (const auto& b : onFinished) {
        // An EngineError from one binding is logged and the remaining bindings still run.
        try {
            b.Call();
        } catch (const EngineError& e) {
            world().log().Error(std::string("tween: ") + e.what());
        }
    }
    // Copied: a callback may add another.
    auto callbacks = finishedCallbacks_;
    for (auto& f : callbacks) f();
}

void Tweener::ListNamedCalls(std::vector<NamedCall>& out) const {
    for (size_t i = 0; i < onFinished.size(); ++i)
        onFinished[i].ListAs("onFinished/" + std::to_string(i), {}, out);
}

void Tweener::Register(TypeBuilder<Tweener>& t) {
    t.Field("duration", &Tweener::duration);
    t.Field("delay", &Tweener::delay);
    t.Field("style", &Tweener::style);
    t.Field("ease", &Tweener::ease);
    t.Field("ignoreTimeScale", &Tweener::ignoreTimeScale);
    t.Field("onFinished", &Tweener::onFinished);
    t.Method("PlayForward", &Tweener::PlayForward);
    t.Method("PlayReverse", &Tweener::PlayReverse);
    t.Method("Play", &Tweener::Play);
    t.Method("Toggle", &Tweener::Toggle);
    t.Method("ResetToBeginning", &Tweener::ResetToBeginning);
}

}  // namespace pl
