// Going into and out of dens: the first den found becomes home, every other den entered becomes
// home at once; the HUD swaps its inside and outside actions; prey carried across the den's
// trigger is counted; the rain falls only round a den, not into it.
#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"
#include "pack/nest_script.h"
#include "platform/core/world.h"
#include "player/player_controller.h"

namespace {
// Delay before the HUD changes between its inside and outside actions, used on the way in and out.
constexpr float kMenuSwapSeconds = 0.01f;
constexpr int kDenFoundAchievement = 7;
constexpr int kColdZone = 1;
// A young body of another pack member (level 4 or less) keeps the HUD it has outside.
constexpr int kYoungBodyLevel = 4;
constexpr const char* kHomeIcon = "houseIcon";

void SetRainThickness(SimManager& s, float thickness) {
    if (s.rainParticles) s.rainParticles->shapeRadiusThickness = thickness;
}

void ShowHomeIcon(std::vector<pl::Ref<pl::Sprite>>& icons, int denIndex) {
    // A negative index becomes a huge size_t and fails the same test as one past the end. The icon
    // list may be shorter than the den table.
    if (size_t(denIndex) < icons.size() && icons[size_t(denIndex)])
        icons[size_t(denIndex)]->SetSpriteName(kHomeIcon);
}
}  // namespace

// Runs when the player goes into a den. An unknown index is logged and changes nothing. State is
// set first, then the map icons, the pack members, the rain and the prey count follow.
void SimDens::EnteredDen(int enteredDenIndex) {
    SimManager& s = sim();
    if (!DenAt(enteredDenIndex)) {
        s.world().log().Debug("den " + std::to_string(enteredDenIndex) +
                              " entered, but there is no such den");
        return;
    }
    // Set before MarkDen can run below, as MarkDen moves the home only while the player is inside.
    isInDen = true;
    s.Invoke("ShowInsideMenus", kMenuSwapSeconds);
    if (denIsDiscovered) {
        // MarkDen takes the new home from tempDenIndex, so it is set first. With home 0 and den 2
        // entered, both indices end at 2; going back into the home den announces nothing.
        tempDenIndex = enteredDenIndex;
        if (enteredDenIndex != curDenIndex) MarkDen();
    } else {
        s.MakeAnnouncement("Nest Web Discovered!");
        denIsDiscovered = true;
        // The first den found becomes home right here without MarkDen, so the player does not mark
        // it and only the discovery is announced.
        tempDenIndex = curDenIndex = enteredDenIndex;
        s.store().SetInt(s.SpeciesKey(stems::kCurrentDen), curDenIndex);
        s.CheckAchievement(kDenFoundAchievement);
    }
    ShowHomeIcon(s.denMapIcons, enteredDenIndex);
    ShowHomeIcon(s.mini_denMapIcons, enteredDenIndex);
    // Written on every entry; repeating it leaves the same value.
    s.store().SetInt(s.SpeciesKey(stems::kDensDiscovered, enteredDenIndex), 1);
    for (int k = 0; k < SimGameState::kMateSpotCount; ++k)
        if (MateBehaviorController* member = s.SpotMember(k)) member->EnteredDen();
    // Rain only from the rim of its shape: none falls inside the den.
    SetRainThickness(s, 0);
    if (s.curPlayer && s.curPlayer->CheckForCarryingPrey()) {
        // Counterpart of the decrement in ExitDen: prey carried in adds one, prey carried out
        // takes one away, and each change is saved at once.
        ++denPreyCount;
        s.store().SetInt(s.SpeciesKey(stems::kDenPrey), denPreyCount);
    }
    s.CheckForSafeReward();
}

// Outside a den, or with a tempDenIndex not in the table, the home stays as it is, but the player
// still marks and the button is still hidden.
void SimDens::MarkDen() {
    SimManager& s = sim();
    if (isInDen && DenAt(tempDenIndex)) {
        s.MakeAnnouncement("Nest Web Activated!");
        curDenIndex = tempDenIndex;
        s.store().SetInt(s.SpeciesKey(stems::kCurrentDen), curDenIndex);
    }
    if (s.curPlayer) s.curPlayer->Pee();
    SetPeeButtonDisplay(false);
}

// tempDenIndex keeps the den just left; it is isInDen that stops MarkDen from using it.
void SimDens::ExitDen() {
    SimManager& s = sim();
    isInDen = false;
    s.Invoke("ShowOutsideMenus", kMenuSwapSeconds);
    SetPeeButtonDisplay(false);
    // The test against zero keeps the count from going negative when prey caught elsewhere is
    // carried through an empty den.
    if (s.curPlayer && s.curPlayer->CheckForCarryingPrey() && denPreyCount > 0) {
        --denPreyCount;
        s.store().SetInt(s.SpeciesKey(stems::kDenPrey), denPreyCount);
    }
    // Leaving shelter during a snow storm in the cold zone starts the loss of warmth again.
    if (s.snowStormActive && s.curZoneIndex == kColdZone) s.BeginLosingWarmth();
    // Undoes the 0 set by EnteredDen, so that rain falls from the whole shape again.
    SetRainThickness(s, 1);
}

void SimDens::SetPeeButtonDisplay(bool isShown) {
    if (markDenButton) markDenButton->SetActive(isShown);
    if (sim().alternatActionsGrid) sim().alternatActionsGrid->Reposition();
}

void SimDens::ShowOutsideMenus() {
    const SimManager& s = sim();
    // With curPackIndex 2 the menus stay as they are at level 4 and change at level 5. Pack index
    // 0 passes at any level.
    if (s.curPackIndex != 0 && s.curLevel <= kYoungBodyLevel) return;
    if (s.outsideActions) s.outsideActions->SetActive(true);
    if (s.denActions) s.denActions->SetActive(false);
}

pl::Transform* SimDens::GetDenCenter() const {
    const DenInfo* home = HomeDen();
    return home ? home->denCenterTransform.get() : nullptr;
}

void SimDens::GetDenCompletePanel(NestScript& nest) {
    nest.RecieveNestDisplayInfo(denCompletePanel.get(), denCompleteLabel.get());
}

void SimDens::RegisterEntry(pl::TypeBuilder<SimManager>& t) {
    t.Field("tempDenIndex", &SimDens::tempDenIndex);
    t.Field("markDenButton", &SimDens::markDenButton);
    t.Field("denCompletePanel", &SimDens::denCompletePanel);
    t.Field("denCompleteLabel", &SimDens::denCompleteLabel);
    t.Method("EnteredDen", &SimDens::EnteredDen);
    t.Method("ExitDen", &SimDens::ExitDen);
    t.Method("MarkDen", &SimDens::MarkDen);
    t.Method("SetPeeButtonDisplay", &SimDens::SetPeeButtonDisplay);
    // ExitDen invokes this method by its registered name, so the two strings must stay the same.
    t.Method("ShowOutsideMenus", &SimDens::ShowOutsideMenus);
}
