// The minimap: its texture scrolls under the player's arrow every frame, and every 0.2 s the map's
// markers near the player are copied onto it, spread out by the minimap's zoom.
#include <span>

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/ui/ui_layout.h"
#include "player/player_controller.h"
#include "ui/sim_map_state.h"

namespace {

// The map texture's offset per world metre, and where the world's origin lies on it.
constexpr float kTextureOffsetPerMetre = 0.00046f;
constexpr float kTextureOriginOffset = 0.46f;
constexpr float kIconSeconds = 0.2f;
// How near a map marker must be to the player's, in UI world units (half the screen's height is 1).
constexpr float kMiniMapReach = 0.07f;

float Yaw(const pl::Transform& t) {
    return t.eulerAngles().y;
}

// A widget's place in UI world units: its screen position over half the screen's height.
pl::Vector2 UiWorldPoint(const pl::Widget& w, float halfScreenHeight) {
    return w.screenPosition() * (1.0f / halfScreenHeight);
}

}  // namespace

void SimMapState::ScrollMiniMap() {
    SimManager& s = sim();
    if (!s.curPlayer) return;
    const pl::Vector3 p = s.curPlayer->transform().position();
    if (mapMaterial)
        mapMaterial->SetMainTextureOffset({p.x * kTextureOffsetPerMetre + kTextureOriginOffset,
                                           p.z * kTextureOffsetPerMetre + kTextureOriginOffset});
    if (mapPivotPoint && playerAnimalBody) mapPivotPoint->SetEulerAngles({0, 0, -Yaw(*playerAnimalBody)});
}

pl::Routine SimMapState::UpdateMiniMapIcons() {
    for (;;) {
        UpdateMiniMapIconsOnce();
        co_await pl::WaitForSeconds{kIconSeconds};
    }
}

void SimMapState::UpdateMiniMapIconsOnce() {
    SimManager& s = sim();
    if (!map_PlayerIconTransform || !s.curPlayer) return;
    pl::Transform& playerIcon = *map_PlayerIconTransform;
    playerIcon.SetLocalPosition(MapCoordinates(s.curPlayer->transform().position()));
    if (playerAnimalBody) playerIcon.SetEulerAngles({0, 0, -Yaw(*playerAnimalBody)});
    const pl::Widget* playerWidget = playerIcon.gameObject().GetComponent<pl::Widget>();
    const float halfHeight = pl::ScreenFrame(s.world()).rect.size().y / 2;
    if (!playerWidget || !(halfHeight > 0)) return;
    const pl::Vector2 playerPoint = UiWorldPoint(*playerWidget, halfHeight);

    auto copyMarkers = [&](std::span<const pl::Ref<pl::Sprite>> markers,
                           std::span<const pl::Ref<pl::Sprite>> minis) {
        const size_t n = std::min(markers.size(), minis.size());
        for (size_t i = 0; i < n; ++i) {
            pl::Sprite* marker = markers[i].get();
            pl::Sprite* mini = minis[i].get();
            if (!mini) continue;
            const bool near = marker && marker->gameObject().activeSelf() &&
                              (UiWorldPoint(*marker, halfHeight) - playerPoint).magnitude() < kMiniMapReach;
            mini->gameObject().SetActive(near);
            if (near)
                mini->transform().SetLocalPosition(
                    (marker->transform().localPosition() - playerIcon.localPosition()) *
                    miniMapDistanceMultiplier);
        }
    };
    copyMarkers(bossMapIcons, mini_bossMapIcons);
    copyMarkers(denMapIcons, mini_denMapIcons);
    const size_t rows = std::min(s.allQuestIcons.size(), s.mini_allQuestIcons.size());
    for (size_t r = 0; r < rows; ++r)
        copyMarkers(s.allQuestIcons[r].questSprites, s.mini_allQuestIcons[r].questSprites);
}
