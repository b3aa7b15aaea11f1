// The HUD of progression: the experience bar and its text, the attributes page of the game menu,
// and the two message lines (announcements for short events, the experience-gain line for rewards).
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/sim_manager.h"
#include "core/sim_progression.h"
#include "platform/core/world.h"
#include "player/player_controller.h"

namespace {

// A float as the attributes page writes it: at most seven significant digits, no trailing zeros
// ("5", "6.5").
std::string FloatText(float v) {
    // "%.7g" writes at most 13 characters for a finite float, as in -1.234567e-38, so 32 leaves
    // room.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", double(v));
    return buf;
}

std::string RatioText(int current, int maximum) {
    return SimSurvival::GetCommaString(current) + "/" + SimSurvival::GetCommaString(maximum);
}

// A label that is not set is skipped, so callers need no test of their own.
void SetText(const pl::Ref<pl::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// Both tweens start over from their beginning.
void Restart(pl::Tweener* fade, pl::Tweener* rise) {
    for (pl::Tweener* t : {fade, rise}) {
        if (!t) continue;
        // The reset comes before the play, so a message that arrives while the last one is still
        // moving runs its full course.
        t->ResetToBeginning();
        t->PlayForward();
    }
}

}  // namespace

void SimProgression::UpdateExperienceDisplay() {
    // The divisor is held to at least 1, so a threshold of 0 cannot divide by zero; 250 of 1000
    // sets the bar to 0.25.
    if (experienceSlider)
        experienceSlider->SetValue(float(curExperience) / float(std::max(experienceToNextLevel, 1)));
    SetText(experienceLabel, RatioText(curExperience, experienceToNextLevel));
}

void SimProgression::UpdateStatsPanel() {
    SimManager& s = sim();
    SetText(statsLevelLabel, std::to_string(curLevel));
    SetText(statsHealthLabel, RatioText(curHealth, maxHealth));
    SetText(statsExperienceLabel, RatioText(curExperience, experienceToNextLevel));
    if (s.curPlayer) SetText(statsAttackLabel, std::to_string(s.curPlayer->attackDamage));
    const int p = s.curPackIndex;
    // Without a pack ID there is no stat entry to index, so the four labels below keep their old
    // text.
    if (!SimGameState::IsPackId(p)) return;
    const auto pi = size_t(p);
    const float s2 = float(s.stat_2_EffectIncreaseAmount[pi]);
    const float s4 = float(s.stat_4_EffectIncreaseAmount[pi]);
    // Crit and dodge share one figure from stat 4: 5 percent at 0 and half a percent more per
    // point, so 3 gives (0.3 + 1) * 5 = 6.5.
    const std::string chance = "%" + FloatText((s4 / 10 + 1) * 5);
    SetText(statsCritChanceLabel, chance);
    SetText(statsDodgeLabel, chance);
    SetText(statsDefenseLabel, "%" + FloatText(s2));
    SetText(statsSpeedLabel, "%" + std::to_string(s.stat_3_EffectIncreaseAmount[pi]));
}

// secondaryText follows "EXP" directly, so it has to bring its own leading space.
void SimProgression::ShowExperienceGain(const std::string& announceText, const std::string& secondaryText) {
    SetText(experienceGainLabel, "+" + announceText + " EXP" + secondaryText);
    Restart(experienceGainAlphaTween.get(), experienceGainPositionTween.get());
}

void SimProgression::MakeAnnouncement(const std::string& announceText) {
    SetText(announcementLabel, announceText);
    Restart(announceAlphaTween.get(), announcePositionTween.get());
}

void SimProgression::MaxOutStats() {
    SimManager& s = sim();
    s.healthAmount = 1;
    s.hungerAmount = 1;
    s.thirstAmount = 1;
    s.energyAmount = 1;
    // Amount and slider are set together, so the meters show full at once; a slider that is not
    // set is skipped.
    for (const auto* slider : {&s.healthSlider, &s.hungerSlider, &s.thirstSlider, &s.energySlider})
        if (*slider) (*slider)->SetValue(1);
}

// Has to run once the labels are set: a missing label leaves its tweens null, and Restart then
// passes over them.
void SimProgression::TakeMessageTweens() {
    if (announcementLabel) {
        announceAlphaTween = announcementLabel->gameObject().GetComponent<pl::TweenAlpha>();
        announcePositionTween = announcementLabel->gameObject().GetComponent<pl::TweenPosition>();
    }
    if (experienceGainLabel) {
        experienceGainAlphaTween = experienceGainLabel->gameObject().GetComponent<pl::TweenAlpha>();
        experienceGainPositionTween = experienceGainLabel->gameObject().GetComponent<pl::TweenPosition>();
    }
}
