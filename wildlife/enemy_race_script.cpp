#include "wildlife/enemy_race_script.h"

#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "wildlife/enemy_behavior_controller.h"

namespace {
constexpr float kSpeedVariation = 0.1f;  // a share of the normal speed either way
constexpr float kSpeedRollMinSeconds = 3;
constexpr float kSpeedRollMaxSeconds = 6;
}  // namespace

void EnemyRaceScript::Awake() {
    if (!myTransform) myTransform = &transform();
    if (!myRigidbody) myRigidbody = GetComponent<pl::Rigidbody>();
    if (!myBehaviorController) myBehaviorController = GetComponent<EnemyBehaviorController>();
}

void EnemyRaceScript::OnDisable() {
    isRacing = false;
}

void EnemyRaceScript::SetRaceValues(const std::vector<pl::Ref<pl::Transform>>& newTrack) {
    curWaypointIndex = 0;
    fullTrack = newTrack;
    totalRaceWaypoints = int(fullTrack.size());
    myTrack_Waypoint = fullTrack.empty() ? nullptr : fullTrack.front().get();
}

void EnemyRaceScript::StartRace() {
    isRacing = true;
    StopRoutine("RandomizeSpeed");  // one speed roll per race
    StartRoutine("RandomizeSpeed");
}

pl::Routine EnemyRaceScript::RandomizeSpeed() {
    while (isRacing) {
        pl::Random& random = world().random();
        appliedSpeed = normalSpeed * random.Range(1 - kSpeedVariation, 1 + kSpeedVariation);
        co_await pl::WaitForSeconds{random.Range(kSpeedRollMinSeconds, kSpeedRollMaxSeconds)};
    }
}

void EnemyRaceScript::Finish() {
    myTrack_Waypoint = nullptr;
    curWaypointIndex = 0;
    totalRaceWaypoints = 0;
    isRacing = false;
    if (myBehaviorController) myBehaviorController->FinishedRacing(false);
}

void EnemyRaceScript::FixedUpdate() {
    if (!isRacing) return;
    // An empty track (or one whose waypoint is gone) is run at once.
    if (!myTrack_Waypoint) {
        Finish();
        return;
    }
    const pl::Vector3 at = transform().position();
    if (pl::Vector3::Distance(at, myTrack_Waypoint->position()) > kArrivalDistance) {
        if (myRigidbody) myRigidbody->SetVelocity(transform().forward() * appliedSpeed);
        if (myAnimator) myAnimator->SetFloat("moveSpeed", appliedSpeed);
        return;
    }
    if (curWaypointIndex + 1 < totalRaceWaypoints && size_t(curWaypointIndex + 1) < fullTrack.size()) {
        if (myAnimator) myAnimator->SetTrigger("bark");
        ++curWaypointIndex;
        myTrack_Waypoint = fullTrack[size_t(curWaypointIndex)].get();
        return;
    }
    Finish();
}

void EnemyRaceScript::Update() {
    pl::Transform& body = transform();
    const pl::Vector3 e = body.eulerAngles();
    if (!myTrack_Waypoint) {
        body.SetEulerAngles({0, e.y, 0});
        return;
    }
    const pl::Vector3 toWaypoint = myTrack_Waypoint->position() - body.position();
    if (toWaypoint.magnitude() <= kArrivalDistance) return;
    if (myBehaviorController && myBehaviorController->isAvoidingObstacle) return;
    const pl::Quaternion facing = pl::Quaternion::LookRotation(toWaypoint);
    const float turn = world().time().deltaTime() * kTurnRate;
    const pl::Vector3 turned = pl::Quaternion::Slerp(body.rotation(), facing, turn).eulerAngles();
    body.SetEulerAngles({e.x, turned.y, e.z});
}

void EnemyRaceScript::OnTriggerEnter(pl::Collider& other) {
    if (other.CompareTag("JumpCollider")) Jump();
}

void EnemyRaceScript::Jump() {
    if (myRigidbody) myRigidbody->AddForce(pl::Vector3::up() * kJumpSpeed, pl::ForceMode::VelocityChange);
}

void EnemyRaceScript::Register(pl::TypeBuilder<EnemyRaceScript>& t) {
    t.Field("fullTrack", &EnemyRaceScript::fullTrack);
    t.Field("myTrack_Waypoint", &EnemyRaceScript::myTrack_Waypoint);
    t.Field("curWaypointIndex", &EnemyRaceScript::curWaypointIndex);
    t.Field("totalRaceWaypoints", &EnemyRaceScript::totalRaceWaypoints);
    t.Field("normalSpeed", &EnemyRaceScript::normalSpeed);
    t.Field("appliedSpeed", &EnemyRaceScript::appliedSpeed);
    t.Field("isRacing", &EnemyRaceScript::isRacing);
    t.Field("myBehaviorController", &EnemyRaceScript::myBehaviorController);
    t.Field("myTransform", &EnemyRaceScript::myTransform);
    t.Field("myRigidbody", &EnemyRaceScript::myRigidbody);
    t.Field("myAnimator", &EnemyRaceScript::myAnimator);
    t.Method("StartRace", &EnemyRaceScript::StartRace);
    t.Method("Jump", &EnemyRaceScript::Jump);
    t.Routine("RandomizeSpeed", &EnemyRaceScript::RandomizeSpeed);
}
