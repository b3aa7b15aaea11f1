#pragma once
// Stat points (four stats per pack ID) and skill points (three trees of ten levels) of the
// controlled animal: spending them on the attributes and skills pages, the skill tables the skills
// page shows with its detail view, the ability buttons each tree shows on the HUD, and the two
// abilities that reach every wild animal near the player (sim_stats_skills_abilities.cpp).
#include <array>
#include <string>
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/grid.h"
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

    // The attributes page: per stat ten step sprites and the amount label.
    std::vector<pl::Ref<pl::Sprite>> stat_1_IncreaseSprites;
    std::vector<pl::Ref<pl::Sprite>> stat_2_IncreaseSprites;
    std::vector<pl::Ref<pl::Sprite>> stat_3_IncreaseSprites;
    std::vector<pl::Ref<pl::Sprite>> stat_4_IncreaseSprites;
    pl::Ref<pl::Label> stat_1_effectAmountLabel;
    pl::Ref<pl::Label> stat_2_effectAmountLabel;
    pl::Ref<pl::Label> stat_3_effectAmountLabel;
    pl::Ref<pl::Label> stat_4_effectAmountLabel;
    // The skills page: one sub-page per tree and the detail view of one level.
    std::vector<pl::Ref<pl::GameObject>> skillSubPanels;
    pl::Ref<pl::Sprite> curSkillIcon;
    pl::Ref<pl::Label> curSkillTitleLabel;
    pl::Ref<pl::Label> curSkillDescriptionLabel;
    // The HUD: each tree's three ability buttons, in the grid that lays them out.
    std::array<pl::Ref<pl::GameObject>, 3> skill1Buttons{};
    std::array<pl::Ref<pl::GameObject>, 3> skill2Buttons{};
    std::array<pl::Ref<pl::GameObject>, 3> skill3Buttons{};
    pl::Ref<pl::Grid> skillGrid;

    // The stat table of stat 1..4.
    std::array<int, 10>& StatLevels(int stat);
    // The level of tree 1..3 (tree 1 for any other number).
    int& SkillLevel(int tree);

    // --- the attributes page (sim_stats_skills.cpp) ---
    // The increase buttons of stat N (IncreaseStat1 .. IncreaseStat4 by name): one unspent point
    // raises the controlled animal's level of the stat, up to 10.
    template <int N>
    void IncreaseStat() {
        IncreaseStatLevel(N);
    }
    void IncreaseStatLevel(int stat);
    void SubtractStatPoint();
    // Step sprites and amount label of stat N (UpdateStat1Upgrades .. UpdateStat4Upgrades).
    template <int N>
    void UpdateStatUpgrades() {
        ShowStatLevel(N);
    }
    void ShowStatLevel(int stat);
    void UpdateAllStatUpgrades();

    // --- the skills page (sim_stats_skills_page.cpp) ---
    // IncreaseSkill1 .. IncreaseSkill3: one unspent point buys the tree's next level, up to 10.
    template <int N>
    void IncreaseSkill() {
        IncreaseSkillLevel(N);
    }
    void IncreaseSkillLevel(int tree);
    void SubtractSkillPoint();
    // UpdateSkill1Upgrades .. UpdateSkill3Upgrades: the tree's icons and its ability buttons.
    template <int N>
    void UpdateSkillUpgrades() {
        ShowSkillLevel(N);
    }
    void ShowSkillLevel(int tree);
    void UpdateAllSkillUpgrades();
    // The Skills tab of the game menu.
    void ShowSkillPanel();
    void ShowSkills1() { ToggleSkillPanel(0); }
    void ShowSkills2() { ToggleSkillPanel(1); }
    void ShowSkills3() { ToggleSkillPanel(2); }
    void ToggleSkillPanel(int indexToShow);
    // The detail view of level skillNumber (1..10) of tree skillType (1..3); anything else is ignored.
    void DisplaySkillInfo(int skillType, int skillNumber);
    // The thirty skill buttons, DisplaySkill1_1 .. DisplaySkill3_10 by name.
    template <int T, int N>
    void DisplaySkill() {
        DisplaySkillInfo(T, N);
    }
    // Buys the next level of the tree on view, whichever level the view shows.
    void UnlockCurrentSkill();
    int GetSkill1Level() const { return skillLevel1; }
    int GetSkill2Level() const { return skillLevel2; }

    // --- abilities that reach the wild animals (sim_stats_skills_abilities.cpp) ---
    // Ability 1_1: every wild animal nearer than 15 m, fish excepted, has its defence lowered.
    void ReduceEnemyDefenses();
    // Ability 2_2: every wild animal nearer than 10 m, fish excepted, is stunned.
    void StunNearbyEnemies();

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    static void RegisterSkillsPage(pl::TypeBuilder<SimManager>& t);
    static void RegisterAbilities(pl::TypeBuilder<SimManager>& t);
};
