/*
 * Binds the menu's panels, HUD objects, click sound and share texts to names on the manager's
 * type. The members belong to SimGameMenu, but the builder is the one for SimManager, so they are
 * registered as part of the manager. Only these fields are bound here; the class's methods and its
 * other fields, such as the tabs, link targets and floating panels, are not.
 */
#include "ui/sim_game_menu.h"

#include "core/sim_manager.h"

void SimGameMenu::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("hudPanel", &SimGameMenu::hudPanel);
    t.Field("toggleGUIObjects", &SimGameMenu::toggleGUIObjects);
    t.Field("attributesPanel", &SimGameMenu::attributesPanel);
    t.Field("achievementPanel", &SimGameMenu::achievementPanel);
    t.Field("infoPanel", &SimGameMenu::infoPanel);
    t.Field("resetPromptPanel", &SimGameMenu::resetPromptPanel);
    t.Field("info_subPanels", &SimGameMenu::info_subPanels);
    t.Field("mapPanel", &SimGameMenu::mapPanel);
    t.Field("settingsPanel", &SimGameMenu::settingsPanel);
    t.Field("skillPanel", &SimGameMenu::skillPanel);
    t.Field("customizationPanel", &SimGameMenu::customizationPanel);
    t.Field("packPanel", &SimGameMenu::packPanel);
    t.Field("companionsPanel", &SimGameMenu::companionsPanel);
    t.Field("relationshipsPanel", &SimGameMenu::relationshipsPanel);
    t.Field("singleJoystick", &SimGameMenu::singleJoystick);
    t.Field("twoDimensionAudioSource", &SimGameMenu::twoDimensionAudioSource);
    t.Field("uiClickSound", &SimGameMenu::uiClickSound);
    t.Field("customShareTitle", &SimGameMenu::customShareTitle);
    t.Field("customShareDescription", &SimGameMenu::customShareDescription);
}
