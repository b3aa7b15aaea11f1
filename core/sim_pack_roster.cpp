/*
 * Keeps the pack's order and what hangs on it: names, levels, ranks and their saved copies.
 * packIndexOrganization links two ways of counting: a place in the order (0 for the controlled
 * animal, k + 1 for mate spot k) and a pack ID that stays with the animal. Levels, experience and
 * health lie by mate spot, names and ranks by pack ID, so methods translate through
 * GetNaturalOrderIndex or the array before they read. Names are saved as they are set; the order
 * is saved by WriteRoster.
 */
#include "core/sim_pack_roster.h"

#include <algorithm>

#include "core/save/save_key.h"
#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"

int SimPackRoster::GetNaturalOrderIndex(int packId) const {
    for (size_t o = 0; o < packIndexOrganization.size(); ++o)
        if (packIndexOrganization[o] == packId) return int(o);
    return 0;
}

int SimPackRoster::GetPackID(int natOrderIndex) const {
    // An index outside the order gives 0, which is also the founder's pack ID, so the result alone
    // does not show that the index was bad.
    if (natOrderIndex < 0 || natOrderIndex >= int(packIndexOrganization.size())) return 0;
    return packIndexOrganization[size_t(natOrderIndex)];
}

MateBehaviorController* SimPackRoster::SpotMember(int spot) const {
    if (spot < 0 || spot >= SimGameState::kMateSpotCount) return nullptr;
    const pl::Ref<pl::GameObject>& mate = mateAnimals[size_t(spot)];
    return mate ? mate->GetComponent<MateBehaviorController>() : nullptr;
}

bool SimPackRoster::CheckIfFollowing(int packId) const {
    // Place 0 is also the answer for a pack ID missing from the order, so such an ID counts as
    // following too.
    if (GetNaturalOrderIndex(packId) == 0) return true;
    return std::find(mateFollowingIDs.begin(), mateFollowingIDs.end(), packId) != mateFollowingIDs.end();
}

int SimPackRoster::GetFollowerPackID(int hunterSpot) const {
    if (hunterSpot < 0 || hunterSpot >= int(mateFollowingIDs.size())) return SimGameState::kEmptyFollowSlot;
    return mateFollowingIDs[size_t(hunterSpot)];
}

const std::string& SimPackRoster::GetPlayerName() const {
    // The method returns a reference, so the empty name has to outlive the call.
    static const std::string kNone;
    const int p = sim().curPackIndex;
    return SimGameState::IsPackId(p) ? animalNames[size_t(p)] : kNone;
}

void SimPackRoster::CheckHighestWolfLevel() {
    // Worked out afresh on each call, so the result can also fall, for example after ClearSpots
    // has put the mate levels back to 1.
    int highest = sim().curLevel;
    for (int level : mateCurrentLevel) highest = std::max(highest, level);
    sim().highestWolfLevel = highest;
}

void SimPackRoster::UpdateNames() {
    for (size_t o = 0; o < animalNameLabels.size(); ++o) {
        // Labels go by place, names by pack ID: with the order 3, 1, 2, 0, ... label 0 shows
        // animalNames[3] and label 3 shows animalNames[0].
        const int p = packIndexOrganization[o];
        if (animalNameLabels[o] && SimGameState::IsPackId(p))
            animalNameLabels[o]->SetText(animalNames[size_t(p)]);
    }
    if (customizationNameLabel) customizationNameLabel->SetText(GetPlayerName());
}

void SimPackRoster::SetNewName(const std::string& newName, int indexToSet) {
    if (indexToSet < 0 || indexToSet >= SimGameState::kPackSize) return;
    const int p = packIndexOrganization[size_t(indexToSet)];
    if (!SimGameState::IsPackId(p)) return;
    // Must come before UpdateNames, which fills the labels from this array.
    animalNames[size_t(p)] = newName;
    UpdateNames();
    sim().store().SetString(sim().MemberKey(p, stems::kAnimalName), newName);
    // Tests the pack ID, not the place: while pack ID 3 is under control, renaming place 0 leaves
    // the slot's name alone.
    if (p == 0) SetSaveName(newName);
}

void SimPackRoster::SetSaveName(const std::string& nameToSet) {
    sim().store().SetString(sim().SlotKey(stems::kSavedGameName), nameToSet);
}

int SimPackRoster::GetCurAnimalIndex() const {
    return sim().curAnimalIndex;
}

int SimPackRoster::CheckHighestGameLevel() const {
    const SimManager& s = sim();
    // Starting from the live level lets it count even where the save holds a lower one.
    int highest = s.curLevel;
    constexpr int kLockedPackIds = 6;  // the species page's locks look at the first six pack IDs
    for (int species = 0; species < SimGameState::kMaxSpecies; ++species)
        for (int p = 0; p < kLockedPackIds; ++p)
            highest = std::max(
                highest, s.store().GetInt(SaveKey::Member(s.savedGameIndex, species, p, stems::kWolfLevel)));
    return highest;
}

void SimPackRoster::WriteRoster() {
    SimManager& s = sim();
    // The key carries the place and the value is the pack ID: with pack ID 3 under control, place
    // 0 stores 3.
    for (int o = 0; o < SimGameState::kPackSize; ++o)
        s.store().SetInt(s.RosterKey(o, stems::kWolfPackIndex), packIndexOrganization[size_t(o)]);
}

void SimPackRoster::RefreshRanks() {
    SimManager& s = sim();
    const int ranks = int(possiblePackRanks.size());
    // The last index valid in both lists: 7 levels with 5 ranks give 4.
    const int top = std::min(int(packRankLevels.size()) - 1, ranks - 1);
    if (top < 0) return;  // no ranks, or no levels to reach them
    for (int i = 0; i < SimGameState::kPackSize; ++i) {
        const int o = GetNaturalOrderIndex(i);
        // A pack ID that is neither under control nor in a mate spot has place 0 and counts as
        // level 1.
        const int level = i == s.curPackIndex ? s.curLevel : o > 0 ? mateCurrentLevel[size_t(o - 1)] : 1;
        // Walks down from the top to the first rank that is both reached and free; rank 0 takes
        // whoever is left. With seven free ranks and the default levels, level 47 stops at rank 4
        // (45) and takes it, so a later animal of level 50 drops to rank 3.
        int j = top;
        while (j > 0 && (level < packRankLevels[size_t(j)] || !possiblePackRanks[size_t(j)].isAvailable)) --j;
        // Each of the three highest ranks goes to one animal, the first in pack ID order.
        if (j >= ranks - 3) possiblePackRanks[size_t(j)].isAvailable = false;
        packRanks[size_t(i)] = j;
    }
}

void SimPackRoster::ClearSpots() {
    // A new object supplies the header's initial values, so a default changed there holds here
    // too. mateAnimals is left as it is, since ClearMateSpot needs those references to destroy the
    // bodies; names and ranks also stay.
    const SimPackRoster fresh;
    packIndexOrganization = fresh.packIndexOrganization;
    mateFollowingIDs = fresh.mateFollowingIDs;
    mateIsFollowing = fresh.mateIsFollowing;
    mateCurrentLevel = fresh.mateCurrentLevel;
    mateCurExperience = fresh.mateCurExperience;
    mateExperienceToNextLevel = fresh.mateExperienceToNextLevel;
    mateMaxHealth = fresh.mateMaxHealth;
    mateCurrentHealth = fresh.mateCurrentHealth;
    mateWeight = fresh.mateWeight;
}

void SimPackRoster::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("packIndexOrganization", &SimPackRoster::packIndexOrganization);
    t.Field("mateFollowingIDs", &SimPackRoster::mateFollowingIDs);
    t.Field("mateIsFollowing", &SimPackRoster::mateIsFollowing);
    t.Field("mateAnimals", &SimPackRoster::mateAnimals);
    t.Field("mateCurrentLevel", &SimPackRoster::mateCurrentLevel);
    t.Field("mateCurExperience", &SimPackRoster::mateCurExperience);
    t.Field("mateExperienceToNextLevel", &SimPackRoster::mateExperienceToNextLevel);
    t.Field("mateMaxHealth", &SimPackRoster::mateMaxHealth);
    t.Field("mateCurrentHealth", &SimPackRoster::mateCurrentHealth);
    t.Field("mateWeight", &SimPackRoster::mateWeight);
    t.Field("playerWeight", &SimPackRoster::playerWeight);
    t.Field("animalNames", &SimPackRoster::animalNames);
    t.Field("packRanks", &SimPackRoster::packRanks);
    t.Field("packRankLevels", &SimPackRoster::packRankLevels);
    t.Field("mateunlockLevels", &SimPackRoster::mateunlockLevels);
    t.Field("possiblePackRanks", &SimPackRoster::possiblePackRanks);
    t.Field("animalNameLabels", &SimPackRoster::animalNameLabels);
    t.Field("customizationNameLabel", &SimPackRoster::customizationNameLabel);
    t.Method("CheckHighestWolfLevel", &SimPackRoster::CheckHighestWolfLevel);
    t.Method("UpdateNames", &SimPackRoster::UpdateNames);
    t.Method("SetSaveName", &SimPackRoster::SetSaveName);
    t.Method("RefreshRanks", &SimPackRoster::RefreshRanks);
    t.Method("ReleaseDog", &SimPackRoster::ReleaseDog);
    // Adds CalculateWeights, so a method absent from the list above may be registered by one of
    // these two helpers.
    RegisterAges(t);
    RegisterHunters(t);
}
