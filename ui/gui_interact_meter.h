#pragma once
// The hold-to-interact meter of geysers and fires: held, it fills each physics step and completes
// the action when full; released, it drains slowly. Both meters share one amount, so a hold on the
// other meter goes on from what is left.
#include <string>

#include "platform/core/ref.h"
#include "platform/ui/slider.h"
#include "ui/gui_facet.h"

class GuiInteractMeter : public GuiFacet<GuiInteractMeter> {
public:
    static constexpr float kFillPerStep = 0.01f;    // about 2 s to fill
    static constexpr float kDrainPerStep = 0.001f;  // about 20 s to drain

    bool isInteracting = false;
    float interactingCompletionAmount = 0;
    pl::Ref<pl::Slider> curInteractSlider;
    std::string curInteractTag = "Geyser";  // "Geyser" or "Fire": what a full meter completes
    pl::Ref<pl::Slider> geyserSlider;
    pl::Ref<pl::Slider> fireSlider;

    // Press and release of the hold buttons.
    void StartGeyserInteract() { StartInteract(geyserSlider, "Geyser"); }
    void StopGeyserInteract() { isInteracting = false; }
    void StartFireInteract() { StartInteract(fireSlider, "Fire"); }
    void StopFireInteract() { isInteracting = false; }
    void InteractingComplete();

    static void RegisterFacet(pl::TypeBuilder<GUIManager>& t);

protected:
    // One physics step of the meter.
    void StepInteractMeter();

private:
    void StartInteract(const pl::Ref<pl::Slider>& slider, const char* tag);
    void ShowAmount();
};
