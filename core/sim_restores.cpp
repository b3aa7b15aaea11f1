// The restores of the second start-up step, which a body swap and health changes call again.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "core/sim_startup.h"
#include "platform/core/world.h"
#include "player/player_controller.h"

namespace {

// Shared by the stat and skill point labels. The sign is fixed text, so 0 shows as "+0"; both
// callers pass counts already clamped to 0 or more.
std::string PointsText(int points) {
    return "+" + std::to_string(points);
}

// A maximum of 0 or less counts as 1, so a bad value never divides by zero.
float HealthRatio(int current, int maximum) {
    // Both values become floats before the division, so 30 of 120 gives 0.25 where integer
    // division would give 0. The result is not capped: a current health above the maximum gives
    // more than 1.
    return float(current) / float(std::max(maximum, 1));
}

void ShowRatio(const pl::Ref<pl::Slider>& slider, float value) {
    if (slider) slider->SetValue(value);
}

}  // namespace

// Loads the unspent points of the controlled animal alone, but the stat levels of each valid
// member in the pack order. The fields are filled first because UpdateAllStatUpgrades and the
// boosters read them.
void SimStartup::RestoreStatPoints() {
    SimManager& s = sim();
    auto& store = s.store();
    // The upper bound is 4 stats times 10 levels, so a saved 55 is read as 40 and a saved -3 as 0.
    s.availableStatPoints = std::clamp(store.GetInt(s.MemberKey(s.curPackIndex, stems::kAvailableStatPoints)),
                                       0, SimStatsSkills::kMaxUnspentStatPoints);
    for (int p : s.packIndexOrganization) {
        // The ID indexes the level tables below, so an entry that is not a pack ID has to be
        // skipped before it is used.
        if (!SimGameState::IsPackId(p)) continue;
        for (int stat = 1; stat <= 4; ++stat) {
            // Stats count from 1 but the stem table from 0: stat 3 reads entry 2.
            const int level =
                store.GetInt(s.MemberKey(p, stems::kStatEffectIncreaseAmount[size_t(stat - 1)]));
            s.StatLevels(stat)[size_t(p)] = std::clamp(level, 0, SimStatsSkills::kMaxStatLevel);
        }
    }
    if (s.statPointsAvailable) s.statPointsAvailable->SetText(PointsText(s.availableStatPoints));
    s.UpdateAllStatUpgrades();
    // The ID is tested again here because it now indexes the four tables directly, outside the
    // loop's check.
    if (s.curPlayer && SimGameState::IsPackId(s.curPackIndex)) {
        const auto p = size_t(s.curPackIndex);
        s.curPlayer->UpdateStatBoosters(s.stat_1_EffectIncreaseAmount[p], s.stat_2_EffectIncreaseAmount[p],
                                        s.stat_3_EffectIncreaseAmount[p], s.stat_4_EffectIncreaseAmount[p]);
    }
}

// Skill levels are single fields, not tables by pack ID, so they hold the values of whichever
// member is controlled. After curPackIndex changes they must be read again, or the new animal
// would keep the old one's skills.
void SimStartup::RestoreSkillPoints() {
    SimManager& s = sim();
    auto& store = s.store();
    const int p = s.curPackIndex;
    s.availableSkillPoints = std::clamp(store.GetInt(s.MemberKey(p, stems::kAvailableSkillPoints)), 0,
                                        SimStatsSkills::kMaxUnspentSkillPoints);
    // Pointers to the three fields let the loop below write each tree in turn, with tree 0 going
    // to skillLevel1.
    int* levels[] = {&s.skillLevel1, &s.skillLevel2, &s.skillLevel3};
    for (size_t tree = 0; tree < 3; ++tree)
        *levels[tree] = std::clamp(store.GetInt(s.MemberKey(p, stems::kSkillLevel[tree])), 0,
                                   SimStatsSkills::kMaxSkillLevel);
    if (s.curPlayer) s.curPlayer->SetAbilityLevels(s.skillLevel1, s.skillLevel2, s.skillLevel3);
    if (s.skillPointsAvailableLabel) s.skillPointsAvailableLabel->SetText(PointsText(s.availableSkillPoints));
    s.UpdateAllSkillUpgrades();
}

void SimStartup::RestoreMaterials() {
    SimManager& s = sim();
    // One amount per material label, and never more than there are materials.
    const size_t n = std::min(s.collectedMaterialLabels.size(), s.collectableMaterialAmounts.size());
    // A negative saved amount becomes 0; there is no upper limit.
    for (size_t i = 0; i < n; ++i)
        s.collectableMaterialAmounts[i] = std::max(0, s.store().GetInt(s.SlotKey(stems::kMaterial, int(i))));
}

void SimStartup::UpdateHealthSliders() {
    SimManager& s = sim();
    for (size_t k = 0; k < s.mateHealthSliders.size(); ++k)
        ShowRatio(s.mateHealthSliders[k], HealthRatio(s.mateCurrentHealth[k], s.mateMaxHealth[k]));
    // The ratio is kept in healthAmount even when there is no slider to show it.
    s.healthAmount = HealthRatio(s.curHealth, s.maxHealth);
    ShowRatio(s.healthSlider, s.healthAmount);
}

void SimStartup::RestoreNames() {
    SimManager& s = sim();
    for (int p : s.packIndexOrganization) {
        if (!SimGameState::IsPackId(p)) continue;
        const std::string key = s.MemberKey(p, stems::kAnimalName);
        // Without a saved name the current one stays, instead of being overwritten by whatever a
        // missing key reads as.
        if (s.store().HasKey(key)) s.animalNames[size_t(p)] = s.store().GetString(key);
    }
}

// At load the member's health grows by a fifth per level (a level-up uses a sixth).
void SimStartup::RestoreMateHealth() {
    SimManager& s = sim();
    for (int k = 0; k < SimGameState::kMateSpotCount; ++k) {
        if (!s.mateAnimals[size_t(k)]) continue;
        // Mate spots are shifted by one against the pack order: spot 0 reads entry 1, so entry 0
        // is left out here.
        const int p = s.packIndexOrganization[size_t(k + 1)];
        if (!SimGameState::IsPackId(p)) continue;
        // Uses the stat 1 levels, so RestoreStatPoints has to run before this method.
        s.mateMaxHealth[size_t(k)] = SimProgression::MateMaxHealthAt(s.stat_1_EffectIncreaseAmount[size_t(p)],
                                                                     s.mateCurrentLevel[size_t(k)], 5);
        // Mates start at full health; no saved current health is read.
        s.mateCurrentHealth[size_t(k)] = s.mateMaxHealth[size_t(k)];
        s.UpdateMemberStatBoosters(k, p);
    }
}
