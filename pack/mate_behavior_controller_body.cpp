// What a member's body does every frame whatever its behaviour: it remembers its heading, keeps to
// the ground, steers round walls, water and steep ground, nibbles at a treat it is fed, and bends
// its spine with its turns after the frame's movement.
#include <algorithm>
#include <cmath>

#include "pack/mate_aggressive_script.h"
#include "pack/mate_behavior_controller.h"
#include "pack/mate_follow_behavior.h"
#include "pack/mate_idle_behavior.h"
#include "pack/race_script.h"
#include "platform/core/world.h"
#include "platform/physics/physics_world.h"
#include "player/player_controller.h"

namespace {
// Ground keeping: a short ray from just above the feet, and when it misses a longer one from well
// above that still finds ground 2 to 5 below (a step down over an edge).
constexpr float kGroundRayLift = 0.3f, kGroundRayLength = 2;
constexpr float kEdgeRayLift = 5, kEdgeRayLength = 10;
// Avoidance: the forward ray's reach, the side rays' reach and the room a clear side counts as.
constexpr float kAvoidRayLength = 1.5f;
constexpr float kSideRayLength = 10, kClearRoom = 20;
constexpr float kAvoidTurnRate = 3;         // avoidanceRotateSpeed before its sign
constexpr float kAvoidDegreesPerUnit = 20;  // 3 x 20 = 60 degrees a second
constexpr float kAvoidSeconds = 1;
// Nibbling: the head this close to the treat bites, farther off it barks now and then.
constexpr float kBiteReach = 1;
constexpr float kBarkChance = 0.01f;  // per frame
// Spine: a degree of turn in a frame bends by this times the frame time, within the bounds, and
// each frame moves this share of the way.
constexpr float kBendPerDegree = -50, kMaxBend = 14, kBendEase = 0.3f;
constexpr float kStill = 0.01f;  // |moveSpeed| below this is standing still
constexpr size_t kMaxBentBones = 5;

const pl::AnimatorParameterId kRandomFloat{"randomFloat"};
const pl::AnimatorParameterId kMoveSpeed{"moveSpeed"};
const pl::AnimatorParameterId kIsLying{"isLying"};
const pl::AnimatorParameterId kIsSitting{"isSitting"};
const pl::AnimatorParameterId kBite{"bite"};
const pl::AnimatorParameterId kBark{"bark"};

bool IsGround(const pl::RaycastHit& hit) {
    const std::string& tag = hit.tag();
    return tag == "Ground" || tag == "Wall";
}

bool IsObstacle(const pl::RaycastHit& hit) {
    const std::string& tag = hit.tag();
    return tag == "Wall" || tag == "Water" || tag == "Ground";
}

bool On(const pl::Component* c) {
    return c && c->enabled();
}

template <class T>
void ShiftIn(std::array<float, MateBehaviorController::kBendHistory>& history, T newest) {
    std::copy_backward(history.begin(), history.end() - 1, history.end());
    history[0] = newest;
}
}  // namespace

pl::Vector3 MateBehaviorController::LerpByDistance(const pl::Vector3& A, const pl::Vector3& B, float x) {
    return PlayerController::LerpByDistance(A, B, x);
}

void MateBehaviorController::Update() {
    ShiftIn(prevAngles, curAngle);
    curAngle = transform().eulerAngles().y;
    const float draw = world().random().value();
    if (myAnimator) myAnimator->SetFloat(kRandomFloat, draw);
    if (heldAboveWater_ && !StillOverWater()) {
        heldAboveWater_ = false;
        LeaveWater();
    }
    if (isGrabbed || isSwimming) return;
    KeepToGround();
    AvoidObstacles();
    Nibble();
}

void MateBehaviorController::SetUpright() {
    transform().SetEulerAngles({0, transform().eulerAngles().y, 0});
}

void MateBehaviorController::KeepToGround() {
    auto& physics = world().Service<pl::PhysicsWorld>();
    const auto mask = std::uint32_t(rayLayerMask);
    pl::Vector3 at = transform().position();
    pl::RaycastHit hit;
    if (physics.Raycast(at + pl::Vector3::up() * kGroundRayLift, pl::Vector3::down(), hit, kGroundRayLength,
                        mask)) {
        if (!IsGround(hit)) return;
        at.y = hit.point.y;
        transform().SetPosition(at);
        SetUpright();
    } else if (physics.Raycast(at + pl::Vector3::up() * kEdgeRayLift, pl::Vector3::down(), hit,
                               kEdgeRayLength, mask) &&
               IsGround(hit)) {
        at.y = hit.point.y;
        transform().SetPosition(at);
    }
}

void MateBehaviorController::AvoidObstacles() {
    if (!isAvoidingObstacle) {
        if (On(myAggressiveBehavior.get()) || !avoidanceRayTransform) return;
        if (!On(myIdleBehavior.get()) && !On(myFollowBehavior.get()) && !On(myRaceScript.get())) return;
        pl::RaycastHit hit;
        const pl::Transform& ray = *avoidanceRayTransform;
        if (!world().Service<pl::PhysicsWorld>().Raycast(ray.position(), ray.forward(), hit, kAvoidRayLength,
                                                         std::uint32_t(rayLayerMask)) ||
            !IsObstacle(hit))
            return;
        if (On(myIdleBehavior.get()) && myIdleBehavior->speedLevel == MateIdleBehavior::Speed::still)
            myIdleBehavior->Walk();
        avoidanceRotateSpeed = kAvoidTurnRate * float(DecideLeftOrRightAvoid());
        isAvoidingObstacle = true;
        CancelInvoke("StopAvoidance");
        Invoke("StopAvoidance", kAvoidSeconds);
    }
    const float degrees = avoidanceRotateSpeed * world().time().deltaTime() * kAvoidDegreesPerUnit;
    transform().Rotate(pl::Vector3::up(), degrees, pl::Space::Self);
}

int MateBehaviorController::DecideLeftOrRightAvoid() {
    auto& physics = world().Service<pl::PhysicsWorld>();
    const pl::Vector3 at = transform().position();
    auto room = [&](const pl::Ref<pl::Transform>& side) {
        pl::RaycastHit hit;
        if (side &&
            physics.Raycast(side->position(), side->forward(), hit, kSideRayLength,
                            std::uint32_t(rayLayerMask)) &&
            IsObstacle(hit))
            return pl::Vector3::Distance(at, hit.point);
        return kClearRoom;
    };
    const float left = room(leftAvoidRayTransform);
    const float right = room(rightAvoidRayTransform);
    return left > right ? -1 : 1;
}

void MateBehaviorController::Nibble() {
    if (!isFeeding || !curTreat || !myAnimator) return;
    const pl::Transform* head =
        animalsSizeBones.headTransform ? animalsSizeBones.headTransform.get() : &transform();
    if (pl::Vector3::Distance(head->position(), curTreat->position()) <= kBiteReach)
        myAnimator->SetTrigger(kBite);
    else if (world().random().value() < kBarkChance)
        myAnimator->SetTrigger(kBark);
}

void MateBehaviorController::LateUpdate() {
    BendSpine();
}

void MateBehaviorController::BendSpine() {
    const float dt = world().time().deltaTime();
    const float turn = pl::Mathf::DeltaAngle(prevAngles[0], curAngle);
    const float bend = std::clamp(turn * kBendPerDegree * dt, -kMaxBend, kMaxBend);
    ShiftIn(perBoneChange, Lerp(perBoneChange[0], bend, kBendEase));
    if (!myAnimator) return;
    const float moveSpeed = myAnimator->GetFloat(kMoveSpeed);
    if (std::fabs(moveSpeed) < kStill || myAnimator->GetBool(kIsLying) || myAnimator->GetBool(kIsSitting))
        return;
    const size_t n = std::min({animalsBendableBones.size(), kMaxBentBones, perBoneChange.size()});
    for (size_t i = 0; i < n; ++i) {
        pl::Transform* bone = animalsBendableBones[i].boneTransform.get();
        if (!bone) continue;
        const float b = perBoneChange[i];
        const pl::Vector3& v = animalsBendableBones[i].boneBendAmount;
        const pl::Vector3 offset{b * v.x / moveSpeed, b * v.y, b * v.z};
        bone->SetLocalEulerAngles(boneRest_[i] + offset * kBendEase);
    }
}

void MateBehaviorController::RegisterBody(pl::TypeBuilder<MateBehaviorController>& t) {
    t.Method("StopAvoidance", &MateBehaviorController::StopAvoidance);
    RegisterCarrying(t);
    RegisterWater(t);
}
