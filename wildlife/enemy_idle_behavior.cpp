#include "wildlife/enemy_idle_behavior.h"

void EnemyIdleBehavior::CancelAllInvokes() {
    swimSpeed = Speed::still;
    CancelInvoke();
}

void EnemyIdleBehavior::Register(pl::TypeBuilder<EnemyIdleBehavior>& t) {
    t.Field("swimSpeed", &EnemyIdleBehavior::swimSpeed);
    t.Field("moveSpeed", &EnemyIdleBehavior::moveSpeed);
    t.Field("runSpeed", &EnemyIdleBehavior::runSpeed);
    t.Field("trotSpeed", &EnemyIdleBehavior::trotSpeed);
    t.Field("walkSpeed", &EnemyIdleBehavior::walkSpeed);
    t.Field("speedCoefficient", &EnemyIdleBehavior::speedCoefficient);
    t.Field("minRotateTime", &EnemyIdleBehavior::minRotateTime);
    t.Field("maxRotateTime", &EnemyIdleBehavior::maxRotateTime);
    t.Field("runningChance", &EnemyIdleBehavior::runningChance);
    t.Field("walkingChance", &EnemyIdleBehavior::walkingChance);
    t.Field("alwayRun", &EnemyIdleBehavior::alwayRun);
    t.Field("doRotation", &EnemyIdleBehavior::doRotation);
    t.Field("newYRotation", &EnemyIdleBehavior::newYRotation);
    t.Field("tweenRotation", &EnemyIdleBehavior::tweenRotation);
    t.Field("turnCoefficient", &EnemyIdleBehavior::turnCoefficient);
    t.Field("canSwim", &EnemyIdleBehavior::canSwim);
    t.Field("canFly", &EnemyIdleBehavior::canFly);
    t.Field("isGrounded", &EnemyIdleBehavior::isGrounded);
    t.Field("isInWater", &EnemyIdleBehavior::isInWater);
    t.Field("canMove", &EnemyIdleBehavior::canMove);
    t.Field("initPosition", &EnemyIdleBehavior::initPosition);
    t.Field("myTransform", &EnemyIdleBehavior::myTransform);
    t.Field("myRigidbody", &EnemyIdleBehavior::myRigidbody);
    t.Field("myAudio", &EnemyIdleBehavior::myAudio);
    t.Field("myAnimator", &EnemyIdleBehavior::myAnimator);
    // TODO(animal sounds): t.Field("mySoundScript", ...) once AnimalSoundsScript exists.
    t.Method("CancelAllInvokes", &EnemyIdleBehavior::CancelAllInvokes);
}
