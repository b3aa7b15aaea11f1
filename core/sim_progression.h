#pragma once
// Progression of the controlled animal and the pack: level, experience, integer health, the pack's
// experience boost and the highest level in the pack; experience through one channel
// (GainExperience), level-ups of the controlled animal and of pack members with their curves, stat
// and skill points, and the HUD's experience display, attributes page and two message lines.
#include <string>

#include "core/sim_facet.h"
#include "platform/core/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/tween_alpha.h"
#include "platform/ui/tween_position.h"

class SimProgression : public SimFacet<SimProgression> {
public:
    static constexpr int kMaxLevel = 100;

    int curLevel = 1;
    int curExperience = 1;
    int experienceToNextLevel = 1000;
    int maxHealth = 100;
    int curHealth = 100;
    float packXPBoost = 1;
    int highestWolfLevel = 1;

    // HUD: the experience bar and its text, and the two message lines.
    pl::Ref<pl::Slider> experienceSlider;
    pl::Ref<pl::Label> experienceLabel;
    pl::Ref<pl::TweenPosition> experienceTween;  // nudges the bar at every gain
    pl::Ref<pl::Label> announcementLabel;
    pl::Ref<pl::Label> experienceGainLabel;
    // Taken from the two message labels' objects when the scene starts.
    pl::Ref<pl::TweenAlpha> announceAlphaTween;
    pl::Ref<pl::TweenPosition> announcePositionTween;
    pl::Ref<pl::TweenAlpha> experienceGainAlphaTween;
    pl::Ref<pl::TweenPosition> experienceGainPositionTween;
    // The attributes page of the game menu.
    pl::Ref<pl::Label> statsLevelLabel;
    pl::Ref<pl::Label> statsHealthLabel;
    pl::Ref<pl::Label> statsExperienceLabel;
    pl::Ref<pl::Label> statsAttackLabel;
    pl::Ref<pl::Label> statsCritChanceLabel;
    pl::Ref<pl::Label> statsDodgeLabel;
    pl::Ref<pl::Label> statsDefenseLabel;
    pl::Ref<pl::Label> statsSpeedLabel;
    std::string levelUpSound;

    // --- experience and levels (sim_progression_levels.cpp) ---
    // The one channel of every reward: the pack boost applies, each pack member gets a fifth, and
    // at most one level is gained per call (the surplus waits for the next gain).
    void GainExperience(int expGain, const std::string& textToAdd);
    void GainLevel();
    void MateGainLevel(int mateIndex);
    void CalculateMaxHealth();
    void HandleIncreasingPoints();
    // A negative index is the controlled animal, else a mate spot.
    void AddStatPoint(int tempPackIndex);
    void AddSkillPoint(int tempPackIndex);
    void SetPackXPBoost(float boost) { packXPBoost = boost; }
    int GetPlayerLevel();
    void ForceGainXP() { GainExperience(1000, ""); }

    // Experience to the next level at `level`: the controlled animal's curve and the members' curve.
    static int PlayerExperienceToNextLevel(int level);
    static int MateExperienceToNextLevel(int level);
    // A member's maximum health at `level` with its stat 1 level; health grows by 1/divisor per level
    // (5 at load, 6 at a level-up).
    static int MateMaxHealthAt(int stat1, int level, float divisor);

    // --- HUD (sim_progression_display.cpp) ---
    void UpdateExperienceDisplay();
    void UpdateStatsPanel();
    void ShowExperienceGain(const std::string& announceText, const std::string& secondaryText);
    void MakeAnnouncement(const std::string& announceText);
    // Fills the health, hunger, thirst and energy meters; the integer health is not touched.
    void MaxOutStats();
    // The scene start takes the fade and rise tweens of the two message labels.
    void TakeMessageTweens();

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    void WriteMemberInt(int packId, std::string_view stem, int value);
    void LevelUpMilestones();
    void ShareLevelUp();
};
