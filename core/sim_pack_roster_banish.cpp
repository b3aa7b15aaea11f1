// Banishing a member: its spot is emptied and its saved keys deleted, but its name, looks and
// experience keys stay for the pack's history.
#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "core/sim_pack_roster.h"
#include "platform/core/world.h"
#include "player/player_controller.h"

namespace {
// What an empty spot holds.
constexpr int kEmptySpotLevel = 1;
constexpr int kEmptySpotHealth = 200;
constexpr int kEmptySpotExperience = 1;
constexpr int kEmptySpotExperienceToNext = 1000;
}  // namespace

void SimPackRoster::ReleaseDog(int mateIndex) {
    SimManager& s = sim();
    if (mateIndex < 0 || mateIndex >= SimGameState::kMateSpotCount) return;
    const auto k = size_t(mateIndex);
    const int p = packIndexOrganization[k + 1];
    s.HideMateHoverPanel();
    auto& store = s.store();
    store.DeleteKey(s.SpeciesKey(stems::kHasMate, mateIndex));
    store.DeleteKey(s.SpeciesKey(stems::kHasEgg, mateIndex));
    if (SimGameState::IsPackId(p)) {
        for (auto stem :
             {stems::kWolfLevel, stems::kWolfGender, stems::kWolfAge, stems::kWolfColor, stems::kWolfTint,
              stems::kWolfPitch, stems::kAvailableSkillPoints, stems::kAvailableStatPoints,
              stems::kAvailableBuffPoints, stems::kStartingAge, stems::kJoinDate})
            store.DeleteKey(s.MemberKey(p, stem));
        for (auto stem : stems::kSkillLevel) store.DeleteKey(s.MemberKey(p, stem));
        for (auto stem : stems::kStatEffectIncreaseAmount) store.DeleteKey(s.MemberKey(p, stem));
    }
    if (pl::GameObject* mate = mateAnimals[k].get()) s.world().Destroy(*mate);
    mateAnimals[k] = nullptr;
    s.mateFactionMembers[k] = nullptr;
    // A member banished while dead leaves no countdown running and an empty spot that lives.
    if (!s.mateAliveStatus[k]) s.ReactivateMate(mateIndex);
    mateCurrentLevel[k] = kEmptySpotLevel;
    mateMaxHealth[k] = mateCurrentHealth[k] = kEmptySpotHealth;
    mateCurExperience[k] = kEmptySpotExperience;
    mateExperienceToNextLevel[k] = kEmptySpotExperienceToNext;
    // TODO(pack menu): GUIManager::RemoveHunter also clears the hunting-pack panel's row.
    for (int f = 0; f < SimGameState::kFollowSlotCount; ++f)
        if (mateFollowingIDs[size_t(f)] == p) HunterRemoved(f);
    mateIsFollowing[k] = false;
    s.MakeAnnouncement((s.curPlayer ? s.curPlayer->GetAnimalName() : std::string()) + " Banished!");
    s.ToggleHUDPanel();
    RefreshHuntersInfo();
}
