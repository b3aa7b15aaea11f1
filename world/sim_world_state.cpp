#include "world/sim_world_state.h"

#include "core/sim_manager.h"

void SimWorldState::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("rainChance", &SimWorldState::rainChance);
    t.Field("snowChance", &SimWorldState::snowChance);
    t.Field("seasonForward", &SimWorldState::seasonForward);
    t.Field("curZoneIndex", &SimWorldState::curZoneIndex);
    t.Field("zoneMusicClip", &SimWorldState::zoneMusicClip);
    t.Field("myTimeController", &SimWorldState::myTimeController);
}
