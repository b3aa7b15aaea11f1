#include "pack/mate_follow_behavior.h"

#include "player/player_controller.h"

void MateFollowBehavior::Register(pl::TypeBuilder<MateFollowBehavior>& t) {
    t.Field("mateMovementState", &MateFollowBehavior::mateMovementState);
    t.Field("playerDistance", &MateFollowBehavior::playerDistance);
    t.Field("followPointTransform", &MateFollowBehavior::followPointTransform);
    t.Field("followDistance", &MateFollowBehavior::followDistance);
    t.Field("curMoveSpeed", &MateFollowBehavior::curMoveSpeed);
    t.Field("runSpeed", &MateFollowBehavior::runSpeed);
    t.Field("trotSpeed", &MateFollowBehavior::trotSpeed);
    t.Field("walkSpeed", &MateFollowBehavior::walkSpeed);
    t.Field("movementSpeed", &MateFollowBehavior::movementSpeed);
    t.Field("curPlayerSpeed", &MateFollowBehavior::curPlayerSpeed);
    t.Field("isFollowing", &MateFollowBehavior::isFollowing);
    t.Field("playerIsRunning", &MateFollowBehavior::playerIsRunning);
    t.Field("denCenter", &MateFollowBehavior::denCenter);
    t.Field("allSurroundPoints", &MateFollowBehavior::allSurroundPoints);
    t.Field("curSurroundWaypoint", &MateFollowBehavior::curSurroundWaypoint);
    t.Field("curWaypointIndex", &MateFollowBehavior::curWaypointIndex);
    t.Field("isSurrounding", &MateFollowBehavior::isSurrounding);
    t.Field("surroundTarget", &MateFollowBehavior::surroundTarget);
    t.Field("canDoAction", &MateFollowBehavior::canDoAction);
    t.Field("isLockedInPlace", &MateFollowBehavior::isLockedInPlace);
    t.Field("lockedOn", &MateFollowBehavior::lockedOn);
    t.Field("prevPosition", &MateFollowBehavior::prevPosition);
    t.Field("inWater", &MateFollowBehavior::inWater);
    t.Field("myTransform", &MateFollowBehavior::myTransform);
    t.Field("myRigidbody", &MateFollowBehavior::myRigidbody);
    t.Field("myAnimator", &MateFollowBehavior::myAnimator);
    t.Field("myPlayer", &MateFollowBehavior::myPlayer);
    t.Field("playerRigidbody", &MateFollowBehavior::playerRigidbody);
    t.Field("mySmoothFollow", &MateFollowBehavior::mySmoothFollow);
    t.Field("myLookAt", &MateFollowBehavior::myLookAt);
}
