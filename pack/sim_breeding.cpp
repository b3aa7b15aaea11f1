/*
 * Takes an egg from laying to hatching and ages the pack's members. BreedBaby picks a free mate
 * spot and SpawnEgg saves the egg and starts its clock. Once the saved time has run out,
 * StartHatchingEgg schedules the birth by name on SimManager, and RemoveHatchedEgg later clears
 * what SpawnEgg saved. Two numberings run side by side: saved keys go by mate spot, while timers,
 * panels and hatch buttons go by pack ID - 1, with packIndexOrganization and GetNaturalOrderIndex
 * converting between them.
 */
#include "pack/sim_breeding.h"

#include <algorithm>

#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "pack/egg_timer.h"
#include "pack/mate_behavior_controller.h"
#include "platform/core/saturating.h"
#include "platform/core/world.h"
#include "player/player_controller.h"
#include "ui/gui_manager.h"

namespace {

constexpr float kBirthDelaySeconds = 2;  // from the hatch button to the eyelids and the birth
constexpr int kFemale = 1;
constexpr int kParentMinLevel = 5;  // a member bears young from this level on

void SetShown(const pl::Ref<pl::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// The HUD row of pack ID `packId` (rows go by pack ID - 1), or none.
template <size_t N>
const pl::Ref<pl::GameObject>* Row(const std::array<pl::Ref<pl::GameObject>, N>& rows, int packId) {
    // With nine rows, pack ID 1 gives row 0 and pack ID 9 gives row 8, while 0 and 10 give null.
    const int i = packId - 1;
    return i >= 0 && size_t(i) < N ? &rows[size_t(i)] : nullptr;
}

}  // namespace

int SimBreeding::FreeEggSpot() const {
    const SimManager& s = sim();
    // Both tests are needed: an egg occupies its spot through the saved key alone, so looking only
    // at mateAnimals could offer the same spot twice.
    for (int k = 0; k < SimGameState::kMateSpotCount; ++k)
        if (!s.mateAnimals[size_t(k)] && !s.store().HasKey(s.SpeciesKey(stems::kHasEgg, k))) return k;
    return -1;
}

void SimBreeding::BreedBaby(int /*pregnantMateID*/, const std::string& parent1Name,
                            const std::string& parent2Name) {
    SimManager& s = sim();
    // A full pack lays nothing: the last spot's egg or member must not be written over.
    const int k = FreeEggSpot();
    if (k < 0) return;
    // Slot 0 of packIndexOrganization is not a mate spot, hence the + 1: free spot 2 reads slot 3,
    // and if that holds 5, the parents' names are saved under pack ID 5.
    tempEggHatchID = s.packIndexOrganization[size_t(k) + 1];
    s.store().SetString(s.MemberKey(tempEggHatchID, stems::kParent1), parent1Name);
    s.store().SetString(s.MemberKey(tempEggHatchID, stems::kParent2), parent2Name);
    SpawnEgg(tempEggHatchID, 0);
}

void SimBreeding::SpawnEgg(int eggPackID, int /*pregnantMateID*/) {
    SimManager& s = sim();
    // The egg's rows go by pack ID - 1: the leader's pack ID has none (it is never an egg's).
    if (eggPackID < 1 || eggPackID >= SimGameState::kPackSize) return;
    const int k = s.GetNaturalOrderIndex(eggPackID) - 1;
    if (k < 0 || k >= SimGameState::kMateSpotCount) return;
    // A negative answer from FreeEggPosition falls back to position 0, so the egg is still placed
    // and a usable index is saved.
    const int position = std::max(s.FreeEggPosition(), 0);
    if (s.eggPrefab) s.PlaceEgg(k, position, *s.eggPrefab);
    s.MakeAnnouncement("You laid an Egg!");
    s.ShowSharePopup("EGG LAID!", "Only 3 days until my new spiderling hatches!");
    auto& store = s.store();
    // From here on the spot counts as taken for FreeEggSpot. The remaining time is saved beside it
    // because StartHatchingEgg judges readiness by the stored value, not by the EggTimer object.
    store.SetInt(s.SpeciesKey(stems::kHasEgg, k), 1);
    store.SetInt(s.SpeciesKey(stems::kEggSpotIndex, k), position);
    store.SetFloat(s.SpeciesKey(stems::kEggTimer, k), EggTimer::kHatchSeconds);
    const auto i = size_t(eggPackID - 1);
    if (EggTimer* timer = eggTimerScripts[i].get()) timer->StartClock(eggPackID - 1, EggTimer::kHatchSeconds);
    SetShown(s.mateEggPanels[i], true);
}

void SimBreeding::EggReadyToHatch(int eggIndex) {
    SimManager& s = sim();
    if (eggIndex < 0 || eggIndex >= SimGameState::kMateSpotCount) return;
    const pl::Ref<pl::GameObject>& button = s.mateHatchButtons[size_t(eggIndex)];
    SetShown(button, true);
    if (button && GUIManager::instance) GUIManager::instance->HighlightButton(true, &button->transform());
}

void SimBreeding::HatchEgg(int eggPackId) {
    SimManager& s = sim();
    // The den is tested only on this path; StartHatchingEgg itself does not ask where the player
    // is.
    if (s.isInDen)
        StartHatchingEgg(eggPackId);
    else
        s.MakeAnnouncement("Return home to hatch your spiderling!");
}

int SimBreeding::LiveBirthParentSpot() const {
    const SimManager& s = sim();
    for (int k = 0; k < SimGameState::kMateSpotCount; ++k) {
        const auto i = size_t(k);
        // The cheap tests come first and the lowest match wins: with a level 4 female in spot 0, a
        // level 7 male in spot 1 and a living level 5 female in spot 2, the result is 2.
        if (!s.mateAnimals[i] || !s.mateAliveStatus[i] || s.mateCurrentLevel[i] < kParentMinLevel) continue;
        if (s.GetMateGender(s.packIndexOrganization[i + 1]) == kFemale) return k;
    }
    return kNoParentSpot;
}

void SimBreeding::StartHatchingEgg(int eggID) {
    SimManager& s = sim();
    if (isHatching) return;
    // The spot may be meaningless for a bad pack ID, so the condition below tests the ID and then
    // k < 0 before any key is built from it. A stored time that is not finite reads as 0 and
    // counts as ready.
    const int k = s.GetNaturalOrderIndex(eggID) - 1;
    // Only a ready egg hatches: a pack ID with no egg of its own (or one still counting) has nothing to give.
    if (!SimGameState::IsPackId(eggID) || k < 0 || !s.store().HasKey(s.SpeciesKey(stems::kHasEgg, k)) ||
        pl::FiniteOr(s.store().GetFloat(s.SpeciesKey(stems::kEggTimer, k)), 0) > 0)
        return;
    if (GUIManager::instance) GUIManager::instance->HighlightButton(false, nullptr);
    // Set only after every refusal above, so a press on an unready egg does not block a later one.
    isHatching = true;
    tempEggHatchID = eggID;
    // Egg layers skip this block, which leaves tempPregnantAnimalIndex as it was and the egg
    // object visible.
    if (s.curPlayer && !s.curPlayer->GetIsEggLayer()) {
        tempPregnantAnimalIndex = LiveBirthParentSpot();
        SetShown(s.eggObjects[size_t(k)], false);
    }
    // The call is a toggle, so it is made only while the panel is open; otherwise it would open
    // it.
    if (s.hudPanel && s.hudPanel->activeSelf()) s.ToggleHUDPanel();
    SetShown(s.allGUIObjects, false);
    s.FlashScreen();
    s.Invoke("BlinkingEyesEffect", kBirthDelaySeconds);
    s.Invoke("GiveBirth", kBirthDelaySeconds);
}

void SimBreeding::RemoveHatchedEgg(int eggPackId) {
    SimManager& s = sim();
    const int k = s.GetNaturalOrderIndex(eggPackId) - 1;
    if (k < 0 || k >= SimGameState::kMateSpotCount) return;
    auto& store = s.store();
    const std::string positionKey = s.SpeciesKey(stems::kEggSpotIndex, k);
    // SpawnEgg can save 0 as a real position, so a missing key is passed on as -1 to keep the two
    // apart.
    s.RemoveEgg(k, store.HasKey(positionKey) ? store.GetInt(positionKey) : -1);
    store.DeleteKey(s.SpeciesKey(stems::kHasEgg, k));
    store.DeleteKey(s.SpeciesKey(stems::kEggTimer, k));
    if (const auto* button = Row(s.mateHatchButtons, eggPackId)) SetShown(*button, false);
    if (const auto* panel = Row(s.mateEggPanels, eggPackId)) SetShown(*panel, false);
}

void SimBreeding::CheckForAgeLevelIncrease() {
    SimManager& s = sim();
    for (int k = 0; k < SimGameState::kMateSpotCount; ++k) {
        const int p = s.packIndexOrganization[size_t(k) + 1];
        // The leader is never a pup.
        if (!s.SpotMember(k) || p == 0 || !SimGameState::IsPackId(p)) continue;
        const int age = s.GetAnimalAge(p);
        // The match is exact: a member seen at 5 and next at 7 months would miss its change, so
        // this has to run for each month.
        if (age == kAdultMonths)
            GrowUp(k, p, MateBehaviorController::kAdultAge);
        else if (age == kYoungMonths)
            GrowUp(k, p, MateBehaviorController::kYoungAge);
    }
}

void SimBreeding::GrowUp(int spot, int packId, int ageIndex) {
    SimManager& s = sim();
    MateBehaviorController* member = s.SpotMember(spot);
    auto& store = s.store();
    auto key = [&](std::string_view stem) { return s.MemberKey(packId, stem); };
    // The member is used without a null test; CheckForAgeLevelIncrease has already skipped empty
    // spots. Only the step to young changes the bonded mode, and it keeps the current following
    // state.
    if (ageIndex == MateBehaviorController::kYoungAge) member->SetBondedMode(true, spot, member->isFollowing);
    // What is saved is the age stage, not the months that GetAnimalAge returns.
    store.SetInt(key(stems::kWolfAge), ageIndex);
    s.DressMember(spot, packId, s.mateCurrentLevel[size_t(spot)], ageIndex,
                  store.GetInt(key(stems::kWolfGender)), store.GetInt(key(stems::kWolfColor)),
                  store.GetInt(key(stems::kWolfManeColor)));
}

// The entries are added to SimManager's type although the members live here.
void SimBreeding::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("eggTimerScripts", &SimBreeding::eggTimerScripts);
    t.Field("tempEggHatchID", &SimBreeding::tempEggHatchID);
    t.Field("tempPregnantAnimalIndex", &SimBreeding::tempPregnantAnimalIndex);
    t.Field("isHatching", &SimBreeding::isHatching);
    t.Method("BreedBaby", &SimBreeding::BreedBaby);
    t.Method("SpawnEgg", &SimBreeding::SpawnEgg);
    t.Method("HatchEgg1", &SimBreeding::HatchEgg1);
    t.Method("HatchEgg2", &SimBreeding::HatchEgg2);
    t.Method("HatchEgg3", &SimBreeding::HatchEgg3);
    t.Method("HatchEgg4", &SimBreeding::HatchEgg4);
    t.Method("HatchEgg5", &SimBreeding::HatchEgg5);
    t.Method("HatchEgg6", &SimBreeding::HatchEgg6);
    t.Method("HatchEgg7", &SimBreeding::HatchEgg7);
    t.Method("HatchEgg8", &SimBreeding::HatchEgg8);
    t.Method("HatchEgg9", &SimBreeding::HatchEgg9);
    t.Method("StartHatchingEgg", &SimBreeding::StartHatchingEgg);
    t.Method("EggReadyToHatch", &SimBreeding::EggReadyToHatch);
    t.Method("CheckForAgeLevelIncrease", &SimBreeding::CheckForAgeLevelIncrease);
}
