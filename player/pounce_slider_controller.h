#pragma once
// One tap target of the pounce: a fixed ring and a ring that closes on it. Tapped when the two
// match, it scores best.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/tween_scale.h"

class PounceSliderController : public pl::Component {
public:
    PL_COMPONENT(PounceSliderController)

    pl::Ref<pl::Transform> targetRing;
    pl::Ref<pl::Transform> closeRing;
    pl::Ref<pl::Slider> mySlider;
    pl::Ref<pl::TweenScale> myScaleTween;
    pl::Ref<pl::TweenScale> closeRingScaleTween;  // found on the closing ring when the scene starts

    void Start() override;
    // Shown: both rings' tweens start again.
    void OnEnable() override;
    // The slider shows the ring ratio - 0.5.
    void FixedUpdate() override;
    // The fixed ring's scale over the closing ring's; 0 while the closing ring has no size.
    float RingRatio() const;
    // 1, 2, 3, 2, 1 across the ratio bands from 0.5 up in steps of 0.2.
    int GetAccuracyInt() const;
    static int AccuracyFor(float ringRatio);

    static void Register(pl::TypeBuilder<PounceSliderController>& t);

private:
    void Restart();
};
