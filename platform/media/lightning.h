#pragma once
// Storm lightning: Flash() strikes once (recorded); with automatic strikes on, it strikes every
// `strikeInterval` seconds of game time while enabled. The interval is fixed so that the storm
// draws nothing from the game's random sequence.
#include <vector>

#include "platform/core/component.h"

namespace pl {

class Lightning : public Component {
public:
    PL_COMPONENT(Lightning)

    bool automaticStrikes = false;
    float strikeInterval = 12;
    float flashDuration = 0.2f;

    void Flash();
    void SetAutomaticStrikes(bool on);
    int flashCount() const { return flashCount_; }
    // Game time of the latest flash; negative before the first.
    double lastFlashTime() const { return lastFlash_; }
    bool isFlashing() const;

    void Update() override;

    static void Register(TypeBuilder<Lightning>& t) {
        t.Field("automaticStrikes", &Lightning::automaticStrikes);
        t.Field("strikeInterval", &Lightning::strikeInterval);
        t.Field("flashDuration", &Lightning::flashDuration);
        t.Method("Flash", &Lightning::Flash);
        t.Method("SetAutomaticStrikes", &Lightning::SetAutomaticStrikes);
    }

private:
    int flashCount_ = 0;
    double lastFlash_ = -1;
    float sinceStrike_ = 0;
};

}  // namespace pl
