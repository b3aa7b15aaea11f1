#pragma once
// The collision module of a particle effect: while the ParticleSystem on the same object has
// particles alive, every `reportInterval` seconds the objects whose colliders lie within `radius`
// of the effect (on the layers of `collidesWith`) are told through OnParticleCollision, once each
// per report, with the effect's object (whose tag says what hit them). An object under a rigid body
// is told on the body's object too, as contacts are. SendParticleCollision tells one object
// directly (scripted effects, tests).
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace pl {

class ParticleCollision : public Component {
public:
    PL_COMPONENT(ParticleCollision)

    float radius = 1;          // how far the particles reach, metres
    Vector3 center;            // the reach's centre, local to the effect
    int collidesWith = -1;     // layer mask; all layers by default
    float reportInterval = 0;  // seconds between reports; 0: every frame
    bool collidesWithTriggers = false;

    void Update() override;
    int reportCount() const { return reportCount_; }

    static void Register(TypeBuilder<ParticleCollision>& t) {
        t.Field("radius", &ParticleCollision::radius);
        t.Field("center", &ParticleCollision::center);
        t.Field("collidesWith", &ParticleCollision::collidesWith);
        t.Field("reportInterval", &ParticleCollision::reportInterval);
        t.Field("collidesWithTriggers", &ParticleCollision::collidesWithTriggers);
    }

private:
    float sinceReport_ = 0;
    bool reported_ = false;
    int reportCount_ = 0;
};

// Every component of `target` (an active object) hears OnParticleCollision(effect).
void SendParticleCollision(GameObject& effect, GameObject& target);

}  // namespace pl
