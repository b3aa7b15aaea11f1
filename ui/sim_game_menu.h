#pragma once
// The manager's part of the game menu: its root and panels, the HUD controls it hides, the menu
// click and the share popup's last texts.
#include <string>
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"

class SimGameMenu : public SimFacet<SimGameMenu> {
public:
    pl::Ref<pl::GameObject> hudPanel;
    pl::Ref<pl::GameObject> toggleGUIObjects;
    pl::Ref<pl::GameObject> attributesPanel;
    pl::Ref<pl::GameObject> achievementPanel;
    pl::Ref<pl::GameObject> infoPanel;
    pl::Ref<pl::GameObject> resetPromptPanel;
    std::vector<pl::Ref<pl::GameObject>> info_subPanels;
    pl::Ref<pl::GameObject> mapPanel;
    pl::Ref<pl::GameObject> settingsPanel;
    pl::Ref<pl::GameObject> skillPanel;
    pl::Ref<pl::GameObject> customizationPanel;
    pl::Ref<pl::GameObject> packPanel;
    pl::Ref<pl::GameObject> companionsPanel;
    pl::Ref<pl::GameObject> relationshipsPanel;
    pl::Ref<pl::GameObject> singleJoystick;
    pl::Ref<pl::AudioSource> twoDimensionAudioSource;
    std::string uiClickSound;
    std::string customShareTitle;
    std::string customShareDescription;

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);
};
