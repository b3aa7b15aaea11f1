#pragma once
// A family member's follow component: it brings the member to its follow point (by default the
// player), walks it home to the den or along a surround path, deciding every 0.4 s by distance
// classes. The member's controller switches it on and off; the look-at component gives the heading.
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/media/smooth_follow.h"
#include "platform/media/smooth_look_at.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/tween.h"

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

    // The class of a member d units from its follow point when the player's intensity at the
    // last tick was `playerSpeed`; `current` is kept when none applies.
    static Distance Classify(float d, float followDistance, float playerSpeed, Distance current);
    // The share of the way to the follow point one physics step of `stepTime` covers.
    static float WalkFraction(float stepTime, float moveSpeed);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    // The reaction tick, every 0.4 s while the component runs.
    void UpdateReactions();
    // Follow component on (idle off) with `myNewPoint` as the follow point.
    void SetFollowPoint(pl::Transform* myNewPoint);
    void SetNoFormation(pl::Transform* myNewPoint) { followPointTransform = myNewPoint; }
    // Walks to the home den and sits there.
    void ReturnHome();
    // Walks the spots in order, then stands facing the target.
    void SurroundEnemy(const std::vector<pl::Ref<pl::Transform>>& surroundPoints, pl::Transform* newTarget);
    void Sit();
    void SetPlayRunStatus(bool isRun) { playerIsRunning = isRun; }
    void LerpMovementSpeed(float newMoveSpeed) { curMoveSpeed = newMoveSpeed; }
    void AllowAction() { canDoAction = true; }
    void PauseAction() { canDoAction = false; }
    void SetBornVariables(pl::Transform* newDenCenter);
    void SetDenMode() {}

    static void Register(pl::TypeBuilder<MateFollowBehavior>& t);

private:
    void SetUp();
    void StartFollowing();
    void ReactToPlayer();
    void ReturnToIdle();
    void NextSurroundSpot();
    void WalkForward(float stepTime);
    void TweenSpeedTo(float target);
    void Look(pl::Transform* target);
    pl::Transform* FollowPoint() const;
    float PlayerSpeed() const;

    bool created_ = false;
    bool keepSurround_ = false;  // a surround order switches the component on without clearing its path
    pl::Tween speedTween_;
};
