#include "pack/mate_death_timer.h"

#include <cmath>
#include <cstdio>

#include "core/sim_manager.h"
#include "platform/core/world.h"

namespace {
constexpr float kFullTurnDegrees = -360;
}

std::string MateDeathTimer::Clock(float seconds) {
    const long whole = seconds > 0 ? long(std::floor(std::fmin(seconds, 1e9f))) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

void MateDeathTimer::OnEnable() {
    // Every death counts down the whole time, even when a respawn hid the last countdown early.
    timeLeft = startTime;
    Show();
}

void MateDeathTimer::Show() {
    // A countdown of no length stands full and revives at once.
    const float share = startTime > 0 ? timeLeft / startTime : 0;
    if (timerSprite) timerSprite->fillAmount = share;
    if (timerHand) timerHand->SetLocalEulerAngles({0, 0, (1 - share) * kFullTurnDegrees});
    if (timerLabel) timerLabel->SetText(Clock(timeLeft));
}

void MateDeathTimer::Update() {
    timeLeft -= world().time().deltaTime();
    Show();
    if (timeLeft > 0) return;
    timeLeft = startTime;
    // Reviving hides this panel.
    if (SimManager* sim = SimManager::instance.get()) sim->ReactivateMate(mateIndex);
}

void MateDeathTimer::Register(pl::TypeBuilder<MateDeathTimer>& t) {
    t.Field("mateIndex", &MateDeathTimer::mateIndex);
    t.Field("timerLabel", &MateDeathTimer::timerLabel);
    t.Field("timerSprite", &MateDeathTimer::timerSprite);
    t.Field("timerHand", &MateDeathTimer::timerHand);
    t.Field("startTime", &MateDeathTimer::startTime);
    t.Field("timeLeft", &MateDeathTimer::timeLeft);
}
