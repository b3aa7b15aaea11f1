#pragma once
// The settings panel's four pages (0 gameplay, 1 graphics, 2 audio, 3 save) and the tab colours
// that the settings pages and the customisation tabs share (element 0 active, element 1 inactive).
#include <span>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "ui/gui_facet.h"

class GuiSettingsPages : public GuiFacet<GuiSettingsPages> {
public:
    std::vector<pl::Ref<pl::GameObject>> settingsPanels;
    std::vector<pl::Ref<pl::Sprite>> settings_PageButtons;
    std::vector<pl::Ref<pl::Label>> settings_PageButtonsTexts;
    std::vector<pl::Color> settings_buttonActivityColors;
    std::vector<pl::Color> settings_textActivityColors;
    int settings_CurPageIndex = 0;

    void ShowGameplayOptions() { ShowPage(0); }
    void ShowGraphicsOptions() { ShowPage(1); }
    void ShowAudioOptions() { ShowPage(2); }
    void ShowSaveOptions() { ShowPage(3); }
    // Shows page settings_CurPageIndex only, lights its tab and dims the others, with the page click.
    void ShowCurrentPage();

    static void RegisterFacet(pl::TypeBuilder<GUIManager>& t);

public:
    // Tab `active` in the active colours, every other in the inactive ones (a colour list shorter
    // than two leaves the tabs as they are).
    void ColourTabs(size_t active, std::span<const pl::Ref<pl::Sprite>> backgrounds,
                    std::span<const pl::Ref<pl::Label>> labels) const;

private:
    void ShowPage(int index);
};
