#pragma once
// Particles that move at their normal pace during slow motion: advanced by real frame time.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/particle_system.h"

class ParticlesIgnoreTimescale : public pl::Component {
public:
    PL_COMPONENT(ParticlesIgnoreTimescale)

    pl::Ref<pl::ParticleSystem> myParticles;

    void Update() override;

    static void Register(pl::TypeBuilder<ParticlesIgnoreTimescale>& t) {
        t.Field("myParticles", &ParticlesIgnoreTimescale::myParticles);
    }
};
