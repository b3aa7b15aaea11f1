/*
 * Start keeps the particle system's own rate, and Update scales the emission from it each frame.
 */
#include "world/effects/particle_emit_by_speed.h"

void ParticleEmitBySpeed::Start() {
    // Read before Update first overwrites it, or the full rate would be lost.
    if (myParticleSystem) sceneRate_ = myParticleSystem->emissionRate;
}

void ParticleEmitBySpeed::Update() {
    if (!myParticleSystem || !targetRigidbody) return;
    const float speed = targetRigidbody->velocity().magnitude();
    // At 3 m/s half the scene's rate is emitted.
    myParticleSystem->emissionRate = sceneRate_ * pl::Mathf::Clamp01(speed / kFullSpeed);
}

void ParticleEmitBySpeed::InitializeParticles() {
    if (myParticleSystem) myParticleSystem->emissionRate = 0;
}
