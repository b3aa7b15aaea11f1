// Carrying and being carried: a member is picked up by the player or another member and put down
// again; a grown member walks up to a pup or a killed animal, carries it in its mouth and drops it.
#include <algorithm>

#include "pack/mate_aggressive_script.h"
#include "pack/mate_behavior_controller.h"
#include "pack/mate_follow_behavior.h"
#include "pack/mate_idle_behavior.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/ui/tween_system.h"
#include "wildlife/enemy_behavior_controller.h"

namespace {
constexpr float kPreyWalkSpeed = 10;  // units per second, within the bounds below
constexpr float kPreyWalkMin = 0.5f, kPreyWalkMax = 2;
constexpr float kPreyReach = 1;  // the member stops this far short of what it picks up
constexpr float kIdleAfterGrab = 2;
const pl::Vector3 kPreyLocalEuler{0, 180, 0};

void SetColliderOf(pl::GameObject& go, bool on) {
    if (auto* collider = go.GetComponent<pl::Collider>()) collider->SetEnabled(on);
}
}  // namespace

void MateBehaviorController::SetColliderOn(bool on) {
    if (myCapsule)
        myCapsule->SetEnabled(on);
    else
        SetColliderOf(gameObject(), on);
}

pl::Transform* MateBehaviorController::Grabbed(pl::GameObject* newCarrier) {
    myCarrier = newCarrier ? &newCarrier->transform() : nullptr;
    isGrabbed = true;
    SetGrounderOn(false);
    SetColliderOn(false);
    SetFightOn(false);
    SetIdleOn(false);
    SetFollowOn(false);
    if (myRigidbody) myRigidbody->useGravity = false;
    SetLookAtOn(false);
    canAct = false;
    SetAnimFloat("moveSpeed", 0);
    SetAnimTrigger("grab");
    SetAnimBool("isGrabbed", true);
    return myModel ? myModel.get() : &transform();
}

void MateBehaviorController::Released() {
    myCarrier = nullptr;
    SetGrounderOn(true);
    SetUpright();
    if (myRigidbody) myRigidbody->useGravity = true;
    isGrabbed = false;
    SetColliderOn(true);
    SetIdleOn(true);
    canAct = true;
    SetAnimBool("isGrabbed", false);
    // Put down in water it swims at once: its relay heard the water while it hung.
    if (isSwimming) EnterWater();
}

void MateBehaviorController::InitiateCarryPrey(pl::GameObject* preyObj) {
    if (!preyObj || preyObj == &gameObject()) return;
    tempPrey = preyObj;
    SetIdleOn(false);
    SetFollowOn(false);
    SetLookAtOn(false);
    SetPhysics(false);
    const pl::Vector3 prey = preyObj->transform().position();
    Face(prey);
    const float seconds = std::clamp(pl::Vector3::Distance(transform().position(), prey) / kPreyWalkSpeed,
                                     kPreyWalkMin, kPreyWalkMax);
    world()
        .Service<pl::TweenSystem>()
        .Move(gameObject(), LerpByDistance(prey, transform().position(), kPreyReach), seconds)
        .OnCompleteCall(*this, "GrabPrey");
    canAct = false;
    isFollowing = false;
}

void MateBehaviorController::GrabPrey() {
    pl::GameObject* prey = tempPrey.get();
    tempPrey = nullptr;
    if (curPrey || carryingPrey || !prey) {
        // Already carrying, or what it walked to is gone: the walk switched everything off, so the
        // member would otherwise stand unable to act until a revival or a wake-up.
        canAct = true;
        Idle();
        return;
    }
    carryingPrey = true;
    curPrey = prey;
    pl::Transform* hung = nullptr;
    if (prey->CompareTag("Enemy")) {
        if (auto* animal = prey->GetComponent<EnemyBehaviorController>())
            hung = animal->Grabbed(&gameObject());
    } else if (auto* member = prey->GetComponent<MateBehaviorController>()) {
        hung = member->Grabbed(&gameObject());
    }
    pl::Transform& p = prey->transform();
    const float drop = hung ? pl::Vector3::Distance(p.position(), hung->position()) : 0;
    const float scale = transform().localScale().x;
    if (mouthTreatPosition) p.SetParent(mouthTreatPosition.get(), true);
    p.SetLocalPosition({0, scale != 0 ? -drop / scale : 0, 0});
    p.SetLocalEulerAngles(kPreyLocalEuler);
    SetColliderOf(*prey, false);
    if (auto* body = prey->GetComponent<pl::Rigidbody>()) {
        body->isKinematic = false;
        body->SetVelocity(pl::Vector3::zero());
        body->isKinematic = true;
    }
    canAct = true;
    Invoke("Idle", kIdleAfterGrab);
}

void MateBehaviorController::ReleasePrey() {
    pl::GameObject* prey = curPrey.get();
    if (!prey) {
        // Prey destroyed while held still frees the mouth, or the member could never carry again.
        carryingPrey = false;
        curPrey = nullptr;
        return;
    }
    if (prey->CompareTag("Puppy") || prey->CompareTag("Mate")) {
        if (auto* member = prey->GetComponent<MateBehaviorController>()) member->Released();
    } else {
        if (auto* animal = prey->GetComponent<EnemyBehaviorController>()) animal->Released();
        SetColliderOf(*prey, true);
    }
    if (auto* body = prey->GetComponent<pl::Rigidbody>()) body->isKinematic = false;
    prey->transform().SetParent(nullptr, true);
    curPrey = nullptr;
    carryingPrey = false;
}

void MateBehaviorController::RegisterCarrying(pl::TypeBuilder<MateBehaviorController>& t) {
    t.Method("Released", &MateBehaviorController::Released);
    t.Method("InitiateCarryPrey", &MateBehaviorController::InitiateCarryPrey);
    t.Method("GrabPrey", &MateBehaviorController::GrabPrey);
    t.Method("ReleasePrey", &MateBehaviorController::ReleasePrey);
}
