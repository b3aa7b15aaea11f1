/*
 * Drives a quest animal that stands still until a collider tagged "Player" touches it and then
 * flees. Run sets isRunning and draws a heading, and from then on Update grounds, turns and moves
 * the animal each frame. Beside it run a timed check, which ends the flight once the player is far
 * enough away, and a routine that now and then redraws the heading. They work together only
 * through the fields Update reads, such as isRunning, targetRotation and moveMultiplier.
 */
#include "pack/quest_animal.h"

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "player/player_controller.h"

namespace {
constexpr float kMinPace = 1, kMaxPace = 1.3f;
constexpr float kAnimatorSpeed = 2;      // the animator's "moveSpeed" while it runs
constexpr float kRayRise = 0.5f;         // the ground and obstacle rays start this far up
constexpr float kAvoidanceTurn = 4;      // times the avoidance side
constexpr float kAvoidanceDegrees = 25;  // per second per unit of avoidance speed
constexpr float kHeadingEase = 5;        // the heading closes 1/5 of its gap per second

bool TagIn(const pl::RaycastHit& hit, std::initializer_list<const char*> tags) {
    for (const char* t : tags)
        if (hit.tag() == t) return true;
    return false;
}
}  // namespace

void QuestAnimal::OnEnable() {
    myTransform = &transform();
    if (SimManager* s = SimManager::instance.get())
        if (s->curPlayer) playerTransform = &s->curPlayer->transform();
    // Read after playerTransform is looked up, since PlayerYaw gives 0 without it.
    targetRotation = PlayerYaw();
    SetMoveSpeed(kAnimatorSpeed);
    moveMultiplier = world().random().Range(kMinPace, kMaxPace);
    Invoke("ReturnToIdle", kIdleCheckSeconds);
    StartRoutine("ChangeAngleRandomly");
}

void QuestAnimal::OnDisable() {
    // With no name given this drops the pending idle check as well, so enabling the animal again
    // does not leave two checks running.
    CancelInvoke();
}

void QuestAnimal::OnTriggerEnter(pl::Collider& other) {
    if (other.CompareTag("Player")) Run();
}

void QuestAnimal::Run() {
    isRunning = true;
    PickHeading();
    SetMoveSpeed(kAnimatorSpeed);
}

void QuestAnimal::ReturnToIdle() {
    const pl::Vector3 player = playerTransform ? playerTransform->position() : pl::Vector3::zero();
    // At exactly 30 the animal runs on and looks again in 15 seconds. Without a player the
    // distance is measured from the world's origin.
    if (pl::Vector3::Distance(transform().position(), player) > kEscapeDistance) {
        SetMoveSpeed(0);
        isRunning = false;
        return;
    }
    Invoke("ReturnToIdle", kIdleCheckSeconds);
}

pl::Routine QuestAnimal::ChangeAngleRandomly() {
    while (true) {
        co_await pl::WaitForSeconds{kAngleChangeSeconds};
        // Half of the draws change nothing, so a new heading comes about every four seconds on
        // average.
        if (world().random().Range(0.0f, 1.0f) < 0.5f) PickHeading();
    }
}

void QuestAnimal::Update() {
    if (!isRunning) return;
    pl::Transform& me = transform();
    auto& physics = world().Service<pl::PhysicsWorld>();
    const auto mask = static_cast<std::uint32_t>(rayLayerMask);
    const float dt = world().time().deltaTime();
    // Taken before the grounding below moves the animal, so both rays of a frame start at the same
    // point.
    const pl::Vector3 origin = me.position() + pl::Vector3{0, kRayRise, 0};
    pl::RaycastHit hit;
    // The ray starts 0.5 above the animal, so a length of 1.5 reaches 1 below it. On a miss or
    // another tag the height stays as it was.
    if (physics.Raycast(origin, pl::Vector3::down(), hit, rayLength, mask,
                        pl::QueryTriggerInteraction::Ignore) &&
        TagIn(hit, {"Ground", "Wall"})) {
        // Pitch and roll are cleared and the yaw is kept, so that forward stays level.
        me.SetEulerAngles({0, me.eulerAngles().y, 0});
        const pl::Vector3 at = me.position();
        me.SetPosition({at.x, hit.point.y, at.z});
    }
    rayLength = kRunningRayLength;
    if (physics.Raycast(origin, me.forward(), hit, rayLength, mask, pl::QueryTriggerInteraction::Ignore) &&
        TagIn(hit, {"Wall", "Water", "Building", "Ground"})) {
        // The side is chosen once per avoidance; choosing again on each hit could flip the turn
        // halfway. The speed is 4 or -4, which makes 100 degrees per second below.
        if (!isAvoidingObstacle) avoidanceRotateSpeed = kAvoidanceTurn * DecidedAvoidanceDirection(hit);
        isAvoidingObstacle = true;
        // Each hit restarts the timer, so the turn ends one second after the last hit and not
        // after the first.
        CancelInvoke("StopAvoidance");
        Invoke("StopAvoidance", kAvoidanceSeconds);
    }
    const float yaw = me.eulerAngles().y;
    // DeltaAngle takes the short way round: from yaw 350 to 10 the gap is 20, so the turn starts
    // at 4 degrees per second and slows as the gap shrinks.
    if (yaw != targetRotation)
        me.Rotate(pl::Vector3::up(), dt * pl::Mathf::DeltaAngle(yaw, targetRotation) / kHeadingEase,
                  pl::Space::World);
    if (isAvoidingObstacle) me.Rotate(pl::Vector3::up(), avoidanceRotateSpeed * dt * kAvoidanceDegrees);
    // Uses the heading after this frame's turns. A moveSpeed of 5 with a pace of 1 to 1.3 covers 5
    // to 6.5 units per second.
    me.SetPosition(me.position() + me.forward() * (moveSpeed * moveMultiplier * dt));
}

float QuestAnimal::DecidedAvoidanceDirection(const pl::RaycastHit& hit) const {
    const float angle = pl::Vector3::SignedAngle(transform().position(), hit.point, pl::Vector3::up());
    return angle > 0 ? -1.0f : 1.0f;
}

float QuestAnimal::PlayerYaw() const {
    return playerTransform ? playerTransform->eulerAngles().y : 0.0f;
}

void QuestAnimal::PickHeading() {
    auto& random = world().random();
    // A player yaw of 90 gives a heading from 70 to 110. The sum may leave 0..360, which
    // DeltaAngle in Update copes with.
    targetRotation = PlayerYaw() + random.Range(-kHeadingSpread, kHeadingSpread);
    moveMultiplier = random.Range(kMinPace, kMaxPace);
}

// Sets the animator's parameter only; the moveSpeed field, which Update moves by, is untouched, so
// isRunning is what stops the animal.
void QuestAnimal::SetMoveSpeed(float speed) {
    if (myAnimator) myAnimator->SetFloat("moveSpeed", speed);
}

void QuestAnimal::Register(pl::TypeBuilder<QuestAnimal>& t) {
    t.Inherit<QuestCollectible>();
    t.Field("myAnimator", &QuestAnimal::myAnimator);
    t.Field("myRigidbody", &QuestAnimal::myRigidbody);
    t.Field("playerTransform", &QuestAnimal::playerTransform);
    t.Field("myTransform", &QuestAnimal::myTransform);
    t.Field("moveSpeed", &QuestAnimal::moveSpeed);
    t.Field("moveMultiplier", &QuestAnimal::moveMultiplier);
    t.Field("lockedOn", &QuestAnimal::lockedOn);
    t.Field("myAudio", &QuestAnimal::myAudio);
    t.Field("startFollowSound", &QuestAnimal::startFollowSound);
    t.Field("targetRotation", &QuestAnimal::targetRotation);
    t.Field("isRunning", &QuestAnimal::isRunning);
    t.Field("rayLayerMask", &QuestAnimal::rayLayerMask);
    t.Field("rayLength", &QuestAnimal::rayLength);
    t.Field("isAvoidingObstacle", &QuestAnimal::isAvoidingObstacle);
    t.Field("avoidanceRotateSpeed", &QuestAnimal::avoidanceRotateSpeed);
    // Invoke and StartRoutine find these by name, so the strings here and at those calls must
    // change together.
    t.Method("Run", &QuestAnimal::Run);
    t.Method("ReturnToIdle", &QuestAnimal::ReturnToIdle);
    t.Method("StopAvoidance", &QuestAnimal::StopAvoidance);
    t.Routine("ChangeAngleRandomly", &QuestAnimal::ChangeAngleRandomly);
}
