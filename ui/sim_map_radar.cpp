// The radar: while its panel shows, every 0.3 s a blip per wild animal within 150 m, placed by its
// offset from the player and coloured by behaviour once tree 1 is past level 2; the blip layer
// turns with the player every 0.05 s.
#include "core/sim_manager.h"
#include "player/player_controller.h"
#include "ui/sim_map_state.h"
#include "wildlife/enemy_behavior_controller.h"

namespace {
constexpr float kSweepSeconds = 0.3f;
constexpr float kTurnSeconds = 0.05f;
constexpr float kMetresPerBlipUnit = 1.8f;
constexpr int kColouredBlipsLevel = 2;  // above it blips show the animal's behaviour
}  // namespace

pl::Routine SimMapState::UpdateRadar() {
    SimManager& s = sim();
    if (s.radarPanel) s.radarPanel->SetActive(true);
    if (radarRingAlphaTween) {
        radarRingAlphaTween->ResetToBeginning();
        radarRingAlphaTween->PlayForward();
    }
    while (s.radarPanel && s.radarPanel->activeSelf()) {
        SweepRadar();
        co_await pl::WaitForSeconds{kSweepSeconds};
    }
}

int SimMapState::SweepRadar() {
    SimManager& s = sim();
    if (!s.curPlayer) return 0;
    const pl::Vector3 origin = s.curPlayer->transform().position();
    int count = 0;
    for (const auto& enemy : s.allEnemiesList) {
        if (!enemy) continue;
        const pl::Vector3 d = enemy->transform().position() - origin;
        if (!(d.magnitude() < kRadarRange)) continue;
        if (size_t(count) < radarBlips.size() && radarBlips[size_t(count)]) {
            pl::Sprite& blip = *radarBlips[size_t(count)];
            blip.gameObject().SetActive(true);
            pl::Color colour = pl::Color::green();
            const auto* behavior = enemy->GetComponent<EnemyBehaviorController>();
            const size_t type = behavior ? size_t(behavior->myBehavior) : 0;
            if (s.skillLevel1 > kColouredBlipsLevel && type < blipColors.size()) colour = blipColors[type];
            blip.SetColor(colour);
            blip.transform().SetLocalPosition({d.x / kMetresPerBlipUnit, d.z / kMetresPerBlipUnit, 0});
        }
        ++count;
    }
    for (size_t i = size_t(count); i < radarBlips.size(); ++i)
        if (radarBlips[i]) radarBlips[i]->gameObject().SetActive(false);
    return count;
}

pl::Routine SimMapState::RotateTheRadar() {
    SimManager& s = sim();
    while (s.radarPanel && s.radarPanel->activeSelf()) {
        if (blipHolder && s.curPlayer)
            blipHolder->SetEulerAngles({0, 0, s.curPlayer->transform().eulerAngles().y});
        co_await pl::WaitForSeconds{kTurnSeconds};
    }
}
