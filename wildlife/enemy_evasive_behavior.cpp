#include "wildlife/enemy_evasive_behavior.h"

#include "wildlife/enemy_aggressive_script.h"
#include "wildlife/enemy_idle_behavior.h"

void EnemyEvasiveBehavior::Register(pl::TypeBuilder<EnemyEvasiveBehavior>& t) {
    t.Field("moveSpeed", &EnemyEvasiveBehavior::moveSpeed);
    t.Field("moveMultiplier", &EnemyEvasiveBehavior::moveMultiplier);
    t.Field("targetRotation", &EnemyEvasiveBehavior::targetRotation);
    t.Field("isInWater", &EnemyEvasiveBehavior::isInWater);
    t.Field("playerTransform", &EnemyEvasiveBehavior::playerTransform);
    t.Field("myAggresiveScript", &EnemyEvasiveBehavior::myAggresiveScript);
    t.Field("myIdleScript", &EnemyEvasiveBehavior::myIdleScript);
    // TODO(animal sounds): t.Field("mySoundScript", ...) once AnimalSoundsScript exists.
}
