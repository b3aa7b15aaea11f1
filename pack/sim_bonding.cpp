#include "pack/sim_bonding.h"

#include "core/sim_manager.h"
#include "wildlife/enemy_behavior_controller.h"

bool SimBonding::CheckForOpenSpot() {
    SimManager& s = sim();
    s.CheckHighestWolfLevel();
    for (size_t spot = 0; spot < s.mateAnimals.size(); ++spot) {
        const bool unlocked =
            spot < s.mateunlockLevels.size() && s.highestWolfLevel >= s.mateunlockLevels[spot];
        const bool hasEgg = spot < s.eggObjects.size() && s.eggObjects[spot];
        if (unlocked && !s.mateAnimals[spot] && !hasEgg) return true;
    }
    return false;
}

void SimBonding::SetInteractEnemy(EnemyBehaviorController* enemy) {
    curInteractEnemy = enemy;
}

void SimBonding::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("curInteractEnemy", &SimBonding::curInteractEnemy);
}
