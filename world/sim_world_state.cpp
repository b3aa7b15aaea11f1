/*
 * Hands the shared world state to the other facets: it picks the clock to read and writes shader
 * vectors to the terrain materials, followed by one resync. Unset references are skipped.
 */
#include "world/sim_world_state.h"

#include "core/sim_manager.h"

// Null when there is neither a clock nor a sky, so callers must check the result.
pl::SkyClock* SimWorldState::SkyTime() const {
    if (myTimeController) return myTimeController.get();
    return mySkyController ? mySkyController->timeController() : nullptr;
}

void SimWorldState::SetTerrainVector(const std::string& parameter, const pl::Vector4& value) {
    for (const auto& m : terrainMaterials)
        if (m) m->SetVector(parameter, value);
    // Once after the whole loop, not per material. HandlePuddles writes its rain intensity
    // straight to the materials and relies on the resync of the call that follows.
    ResyncTerrainShader();
}

void SimWorldState::ResyncTerrainShader() {
    if (terrainShaderSync) terrainShaderSync->Resync();
}

void SimWorldState::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("rainChance", &SimWorldState::rainChance);
    t.Field("snowChance", &SimWorldState::snowChance);
    t.Field("seasonForward", &SimWorldState::seasonForward);
    t.Field("curZoneIndex", &SimWorldState::curZoneIndex);
    t.Field("zoneMusicClip", &SimWorldState::zoneMusicClip);
    t.Field("myTimeController", &SimWorldState::myTimeController);
    t.Field("mySkyController", &SimWorldState::mySkyController);
    t.Field("backgroundSphereTransform", &SimWorldState::backgroundSphereTransform);
    t.Field("terrainMaterials", &SimWorldState::terrainMaterials);
    t.Field("terrainShaderSync", &SimWorldState::terrainShaderSync);
}
