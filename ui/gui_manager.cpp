#include "ui/gui_manager.h"

#include "core/sim_manager.h"

pl::Ref<GUIManager> GUIManager::instance;

// Components whose Awake already looks for the manager find it; the start sets it again.
void GUIManager::Awake() {
    instance = this;
}

void GUIManager::Start() {
    instance = this;
    StartRoutine("LateStart");
    SubscribeClock();
}

void GUIManager::FixedUpdate() {
    StepInteractMeter();
}

void GUIManager::Register(pl::TypeBuilder<GUIManager>& t) {
    // Right after the game manager: LateStart reads SimManager::instance at once.
    t.ExecutionOrder(SimManager::kExecutionOrder + 1);
    t.Field("myAudioSource", &GUIManager::myAudioSource);
    t.Field("buttonPressSound", &GUIManager::buttonPressSound);
    GuiTooltips::RegisterFacet(t);
    GuiClock::RegisterFacet(t);
    GuiBossPowers::RegisterFacet(t);
    GuiInteractMeter::RegisterFacet(t);
    GuiPackProfiles::RegisterFacet(t);
    GuiHuntingPack::RegisterFacet(t);
    GuiSettingsPages::RegisterFacet(t);
    GuiCustomizeTabs::RegisterFacet(t);
}
