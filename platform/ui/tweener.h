#pragma once
// The base of the interface tween components placed on HUD objects (TweenPosition, TweenScale,
// TweenRotation, TweenAlpha, TweenColor). A tween component runs while it is enabled and its object
// active: that is what isRunning() reports. PlayForward and PlayReverse enable it and set its
// direction from where it stands; ResetToBeginning puts it back at the start of its direction and
// shows that at once. A single-pass tween switches itself off at its end, then calls its
// `onFinished` bindings by name. Interface tweens run on real time unless told otherwise.
#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/method_binding.h"
#include "platform/ui/tween_ease.h"
#include "platform/ui/tween_timeline.h"

namespace pl {

class Tweener : public Component, public NamedCallSource {
public:
    PL_COMPONENT(Tweener)

    float duration = 1;
    float delay = 0;
    LoopStyle style = LoopStyle::Once;
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = true;
    std::vector<MethodBinding> onFinished;

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    void Toggle() { Play(!isForward()); }
    void ResetToBeginning();
    bool isRunning() const { return isActiveAndEnabled(); }
    bool isForward() const { return timeline_.forward(); }
    float tweenFactor() const { return timeline_.factor(); }
    // Jumps to a factor and shows it.
    void SetTweenFactor(float f);
    // Code that waits for the end (besides the designer's bindings).
    void AddOnFinished(std::function<void()> f) { finishedCallbacks_.push_back(std::move(f)); }

    void Update() override;
    void ListNamedCalls(std::vector<NamedCall>& out) const override;

    static void Register(TypeBuilder<Tweener>& t);

protected:
    // Shows the tween at an eased factor (0 the start value, 1 the end value).
    virtual void Apply(float eased) = 0;

private:
    void Sample();
    void Sync();
    TweenTimeline timeline_;
    std::vector<std::function<void()>> finishedCallbacks_;
};

}  // namespace pl
