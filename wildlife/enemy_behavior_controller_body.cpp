// The body in the world, whichever behaviour runs: kept on the ground and level, turned away from
// obstacles, its heading recorded for the spine to bend into turns, and swimming in water.
#include <algorithm>
#include <cstdint>

#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "wildlife/enemy_aggressive_script.h"
#include "wildlife/enemy_behavior_controller.h"
#include "wildlife/enemy_evasive_behavior.h"
#include "wildlife/enemy_idle_behavior.h"

namespace {
// The ray starts half a unit above the animal so that feet slightly sunk into the ground still
// find it. With a rayLength of 1.5 it reaches 1 unit below the animal's position.
constexpr float kGroundRayRise = 0.5f;
constexpr float kShortDropRise = 5;
constexpr float kFarDropRise = 200;
constexpr float kDropRayLength = 250;
constexpr float kDownForce = 9;
constexpr float kFishRayLength = 5;
constexpr float kFishTurnDegrees = 12;
constexpr float kAvoidRayLength = 1.5f;
constexpr float kAvoidTurnRate = 4;
constexpr float kAvoidSeconds = 1;
constexpr float kAvoidDegreesPerUnit = 25;  // 4 x 25 = 100 degrees a second
constexpr float kTurnToBend = -50;
constexpr float kMaxBendChange = 14;
constexpr float kBendEase = 0.3f;

// Tags an animal may be set down on. Water and Building are left out, so a drop that meets them
// first moves nothing.
bool IsSurface(const std::string& tag) {
    return tag == "Ground" || tag == "Wall";
}

bool IsObstacle(const std::string& tag) {
    return tag == "Wall" || tag == "Water" || tag == "Building" || tag == "Ground";
}

// Pitch and roll dropped, yaw kept.
void Level(pl::Transform& t) {
    t.SetEulerAngles({0, t.eulerAngles().y, 0});
}
}  // namespace

bool EnemyBehaviorController::GetCanFly() const {
    return myIdleBehavior && myIdleBehavior->canFly;
}

// Clears isGrounded without telling the idle behaviour, so the next ray in PlaceOnGround that hits
// something other than water reports a landing.
void EnemyBehaviorController::SetIsFlying() {
    if (myAnimator) {
        myAnimator->SetBool("isFlying", true);
        myAnimator->SetTrigger("fly");
    }
    isGrounded = false;
}

void EnemyBehaviorController::ReturnToBase(pl::Transform* lookTarget) {
    if (myAgressiveBehavior && myAgressiveBehavior->enabled() && !IsDead())
        myAgressiveBehavior->ReturnToBase(lookTarget);
}

// RollLooks repeats this by name every 0.1 seconds. A grabbed, dead or inactive animal gets a new
// randomFloat but is neither placed nor steered, so a carried one is not pulled back to the
// ground.
void EnemyBehaviorController::HandleConstantPositioning() {
    if (myAnimator) myAnimator->SetFloat("randomFloat", world().random().value());
    if (isGrabbed || IsDead() || !gameObject().activeInHierarchy()) return;
    const bool canFly = GetCanFly();
    // Fish skip the ground entirely and are held at the height stored when their looks were
    // rolled.
    if (myEnemyType == EnemyType::fish) {
        pl::Vector3 p = transform().position();
        p.y = initSpawnPos.y;
        transform().SetPosition(p);
    } else {
        PlaceOnGround(canFly);
    }
    AvoidObstacles();
}

// A short ray decides whether the animal stands on something. A hit on Ground or Wall only levels
// it, while any other hit drops a non-flier from 5 units up. The first miss after standing tries a
// drop from 200 units up, and later misses only add the downward push until the short ray hits
// again.
void EnemyBehaviorController::PlaceOnGround(bool canFly) {
    auto& physics = world().Service<pl::PhysicsWorld>();
    const auto mask = static_cast<std::uint32_t>(rayLayerMask);
    pl::Transform& t = transform();
    // Straight down onto the first surface the long ray finds.
    auto dropFrom = [&](float rise) {
        pl::RaycastHit below;
        // The ray is 250 long whatever the rise: from 5 up it reaches 245 below the animal, from
        // 200 up only 50 below. If the first thing hit is not a surface, the position stays as it
        // was.
        if (physics.Raycast(t.position() + pl::Vector3{0, rise, 0}, pl::Vector3::down(), below,
                            kDropRayLength, mask, pl::QueryTriggerInteraction::Ignore) &&
            IsSurface(below.tag())) {
            pl::Vector3 p = t.position();
            p.y = below.point.y;
            t.SetPosition(p);
        }
    };
    pl::RaycastHit hit;
    if (physics.Raycast(t.position() + pl::Vector3{0, kGroundRayRise, 0}, pl::Vector3::down(), hit, rayLength,
                        mask, pl::QueryTriggerInteraction::Ignore)) {
        if (IsSurface(hit.tag()))
            Level(t);
        else if (!canFly)
            dropFrom(kShortDropRise);
        // Water under the animal does not count as landing. The idle behaviour is told only when
        // the state changes, not on each call.
        if (!isGrounded && hit.tag() != "Water") {
            isGrounded = true;
            if (myIdleBehavior) myIdleBehavior->SetGrounded(true);
        }
        return;
    }
    // Runs once per loss of ground, because the flag is cleared here. After a successful drop the
    // flag stays false until the next call's short ray confirms the ground.
    if (isGrounded) {
        isGrounded = false;
        if (myIdleBehavior) myIdleBehavior->SetGrounded(false);
        Level(t);
        if (!canFly) dropFrom(kFarDropRise);
    }
    if (!canFly && myRigidbody) myRigidbody->AddForce({0, -kDownForce, 0});
}

// Also sets rayLength, which PlaceOnGround uses on its next call. Fish turn here directly, 12
// degrees per call, or about 120 degrees a second while a surface stays ahead. For the others this
// only chooses a turn, and Update carries it out frame by frame.
void EnemyBehaviorController::AvoidObstacles() {
    auto& physics = world().Service<pl::PhysicsWorld>();
    const auto mask = static_cast<std::uint32_t>(rayLayerMask);
    pl::RaycastHit hit;
    if (myEnemyType == EnemyType::fish) {
        rayLength = kFishRayLength;
        if (!avoidanceRayTransform) return;
        if (physics.Raycast(avoidanceRayTransform->position(), transform().forward(), hit, kFishRayLength,
                            mask, pl::QueryTriggerInteraction::Ignore) &&
            IsSurface(hit.tag()))
            transform().Rotate({0, kFishTurnDegrees, 0});
        return;
    }
    const bool hunting = myAgressiveBehavior && myAgressiveBehavior->enabled();
    // A hunter must be able to run straight at its target, so no new avoidance starts, and
    // rayLength keeps whatever value it had.
    if (hunting || isWallCrawler) return;
    rayLength = kAvoidRayLength;
    if (!avoidanceRayTransform) return;
    if (!physics.Raycast(avoidanceRayTransform->position(), avoidanceRayTransform->forward(), hit,
                         kAvoidRayLength, mask, pl::QueryTriggerInteraction::Ignore) ||
        !IsObstacle(hit.tag()))
        return;
    if (myIdleBehavior) myIdleBehavior->StopRotateAnimal();
    // The side is chosen once per avoidance. Choosing again on each hit could flip the turn as the
    // hit point moves and leave the animal swinging in place.
    if (!isAvoidingObstacle) {
        avoidanceRotateSpeed = DecidedAvoidanceDirection(hit.point) * kAvoidTurnRate;
        isAvoidingObstacle = true;
    }
    // Each new hit replaces the pending stop, so the turn lasts until one second after the last
    // hit.
    CancelInvoke("StopAvoidance");
    Invoke("StopAvoidance", kAvoidSeconds);
}

// Gives only a sign: a positive angle yields -1, and zero or a negative one yields 1. Times
// kAvoidTurnRate this becomes -4 or 4.
float EnemyBehaviorController::DecidedAvoidanceDirection(const pl::Vector3& hit) const {
    // Both points taken as directions from the world's origin, as the animals have always chosen.
    return pl::Vector3::SignedAngle(transform().position(), hit, pl::Vector3::up()) > 0 ? -1.0f : 1.0f;
}

void EnemyBehaviorController::Update() {
    if (isAvoidingObstacle)
        transform().Rotate({0, avoidanceRotateSpeed * world().time().deltaTime() * kAvoidDegreesPerUnit, 0});
}

void EnemyBehaviorController::LateUpdate() {
    // The heading is taken after the frame's turns, so the history holds this frame's turn.
    std::rotate(prevAngles.rbegin(), prevAngles.rbegin() + 1, prevAngles.rend());
    // The rotate moved each entry one place on and wrapped the oldest into slot 0, where last
    // frame's heading now replaces it.
    prevAngles[0] = curAngle;
    curAngle = transform().eulerAngles().y;
    BendSpine();
}

// perBoneChange is a queue with the newest bend in slot 0. Bone i reads slot i, the bend from i
// frames ago, so a turn travels along the bone list as a wave.
void EnemyBehaviorController::BendSpine() {
    if (IsDead() || animalsBendableBones.empty()) return;
    const float dt = world().time().deltaTime();
    // DeltaAngle takes the short way round, so going from 359 to 1 counts as 2 degrees, not -358.
    // In a frame of 0.02 seconds that gives 2 x -50 x 0.02 = -2, well inside the limit of 14.
    const float turn = pl::Mathf::Clamp(pl::Mathf::DeltaAngle(prevAngles[0], curAngle) * kTurnToBend * dt,
                                        -kMaxBendChange, kMaxBendChange);
    // Read before the rotate, while slot 0 still holds the last frame's value. From 0 towards -2,
    // an ease of 0.3 gives -0.6.
    const float newest = pl::Mathf::Lerp(perBoneChange[0], turn, kBendEase);
    std::rotate(perBoneChange.rbegin(), perBoneChange.rbegin() + 1, perBoneChange.rend());
    perBoneChange[0] = newest;
    const float m = myAnimator ? myAnimator->GetFloat("moveSpeed") : 0;
    // moveSpeed divides the bend below, so zero must stop here. The history above has already
    // advanced, and the bones keep their last rotation.
    if (m == 0) return;
    // Only as many bones bend as the history is long; the bend goes onto the rest pose, since the
    // animator does not pose the bones and a bend on last frame's bend would wind the spine up.
    const size_t n = std::min({animalsBendableBones.size(), kMaxBendableBones, restBoneRotations_.size()});
    for (size_t i = 0; i < n; ++i) {
        pl::Transform* bone = animalsBendableBones[i].boneTransform.get();
        if (!bone) continue;
        const float c = perBoneChange[i];
        const pl::Vector3& b = animalsBendableBones[i].boneBendAmount;
        boneBends_[i] = pl::Vector3::Lerp(boneBends_[i], {c * b.x / m, c * b.y, c * b.z}, kBendEase);
        bone->SetLocalRotation(restBoneRotations_[i] * pl::Quaternion::Euler(boneBends_[i]));
    }
}

void EnemyBehaviorController::OnTriggerEnter(pl::Collider& other) {
    if (other.CompareTag("Water")) SetWater(true);
}

void EnemyBehaviorController::OnTriggerExit(pl::Collider& other) {
    if (other.CompareTag("Water")) SetWater(false);
}

// Animals whose idle behaviour cannot swim ignore water altogether. The swimming pose starts only
// while this component is enabled but ends regardless, so a disabled animal leaving water does not
// stay in it.
void EnemyBehaviorController::SetWater(bool inWater) {
    if (!myIdleBehavior || !myIdleBehavior->canSwim) return;
    myIdleBehavior->SetWaterState(inWater);
    if (myEvasiveBehavior) myEvasiveBehavior->SetWaterState(inWater);
    if (myAnimator && (enabled() || !inWater)) myAnimator->SetBool("isSwimming", inWater);
}

// Invoke and InvokeRepeating find methods by these strings, so a renamed entry must be changed at
// its callers too.
void EnemyBehaviorController::RegisterBody(pl::TypeBuilder<EnemyBehaviorController>& t) {
    t.Method("HandleConstantPositioning", &EnemyBehaviorController::HandleConstantPositioning);
    t.Method("StopAvoidance", &EnemyBehaviorController::StopAvoidance);
    t.Method("SetIsFlying", &EnemyBehaviorController::SetIsFlying);
}
