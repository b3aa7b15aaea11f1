// Following: every 0.4 s the member is classed by its distance to the follow point and runs,
// keeps pace, or, once close to a slow player, goes back to wandering. The same tick walks it home
// to the den and along a surround path.
#include "pack/mate_follow_behavior.h"

#include <algorithm>

#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"
#include "pack/mate_idle_behavior.h"
#include "platform/core/world.h"
#include "platform/ui/tween_system.h"
#include "player/player_controller.h"

namespace {
constexpr float kTickSeconds = 0.4f;
constexpr float kSpeedTweenSeconds = 0.4f;
// Multiples, not world units: with a followDistance of 2 the member is far beyond 40 units and too
// far beyond 80.
constexpr float kTooFarUnits = 40, kFarUnits = 20;  // in followDistance
constexpr float kPlayerMoving = 0.01f;              // intensity above which the player counts as moving
constexpr float kPlayerSlow = 0.2f;                 // below it a close member may rest
constexpr float kHomeSitDistance = 5;
constexpr float kSpotReached = 2;  // a surround spot this near is reached
constexpr float kSurroundStepShare = 0.05f;
// Bounds on half the move speed, so speeds above 4 bring the member up no faster.
constexpr float kMinWalkRate = 0.01f, kMaxWalkRate = 2;

// Leaves height out, so a spot above or below the member still counts as reached.
float Horizontal(const pl::Vector3& a, const pl::Vector3& b) {
    return pl::Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
}
}  // namespace

// Tested from the farthest band inward; the first match wins. With f = 2 and d = 10, a player at
// speed 1 gives close, while one standing still falls through to tooclose. At d = 1.5 and speed 1
// nothing matches and the current class is kept, which avoids flipping while the player moves
// nearby.
MateFollowBehavior::Distance MateFollowBehavior::Classify(float d, float f, float playerSpeed,
                                                          Distance current) {
    if (d > kTooFarUnits * f) return Distance::toofar;
    if (d > kFarUnits * f) return Distance::far;
    if (d > f && playerSpeed > kPlayerMoving) return Distance::close;
    if (playerSpeed < kPlayerSlow) return Distance::tooclose;
    return current;
}

// The share of the remaining distance covered in one step. A 0.02 s step at speed 3 gives 0.02 *
// 1.5 = 0.03, or 3 %; at speed 10 the clamp gives 0.02 * 2 = 0.04. Being a share, the pace eases
// off as the gap closes.
float MateFollowBehavior::WalkFraction(float stepTime, float moveSpeed) {
    return stepTime * pl::Mathf::Clamp(moveSpeed * 0.5f, kMinWalkRate, kMaxWalkRate);
}

void MateFollowBehavior::Start() {
    SetUp();
}

// Runs once, from Start or from OnEnable, whichever comes first. References already assigned are
// kept.
void MateFollowBehavior::SetUp() {
    if (created_) return;
    created_ = true;
    myTransform = &transform();
    if (!myRigidbody) myRigidbody = GetComponent<pl::Rigidbody>();
    if (!mySmoothFollow) mySmoothFollow = GetComponent<pl::SmoothFollow>();
    if (!myLookAt) myLookAt = GetComponent<pl::SmoothLookAt>();
    if (SimManager* sim = SimManager::instance.get()) {
        if (sim->curPlayer) {
            myPlayer = sim->curPlayer.get();
            playerRigidbody = sim->curPlayer->GetComponent<pl::Rigidbody>();
            // A formation may have handed the member its point before it was first switched on.
            if (!followPointTransform)
                followPointTransform = sim->curPlayer->rayPosition ? sim->curPlayer->rayPosition.get()
                                                                   : &sim->curPlayer->transform();
        }
        // A first lookup; ReturnHome asks again, so a home den that has changed since is picked up
        // there.
        if (const SimDens::DenInfo* den = sim->HomeDen()) denCenter = den->denCenterTransform;
    }
    curMoveSpeed = trotSpeed;
}

void MateFollowBehavior::OnEnable() {
    // Any switch-on ends an earlier surround unless SurroundEnemy has just asked for one through
    // keepSurround_. The flag is used up here, so the next switch-on is plain following again.
    isSurrounding = keepSurround_;
    keepSurround_ = false;
    SetUp();
    // WalkForward does nothing on a kinematic body, and sitting or sleeping may have left it so.
    if (myRigidbody) myRigidbody->isKinematic = false;
    prevPosition = transform().position();
    StartFollowing();
}

void MateFollowBehavior::StartFollowing() {
    // Drops a tick that is still repeating, or two would run side by side.
    CancelInvoke();
    canDoAction = true;
    isFollowing = true;
    isLockedInPlace = false;
    Look(isSurrounding ? curSurroundWaypoint.get() : FollowPoint());
    // The first tick comes after 0.4 s; until then the member carries on in its last movement
    // state.
    InvokeRepeating("UpdateReactions", kTickSeconds, kTickSeconds);
}

void MateFollowBehavior::OnDisable() {
    canDoAction = false;
    if (mySmoothFollow) {
        // Leaves the component aimed at the present follow point for whoever enables it next.
        mySmoothFollow->target = FollowPoint();
        mySmoothFollow->SetEnabled(false);
    }
    if (myLookAt) myLookAt->SetEnabled(false);
    // The tween writes to this component through a captured pointer and would go on changing the
    // speed after the switch-off. curMoveSpeed keeps the value it had reached.
    speedTween_.Cancel();
    CancelInvoke();
}

pl::Transform* MateFollowBehavior::FollowPoint() const {
    return followPointTransform.get();
}

float MateFollowBehavior::PlayerSpeed() const {
    // Without a player this reads as standing still, so a member within the far limit is classed
    // as tooclose.
    return myPlayer ? myPlayer->GetCurrentPlayerSpeed() : 0;
}

void MateFollowBehavior::Look(pl::Transform* target) {
    if (!myLookAt) return;
    myLookAt->target = target;
    myLookAt->SetEnabled(true);
}

// One of three modes runs per tick, in this order of precedence: a surround path, the walk home,
// then following the player.
void MateFollowBehavior::UpdateReactions() {
    const pl::Vector3 at = transform().position();
    if (isSurrounding) {
        // The ring is walked spot by spot: run to the current one, take the next once there.
        pl::Transform* spot = curSurroundWaypoint.get();
        // A spot that has been destroyed also gives tooclose, which leads NextSurroundSpot to end
        // the walk. Without that the member would run towards nothing.
        playerDistance =
            spot && Horizontal(spot->position(), at) > kSpotReached ? Distance::far : Distance::tooclose;
        ReactToPlayer();
        return;
    }
    if (!isFollowing) {
        // Walking home: it sits on the first tick near the den's centre and never turns back.
        if (denCenter && pl::Vector3::Distance(denCenter->position(), at) <= kHomeSitDistance)
            if (auto* controller = GetComponent<MateBehaviorController>()) controller->Sit();
        // Nothing is classed on the way home, so the speed stays where it was and the player's
        // distance has no effect.
        return;
    }
    pl::Transform* point = FollowPoint();
    if (!point) return;
    // The speed used here is from the previous tick, since ReactToPlayer reads the new one
    // afterwards; it lags by 0.4 s.
    playerDistance = Classify(pl::Vector3::Distance(point->position(), at), followDistance, curPlayerSpeed,
                              playerDistance);
    ReactToPlayer();
}

void MateFollowBehavior::ReactToPlayer() {
    curPlayerSpeed = PlayerSpeed();
    switch (playerDistance) {
        case Distance::close:
            mateMovementState = Directions::forward;
            Look(FollowPoint());
            // Matches the player's pace, so the gap neither closes quickly nor grows.
            TweenSpeedTo(curPlayerSpeed);
            break;
        case Distance::far:
            mateMovementState = Directions::forward;
            // Serves a surround as well: there the follow point is the current spot, so the member
            // turns to the ring and not to the player.
            Look(FollowPoint());
            TweenSpeedTo(runSpeed);
            break;
        case Distance::toofar:
            mateMovementState = Directions::forward;
            TweenSpeedTo(runSpeed);
            break;
        case Distance::tooclose:
            if (isSurrounding)
                NextSurroundSpot();
            else if (!playerIsRunning) {
                mateMovementState = Directions::still;
                ReturnToIdle();
            }
            break;
    }
}

void MateFollowBehavior::NextSurroundSpot() {
    // Is -1 for an empty path, which fails the test below. With three spots the index goes 0, 1, 2
    // and the member then stands; the path is not started over.
    const int last = int(allSurroundPoints.size()) - 1;
    if (curSurroundWaypoint && curWaypointIndex < last) {
        ++curWaypointIndex;
        curSurroundWaypoint = allSurroundPoints[size_t(curWaypointIndex)];
        // Both have to change together: the tick measures the distance to the waypoint, while
        // WalkForward moves towards the follow point.
        followPointTransform = curSurroundWaypoint;
        Look(curSurroundWaypoint.get());
        return;
    }
    mateMovementState = Directions::still;
    // At the end of the path it turns to face the surrounded target and stays in surround mode, so
    // later ticks come back here and hold it still.
    Look(surroundTarget.get());
    if (myAnimator) myAnimator->SetBool("isMoving", false);
}

void MateFollowBehavior::TweenSpeedTo(float target) {
    // Ticks and tweens both last 0.4 s, so the old one may still be running and would fight the
    // new one over the speed. Starting from curMoveSpeed avoids a jump.
    speedTween_.Cancel();
    speedTween_ =
        world()
            .Service<pl::TweenSystem>()
            .Value(*this, curMoveSpeed, target, kSpeedTweenSeconds, [this](float v) { LerpMovementSpeed(v); })
            .SetEase(pl::Ease::InOutSine);
}

// Hands the member over to its idle component. This one goes off before the other goes on, so the
// two do not steer it at once.
void MateFollowBehavior::ReturnToIdle() {
    CancelInvoke();
    if (mySmoothFollow) mySmoothFollow->SetEnabled(false);
    if (myLookAt) myLookAt->SetEnabled(false);
    isFollowing = false;
    isLockedInPlace = false;
    SetEnabled(false);
    if (auto* idle = GetComponent<MateIdleBehavior>()) idle->SetEnabled(true);
}

void MateFollowBehavior::FixedUpdate() {
    if (myAnimator) myAnimator->SetFloat("moveSpeed", curMoveSpeed);
    const float step = world().time().fixedDeltaTime;
    switch (mateMovementState) {
        case Directions::still:
            // Velocity is cleared just when there is some to clear, and a kinematic body is left
            // alone.
            if (myRigidbody && !myRigidbody->isKinematic && myRigidbody->velocity().sqrMagnitude() > 0)
                myRigidbody->SetVelocity({});
            break;
        case Directions::forward:
            WalkForward(step);
            break;
        case Directions::follow:
            // Takes 5 % of what remains per physics step, whatever the move speed: 10 units away
            // becomes 9.5, then 9.025.
            if (curSurroundWaypoint)
                transform().SetPosition(pl::Vector3::Lerp(
                    transform().position(), curSurroundWaypoint->position(), kSurroundStepShare));
            break;
        case Directions::backward:
            break;
    }
}

void MateFollowBehavior::WalkForward(float stepTime) {
    if (!myRigidbody || myRigidbody->isKinematic) return;
    // Following moves the transform towards the point directly. On the way home the body is
    // instead pushed along its own forward axis, so the direction comes from the look-at component
    // that ReturnHome aimed at the den.
    if (isFollowing) {
        pl::Transform* point = FollowPoint();
        if (!point) return;
        transform().SetPosition(pl::Vector3::Slerp(transform().position(), point->position(),
                                                   WalkFraction(stepTime, curMoveSpeed)));
        return;
    }
    // A velocity change ignores mass: speed 5 over a 0.02 s step adds 0.1 units per second.
    myRigidbody->AddRelativeForce({0, 0, curMoveSpeed * stepTime}, pl::ForceMode::VelocityChange);
}

void MateFollowBehavior::SetFollowPoint(pl::Transform* myNewPoint) {
    // Stored before the switch-on, since OnEnable aims at it and SetUp fills in the player's point
    // just when none is set.
    followPointTransform = myNewPoint;
    if (auto* idle = GetComponent<MateIdleBehavior>()) idle->SetEnabled(false);
    // Already on, OnEnable will not run, so the member is turned here.
    if (enabled())
        Look(myNewPoint);
    else
        SetEnabled(true);
}

// Needs the component switched on beforehand, as a later OnEnable would set isFollowing again and
// cancel the walk home. No speed is set, so it walks at whatever speed it last had.
void MateFollowBehavior::ReturnHome() {
    if (SimManager* sim = SimManager::instance.get())
        if (const SimDens::DenInfo* den = sim->HomeDen()) denCenter = den->denCenterTransform;
    isFollowing = false;
    lockedOn = false;
    Look(denCenter.get());
    mateMovementState = Directions::forward;
}

void MateFollowBehavior::SurroundEnemy(const std::vector<pl::Ref<pl::Transform>>& surroundPoints,
                                       pl::Transform* newTarget) {
    // An unusable path leaves the present behaviour untouched.
    if (surroundPoints.empty() || !surroundPoints[0]) return;
    surroundTarget = newTarget;
    curWaypointIndex = 0;
    allSurroundPoints = surroundPoints;
    canDoAction = true;
    lockedOn = true;
    curSurroundWaypoint = surroundPoints[0];
    followPointTransform = curSurroundWaypoint;
    if (auto* idle = GetComponent<MateIdleBehavior>()) idle->SetEnabled(false);
    if (enabled()) {
        isSurrounding = true;
        Look(curSurroundWaypoint.get());
    } else {
        // Raised before the switch-on, because OnEnable reads it to decide whether the surround is
        // kept.
        keepSurround_ = true;
        SetEnabled(true);
    }
}

// Stops the turning and sets the pose, but not the ticks or the movement. Those end when the
// controller's Sit switches this component off right after.
void MateFollowBehavior::Sit() {
    isLockedInPlace = false;
    if (myLookAt) myLookAt->SetEnabled(false);
    if (mySmoothFollow) mySmoothFollow->SetEnabled(false);
    if (myAnimator) myAnimator->SetBool("isSitting", true);
}

// The den passed in is not used; denCenter comes from the manager's home den.
void MateFollowBehavior::SetBornVariables(pl::Transform* /*newDenCenter*/) {
    myTransform = &transform();
}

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
    // StartFollowing repeats this method by name, so the two spellings have to agree.
    t.Method("UpdateReactions", &MateFollowBehavior::UpdateReactions);
    t.Method("ReturnHome", &MateFollowBehavior::ReturnHome);
    t.Method("Sit", &MateFollowBehavior::Sit);
    t.Method("SetPlayRunStatus", &MateFollowBehavior::SetPlayRunStatus);
    t.Method("LerpMovementSpeed", &MateFollowBehavior::LerpMovementSpeed);
    t.Method("AllowAction", &MateFollowBehavior::AllowAction);
    t.Method("PauseAction", &MateFollowBehavior::PauseAction);
    t.Method("SetDenMode", &MateFollowBehavior::SetDenMode);
}
