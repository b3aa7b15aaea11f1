#pragma once
// The manager's part of the player's animal: the controlled animal's controller, and the shared step
// effects every animal model plays: one footprint and one splash system, and the debris by zone and
// terrain texture.
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/ref.h"
#include "platform/media/particle_system.h"
#include "platform/physics/terrain.h"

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
    pl::Ref<pl::ParticleSystem> footprintParticleSystem;
    pl::Ref<pl::ParticleSystem> footsplashParticleSystem;
    pl::Ref<pl::Terrain> myTerrainTester;  // which texture lies under a point

    pl::ParticleSystem* GetFootprintParticles() const { return footprintParticleSystem.get(); }
    pl::ParticleSystem* GetFootSplashParticles() const { return footsplashParticleSystem.get(); }
    // The debris of the current zone for the texture under `pos`; none for a zone or texture outside
    // the table, or without a terrain.
    pl::ParticleSystem* GetFootDebrisParticles(const pl::Vector3& pos) const;

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);
};
