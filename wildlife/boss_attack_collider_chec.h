#pragma once
// A trigger on a boss's body (a claw, a tail): the player it touches takes the boss's melee hit.
// The boss's animation events switch it on and off.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics/collider.h"

class BossController;

class BossAttackColliderChec : public pl::Component {
public:
    PL_COMPONENT(BossAttackColliderChec)

    pl::Ref<BossController> myBoss;
    pl::Ref<pl::Collider> myCollider;

    void OnTriggerEnter(pl::Collider& other) override;
    // At once for a delay of 0, else `delay` s later.
    void EnableColliders(float delay);
    void ColliderOn();
    void DisableColliders();

    static void Register(pl::TypeBuilder<BossAttackColliderChec>& t);
};
