// Stat points: the attributes page's increase buttons and the step sprites of each stat.
#include "core/sim_stats_skills.h"

#include <string>

#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "player/player_controller.h"

// Returns a reference, so writing through it changes the stored level. A number outside 1..4 falls
// through to stat 1, so callers must check the number first or they would change the wrong table.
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

// Also a reference to the live field, but with one level per tree for the controlled animal
// instead of a table by pack ID.
int& SimStatsSkills::SkillLevel(int tree) {
    switch (tree) {
        case 2:
            return skillLevel2;
        case 3:
            return skillLevel3;
        default:
            return skillLevel1;
    }
}

namespace {

// Uses the same numbering and the same default as StatLevels. The two and StatLabel must agree, or
// a stat would show its level on another stat's sprites or label.
std::vector<pl::Ref<pl::Sprite>>& StatSprites(SimStatsSkills& s, int stat) {
    switch (stat) {
        case 2:
            return s.stat_2_IncreaseSprites;
        case 3:
            return s.stat_3_IncreaseSprites;
        case 4:
            return s.stat_4_IncreaseSprites;
        default:
            return s.stat_1_IncreaseSprites;
    }
}

// The label returned may be an empty reference, so ShowStatLevel tests it before setting text.
pl::Ref<pl::Label>& StatLabel(SimStatsSkills& s, int stat) {
    switch (stat) {
        case 2:
            return s.stat_2_effectAmountLabel;
        case 3:
            return s.stat_3_effectAmountLabel;
        case 4:
            return s.stat_4_effectAmountLabel;
        default:
            return s.stat_1_effectAmountLabel;
    }
}

}  // namespace

// Spends one point on the controlled animal: raises and saves the level, redraws it, takes off the
// point, then passes the result to the player and the stats panel.
void SimStatsSkills::IncreaseStatLevel(int stat) {
    SimManager& s = sim();
    const int p = s.curPackIndex;
    // Both checks come before StatLevels, which would treat stat 5 as stat 1, and before the ID is
    // used as an index.
    if (stat < 1 || stat > 4 || !SimGameState::IsPackId(p)) return;
    // A reference into the table, so the increment below changes the stored level and not a copy.
    int& level = StatLevels(stat)[size_t(p)];
    // A refused increase changes nothing: at level 10 the point is kept, and with no points the
    // level stays.
    if (availableStatPoints <= 0 || level >= kMaxStatLevel) return;
    level += 1;
    // The level is stored here and the reduced count in SubtractStatPoint, so the saved pair stays
    // in step. With 3 points and level 4, the store ends up with 2 and 5.
    s.store().SetInt(s.MemberKey(p, stems::kStatEffectIncreaseAmount[size_t(stat - 1)]), level);
    ShowStatLevel(stat);
    SubtractStatPoint();
    const auto pi = size_t(p);
    // All four levels are passed although one changed, because the call takes the full set.
    if (s.curPlayer)
        s.curPlayer->UpdateStatBoosters(stat_1_EffectIncreaseAmount[pi], stat_2_EffectIncreaseAmount[pi],
                                        stat_3_EffectIncreaseAmount[pi], stat_4_EffectIncreaseAmount[pi]);
    // Only stat 1 triggers a new health maximum. It is worked out before the panel is refreshed
    // below.
    if (stat == 1) s.CalculateMaxHealth();
    s.UpdateStatsPanel();
}

// Takes a point without checking that one is left; the caller has to do that first, as
// IncreaseStatLevel does.
void SimStatsSkills::SubtractStatPoint() {
    SimManager& s = sim();
    availableStatPoints -= 1;
    // Without a valid pack ID there is no member to save under, but the count and the label still
    // change.
    if (SimGameState::IsPackId(s.curPackIndex))
        s.store().SetInt(s.MemberKey(s.curPackIndex, stems::kAvailableStatPoints), availableStatPoints);
    if (statPointsAvailable) statPointsAvailable->SetText("+" + std::to_string(availableStatPoints));
}

// Draws from the stored level and changes no points or levels, so it can be called again at any
// time to refresh the page.
void SimStatsSkills::ShowStatLevel(int stat) {
    SimManager& s = sim();
    if (stat < 1 || stat > 4 || !SimGameState::IsPackId(s.curPackIndex)) return;
    const int level = StatLevels(stat)[size_t(s.curPackIndex)];
    const auto& sprites = StatSprites(*this, stat);
    // Sprite i is lit when i is below the level: at level 3, sprites 0, 1 and 2 are lit and the
    // rest are normal. An empty entry is skipped but still counts as a step.
    for (size_t i = 0; i < sprites.size(); ++i)
        if (sprites[i]) sprites[i]->SetSpriteName(int(i) < level ? "toggleLit" : "toggleNormal");
    if (const auto& label = StatLabel(*this, stat)) label->SetText("+" + std::to_string(level));
}

// RestoreStatPoints calls this after loading the levels, so all four stats on the page match the
// controlled animal.
void SimStatsSkills::UpdateAllStatUpgrades() {
    for (int stat = 1; stat <= 4; ++stat) ShowStatLevel(stat);
}

// The strings are the names that fields and methods are found by at run time, so they must stay as
// they are even if a C++ member is renamed.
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
    t.Field("stat_1_IncreaseSprites", &SimStatsSkills::stat_1_IncreaseSprites);
    t.Field("stat_2_IncreaseSprites", &SimStatsSkills::stat_2_IncreaseSprites);
    t.Field("stat_3_IncreaseSprites", &SimStatsSkills::stat_3_IncreaseSprites);
    t.Field("stat_4_IncreaseSprites", &SimStatsSkills::stat_4_IncreaseSprites);
    t.Field("stat_1_effectAmountLabel", &SimStatsSkills::stat_1_effectAmountLabel);
    t.Field("stat_2_effectAmountLabel", &SimStatsSkills::stat_2_effectAmountLabel);
    t.Field("stat_3_effectAmountLabel", &SimStatsSkills::stat_3_effectAmountLabel);
    t.Field("stat_4_effectAmountLabel", &SimStatsSkills::stat_4_effectAmountLabel);

    // Each button needs a method without arguments, so the template fixes the stat number and
    // passes it on to IncreaseStatLevel.
    t.Method("IncreaseStat1", &SimStatsSkills::IncreaseStat<1>);
    t.Method("IncreaseStat2", &SimStatsSkills::IncreaseStat<2>);
    t.Method("IncreaseStat3", &SimStatsSkills::IncreaseStat<3>);
    t.Method("IncreaseStat4", &SimStatsSkills::IncreaseStat<4>);
    t.Method("SubtractStatPoint", &SimStatsSkills::SubtractStatPoint);
    t.Method("UpdateStat1Upgrades", &SimStatsSkills::UpdateStatUpgrades<1>);
    t.Method("UpdateStat2Upgrades", &SimStatsSkills::UpdateStatUpgrades<2>);
    t.Method("UpdateStat3Upgrades", &SimStatsSkills::UpdateStatUpgrades<3>);
    t.Method("UpdateStat4Upgrades", &SimStatsSkills::UpdateStatUpgrades<4>);
    // The skills page and the abilities add their entries to the same builder. Dropping either
    // call would leave those names unregistered.
    RegisterSkillsPage(t);
    RegisterAbilities(t);
}
