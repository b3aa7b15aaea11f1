/*
 * Decides which dens the played species can use, and publishes the map, minimap and radar members
 * by name on SimManager's type. The den markers and the den entrances both ask SpeciesUsesDen, so
 * they follow one rule. The answer comes from the current player at the moment of the call; after
 * a change of species, UpdateMainMapIcons and ActivateAnimalTypeDens must run again for it to
 * show.
 */
#include "ui/sim_map_state.h"

#include "core/sim_manager.h"
#include "player/player_controller.h"

bool SimMapState::SpeciesUsesDen(size_t denIndex) const {
    const SimManager& s = sim();
    // Without a player no den is usable, so the callers hide the markers and disable the
    // entrances.
    if (!s.curPlayer) return false;
    const std::vector<bool>& dens = s.curPlayer->GetAnimalDenList();
    // The bound is tested first because operator[] does not check it: with a list of four, den 4
    // gives false.
    return denIndex < dens.size() && dens[denIndex];
}

void SimMapState::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("mapMaterial", &SimMapState::mapMaterial);
    t.Field("mapPivotPoint", &SimMapState::mapPivotPoint);
    t.Field("playerAnimalBody", &SimMapState::playerAnimalBody);
    t.Field("map_PlayerIconTransform", &SimMapState::map_PlayerIconTransform);
    t.Field("mapBounds", &SimMapState::mapBounds);
    t.Field("miniMapDistanceMultiplier", &SimMapState::miniMapDistanceMultiplier);
    t.Field("denMapIcons", &SimMapState::denMapIcons);
    t.Field("mini_denMapIcons", &SimMapState::mini_denMapIcons);
    t.Field("bossMapIcons", &SimMapState::bossMapIcons);
    t.Field("mini_bossMapIcons", &SimMapState::mini_bossMapIcons);
    t.Field("radarBlips", &SimMapState::radarBlips);
    t.Field("blipHolder", &SimMapState::blipHolder);
    t.Field("radarRingAlphaTween", &SimMapState::radarRingAlphaTween);
    t.Field("blipColors", &SimMapState::blipColors);
    t.Field("outsideActions", &SimMapState::outsideActions);
    t.Field("denActions", &SimMapState::denActions);
    t.Field("uiTreatPics", &SimMapState::uiTreatPics);
    t.Method("ShowMapPanel", &SimMapState::ShowMapPanel);
    t.Method("UpdateMainMapIcons", &SimMapState::UpdateMainMapIcons);
    // The numbered wrappers take no argument and pass their den to the private TeleportToDen,
    // which ignores an index past the den table.
    t.Method("TeleportToDen0", &SimMapState::TeleportToDen0);
    t.Method("TeleportToDen1", &SimMapState::TeleportToDen1);
    t.Method("TeleportToDen2", &SimMapState::TeleportToDen2);
    t.Method("TeleportToDen3", &SimMapState::TeleportToDen3);
    t.Method("TeleportToDen4", &SimMapState::TeleportToDen4);
    t.Method("TeleportToDen5", &SimMapState::TeleportToDen5);
    t.Method("Teleport", &SimMapState::Teleport);
    t.Method("ActivateAnimalTypeDens", &SimMapState::ActivateAnimalTypeDens);
    t.Method("ShowInsideMenus", &SimMapState::ShowInsideMenus);
    t.Routine("UpdateMiniMapIcons", &SimMapState::UpdateMiniMapIcons);
    t.Routine("UpdateRadar", &SimMapState::UpdateRadar);
    t.Routine("RotateTheRadar", &SimMapState::RotateTheRadar);
}
