#pragma once
// An effect that plays only while the player's far flora mover is inside its trigger.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/particle_system.h"

class ParticleProximityActivator : public pl::Component {
public:
    PL_COMPONENT(ParticleProximityActivator)

    pl::Ref<pl::ParticleSystem> toggleParticle;

    void OnTriggerEnter(pl::Collider& other) override;
    void OnTriggerExit(pl::Collider& other) override;

    static void Register(pl::TypeBuilder<ParticleProximityActivator>& t) {
        t.Field("toggleParticle", &ParticleProximityActivator::toggleParticle);
    }
};
