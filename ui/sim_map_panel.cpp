// The full map: den markers for the dens the species can use (tappable once discovered), boss
// markers, fast travel to a den, and the den set-up that follows the species played.
#include <algorithm>
#include <string>

#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "platform/ui/button.h"
#include "player/player_controller.h"
#include "ui/gui_manager.h"
#include "ui/sim_map_state.h"

namespace {
constexpr float kFlashDelay = 0.1f;
constexpr float kResetDelay = 2;
const std::string kDiscoveredSprite = "houseIcon";
const std::string kHiddenSprite = "hiddenObject";

void SetShown(const pl::Ref<pl::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void SimMapState::UpdateMainMapIcons() {
    SimManager& s = sim();
    // The species' list, the den table and the markers may differ in length: walk what all three have.
    const size_t dens = std::min(s.denList.size(), denMapIcons.size());
    for (size_t i = 0; i < dens; ++i) {
        pl::Sprite* marker = denMapIcons[i].get();
        if (!marker) continue;
        if (!SpeciesUsesDen(i)) {
            marker->gameObject().SetActive(false);
            continue;
        }
        marker->gameObject().SetActive(true);
        if (const pl::Transform* center = s.denList[i].denCenterTransform.get())
            marker->transform().SetLocalPosition(MapCoordinates(center->position()));
        const bool discovered = s.store().HasKey(s.SpeciesKey(stems::kDensDiscovered, int(i)));
        const std::string& sprite = discovered ? kDiscoveredSprite : kHiddenSprite;
        marker->SetSpriteName(sprite);
        if (i < mini_denMapIcons.size() && mini_denMapIcons[i]) mini_denMapIcons[i]->SetSpriteName(sprite);
        if (auto* tap = marker->gameObject().GetComponent<pl::Button>()) tap->SetEnabled(discovered);
    }
    const size_t bosses = std::min(bossMapIcons.size(), s.bossSpawnTransforms.size());
    for (size_t i = 0; i < bosses; ++i)
        if (bossMapIcons[i] && s.bossSpawnTransforms[i])
            bossMapIcons[i]->transform().SetLocalPosition(
                MapCoordinates(s.bossSpawnTransforms[i]->position()));
}

void SimMapState::ShowMapPanel() {
    SimManager& s = sim();
    SetShown(s.settingsPanel, false);
    SetShown(s.hudPanel, false);
    if (!s.mapPanel) return;
    if (s.mapPanel->activeSelf()) {
        s.mapPanel->SetActive(false);
        s.PlayMenuClick();
        return;
    }
    s.PlayMenuClick();
    UpdateMainMapIcons();
    s.mapPanel->SetActive(true);
    const std::string tipKey = s.SlotKey(stems::kToolTipShowMapPanel);
    if (s.denIsDiscovered && !s.store().HasKey(tipKey)) {
        if (GUIManager::instance)
            GUIManager::instance->ShowTooltipPanel(
                "Fast-Travel", "Tapping your nest web's icon will teleport you to it's location instantly!");
        s.store().SetInt(tipKey, 1);
    }
}

void SimMapState::TeleportToDen(int denIndex) {
    SimManager& s = sim();
    // The home den must be one the den table has: a marker past it moves nobody.
    if (denIndex < 0 || size_t(denIndex) >= s.denList.size()) return;
    s.curDenIndex = denIndex;
    // Fast travel makes the chosen den home (Teleport saves it so), and the reset lands the player there.
    s.denIsDiscovered = true;
    Teleport();
}

void SimMapState::Teleport() {
    SimManager& s = sim();
    ShowMapPanel();
    s.store().SetInt(s.SpeciesKey(stems::kCurrentDen), s.curDenIndex);
    SetShown(s.allGUIObjects, false);
    s.HideTouchActions();
    s.HideBondPanel();
    s.Invoke("FlashScreen", kFlashDelay);
    s.Invoke("ResetGame", kResetDelay);
}

void SimMapState::ActivateAnimalTypeDens() {
    SimManager& s = sim();
    for (size_t i = 0; i < s.denList.size(); ++i)
        if (pl::Collider* entrance = s.denList[i].denEnterTrigger.get())
            entrance->SetEnabled(SpeciesUsesDen(i));
}

void SimMapState::ShowInsideMenus() {
    SimManager& s = sim();
    SetShown(outsideActions, false);
    SetShown(denActions, true);
    if (!s.curPlayer) return;
    const int treat = s.curPlayer->GetAnimalTreatIndex();
    if (treat < 0 || size_t(treat) >= s.treatTypeList.size()) return;
    const std::string& stem = s.treatTypeList[size_t(treat)].treatSpriteName;
    for (size_t i = 0; i < uiTreatPics.size(); ++i)
        if (uiTreatPics[i]) uiTreatPics[i]->SetSpriteName(stem + "Treat" + std::to_string(i + 1));
}
