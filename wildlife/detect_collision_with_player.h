#pragma once
// The charge's contact trigger on a charging animal: the player's body running into it lands the
// charge.
#include "platform/core/component.h"
#include "platform/core/ref.h"

class EnemyAggressiveScript;

class DetectCollisionWithPlayer : public pl::Component {
public:
    PL_COMPONENT(DetectCollisionWithPlayer)

    pl::Ref<EnemyAggressiveScript> myBossAggresiveScript;  // the charging animal's

    void OnTriggerEnter(pl::Collider& other) override;

    static void Register(pl::TypeBuilder<DetectCollisionWithPlayer>& t);
};
