#include "ui/sim_map_state.h"

#include "core/sim_manager.h"

void SimMapState::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("mapBounds", &SimMapState::mapBounds);
    t.Field("miniMapDistanceMultiplier", &SimMapState::miniMapDistanceMultiplier);
    t.Field("blipColors", &SimMapState::blipColors);
}
