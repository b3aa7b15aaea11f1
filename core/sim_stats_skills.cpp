#include "core/sim_stats_skills.h"

#include "core/sim_manager.h"

std::array<int, 10>& SimStatsSkills::StatLevels(int stat) {
    switch (stat) {
        case 2:
            return stat_2_EffectIncreaseAmount;
        case 3:
            return stat_3_EffectIncreaseAmount;
        case 4:
            return stat_4_EffectIncreaseAmount;
        default:
            return stat_1_EffectIncreaseAmount;
    }
}

void SimStatsSkills::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("availableStatPoints", &SimStatsSkills::availableStatPoints);
    t.Field("stat_1_EffectIncreaseAmount", &SimStatsSkills::stat_1_EffectIncreaseAmount);
    t.Field("stat_2_EffectIncreaseAmount", &SimStatsSkills::stat_2_EffectIncreaseAmount);
    t.Field("stat_3_EffectIncreaseAmount", &SimStatsSkills::stat_3_EffectIncreaseAmount);
    t.Field("stat_4_EffectIncreaseAmount", &SimStatsSkills::stat_4_EffectIncreaseAmount);
    t.Field("availableSkillPoints", &SimStatsSkills::availableSkillPoints);
    t.Field("skillLevel1", &SimStatsSkills::skillLevel1);
    t.Field("skillLevel2", &SimStatsSkills::skillLevel2);
    t.Field("skillLevel3", &SimStatsSkills::skillLevel3);
    t.Field("curSkillType", &SimStatsSkills::curSkillType);
    t.Field("curSkillNumber", &SimStatsSkills::curSkillNumber);
    t.Field("skill1Upgrades", &SimStatsSkills::skill1Upgrades);
    t.Field("skill2Upgrades", &SimStatsSkills::skill2Upgrades);
    t.Field("skill3Upgrades", &SimStatsSkills::skill3Upgrades);
    t.Field("skillIncreaseButton", &SimStatsSkills::skillIncreaseButton);
    t.Field("statPointsAvailable", &SimStatsSkills::statPointsAvailable);
    t.Field("skillPointsAvailableLabel", &SimStatsSkills::skillPointsAvailableLabel);
}
