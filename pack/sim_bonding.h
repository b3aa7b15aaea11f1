#pragma once
// The manager's part of bonding with wild animals: the animal the interact button bonds with, and
// whether the family has room for another member.
#include "core/sim_facet.h"
#include "platform/core/ref.h"

class EnemyBehaviorController;

class SimBonding : public SimFacet<SimBonding> {
public:
    pl::Ref<EnemyBehaviorController> curInteractEnemy;

    // True while some mate spot is unlocked by the highest level and holds neither member nor egg.
    bool CheckForOpenSpot();
    void SetInteractEnemy(EnemyBehaviorController* enemy);

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);
};
