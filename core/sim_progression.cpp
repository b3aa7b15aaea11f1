/*
 * Ties text names to the progression fields, HUD labels and methods on the builder for SimManager,
 * so that a value can be set or a method run by its name. The names are spelled like the members,
 * so after renaming a member the old string has to stay for whatever still asks by it. The two
 * message labels are bound but their tweens are not: TakeMessageTweens takes those from the
 * labels' objects, so the labels have to be set before it runs.
 */
#include "core/sim_progression.h"

#include "core/sim_manager.h"

void SimProgression::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("curLevel", &SimProgression::curLevel);
    t.Field("curExperience", &SimProgression::curExperience);
    t.Field("experienceToNextLevel", &SimProgression::experienceToNextLevel);
    t.Field("maxHealth", &SimProgression::maxHealth);
    t.Field("curHealth", &SimProgression::curHealth);
    t.Field("packXPBoost", &SimProgression::packXPBoost);
    t.Field("highestWolfLevel", &SimProgression::highestWolfLevel);
    t.Field("experienceSlider", &SimProgression::experienceSlider);
    t.Field("experienceLabel", &SimProgression::experienceLabel);
    t.Field("experienceTween", &SimProgression::experienceTween);
    t.Field("announcementLabel", &SimProgression::announcementLabel);
    t.Field("experienceGainLabel", &SimProgression::experienceGainLabel);
    t.Field("statsLevelLabel", &SimProgression::statsLevelLabel);
    t.Field("statsHealthLabel", &SimProgression::statsHealthLabel);
    t.Field("statsExperienceLabel", &SimProgression::statsExperienceLabel);
    t.Field("statsAttackLabel", &SimProgression::statsAttackLabel);
    t.Field("statsCritChanceLabel", &SimProgression::statsCritChanceLabel);
    t.Field("statsDodgeLabel", &SimProgression::statsDodgeLabel);
    t.Field("statsDefenseLabel", &SimProgression::statsDefenseLabel);
    t.Field("statsSpeedLabel", &SimProgression::statsSpeedLabel);
    t.Field("levelUpSound", &SimProgression::levelUpSound);

    t.Method("GainLevel", &SimProgression::GainLevel);
    t.Method("MateGainLevel", &SimProgression::MateGainLevel);
    t.Method("CalculateMaxHealth", &SimProgression::CalculateMaxHealth);
    t.Method("HandleIncreasingPoints", &SimProgression::HandleIncreasingPoints);
    t.Method("AddStatPoint", &SimProgression::AddStatPoint);
    t.Method("AddSkillPoint", &SimProgression::AddSkillPoint);
    t.Method("SetPackXPBoost", &SimProgression::SetPackXPBoost);
    // The way by name into GainExperience, which is not bound itself. The 1000 is before the
    // boost: at a boost of 1, a new animal with 1 of 1000 goes to 1001, gains a level and keeps 1.
    t.Method("ForceGainXP", &SimProgression::ForceGainXP);
    t.Method("UpdateExperienceDisplay", &SimProgression::UpdateExperienceDisplay);
    t.Method("UpdateStatsPanel", &SimProgression::UpdateStatsPanel);
    t.Method("MakeAnnouncement", &SimProgression::MakeAnnouncement);
    t.Method("MaxOutStats", &SimProgression::MaxOutStats);
}
