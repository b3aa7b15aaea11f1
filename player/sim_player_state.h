#pragma once
// The manager's part of the player's animal: the controlled animal's controller and the step-debris particles
// by zone and terrain texture.
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/ref.h"
#include "platform/media/particle_system.h"

class PlayerController;

class SimPlayerState : public SimFacet<SimPlayerState> {
public:
    struct DebrisParticles {
        std::vector<pl::Ref<pl::ParticleSystem>> textureParticleSystems;  // by terrain texture
        static void Describe(pl::RecordBuilder<DebrisParticles>& r) {
            r.Field("textureParticleSystems", &DebrisParticles::textureParticleSystems);
        }
    };

    pl::Ref<PlayerController> curPlayer;                      // the controller on the object tagged "Player"
    std::vector<DebrisParticles> biomeDebrisParticleSystems;  // by zone

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);
};
