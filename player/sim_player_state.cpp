/*
 * Picks the step debris effect by a two-level lookup, current zone first and then the dominant
 * terrain layer, and registers the fields behind it.
 */
#include "player/sim_player_state.h"

#include "core/sim_manager.h"
#include "player/player_controller.h"

pl::ParticleSystem* SimPlayerState::GetFootDebrisParticles(const pl::Vector3& pos) const {
    const int zone = sim().curZoneIndex;
    // Negative indexes are rejected before the cast to size_t, which would turn them into huge
    // values. Zone 1 with layer 2 gives the third system of the second entry.
    if (!myTerrainTester || zone < 0 || size_t(zone) >= biomeDebrisParticleSystems.size()) return nullptr;
    const auto& byTexture = biomeDebrisParticleSystems[size_t(zone)].textureParticleSystems;
    const int layer = myTerrainTester->GetDominantLayer(pos);
    if (layer < 0 || size_t(layer) >= byTexture.size()) return nullptr;
    return byTexture[size_t(layer)].get();
}

void SimPlayerState::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("curPlayer", &SimPlayerState::curPlayer);
    t.Field("biomeDebrisParticleSystems", &SimPlayerState::biomeDebrisParticleSystems);
    t.Field("footprintParticleSystem", &SimPlayerState::footprintParticleSystem);
    t.Field("footsplashParticleSystem", &SimPlayerState::footsplashParticleSystem);
    t.Field("myTerrainTester", &SimPlayerState::myTerrainTester);
}
