#include "player/sim_player_state.h"

#include "core/sim_manager.h"
#include "player/player_controller.h"

void SimPlayerState::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("curPlayer", &SimPlayerState::curPlayer);
    t.Field("biomeDebrisParticleSystems", &SimPlayerState::biomeDebrisParticleSystems);
}
