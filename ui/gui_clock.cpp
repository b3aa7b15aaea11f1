/*
 * Builds the clock text by swapping the long time for hours and minutes, and shows it once on
 * subscribing and again at each minute event.
 */
#include "ui/gui_clock.h"

#include <cstdio>

#include "ui/gui_manager.h"

namespace {
// The date text ends in " HH:mm:ss"; the long time is replaced by the short one.
constexpr size_t kLongTimeLength = 8;
}  // namespace

std::string GuiClock::ClockText(const pl::SkyClock& clock) {
    std::string text = clock.DateText();
    // "09:05:27" is cut off and the space before it stays. Shorter text becomes empty instead of
    // underflowing the unsigned subtraction.
    text.resize(text.size() >= kLongTimeLength ? text.size() - kLongTimeLength : 0);
    char shortTime[8];
    std::snprintf(shortTime, sizeof shortTime, "%02d:%02d", clock.now().hour % 100, clock.now().minute % 100);
    return text + shortTime;
}

void GuiClock::UpdateTimeDisplay() {
    if (!myTimeController || !myTimeLabel) return;
    myTimeLabel->SetText(ClockText(*myTimeController));
}

void GuiClock::SubscribeClock() {
    // The handler is given by name, so the string must match the one in RegisterFacet.
    if (myTimeController) myTimeController->Subscribe(pl::SkyEvent::Minute, gui(), "UpdateTimeDisplay");
    // Fills the label now rather than at the first minute event.
    UpdateTimeDisplay();
}

void GuiClock::RegisterFacet(pl::TypeBuilder<GUIManager>& t) {
    t.Field("myTimeController", &GuiClock::myTimeController);
    t.Field("myTimeLabel", &GuiClock::myTimeLabel);
    t.Method("UpdateTimeDisplay", &GuiClock::UpdateTimeDisplay);
}
