#pragma once
// A wild animal's flight from the player. The controller switches it on (Flee) and the animal goes
// back to wandering once the player is far enough; the running itself lives in the files of the
// feature that builds it.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

class AnimalSoundsScript;  // the species' voice and steps
class EnemyAggressiveScript;
class EnemyIdleBehavior;

class EnemyEvasiveBehavior : public pl::Component {
public:
    PL_COMPONENT(EnemyEvasiveBehavior)

    float moveSpeed = 5;  // the idle component's run speed once fleeing starts
    float moveMultiplier = 1;
    float targetRotation = 0;  // heading, degrees
    bool isInWater = false;
    pl::Ref<pl::Transform> playerTransform;
    pl::Ref<EnemyAggressiveScript> myAggresiveScript;
    pl::Ref<EnemyIdleBehavior> myIdleScript;
    pl::Ref<AnimalSoundsScript> mySoundScript;

    static void Register(pl::TypeBuilder<EnemyEvasiveBehavior>& t);
};
