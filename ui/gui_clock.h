#pragma once
// The in-game clock on the HUD: the sky clock's date followed by its time, refreshed every in-game
// minute.
#include <string>

#include "platform/core/ref.h"
#include "platform/sky/sky_clock.h"
#include "platform/ui/label.h"
#include "ui/gui_facet.h"

class GuiClock : public GuiFacet<GuiClock> {
public:
    pl::Ref<pl::SkyClock> myTimeController;
    pl::Ref<pl::Label> myTimeLabel;

    void UpdateTimeDisplay();
    // "MM/dd/yyyy " and the time in the device's short form ("HH:mm" on this headless device).
    static std::string ClockText(const pl::SkyClock& clock);

    static void RegisterFacet(pl::TypeBuilder<GUIManager>& t);

protected:
    // At scene start: the label follows every in-game minute from now on.
    void SubscribeClock();
};
