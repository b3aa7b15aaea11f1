// Experience, level-ups and the points they award, for the controlled animal and the pack members.
// All curve arithmetic is single precision, rounded up at the end.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "core/sim_progression.h"
#include "platform/core/saturating.h"
#include "platform/core/world.h"
#include "player/player_controller.h"
#include "ui/gui_manager.h"

namespace {

constexpr int kMateShare = 5;           // each pack member gets a fifth of a gain
constexpr int kMaxStatTotal = 29;       // stats plus unspent points, before a new stat point
constexpr int kMaxSkillTotal = 11;      // skill levels plus unspent points, before a new skill point
constexpr int kMateMaxStatLevel = 90;   // members earn stat points up to this level
constexpr int kMateMaxSkillLevel = 50;  // and skill points up to this one
constexpr float kLevelUpHealthDivisor = 6;
constexpr int kFindMateLevel = 5;
// Achievements 8..11 on reaching these levels.
constexpr std::pair<int, int> kLevelAchievements[] = {{10, 8}, {25, 9}, {50, 10}, {100, 11}};

// Stat points at levels 3, 6, 9, ...
bool IsStatPointLevel(int level) {
    // The remainder is 1 just at multiples of three: level 6 gives 4 % 3 = 1, level 7 gives 5 % 3
    // = 2.
    return level >= 3 && (level - 2) % 3 == 1;
}

}  // namespace

int SimProgression::PlayerExperienceToNextLevel(int level) {
    const float l = float(level);
    return int(std::ceil(((std::pow(l, 1.28f) - 1) / 3 + 1) * 1000));
}

// A straight line, 500 more per level: 1000 at level 1, 1500 at level 2, 5500 at level 10.
int SimProgression::MateExperienceToNextLevel(int level) {
    const float l = float(level);
    return int(std::ceil(((l - 1) * 0.5f + 1) * 1000));
}

// Stat 1 adds a tenth of the base 200 per point, and the level term multiplies that: stat 5 at
// level 7 with divisor 6 gives 1.5 * 200 * 2 = 600. A larger divisor means slower growth.
int SimProgression::MateMaxHealthAt(int stat1, int level, float divisor) {
    const float s1 = float(stat1);
    const float l = float(level);
    return int(std::ceil((s1 / 10 + 1) * 200 * ((l - 1) / divisor + 1)));
}

// Without a pack ID there is no member key, so the value changes in memory only.
void SimProgression::WriteMemberInt(int packId, std::string_view stem, int value) {
    if (!SimGameState::IsPackId(packId)) return;
    sim().store().SetInt(sim().MemberKey(packId, stem), value);
}

void SimProgression::GainExperience(int expGain, const std::string& textToAdd) {
    SimManager& s = sim();
    // The factor is set by name (any float may come), so the product is held to the int range.
    const int gain = pl::SaturatingToInt(double(float(expGain) * packXPBoost));
    if (experienceTween) {
        experienceTween->ResetToBeginning();
        experienceTween->PlayForward();
    }
    // Held at the int maximum, since a wrapped negative sum would fall below the threshold and
    // block the level-up.
    curExperience = pl::SaturatingAdd(curExperience, gain);
    for (int k = 0; k < SimGameState::kMateSpotCount; ++k) {
        const auto spot = size_t(k);
        // A spot without a body earns nothing and is not saved. After ReleaseDog the spot still
        // holds the banished member's pack ID, so a write here would replace its kept experience
        // with the empty spot's.
        if (!s.mateAnimals[spot]) continue;
        // Whole-number division drops the rest: a gain of 9 gives 1, a gain of 4 gives nothing.
        s.mateCurExperience[spot] = pl::SaturatingAdd(s.mateCurExperience[spot], gain / kMateShare);
        if (s.mateCurExperience[spot] >= s.mateExperienceToNextLevel[spot]) {
            if (s.mateCurrentLevel[spot] < kMaxLevel)
                MateGainLevel(k);
            else
                s.mateCurExperience[spot] = s.mateExperienceToNextLevel[spot];
        }
        // Entry 0 is the controlled animal, so spot k is entry k + 1. Saved after the level-up,
        // which leaves the remainder unsaved.
        WriteMemberInt(s.packIndexOrganization[spot + 1], stems::kWolfExperience, s.mateCurExperience[spot]);
    }
    ShowExperienceGain(std::to_string(gain), textToAdd);
    // One test, not a loop: 5000 at level 1 makes 5001, then level 2 with 4001 left, though level
    // 2 needs only 1477. At the top level experience stops at the threshold.
    if (curExperience >= experienceToNextLevel) {
        if (curLevel < kMaxLevel)
            GainLevel();
        else
            curExperience = experienceToNextLevel;
    }
    // GainLevel saves the level but not the experience, so this has to come after it.
    WriteMemberInt(s.curPackIndex, stems::kWolfExperience, curExperience);
    UpdateExperienceDisplay();
    UpdateStatsPanel();
}

// Tests neither the threshold nor kMaxLevel; GainExperience does both before it calls.
void SimProgression::GainLevel() {
    SimManager& s = sim();
    curLevel += 1;
    // The old threshold is paid off here, before it is replaced by the new level's.
    curExperience -= experienceToNextLevel;
    if (s.twoDimensionAudioSource && !levelUpSound.empty())
        s.twoDimensionAudioSource->PlayOneShot(levelUpSound);
    experienceToNextLevel = PlayerExperienceToNextLevel(curLevel);
    // Reads the raised curLevel, and has to run before health is filled to the new maximum.
    CalculateMaxHealth();
    curHealth = maxHealth;
    if (s.curPlayer) {
        s.curPlayer->SetStatsForLevel(curLevel);
        s.curPlayer->LeveledUp();
    }
    MaxOutStats();
    UpdateExperienceDisplay();
    s.RefreshHuntersInfo();
    WriteMemberInt(s.curPackIndex, stems::kWolfLevel, curLevel);
    MakeAnnouncement("LEVEL UP!");
    s.CheckHighestWolfLevel();
    LevelUpMilestones();
    // Looks only at the level just reached, so levels must rise one at a time or the points of a
    // skipped one are lost.
    HandleIncreasingPoints();
    UpdateStatsPanel();
    ShareLevelUp();
}

void SimProgression::LevelUpMilestones() {
    SimManager& s = sim();
    if (curLevel == kFindMateLevel) {
        const std::string key = s.SlotKey(stems::kToolTipFindMateTip);
        if (GUIManager::instance)
            GUIManager::instance->ShowTooltipOnce(
                key, "Finding a Mate",
                "Look for spiders with a BLUE alert indicator, approach and tap the button to interact!");
    }
    // Tested for equality, so an achievement is reported on reaching its level and not again on
    // later ones.
    for (const auto& [level, achievement] : kLevelAchievements)
        if (curLevel == level) s.AchievementCompleted(achievement);
}

void SimProgression::ShareLevelUp() {
    SimManager& s = sim();
    const std::string& name = s.GetPlayerName();
    std::string title = name;
    // toupper is undefined for negative values, hence the cast. It works on the copy, so the
    // message below keeps the name as written.
    for (char& c : title) c = char(std::toupper(static_cast<unsigned char>(c)));
    const std::string species = s.curPlayer ? s.curPlayer->GetAnimalName() : std::string();
    s.ShowSharePopup(title + " LEVELED UP!",
                     "My " + species + " " + name + " reached LVL " + std::to_string(curLevel) + "!");
}

// Like GainLevel, leaves the threshold and level cap to GainExperience, and the saving of
// experience too.
void SimProgression::MateGainLevel(int mateIndex) {
    SimManager& s = sim();
    if (mateIndex < 0 || mateIndex >= SimGameState::kMateSpotCount) return;
    const auto k = size_t(mateIndex);
    const int p = s.packIndexOrganization[k + 1];
    // A reference into the spot's array, so the increment is stored at once and the lines below
    // see the new level.
    int& level = s.mateCurrentLevel[k];
    level += 1;
    s.mateCurExperience[k] -= s.mateExperienceToNextLevel[k];
    s.mateExperienceToNextLevel[k] = MateExperienceToNextLevel(level);
    WriteMemberInt(p, stems::kWolfLevel, level);
    const int stat1 = SimGameState::IsPackId(p) ? s.stat_1_EffectIncreaseAmount[size_t(p)] : 0;
    s.mateMaxHealth[k] = MateMaxHealthAt(stat1, level, kLevelUpHealthDivisor);
    s.mateCurrentHealth[k] = s.mateMaxHealth[k];
    s.UpdateMemberFightStats(mateIndex, p, level);
    // Members have no limit on their total as the controlled animal has; the level caps bound it
    // instead: 30 stat points by level 90 and 5 skill points by level 50.
    if (IsStatPointLevel(level) && level <= kMateMaxStatLevel) AddStatPoint(mateIndex);
    if (level >= 5 && level <= kMateMaxSkillLevel && level % 10 == 0) AddSkillPoint(mateIndex);
}

// Changes the maximum only; the callers set curHealth afterwards, GainLevel to full and SetDog by
// the member's old ratio. With no stat, skill or health bonus, level 7 gives 100 * (6 / 6 + 1) =
// 200.
void SimProgression::CalculateMaxHealth() {
    SimManager& s = sim();
    const float skillBoost = s.skillLevel3 >= 2 ? 1.2f : 1.0f;
    const int p = s.curPackIndex;
    const float stat1 = SimGameState::IsPackId(p) ? float(s.stat_1_EffectIncreaseAmount[size_t(p)]) : 0;
    const float healthMod = s.curPlayer ? s.curPlayer->GetHealthMod() : 1.0f;
    const float level = float(curLevel);
    maxHealth = int(std::ceil(skillBoost * (stat1 / 10 + 1) * 100 * healthMod * ((level - 1) / 6 + 1)));
}

// Stat points stop once the four stats and the unspent points reach 30, skill points at 12.
void SimProgression::HandleIncreasingPoints() {
    SimManager& s = sim();
    const int p = s.curPackIndex;
    if (!SimGameState::IsPackId(p)) return;
    const auto pi = size_t(p);
    // Unspent points count too, so saving them up does not get past the limit: 27 spent and 2
    // unspent make 29 and earn one more, after which 30 is refused.
    const int stats = s.stat_1_EffectIncreaseAmount[pi] + s.stat_2_EffectIncreaseAmount[pi] +
                      s.stat_3_EffectIncreaseAmount[pi] + s.stat_4_EffectIncreaseAmount[pi];
    if (IsStatPointLevel(curLevel) && stats + s.availableStatPoints <= kMaxStatTotal) AddStatPoint(-1);
    const int skills = s.skillLevel1 + s.skillLevel2 + s.skillLevel3;
    if (curLevel >= 5 && curLevel % 5 == 0 && skills + s.availableSkillPoints <= kMaxSkillTotal)
        AddSkillPoint(-1);
}

namespace {

// One unspent point more: the controlled animal's count (with its label), or a mate spot's saved count.
void AddPoint(SimManager& s, int tempPackIndex, std::string_view stem, int& available,
              const pl::Ref<pl::Label>& label) {
    // The count goes up even without a pack ID, but is then not saved.
    if (tempPackIndex < 0) {
        available = pl::SaturatingAdd(available, 1);
        if (SimGameState::IsPackId(s.curPackIndex))
            s.store().SetInt(s.MemberKey(s.curPackIndex, stem), available);
        if (label) label->SetText("+" + std::to_string(available));
        return;
    }
    if (tempPackIndex >= SimGameState::kMateSpotCount) return;
    const int p = s.packIndexOrganization[size_t(tempPackIndex + 1)];
    if (!SimGameState::IsPackId(p)) return;
    const std::string key = s.MemberKey(p, stem);
    // A member's count is read from the store and written back one higher; a negative saved value
    // counts as 0, so it becomes 1.
    s.store().SetInt(key, pl::SaturatingAdd(std::max(0, s.store().GetInt(key)), 1));
}

}  // namespace

void SimProgression::AddStatPoint(int tempPackIndex) {
    SimManager& s = sim();
    AddPoint(s, tempPackIndex, stems::kAvailableStatPoints, s.availableStatPoints, s.statPointsAvailable);
}

void SimProgression::AddSkillPoint(int tempPackIndex) {
    SimManager& s = sim();
    AddPoint(s, tempPackIndex, stems::kAvailableSkillPoints, s.availableSkillPoints,
             s.skillPointsAvailableLabel);
}

// Returns the highest level in the pack, not curLevel, and has it checked first so the answer is
// current.
int SimProgression::GetPlayerLevel() {
    sim().CheckHighestWolfLevel();
    return highestWolfLevel;
}
