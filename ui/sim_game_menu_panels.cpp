// The game menu: opening and closing it, its tabs and panels, the info pages and the reset prompt.
#include <string>

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "ui/sim_game_menu.h"

namespace {
constexpr float kLitTabAlpha = 0.6f;
constexpr float kDimTabAlpha = 0.39f;
constexpr int kAttributesTab = 0;
constexpr float kMenuCameraOffsetX = 0.1f;  // the open menu shows the animal beside it

void SetShown(const pl::Ref<pl::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

// Reads volume_UI afresh for each click, so a changed interface volume is heard on the next one.
// Without an audio source or a clip name it does nothing.
void SimGameMenu::PlayMenuClick() {
    if (twoDimensionAudioSource && !uiClickSound.empty())
        twoDimensionAudioSource->PlayOneShot(uiClickSound, sim().volume_UI);
}

void SimGameMenu::ToggleHUDPanel() {
    SetShown(settingsPanel, false);
    SetShown(mapPanel, false);
    // Either panel counts as open, so a customisation page left up without hudPanel is closed by
    // this call, not covered by a second page.
    const bool isOpen =
        (hudPanel && hudPanel->activeSelf()) || (customizationPanel && customizationPanel->activeSelf());
    if (isOpen) {
        DeactivateAllPanels();
        // DeactivateAllPanels hides the pages but not the frame around them, so hudPanel has to go
        // separately.
        SetShown(hudPanel, false);
        SetShown(toggleGUIObjects, true);
        if (playerCameraScript) playerCameraScript->targetOffset.x = 0;
        PlayMenuClick();
        return;
    }
    SetShown(hudPanel, true);
    SetShown(toggleGUIObjects, false);
    // The reset prompt is not in DeactivateAllPanels' list either, so opening the menu clears it
    // here.
    SetShown(resetPromptPanel, false);
    if (playerCameraScript) playerCameraScript->targetOffset.x = kMenuCameraOffsetX;
    // ShowAttributesPanel plays the click itself, which is why this branch has no PlayMenuClick of
    // its own.
    ShowAttributesPanel();
}

void SimGameMenu::ShowAttributesPanel() {
    SimManager& s = sim();
    // Clearing must come before showing: attributesPanel is in the list, and the reverse order
    // would hide it again.
    DeactivateAllPanels();
    PlayMenuClick();
    SetShown(attributesPanel, true);
    // The rank index comes from the roster; a pack ID or rank the tables do not have shows nothing new.
    if (SimGameState::IsPackId(s.curPackIndex)) {
        const int rank = s.packRanks[size_t(s.curPackIndex)];
        // The sign is tested before the cast, because a negative rank would become a huge size_t.
        // With three ranks in the table, rank 2 sets its name and the "rank2" badges, while rank 3
        // leaves the old label and badges.
        if (rank >= 0 && size_t(rank) < s.possiblePackRanks.size()) {
            if (rankLabel) rankLabel->SetText(s.possiblePackRanks[size_t(rank)].rankName);
            for (const auto& badge : rankDisplaySprites)
                if (badge) badge->SetSpriteName("rank" + std::to_string(rank));
        }
    }
    s.RefreshHuntersInfo();
    s.UpdateMaterialLabels();
    HandleButtonHighlights(kAttributesTab, gameMenuButtons);
}

// Gives each page a clean start: besides hiding the pages it removes the preview animal, ends
// orbit mode and brings the joystick back. Callers show their own panel afterwards.
void SimGameMenu::DeactivateAllPanels() {
    for (const auto* panel :
         {&mapPanel, &attributesPanel, &infoPanel, &settingsPanel, &achievementPanel, &skillPanel,
          &customizationPanel, &packPanel, &companionsPanel, &relationshipsPanel})
        SetShown(*panel, false);
    if (pl::GameObject* preview = curPreviewAnimal.get()) {
        sim().world().Destroy(*preview);
        // Cleared along with the destroy, so a repeated call finds no preview to destroy.
        curPreviewAnimal = nullptr;
    }
    if (playerCameraScript) playerCameraScript->SetOrbitMode(false);
    SetShown(singleJoystick, true);
}

// Lights one tab and dims the rest: index 1 of three gives alphas 0.39, 0.6, 0.39. A negative or
// too large index dims them all. The pack menu uses it for its sub-tabs too.
void SimGameMenu::HandleButtonHighlights(int index, std::span<const pl::Ref<pl::Sprite>> buttonSprites) {
    for (size_t i = 0; i < buttonSprites.size(); ++i)
        if (pl::Sprite* tab = buttonSprites[i].get())
            tab->SetAlpha(index >= 0 && size_t(index) == i ? kLitTabAlpha : kDimTabAlpha);
}

void SimGameMenu::ShowAchievementPanel() {
    DeactivateAllPanels();
    PlayMenuClick();
    SetShown(achievementPanel, true);
}

void SimGameMenu::ShowInfoPanel() {
    DeactivateAllPanels();
    SetShown(infoPanel, true);
    ShowOnlyPage(info_subPanels, 0);
}

void SimGameMenu::ShowInfoSubPanel(int subIndex) {
    if (ShowOnlyPage(info_subPanels, subIndex)) PlayMenuClick();
}

// A bad index returns false before anything is touched, so the current page stays up, and an empty
// list refuses every index. ShowInfoSubPanel clicks only on true.
bool SimGameMenu::ShowOnlyPage(std::span<const pl::Ref<pl::GameObject>> pages, int index) {
    if (index < 0 || size_t(index) >= pages.size()) return false;
    for (size_t i = 0; i < pages.size(); ++i) SetShown(pages[i], i == size_t(index));
    return true;
}

void SimGameMenu::PromptForReset() {
    ToggleHUDPanel();
    PlayMenuClick();
    // Shown last, because ToggleHUDPanel hides the prompt whenever it opens the menu.
    SetShown(resetPromptPanel, true);
}

void SimGameMenu::CancelReset() {
    SetShown(resetPromptPanel, false);
    PlayMenuClick();
}

HUDFollowElements* SimGameMenu::GetFreeEnemyFollowPanel() {
    return HUDFollowElements::TakeFree(allHUDElements);
}
