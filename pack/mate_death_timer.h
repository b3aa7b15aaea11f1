#pragma once
// A mate spot's revival countdown, a HUD panel: while it is shown it counts down from 30 s, fills
// its dial and turns its hand, and at the end revives the spot's member.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

class MateDeathTimer : public pl::Component {
public:
    PL_COMPONENT(MateDeathTimer)

    int mateIndex = 0;
    pl::Ref<pl::Label> timerLabel;
    pl::Ref<pl::Sprite> timerSprite;  // radial fill
    pl::Ref<pl::Transform> timerHand;
    float startTime = 30;
    float timeLeft = 30;

    // "m:ss" of whole minutes and the remaining whole seconds; below 0 it reads 0:00.
    static std::string Clock(float seconds);

    void OnEnable() override;
    void Update() override;

    static void Register(pl::TypeBuilder<MateDeathTimer>& t);

private:
    void Show();
};
