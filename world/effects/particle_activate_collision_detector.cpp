/*
 * Only colliders tagged "Water Surface" count: entering one shows the effect object and zeroes the
 * wake's emission, which that script's next Update sets again from speed, and leaving hides the
 * object.
 */
#include "world/effects/particle_activate_collision_detector.h"

#include "platform/physics/collider.h"

void ParticleActivateCollisionDetector::OnTriggerEnter(pl::Collider& other) {
    if (!other.CompareTag("Water Surface")) return;
    if (toggleParticle) toggleParticle->SetActive(true);
    if (particleEmissionScript) particleEmissionScript->InitializeParticles();
}

void ParticleActivateCollisionDetector::OnTriggerExit(pl::Collider& other) {
    if (other.CompareTag("Water Surface") && toggleParticle) toggleParticle->SetActive(false);
}
