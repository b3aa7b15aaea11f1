/*
 * Plays the particle effect when a collider tagged "FaunaMoverFar" enters the trigger and stops it
 * when one leaves, even if another is still inside.
 */
#include "world/effects/particle_proximity_activator.h"

#include "platform/physics/collider.h"

void ParticleProximityActivator::OnTriggerEnter(pl::Collider& other) {
    if (other.CompareTag("FaunaMoverFar") && toggleParticle) toggleParticle->Play();
}

void ParticleProximityActivator::OnTriggerExit(pl::Collider& other) {
    if (other.CompareTag("FaunaMoverFar") && toggleParticle) toggleParticle->Stop();
}
