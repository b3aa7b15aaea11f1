#pragma once
// Touching the water surface shows an effect (a wake's spray) and resets the wake's emission;
// leaving it hides the effect.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "world/effects/particle_emit_by_speed.h"

class ParticleActivateCollisionDetector : public pl::Component {
public:
    PL_COMPONENT(ParticleActivateCollisionDetector)

    pl::Ref<pl::GameObject> toggleParticle;
    pl::Ref<ParticleEmitBySpeed> particleEmissionScript;

    void OnTriggerEnter(pl::Collider& other) override;
    void OnTriggerExit(pl::Collider& other) override;

    static void Register(pl::TypeBuilder<ParticleActivateCollisionDetector>& t) {
        t.Field("toggleParticle", &ParticleActivateCollisionDetector::toggleParticle);
        t.Field("particleEmissionScript", &ParticleActivateCollisionDetector::particleEmissionScript);
    }
};
