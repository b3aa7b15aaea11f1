/*
 * Fills and shows the Pack tab and switches between its sub-pages. ShowWolfpackPanel makes sure
 * the game menu is open, refreshes previews, locks and member icons from SimManager's state, then
 * clears the other pages and ends on customisation. The companions and relationships pages each
 * hide their two siblings, show the icon columns and light their own sub-tab. GUIManager fills in
 * those two pages if it exists; without it they still switch.
 */
#include "ui/sim_pack_menu.h"

#include <string>

#include "core/sim_manager.h"
#include "ui/gui_manager.h"

namespace {

constexpr int kPackTab = 1;  // of the game menu's tabs

void SetShown(const pl::Ref<pl::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void SimPackMenu::ShowIconColumns(bool on) {
    for (const auto& column : animalSelectPanels) SetShown(column, on);
}

void SimPackMenu::ShowWolfpackPanel() {
    SimManager& s = sim();
    // Toggled only while hudPanel is hidden, since a toggle on an open menu would close it.
    if (!s.hudPanel || !s.hudPanel->activeSelf()) s.ToggleHUDPanel();
    // The sprite name joins species and option: species 2, option 0 gives "cat2_0".
    for (size_t i = 0; i < colorPics.size(); ++i)
        if (colorPics[i])
            colorPics[i]->SetSpriteName("cat" + std::to_string(s.curAnimalIndex) + "_" + std::to_string(i));
    s.CheckHighestWolfLevel();
    for (size_t i = 0; i < kColorUnlockLevels.size(); ++i) {
        // Reaching the level is enough: at 12 options 0 and 1 (levels 5 and 10) are open, and
        // option 2 (level 15) and later stay locked. Coat and mane share the thresholds.
        const bool locked = s.highestWolfLevel < kColorUnlockLevels[i];
        SetShown(colorLocks[i], locked);
        SetShown(colorManeLocks[i], locked);
    }
    const int gameLevel = s.CheckHighestGameLevel();
    for (size_t i = 0; i < packspotLockObjects.size() && i < s.mateunlockLevels.size(); ++i)
        SetShown(packspotLockObjects[i], gameLevel < s.mateunlockLevels[i]);
    for (int p = 0; p < SimGameState::kPackSize; ++p) {
        const auto i = size_t(p);
        if (packspotAnimalIcons[i]) packspotAnimalIcons[i]->SetSpriteName(s.GetAnimalPic(p));
        const int o = s.GetNaturalOrderIndex(p);
        // The animal being played always counts as filled. For the others, natural order 3 asks
        // for mate spot 2; order 0 has no spot, and the test keeps o - 1 from going negative.
        SetShown(packspotFilledPanels[i], p == s.curPackIndex || (o > 0 && s.SpotMember(o - 1)));
    }
    // Must precede the next two calls, as its list includes packPanel and customizationPanel. It
    // also hides the attributes page that ToggleHUDPanel may just have opened.
    s.DeactivateAllPanels();
    SetShown(s.packPanel, true);
    s.ShowCustomizationPanel();
    // Opening the menu lights the attributes tab, so the highlight is moved to the Pack tab here.
    SimGameMenu::HandleButtonHighlights(kPackTab, s.gameMenuButtons);
}

void SimPackMenu::ShowRelationshipsPanel() {
    SimManager& s = sim();
    SetShown(s.customizationPanel, false);
    SetShown(s.companionsPanel, false);
    SetShown(s.relationshipsPanel, true);
    if (GUIManager* g = GUIManager::instance.get()) g->InstaDisplayWolves();
    ShowIconColumns(true);
    SimGameMenu::HandleButtonHighlights(kRelationshipsSubTab, wolfpackMenuButtons);
    if (GUIManager* g = GUIManager::instance.get()) g->DetermineBeedingAbility();
}

void SimPackMenu::ShowCompanionsPanel() {
    SimManager& s = sim();
    SetShown(s.customizationPanel, false);
    SetShown(s.relationshipsPanel, false);
    SetShown(s.companionsPanel, true);
    ShowIconColumns(true);
    if (GUIManager* g = GUIManager::instance.get()) g->ShowCurrentHunters();
    SimGameMenu::HandleButtonHighlights(kCompanionsSubTab, wolfpackMenuButtons);
}

void SimPackMenu::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("animalSelectPanels", &SimPackMenu::animalSelectPanels);
    t.Field("wolfpackMenuButtons", &SimPackMenu::wolfpackMenuButtons);
    t.Field("colorPics", &SimPackMenu::colorPics);
    t.Field("colorLocks", &SimPackMenu::colorLocks);
    t.Field("colorManeLocks", &SimPackMenu::colorManeLocks);
    t.Field("packspotLockObjects", &SimPackMenu::packspotLockObjects);
    t.Field("packspotAnimalIcons", &SimPackMenu::packspotAnimalIcons);
    t.Field("packspotFilledPanels", &SimPackMenu::packspotFilledPanels);
    t.Method("ShowWolfpackPanel", &SimPackMenu::ShowWolfpackPanel);
    t.Method("ShowCompanionsPanel", &SimPackMenu::ShowCompanionsPanel);
    t.Method("ShowRelationshipsPanel", &SimPackMenu::ShowRelationshipsPanel);
}
