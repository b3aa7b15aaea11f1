/*
 * A looping tween feeds alpha values to a callback that writes them into the material.
 */
#include "world/effects/material_pulse_alpha.h"

#include "platform/core/world.h"
#include "platform/ui/tween_system.h"

void MaterialPulseAlpha::Start() {
    world()
        .Service<pl::TweenSystem>()
        .Value(*this, kLow, kHigh, kSeconds,
               [this](float alpha) {
                   if (!pulseMaterial) return;
                   // The colour is read afresh on each step, so changes made elsewhere to red,
                   // green or blue survive and only alpha is replaced.
                   pl::Color c = pulseMaterial->color();
                   c.a = alpha;
                   pulseMaterial->SetColor(c);
               })
        .SetEase(pl::Ease::InOutSine)
        .SetLoop(pl::LoopStyle::PingPong)
        .SetRealTime();
}
