// HUD helpers of the survival core: the action buttons' cooldowns, the drink button, the white
// flash, the shared death and splash effects, the bond panel, and the comma and timer texts.
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/sim_manager.h"
#include "core/sim_survival.h"

namespace {
constexpr float kFlashSeconds = 3;
}  // namespace

void SimSurvival::ShowObjectOf(pl::Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}

void SimSurvival::FireButton(const pl::Ref<SkillButton>& button, float coolTime) {
    if (button) button->Fire(coolTime);
}

void SimSurvival::ShowDrinkButton(bool doShow) {
    if (drinkButton) drinkButton->SetActive(doShow);
}

void SimSurvival::FlashScreen() {
    if (flashSpriteTween) flashSpriteTween->PlayForward();
    sim().Invoke("UnflashScreen", kFlashSeconds);
}

void SimSurvival::UnflashScreen() {
    if (flashSpriteTween) flashSpriteTween->PlayReverse();
}

void SimSurvival::PlayDeathParticleEffect(pl::Vector3 point) {
    if (!enemyDeathParticleSystem) return;
    enemyDeathParticleSystem->transform().SetPosition(point);
    enemyDeathParticleSystem->Play();
}

void SimSurvival::PlayWaterExplosion(pl::Vector3 point) {
    if (!fishEastExplosion) return;
    fishEastExplosion->transform().SetPosition(point);
    fishEastExplosion->Play(true);
}

void SimSurvival::HideBondPanel() {
    if (!isBonding) return;
    isBonding = false;
    if (bondPanelFollowScript) {
        bondPanelFollowScript->gameObject().SetActive(false);
        bondPanelFollowScript->SetTarget(nullptr);
    }
}

std::string SimSurvival::GetCommaString(int n) {
    // Through a wider type, so the lowest int keeps its digits.
    const std::string digits = std::to_string(std::llabs(static_cast<long long>(n)));
    std::string out;
    const size_t head = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, head);
    for (size_t i = head; i < digits.size(); i += 3) {
        out += ',';
        out.append(digits, i, 3);
    }
    return n < 0 ? "-" + out : out;
}

std::string SimSurvival::GetTimeString(float t) {
    // A timer never runs backwards; a negative or broken time reads as zero, and a time past any
    // race stops where the whole seconds still fit an int.
    if (!(t >= 0)) t = 0;
    if (t > 1e9f) t = 1e9f;
    const float whole = std::floor(t);
    const int s = int(whole);
    const int minutes = s / 60;
    const int seconds = s % 60;
    const int hundredths = int((t - whole) * 100);
    auto twoDigits = [](int v) { return (v <= 9 ? "0" : "") + std::to_string(v); };
    const std::string minuteText = (s < 600 ? "0" : "") + std::to_string(minutes);
    return minuteText + ":" + twoDigits(seconds) + ":" + twoDigits(hundredths);
}
