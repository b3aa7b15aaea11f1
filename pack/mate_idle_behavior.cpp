#include "pack/mate_idle_behavior.h"

#include "player/player_controller.h"

void MateIdleBehavior::Register(pl::TypeBuilder<MateIdleBehavior>& t) {
    t.Field("speedLevel", &MateIdleBehavior::speedLevel);
    t.Field("moveSpeed", &MateIdleBehavior::moveSpeed);
    t.Field("walkSpeed", &MateIdleBehavior::walkSpeed);
    t.Field("trotSpeed", &MateIdleBehavior::trotSpeed);
    t.Field("runSpeed", &MateIdleBehavior::runSpeed);
    t.Field("speedCoefficient", &MateIdleBehavior::speedCoefficient);
    t.Field("turnCoefficient", &MateIdleBehavior::turnCoefficient);
    t.Field("minRotateTime", &MateIdleBehavior::minRotateTime);
    t.Field("maxRotateTime", &MateIdleBehavior::maxRotateTime);
    t.Field("minActionTime", &MateIdleBehavior::minActionTime);
    t.Field("maxActionTime", &MateIdleBehavior::maxActionTime);
    t.Field("swapToFollowDistance", &MateIdleBehavior::swapToFollowDistance);
    t.Field("newYRotation", &MateIdleBehavior::newYRotation);
    t.Field("tweenRotation", &MateIdleBehavior::tweenRotation);
    t.Field("isStanding", &MateIdleBehavior::isStanding);
    t.Field("following", &MateIdleBehavior::following);
    t.Field("bonded", &MateIdleBehavior::bonded);
    t.Field("inWater", &MateIdleBehavior::inWater);
    t.Field("canFly", &MateIdleBehavior::canFly);
    t.Field("isGrounded", &MateIdleBehavior::isGrounded);
    t.Field("myTransform", &MateIdleBehavior::myTransform);
    t.Field("myRigidbody", &MateIdleBehavior::myRigidbody);
    t.Field("myAudio", &MateIdleBehavior::myAudio);
    t.Field("myAnimator", &MateIdleBehavior::myAnimator);
    t.Field("playerTransform", &MateIdleBehavior::playerTransform);
    t.Field("myPlayer", &MateIdleBehavior::myPlayer);
}
