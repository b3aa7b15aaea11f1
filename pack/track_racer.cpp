#include "pack/track_racer.h"

#include "platform/core/world.h"
#include "platform/physics/collider.h"

namespace {
constexpr float kSpeedVariation = 0.1f;  // a share of the normal speed either way
constexpr float kSpeedRollMinSeconds = 3;
constexpr float kSpeedRollMaxSeconds = 6;
}  // namespace

void TrackRacer::FetchBody() {
    if (!myTransform) myTransform = &transform();
    if (!myRigidbody) myRigidbody = GetComponent<pl::Rigidbody>();
}

void TrackRacer::OnDisable() {
    isRacing = false;
}

void TrackRacer::SetRaceValues(const std::vector<pl::Ref<pl::Transform>>& track) {
    fullTrack = track;
    totalRaceWaypoints = int(track.size());
    curWaypointIndex = 0;
    myTrack_Waypoint = track.empty() ? nullptr : track.front().get();
}

void TrackRacer::StartRace() {
    isRacing = true;
    StopRoutine("RandomizeSpeed");  // one speed roll per race
    StartRoutine("RandomizeSpeed");
}

pl::Routine TrackRacer::RandomizeSpeed() {
    while (isRacing && enabled()) {
        pl::Random& random = world().random();
        appliedSpeed = normalSpeed * random.Range(1 - kSpeedVariation, 1 + kSpeedVariation);
        co_await pl::WaitForSeconds{random.Range(kSpeedRollMinSeconds, kSpeedRollMaxSeconds)};
    }
}

void TrackRacer::FinishRace() {
    myTrack_Waypoint = nullptr;
    curWaypointIndex = 0;
    totalRaceWaypoints = 0;
    isRacing = false;
    OnFinishedTrack();
}

void TrackRacer::FixedUpdate() {
    if (!isRacing) return;
    // An empty track (or one whose waypoint is gone) is run at once.
    if (!myTrack_Waypoint) {
        FinishRace();
        return;
    }
    if (pl::Vector3::Distance(transform().position(), myTrack_Waypoint->position()) > kArrivalDistance) {
        // The whole velocity, so a racer does not keep falling speed or drift sideways.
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
    FinishRace();
}

void TrackRacer::Update() {
    pl::Transform& body = transform();
    const pl::Vector3 e = body.eulerAngles();
    if (!myTrack_Waypoint) {
        body.SetEulerAngles({0, e.y, 0});
        return;
    }
    const pl::Vector3 toWaypoint = myTrack_Waypoint->position() - body.position();
    if (toWaypoint.magnitude() <= kArrivalDistance || IsAvoidingObstacle()) return;
    // Only the heading turns: the body keeps the pitch and roll the ground gave it. The turn is
    // taken between level rotations, so a tilted body's angles cannot read as a half turn.
    const pl::Vector3 flat{toWaypoint.x, 0, toWaypoint.z};
    if (flat.magnitude() < 1e-4f) return;
    const pl::Quaternion facing = pl::Quaternion::LookRotation(flat);
    const float turn = world().time().deltaTime() * kTurnRate;
    const float yaw = pl::Quaternion::Slerp(pl::Quaternion::Euler(0, e.y, 0), facing, turn).eulerAngles().y;
    body.SetEulerAngles({e.x, yaw, e.z});
}

void TrackRacer::OnTriggerEnter(pl::Collider& other) {
    if (other.CompareTag("JumpCollider")) Jump();
}

void TrackRacer::Jump() {
    if (myRigidbody) myRigidbody->AddForce(pl::Vector3::up() * kJumpSpeed, pl::ForceMode::VelocityChange);
}
