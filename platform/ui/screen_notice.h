#pragma once
// Marks a text on screen that a player takes notice of (an instruction page, a tooltip, an
// announcement, the numbers floating over the animal, the date). The ScreenNotices service watches
// every marked object: a Label's text when it is shown anew (set, changed, or back after fading out)
// and each text a FloatingText spawns; each goes to the log's notices under `channel`, which a headless run
// prints with the game time. Widgets stay as they are: marking is scene data.
#include <string>

#include "platform/core/component.h"

namespace pl {

class ScreenNotice : public Component {
public:
    PL_COMPONENT(ScreenNotice)

    std::string channel = "screen";  // what the run calls it: "tooltip", "announcement", ...
    bool firstOnly = false;          // only the first text (a clock's date, not every minute of it)

    void OnEnable() override;

    static void Register(TypeBuilder<ScreenNotice>& t) {
        t.Field("channel", &ScreenNotice::channel);
        t.Field("firstOnly", &ScreenNotice::firstOnly);
    }
};

}  // namespace pl
