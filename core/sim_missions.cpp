// Kill missions: three at all times, each asking for kills of one forest animal; completing one pays
// experience, raises that animal's mission level and draws the next animal. The mission keys are
// global: missions carry over between slots and species.
#include "core/sim_missions.h"

#include <algorithm>
#include <cstdint>

#include "core/save/save_key.h"
#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/media/audio_source.h"
#include "player/player_controller.h"
#include "wildlife/enemy_aggressive_script.h"

namespace {

constexpr int kFirstMissionKills = 3;  // a mission on an animal not yet completed
constexpr int kKillsPerLevel = 5;      // afterwards 5 x the animal's level
// Saved levels are outside input: beyond this the kill count and reward would leave the int range.
constexpr int kMaxMissionLevel = 100000;

// Holds the forest index of the animal mission i asks for; InitializeMissions takes a missing key
// to mean that the mission has yet to be drawn.
std::string MissionKey(int i) {
    return SaveKey::Global(stems::kMission, i);
}
std::string MissionKillsKey(int i) {
    return SaveKey::Global(stems::kMission, i, stems::kKills);
}
// Keyed by animal, not by mission, so the level survives when the mission moves on and applies
// whichever mission draws the animal next.
std::string AnimalLevelKey(int n) {
    return SaveKey::Global(stems::kAnimal, n, stems::kLevel);
}

// Guards the methods that can be called with an outside index; the private helpers index
// currentMissions unchecked and rely on their callers.
bool IsMission(int i) {
    return i >= 0 && i < SimMissions::kMissionCount;
}

}  // namespace

// The name comes from the fight component on the animal's prefab, the same name CountMissionKill
// compares with. It is empty for an index outside the list, an unset prefab or a prefab without
// that component.
std::string SimMissions::MissionAnimalName(int animalIndex) const {
    const SimManager& s = sim();
    if (animalIndex < 0 || size_t(animalIndex) >= s.forestAnimalList.size()) return {};
    const pl::GameObject* prefab = s.forestAnimalList[size_t(animalIndex)].dinoPrefab.get();
    const auto* fight = prefab ? prefab->GetComponent<EnemyAggressiveScript>() : nullptr;
    return fight ? fight->enemyName : std::string();
}

// The base experience times level + 1: with the default 250, level 0 pays 250 and level 2 pays
// 750. The product is formed in 64 bits and then clamped, so a large base cannot overflow and a
// negative one pays 0.
int SimMissions::MissionReward(const Mission& m) const {
    const std::int64_t reward = std::int64_t(m.experienceGain) * (std::int64_t(m.completionLevel) + 1);
    return int(std::clamp<std::int64_t>(reward, 0, INT32_MAX));
}

// Level 0 asks for 3 kills, level 1 for 5 and level 2 for 10. Neither the kill count nor the store
// is touched here: callers set killCount themselves and save what has changed.
void SimMissions::AssignMission(int missionIndex, int animalIndex) {
    Mission& m = currentMissions[size_t(missionIndex)];
    const int level = std::clamp(sim().store().GetInt(AnimalLevelKey(animalIndex)), 0, kMaxMissionLevel);
    m.animalIndex = animalIndex;
    m.animalName = MissionAnimalName(animalIndex);
    m.completionLevel = level;
    m.amountToKill = level <= 0 ? kFirstMissionKills : kKillsPerLevel * level;
}

// Taking the entry out of the list keeps two missions from holding the same animal index;
// MissionCompleted puts it back.
int SimMissions::DrawAvailableAnimal() {
    if (availableAnimalIndexes.empty()) return kNoMissionAnimal;
    const int pick = sim().world().random().Range(0, int(availableAnimalIndexes.size()));
    const int n = availableAnimalIndexes[size_t(pick)];
    availableAnimalIndexes.erase(availableAnimalIndexes.begin() + pick);
    return n;
}

// A mission without an animal blanks its row, and a label that is not set is skipped. A fresh
// level 1 mission with the default experience shows 0/5 and 500xp.
void SimMissions::ShowMission(int i) {
    const Mission& m = currentMissions[size_t(i)];
    const bool isSet = m.animalIndex != kNoMissionAnimal;
    if (pl::Label* text = missionTextLabels[size_t(i)].get())
        text->SetText(isSet ? "Defeat " + std::to_string(m.amountToKill) + " " + m.animalName + "s" : "");
    if (pl::Label* progress = missionProgessLabels[size_t(i)].get())
        progress->SetText(isSet ? std::to_string(m.killCount) + "/" + std::to_string(m.amountToKill) : "");
    if (pl::Label* reward = missionExperienceLabels[size_t(i)].get())
        reward->SetText(isSet ? std::to_string(MissionReward(m)) + "xp" : "");
}

// Saved missions are reserved before any mission draws, so a drawn animal never repeats a saved
// one; a saved index the forest list does not have, or one an earlier mission holds, is drawn anew.
void SimMissions::InitializeMissions() {
    SimManager& s = sim();
    auto& store = s.store();
    // Rebuilt from nothing, so running this again does not leave duplicates or animals missing
    // from the list.
    availableAnimalIndexes.clear();
    for (int n = 0; n < int(s.forestAnimalList.size()); ++n) availableAnimalIndexes.push_back(n);
    std::array<bool, kMissionCount> isSaved{};
    for (int i = 0; i < kMissionCount; ++i) {
        if (!store.HasKey(MissionKey(i))) continue;
        const int n = store.GetInt(MissionKey(i));
        const auto held = std::find(availableAnimalIndexes.begin(), availableAnimalIndexes.end(), n);
        // With five forest animals and saved indexes 2, 2 and 7, mission 0 keeps 2, while missions
        // 1 and 2 fail this lookup and draw from 0, 1, 3 and 4.
        if (held == availableAnimalIndexes.end()) continue;
        availableAnimalIndexes.erase(held);
        AssignMission(i, n);
        // A negative saved count reads as 0. A count already at the target completes nothing here;
        // the next kill does, as the target is tested only after a kill is added.
        currentMissions[size_t(i)].killCount = std::max(0, store.GetInt(MissionKillsKey(i)));
        isSaved[size_t(i)] = true;
    }
    for (int i = 0; i < kMissionCount; ++i) {
        Mission& m = currentMissions[size_t(i)];
        if (!isSaved[size_t(i)]) {
            const int n = DrawAvailableAnimal();
            m.killCount = 0;
            // Happens when the forest list has fewer animals than there are missions. Nothing is
            // stored for such a mission, so a later start can still draw for it once the list is
            // longer.
            if (n == kNoMissionAnimal) {
                m.animalIndex = kNoMissionAnimal;
                m.animalName.clear();
                m.amountToKill = 0;
                m.completionLevel = 0;
            } else {
                // The animal's level is kept where one is saved (another slot may have raised it).
                AssignMission(i, n);
                // Stored at once, so the next start restores this animal instead of drawing
                // another.
                store.SetInt(MissionKey(i), n);
                store.SetInt(MissionKillsKey(i), 0);
                store.SetInt(AnimalLevelKey(n), m.completionLevel);
            }
        }
        ShowMission(i);
    }
}

void SimMissions::CountMissionKill(const std::string& enemyName) {
    // Which missions the kill counts for is settled first: a completion draws a new animal.
    std::array<bool, kMissionCount> counts{};
    for (int i = 0; i < kMissionCount; ++i) {
        const Mission& m = currentMissions[size_t(i)];
        // Matching is by name, not index: if two forest entries share a name, one kill counts for
        // both of their missions.
        counts[size_t(i)] = m.animalIndex != kNoMissionAnimal && m.animalName == enemyName;
    }
    for (int i = 0; i < kMissionCount; ++i)
        if (counts[size_t(i)]) AddToMissionKillCount(i, 1);
}

// Saves the count only while the mission is still open; on the last kill MissionCompleted resets
// the stored count itself.
void SimMissions::AddToMissionKillCount(int missionIndex, int /*amountToAdd*/) {
    if (!IsMission(missionIndex)) return;
    Mission& m = currentMissions[size_t(missionIndex)];
    if (m.animalIndex == kNoMissionAnimal) return;
    m.killCount += 1;
    ShowMission(missionIndex);
    if (m.killCount >= m.amountToKill)
        MissionCompleted(missionIndex);
    else
        sim().store().SetInt(MissionKillsKey(missionIndex), m.killCount);
}

// Does not check the kill count: a direct call completes the mission as it stands, with full
// reward.
void SimMissions::MissionCompleted(int missionIndex) {
    SimManager& s = sim();
    if (!IsMission(missionIndex)) return;
    Mission& m = currentMissions[size_t(missionIndex)];
    if (m.animalIndex == kNoMissionAnimal) return;
    auto& store = s.store();
    // Must come before AssignMission, which overwrites the level the reward is computed from.
    s.GainExperience(MissionReward(m), "Mission " + std::to_string(missionIndex) + " Complete!");
    store.SetInt(MissionKillsKey(missionIndex), 0);
    // Stored before the next draw because AssignMission reads the level back from the store: if
    // the same animal is drawn again after level 0, it already asks for 5 kills at level 1.
    store.SetInt(AnimalLevelKey(m.animalIndex), std::min(m.completionLevel + 1, kMaxMissionLevel));
    // Returned before the draw, so the list holds at least one entry and the draw cannot come back
    // with kNoMissionAnimal. With exactly three forest animals, the finished one is the only
    // choice and comes straight back.
    availableAnimalIndexes.push_back(m.animalIndex);
    const int next = DrawAvailableAnimal();
    AssignMission(missionIndex, next);
    m.killCount = 0;
    store.SetInt(MissionKey(missionIndex), next);
    store.SetInt(MissionKillsKey(missionIndex), 0);
    if (!missionSuccessSound.empty())
        pl::AudioSource::PlayClipAtPoint(s.world(), missionSuccessSound, pl::Vector3{0, 0, 0});
    ShowMission(missionIndex);
}

// Acts on the second tween alone and does nothing if that is absent. The rewind leaves the tween
// at its start, not wherever the flash had got to.
void SimMissions::StopTrashMissionFlash() {
    if (missionCompleteAlphaTweens.size() < 2 || !missionCompleteAlphaTweens[1]) return;
    pl::TweenAlpha& flash = *missionCompleteAlphaTweens[1];
    flash.ResetToBeginning();
    flash.SetEnabled(false);
}

void SimMissions::KilledEnemy(int experienceToGain, pl::GameObject* killed, const std::string& enemyName,
                              int enemyIndex, const std::string& enemyType, int collectableMatIndex) {
    SimManager& s = sim();
    // Missions are credited first, so a mission finished by this kill pays its reward before the
    // kill's own experience is added.
    CountMissionKill(enemyName);
    s.GainExperience(experienceToGain, "");
    s.RemoveLiveAnimal(killed);
    s.GainTreat(s.world().random().Range(0, SimGameState::kTreatKindCount));
    s.StopPackAttack();
    if (s.curPlayer) s.curPlayer->UnlockFromEnemy(killed, false);
    // The bond panel is hidden only if the killed animal's index equals that of the species being
    // played.
    if (enemyIndex == s.curAnimalIndex) s.HideBondPanel();
    s.HideTouchActions();
    s.CollectMaterial(collectableMatIndex, 1);
    s.CountAnimalKilled();
    s.CheckQuestKills(enemyIndex, enemyType);
    // The deed needs a faction member to be credited to; without one it is skipped and the rest of
    // the bookkeeping still runs.
    if (s.playerFactionMember) s.ReportDeed("Protect", *s.playerFactionMember);
    s.IncreasePackTrust(1);
}

void SimMissions::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("currentMissions", &SimMissions::currentMissions);
    t.Field("availableAnimalIndexes", &SimMissions::availableAnimalIndexes);
    t.Field("gameAchievements", &SimMissions::gameAchievements);
    t.Field("missionTextLabels", &SimMissions::missionTextLabels);
    t.Field("missionProgessLabels", &SimMissions::missionProgessLabels);
    t.Field("missionExperienceLabels", &SimMissions::missionExperienceLabels);
    t.Field("missionCompleteAlphaTweens", &SimMissions::missionCompleteAlphaTweens);
    t.Field("missionSuccessSound", &SimMissions::missionSuccessSound);
    t.Method("InitializeMissions", &SimMissions::InitializeMissions);
    t.Method("AddToMissionKillCount", &SimMissions::AddToMissionKillCount);
    t.Method("MissionCompleted", &SimMissions::MissionCompleted);
    t.Method("StopTrashMissionFlash", &SimMissions::StopTrashMissionFlash);
    // Adds the achievement methods as well, so SimManager::Register needs a single call for
    // missions and achievements together.
    RegisterAchievements(t);
}
