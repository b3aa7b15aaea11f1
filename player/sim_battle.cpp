#include "player/sim_battle.h"

#include <limits>

#include "core/sim_manager.h"
#include "player/player_controller.h"

pl::Transform* SimBattle::GetClosestPackMember(const pl::Vector3& position) {
    SimManager& s = sim();
    pl::Transform* best = s.curPlayer ? &s.curPlayer->transform() : nullptr;
    float bestDistance =
        best ? pl::Vector3::Distance(best->position(), position) : std::numeric_limits<float>::infinity();
    for (size_t spot = 0; spot < s.mateAnimals.size(); ++spot) {
        pl::GameObject* mate = s.mateAnimals[spot].get();
        if (!mate || !s.mateIsFollowing[spot] || !s.mateAliveStatus[spot]) continue;
        if (s.mateCurrentLevel[spot] < kTargetableMateLevel) continue;
        const float d = pl::Vector3::Distance(mate->transform().position(), position);
        if (d < bestDistance) {
            best = &mate->transform();
            bestDistance = d;
        }
    }
    return best;
}

void SimBattle::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("didPlayerDodge", &SimBattle::didPlayerDodge);
    t.Field("curTarget", &SimBattle::curTarget);
}
