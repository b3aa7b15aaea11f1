// A member in water: its relay reports the water's edge, the member floats at the surface (the
// young higher, by age) with its height held, and its mouth's detector catches fish that feed the
// player.
#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"
#include "pack/mate_follow_behavior.h"
#include "pack/mate_idle_behavior.h"
#include "platform/core/world.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/tween_system.h"

namespace {
// The surface is looked for from above the member down through it.
constexpr float kSurfaceRayLift = 10, kSurfaceRayLength = 30;
constexpr float kFloatPerAge = 2;  // adults at the surface, the young 2 and pups 4 above it
constexpr float kOverWaterMargin = 0.5f;
constexpr int kSwimConstraints = pl::RigidbodyConstraints::FreezePositionY |
                                 pl::RigidbodyConstraints::FreezeRotationX |
                                 pl::RigidbodyConstraints::FreezeRotationZ;
constexpr int kLandConstraints =
    pl::RigidbodyConstraints::FreezeRotationX | pl::RigidbodyConstraints::FreezeRotationZ;
constexpr float kFishReach = 0.3f;  // the member stops this far short of the fish
constexpr float kFishLungeSeconds = 0.2f;
}  // namespace

void MateBehaviorController::EnterWater() {
    heldAboveWater_ = false;
    if (myIdleBehavior) myIdleBehavior->inWater = true;
    if (myFollowBehavior) myFollowBehavior->inWater = true;
    isSwimming = true;
    SetAnimTrigger("swim");
    SetAnimBool("isSwimming", true);
    SetGrounderOn(false);
    // While it hangs from a carrier its body stays as the carrier holds it; Released swims it.
    if (isGrabbed || !myRigidbody) return;
    pl::Rigidbody& body = *myRigidbody;
    body.useGravity = false;
    body.isKinematic = false;
    pl::Vector3 v = body.velocity();
    v.y = 0;
    body.SetVelocity(v);
    SetUpright();
    pl::Vector3 at = transform().position();
    pl::RaycastHit hit;
    // The water is a trigger: this ray looks for it whatever the world's query setting.
    if (world().Service<pl::PhysicsWorld>().Raycast(
            at + pl::Vector3::up() * kSurfaceRayLift, pl::Vector3::down(), hit, kSurfaceRayLength,
            std::uint32_t(rayLayerMask), pl::QueryTriggerInteraction::Collide) &&
        hit.tag() == "Water") {
        at.y = hit.point.y + kFloatPerAge * float(curAgeIndex);
        transform().SetPosition(at);
    }
    body.constraints = kSwimConstraints;
}

bool MateBehaviorController::StillOverWater() {
    if (!isSwimming || isGrabbed) return false;
    pl::RaycastHit hit;
    const float reach = kFloatPerAge * float(curAgeIndex) + kOverWaterMargin;
    return world().Service<pl::PhysicsWorld>().Raycast(
               transform().position() + pl::Vector3::up() * kOverWaterMargin, pl::Vector3::down(), hit,
               reach + kOverWaterMargin, std::uint32_t(rayLayerMask), pl::QueryTriggerInteraction::Collide) &&
           hit.tag() == "Water";
}

void MateBehaviorController::LeaveWater() {
    // Lifted above the surface, the young leave their relay's water upward: that is no way out of it.
    if (curAgeIndex > 0 && !heldAboveWater_ && StillOverWater()) {
        heldAboveWater_ = true;
        return;
    }
    heldAboveWater_ = false;
    SetAnimBool("isSwimming", false);
    if (myIdleBehavior) myIdleBehavior->inWater = false;
    if (myFollowBehavior) myFollowBehavior->inWater = false;
    isSwimming = false;
    SetGrounderOn(true);
    if (isGrabbed) return;
    if (!myRigidbody) myRigidbody = GetComponent<pl::Rigidbody>();
    if (!myRigidbody) return;
    myRigidbody->useGravity = true;
    myRigidbody->constraints = kLandConstraints;
}

void MateBehaviorController::EatFish(pl::GameObject* eatObject) {
    if (!eatObject) return;
    SetAnimTrigger("eat");
    const pl::Vector3 fish = eatObject->transform().position();
    if (SimManager* sim = SimManager::instance.get()) sim->EatFish(fish);
    eatObject->SetActive(false);
    Face(fish);
    world()
        .Service<pl::TweenSystem>()
        .Move(gameObject(), LerpByDistance(fish, transform().position(), kFishReach), kFishLungeSeconds)
        .SetEase(pl::Ease::Linear);
}

void MateBehaviorController::RegisterWater(pl::TypeBuilder<MateBehaviorController>& t) {
    t.Method("EnterWater", &MateBehaviorController::EnterWater);
    t.Method("LeaveWater", &MateBehaviorController::LeaveWater);
    t.Method("EatFish", &MateBehaviorController::EatFish);
}
