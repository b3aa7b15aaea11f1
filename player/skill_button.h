#pragma once
// The cooldown overlay of a HUD action button: a filled sprite drawn over the button that fades out
// as the cooldown runs down. Actions read `isCooling` and refuse to act while it is set.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/sprite.h"

class SkillButton : public pl::Component {
public:
    PL_COMPONENT(SkillButton)

    float coolTimeMax = 0.5f;          // seconds of the cooldown last fired
    float coolTime = 0;                // seconds left
    pl::Ref<pl::Sprite> filledSprite;  // the overlay, the sprite on this object
    bool isCooling = false;

    void Awake() override;
    void Update() override;

    // Starts a cooldown of `seconds`; firing during a cooldown restarts it with the new time.
    void Fire(float seconds);
    // True, restarting the cooldown at coolTimeMax, once the last cooldown has run past its end.
    bool InUseSkill();
    // Shows the overlay full at half alpha.
    void FillInSprite();

    static void Register(pl::TypeBuilder<SkillButton>& t) {
        t.Field("coolTimeMax", &SkillButton::coolTimeMax);
        t.Field("coolTime", &SkillButton::coolTime);
        t.Field("isCooling", &SkillButton::isCooling);
        t.Method("Fire", &SkillButton::Fire);
        t.Method("FillInSprite", &SkillButton::FillInSprite);
    }
};
