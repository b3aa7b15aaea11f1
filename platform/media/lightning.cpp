/*
 * A manual Flash() and an automatic strike take the same path, so either one restarts the wait for
 * the next strike.
 */
#include "platform/media/lightning.h"

#include "platform/core/world.h"

namespace pl {

void Lightning::Flash() {
    ++flashCount_;
    lastFlash_ = world().time().timeAsDouble();
    sinceStrike_ = 0;
}

void Lightning::SetAutomaticStrikes(bool on) {
    // Only switching from off to on restarts the wait; repeating true leaves it running.
    if (on && !automaticStrikes) sinceStrike_ = 0;
    automaticStrikes = on;
}

bool Lightning::isFlashing() const {
    return lastFlash_ >= 0 && world().time().timeAsDouble() - lastFlash_ < flashDuration;
}

void Lightning::Update() {
    if (!automaticStrikes || strikeInterval <= 0) return;
    sinceStrike_ += world().time().deltaTime();
    if (sinceStrike_ >= strikeInterval) Flash();
}

}  // namespace pl
