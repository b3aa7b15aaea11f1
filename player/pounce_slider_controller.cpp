#include "player/pounce_slider_controller.h"

namespace {
constexpr float kRatioOffset = 0.5f;
}  // namespace

void PounceSliderController::Start() {
    if (!closeRingScaleTween && closeRing)
        closeRingScaleTween = closeRing->gameObject().GetComponent<pl::TweenScale>();
    Restart();
}

void PounceSliderController::OnEnable() {
    Restart();
}

void PounceSliderController::Restart() {
    for (pl::TweenScale* tween : {closeRingScaleTween.get(), myScaleTween.get()}) {
        if (!tween) continue;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void PounceSliderController::FixedUpdate() {
    if (mySlider) mySlider->SetValue(RingRatio() - kRatioOffset);
}

float PounceSliderController::RingRatio() const {
    if (!targetRing || !closeRing) return 0;
    const float closing = closeRing->localScale().x;
    return closing != 0 ? targetRing->localScale().x / closing : 0;
}

int PounceSliderController::AccuracyFor(float ringRatio) {
    const float a = ringRatio - kRatioOffset;
    if (a < 0.2f) return 1;
    if (a < 0.4f) return 2;
    if (a < 0.6f) return 3;
    if (a < 0.8f) return 2;
    return 1;
}

int PounceSliderController::GetAccuracyInt() const {
    return AccuracyFor(RingRatio());
}

void PounceSliderController::Register(pl::TypeBuilder<PounceSliderController>& t) {
    t.Field("targetRing", &PounceSliderController::targetRing);
    t.Field("closeRing", &PounceSliderController::closeRing);
    t.Field("mySlider", &PounceSliderController::mySlider);
    t.Field("myScaleTween", &PounceSliderController::myScaleTween);
    t.Field("closeRingScaleTween", &PounceSliderController::closeRingScaleTween);
}
