#include "player/skill_button.h"

#include <algorithm>

#include "platform/core/world.h"

namespace {
constexpr float kOverlayAlpha = 0.5f;  // the overlay's alpha when a cooldown starts
}

void SkillButton::Awake() {
    filledSprite = GetComponent<pl::Sprite>();
}

void SkillButton::Update() {
    if (!isCooling) return;
    if (coolTime > 0) {
        coolTime -= world().time().deltaTime();
        // The last frame may step past the end; the overlay never goes below clear.
        if (filledSprite) filledSprite->SetAlpha(std::max(0.0f, kOverlayAlpha * coolTime / coolTimeMax));
    } else {
        isCooling = false;
        if (filledSprite) filledSprite->SetAlpha(0);
    }
}

void SkillButton::Fire(float seconds) {
    if (filledSprite) filledSprite->SetFillAmount(1);
    coolTimeMax = seconds;
    coolTime = seconds;
    isCooling = true;
}

bool SkillButton::InUseSkill() {
    if (coolTime < 0) {
        coolTime = coolTimeMax;
        return true;
    }
    return false;
}

void SkillButton::FillInSprite() {
    if (!filledSprite) return;
    filledSprite->SetFillAmount(1);
    filledSprite->SetAlpha(kOverlayAlpha);
}
