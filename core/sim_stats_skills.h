#pragma once
// Stat points (four stats per pack ID) and skill points (three trees of ten levels) of the
// controlled animal, with the skill tables the skills page shows.
#include <array>
#include <string>

#include "core/sim_facet.h"
#include "platform/core/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

class SimStatsSkills : public SimFacet<SimStatsSkills> {
public:
    static constexpr int kMaxStatLevel = 10;
    static constexpr int kMaxSkillLevel = 10;
    // Never more unspent points than it takes to fill every stat or every skill tree: a saved count
    // beyond that is read as this many.
    static constexpr int kMaxUnspentStatPoints = 4 * kMaxStatLevel;
    static constexpr int kMaxUnspentSkillPoints = 3 * kMaxSkillLevel;

    // One level of a skill tree as the skills page describes it.
    struct SkillClass {
        pl::Ref<pl::Sprite> skillIcon;
        std::string skillName;
        std::string skillDescription;
        static void Describe(pl::RecordBuilder<SkillClass>& r) {
            r.Field("skillIcon", &SkillClass::skillIcon);
            r.Field("skillName", &SkillClass::skillName);
            r.Field("skillDescription", &SkillClass::skillDescription);
        }
    };

    // The unlock button of the skill detail view.
    struct IncreaseButtonElements {
        pl::Ref<pl::Sprite> backgroundImage;
        pl::Ref<pl::Label> signLabel;
        static void Describe(pl::RecordBuilder<IncreaseButtonElements>& r) {
            r.Field("backgroundImage", &IncreaseButtonElements::backgroundImage);
            r.Field("signLabel", &IncreaseButtonElements::signLabel);
        }
    };

    int availableStatPoints = 0;
    // Stat levels 0..10 by pack ID.
    std::array<int, 10> stat_1_EffectIncreaseAmount{};
    std::array<int, 10> stat_2_EffectIncreaseAmount{};
    std::array<int, 10> stat_3_EffectIncreaseAmount{};
    std::array<int, 10> stat_4_EffectIncreaseAmount{};
    int availableSkillPoints = 0;
    int skillLevel1 = 0;
    int skillLevel2 = 0;
    int skillLevel3 = 0;
    int curSkillType = 1;
    int curSkillNumber = 1;
    std::array<SkillClass, 10> skill1Upgrades{};
    std::array<SkillClass, 10> skill2Upgrades{};
    std::array<SkillClass, 10> skill3Upgrades{};
    IncreaseButtonElements skillIncreaseButton;
    pl::Ref<pl::Label> statPointsAvailable;
    pl::Ref<pl::Label> skillPointsAvailableLabel;

    // The stat table of stat 1..4.
    std::array<int, 10>& StatLevels(int stat);

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);
};
