#pragma once
// A family member's follow component: it brings the member to its follow point (by default the
// player), walks it home to the den or along a surround path, deciding every 0.4 s by distance
// classes. The member's controller switches it on and off. Fields are declared whole here; the
// movement itself lives in the files of the feature that builds it.
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/media/smooth_follow.h"
#include "platform/media/smooth_look_at.h"
#include "platform/physics/rigidbody.h"

class PlayerController;

class MateFollowBehavior : public pl::Component {
public:
    PL_COMPONENT(MateFollowBehavior)

    // What the physics step does.
    enum class Directions { forward = 0, backward = 1, follow = 2, still = 3 };
    // Distance classes in units of followDistance.
    enum class Distance { tooclose = 0, close = 1, far = 2, toofar = 3 };

    Directions mateMovementState = Directions::still;
    Distance playerDistance = Distance::far;
    pl::Ref<pl::Transform> followPointTransform;  // the player's ray position unless a formation says
    float followDistance = 9;
    float curMoveSpeed = 5;  // set to trotSpeed when the member is created
    float runSpeed = 15;
    float trotSpeed = 10;
    float walkSpeed = 5;
    float movementSpeed = 15;
    float curPlayerSpeed = 0;  // the player's movement intensity at the last tick
    bool isFollowing = false;  // false while walking home
    bool playerIsRunning = false;
    pl::Ref<pl::Transform> denCenter;
    std::vector<pl::Ref<pl::Transform>> allSurroundPoints;
    pl::Ref<pl::Transform> curSurroundWaypoint;
    int curWaypointIndex = 0;
    bool isSurrounding = false;
    pl::Ref<pl::Transform> surroundTarget;
    bool canDoAction = false;
    bool isLockedInPlace = false;
    bool lockedOn = false;
    pl::Vector3 prevPosition;
    bool inWater = false;

    pl::Ref<pl::Transform> myTransform;
    pl::Ref<pl::Rigidbody> myRigidbody;
    pl::Ref<pl::Animator> myAnimator;
    pl::Ref<PlayerController> myPlayer;
    pl::Ref<pl::Rigidbody> playerRigidbody;
    pl::Ref<pl::SmoothFollow> mySmoothFollow;
    pl::Ref<pl::SmoothLookAt> myLookAt;

    static void Register(pl::TypeBuilder<MateFollowBehavior>& t);
};
