/*
 * Runs a hold meter in which pressing picks the slider and action, and each step then fills or
 * drains the shared amount. A full meter performs the tagged action on the player and resets
 * itself.
 */
#include "ui/gui_interact_meter.h"

#include <algorithm>

#include "core/sim_manager.h"
#include "player/player_controller.h"
#include "ui/gui_manager.h"

// The amount is deliberately not reset: starting with 0.4 left needs about 60 more steps, not 100.
void GuiInteractMeter::StartInteract(const pl::Ref<pl::Slider>& slider, const char* tag) {
    curInteractSlider = slider;
    isInteracting = true;
    curInteractTag = tag;
}

void GuiInteractMeter::StepInteractMeter() {
    if (isInteracting) {
        interactingCompletionAmount += kFillPerStep;
        ShowAmount();
        // Repeated float additions of 0.01 may not land exactly on 1, hence >=.
        if (interactingCompletionAmount >= 1) InteractingComplete();
    } else if (interactingCompletionAmount > 0) {
        // Clamped so that the last drain step ends at exactly 0 and later idle steps do nothing.
        interactingCompletionAmount = std::max(0.0f, interactingCompletionAmount - kDrainPerStep);
        ShowAmount();
    }
}

// Without a player no action runs, but the meter still resets.
void GuiInteractMeter::InteractingComplete() {
    PlayerController* player = SimManager::instance ? SimManager::instance->curPlayer.get() : nullptr;
    if (player && curInteractTag == "Geyser")
        player->ActivateGeyser();
    else if (player && curInteractTag == "Fire")
        player->ActivateFire();
    // Done until the next press, even while the button is still held.
    isInteracting = false;
    // Cleared along with the flag; otherwise the meter would drain from full and a new press would
    // complete almost at once.
    interactingCompletionAmount = 0;
    ShowAmount();
}

// No slider is chosen by code until the first press, so an unset one is skipped.
void GuiInteractMeter::ShowAmount() {
    if (curInteractSlider) curInteractSlider->SetValue(interactingCompletionAmount);
}

// Registers the state as well as the press and release handlers, but not StepInteractMeter.
void GuiInteractMeter::RegisterFacet(pl::TypeBuilder<GUIManager>& t) {
    t.Field("isInteracting", &GuiInteractMeter::isInteracting);
    t.Field("interactingCompletionAmount", &GuiInteractMeter::interactingCompletionAmount);
    t.Field("curInteractSlider", &GuiInteractMeter::curInteractSlider);
    t.Field("curInteractTag", &GuiInteractMeter::curInteractTag);
    t.Field("geyserSlider", &GuiInteractMeter::geyserSlider);
    t.Field("fireSlider", &GuiInteractMeter::fireSlider);
    t.Method("StartGeyserInteract", &GuiInteractMeter::StartGeyserInteract);
    t.Method("StopGeyserInteract", &GuiInteractMeter::StopGeyserInteract);
    t.Method("StartFireInteract", &GuiInteractMeter::StartFireInteract);
    t.Method("StopFireInteract", &GuiInteractMeter::StopFireInteract);
    t.Method("InteractingComplete", &GuiInteractMeter::InteractingComplete);
}
