#pragma once
// The second in-game manager: the HUD feedback the whole game shares (tooltips, the clock, the
// boss-power icons, the hold-to-interact meter). It is built from facets, one per HUD feature, each
// reaching the rest of the manager through gui(). Other components reach it through `instance`. It
// starts right after the game manager, whose instance it reads at start.
#include <string>

#include "platform/core/component.h"
#include "platform/media/audio_source.h"
#include "ui/gui_boss_powers.h"
#include "ui/gui_clock.h"
#include "ui/gui_customize_tabs.h"
#include "ui/gui_hunting_pack.h"
#include "ui/gui_interact_meter.h"
#include "ui/gui_pack_profiles.h"
#include "ui/gui_settings_pages.h"
#include "ui/gui_tooltips.h"

class GUIManager : public pl::Component,
                   public GuiTooltips,
                   public GuiClock,
                   public GuiBossPowers,
                   public GuiInteractMeter,
                   public GuiPackProfiles,
                   public GuiHuntingPack,
                   public GuiSettingsPages,
                   public GuiCustomizeTabs {
public:
    PL_COMPONENT(GUIManager)

    // Set when the scene starts; tests as none once the manager is gone with its scene.
    static pl::Ref<GUIManager> instance;

    pl::Ref<pl::AudioSource> myAudioSource;
    std::string buttonPressSound;  // the settings pages' click

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    static void Register(pl::TypeBuilder<GUIManager>& t);
};
