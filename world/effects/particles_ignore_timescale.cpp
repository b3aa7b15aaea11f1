/*
 * Advances the referenced particle system by hand from Update, on unscaled time.
 */
#include "world/effects/particles_ignore_timescale.h"

#include "platform/core/world.h"

void ParticlesIgnoreTimescale::Update() {
    if (myParticles) myParticles->Simulate(world().time().unscaledDeltaTime(), true, false);
}
