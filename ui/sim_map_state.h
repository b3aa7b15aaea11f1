#pragma once
// The manager's map, minimap and radar: the scrolling minimap and its markers, the full map with
// den and boss markers and fast travel to a discovered den, the radar's blips, and the den set-up
// that follows the species (which entrances work, the den menu's treat pictures).
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"
#include "platform/media/material.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween_alpha.h"

class SimMapState : public SimFacet<SimMapState> {
public:
    static constexpr float kRadarRange = 150;
    static constexpr int kFastTravelDens = 6;  // the TeleportToDen buttons

    // Minimap.
    pl::Ref<pl::Material> mapMaterial;
    pl::Ref<pl::Transform> mapPivotPoint;
    pl::Ref<pl::Transform> playerAnimalBody;
    // Map markers.
    pl::Ref<pl::Transform> map_PlayerIconTransform;
    float mapBounds = 0.23f;
    float miniMapDistanceMultiplier = 3;
    std::vector<pl::Ref<pl::Sprite>> denMapIcons;
    std::vector<pl::Ref<pl::Sprite>> mini_denMapIcons;
    std::vector<pl::Ref<pl::Sprite>> bossMapIcons;
    std::vector<pl::Ref<pl::Sprite>> mini_bossMapIcons;
    // Radar.
    std::vector<pl::Ref<pl::Sprite>> radarBlips;
    pl::Ref<pl::Transform> blipHolder;
    pl::Ref<pl::TweenAlpha> radarRingAlphaTween;
    std::vector<pl::Color> blipColors{pl::Color::red(), pl::Color::yellow(), pl::Color::blue()};
    // Den menu.
    pl::Ref<pl::GameObject> outsideActions;
    pl::Ref<pl::GameObject> denActions;
    std::vector<pl::Ref<pl::Sprite>> uiTreatPics;

    // A world position's place on the map panel.
    pl::Vector3 MapCoordinates(const pl::Vector3& world) const {
        return {world.x * mapBounds, world.z * mapBounds, 0};
    }

    // The minimap's texture and pivot follow the player, every frame (sim_map_minimap.cpp).
    void ScrollMiniMap();
    pl::Routine UpdateMiniMapIcons();
    void UpdateMiniMapIconsOnce();

    // The full map (sim_map_panel.cpp).
    void ShowMapPanel();
    void UpdateMainMapIcons();
    void TeleportToDen0() { TeleportToDen(0); }
    void TeleportToDen1() { TeleportToDen(1); }
    void TeleportToDen2() { TeleportToDen(2); }
    void TeleportToDen3() { TeleportToDen(3); }
    void TeleportToDen4() { TeleportToDen(4); }
    void TeleportToDen5() { TeleportToDen(5); }
    void Teleport();
    void ActivateAnimalTypeDens();
    void ShowInsideMenus();

    // The radar (sim_map_radar.cpp), while its panel is shown.
    pl::Routine UpdateRadar();
    pl::Routine RotateTheRadar();
    // One sweep: a blip per wild animal in range, the spare blips hidden. Returns the animals counted.
    int SweepRadar();

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    void TeleportToDen(int denIndex);
    // Whether the played species can use den i (a den past the species' list cannot).
    bool SpeciesUsesDen(size_t denIndex) const;
};
