// Carrying: killed prey in the mouth (or, in flight, the feet), large prey dragged along, a pack
// pup, and loose objects such as snacks and lit torches; fish caught with the mouth.
#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"
#include "platform/core/world.h"
#include "platform/media/camera_shake.h"
#include "platform/physics/collider.h"
#include "platform/ui/tween_system.h"
#include "player/player_controller.h"
#include "player/touch_follow_camera.h"
#include "wildlife/enemy_behavior_controller.h"

namespace {
// GrabBaby compares curAgeIndex with this for equality, so just this one age is refused a pup.
constexpr int kBabyAge = 2;
// The species that drag prey of size level 2 instead of carrying it.
constexpr int kDragsMidSizeA = 1;
// Both species still carry prey of level 1 in the mouth; at level 2 GrabPrey sends them to the
// dragging branch.
constexpr int kDragsMidSizeB = 6;
const pl::Vector3 kPreyLocalEuler{0, -90, 0};
const pl::Vector3 kBabyLocalEuler{90, -90, 0};
constexpr float kFishReach = 0.3f;  // the animal stops this far short of the fish
constexpr float kFishLungeSeconds = 0.2f;
}  // namespace

// Hands the object over from physics to its parent transform. The velocity is cleared before the
// body turns kinematic, so no old motion is left to resume when it becomes dynamic again. An
// object without a collider or a rigidbody just skips that half.
void PlayerController::SetCarried(pl::GameObject& prey, bool carried) {
    if (auto* collider = prey.GetComponent<pl::Collider>()) collider->SetEnabled(!carried);
    if (auto* body = prey.GetComponent<pl::Rigidbody>()) {
        if (carried) body->SetVelocity(pl::Vector3::zero());
        body->isKinematic = carried;
    }
}

// Has three outcomes: small prey hangs from an anchor, larger prey is dragged by a meat eater, and
// a plant eater merely keeps it as curPrey with no flag set. needDrag forces the second or third
// outcome whatever the size.
void PlayerController::GrabPrey(pl::GameObject* preyObj, bool needDrag, int dinoSizeLevel) {
    // One animal at a time. curPrey is tested besides the flag because prey that a plant eater
    // left lying is held without carryingPrey.
    if (curPrey || carryingPrey || !preyObj) return;
    auto* controller = preyObj->GetComponent<EnemyBehaviorController>();
    if (!controller) return;  // only a wild animal is prey
    // Comes after the checks, so a grab that is refused leaves the current lock as it was.
    UnlockFromEnemy(nullptr, true);
    curPrey = preyObj;
    pl::Transform* body = controller->Grabbed(&gameObject());
    // Level 1 fits every mouth, level 2 all but the two dragging species, and any other level
    // none. Species 1 with level 2 gives false and drags; species 3 with level 2 gives true and
    // carries.
    const bool mouthSized = dinoSizeLevel == 1 || (dinoSizeLevel == 2 && curAnimalIndex != kDragsMidSizeA &&
                                                   curAnimalIndex != kDragsMidSizeB);
    if (!needDrag && mouthSized) {
        // The feet are used only off the ground, by a flier that has a foot anchor; every other
        // case falls back to the mouth.
        pl::Transform* anchor = !isGrounded && animal.canFly && animal.legTreatPosition
                                    ? animal.legTreatPosition.get()
                                    : animal.mouthTreatPosition.get();
        pl::Transform& prey = preyObj->transform();
        // Hung by its middle: the prey's root sits as far below the anchor as its body is from it.
        const float d = body ? pl::Vector3::Distance(prey.position(), body->position()) : 0.0f;
        // The distance is in world units but the offset is local, so it is divided by the animal's
        // scale. With the body 0.6 from the root and a scale of 2, the local offset is -0.3, which
        // is 0.6 again under an anchor that inherits the scale. A zero scale gives no offset
        // instead of a division by zero.
        const float s = myTransform ? myTransform->localScale().x : 1.0f;
        if (anchor) prey.SetParent(anchor, true);
        prey.SetLocalPosition({0, s != 0 ? -d / s : 0.0f, 0});
        prey.SetLocalEulerAngles(kPreyLocalEuler);
        carryingPrey = true;
        isDragging = false;
    } else if (animal.isCarnivore) {
        DragPrey(preyObj);
    } else {
        // A plant eater leaves it lying, held as curPrey until the next release.
        return;
    }
    // Reached by carried and dragged prey alike. The plant eater's early return skips it, so prey
    // left lying keeps its collider and its physics, and the eat button stays as it was.
    SetCarried(*preyObj, true);
    if (eatButton) eatButton->SetActive(false);
}

// Expects curPrey to be set already, as GrabPrey does: ReleasePrey finds the object to detach
// through curPrey alone, not through its parent.
void PlayerController::DragPrey(pl::GameObject* preyObj) {
    if (!preyObj) return;
    if (animal.animalTransform) preyObj->transform().SetParent(animal.animalTransform.get(), true);
    // Dragging counts as carrying, so tests of carryingPrey, such as the one in Attack, cover
    // both; isDragging tells them apart.
    carryingPrey = isDragging = true;
    if (animal.animator) {
        // The trigger starts the drag once, while the bool holds it until ReleasePrey sets it to
        // false.
        animal.animator->SetTrigger("drag");
        animal.animator->SetBool("isDragging", true);
    }
    HideRunButton();
}

void PlayerController::GrabBaby(pl::GameObject* babyToCarry) {
    // A pup is not swapped for held prey: whatever is in curPrey must be released first. Swimming
    // and a lock on an enemy refuse the pickup too.
    if (!babyToCarry || curPrey || isSwimming || lockedOnEnemy || curAgeIndex == kBabyAge) return;
    auto* pup = babyToCarry->GetComponent<MateBehaviorController>();
    if (!pup) return;  // only a pack pup is picked up this way
    carryingPrey = true;
    curPrey = babyToCarry;
    pup->Grabbed(&gameObject());
    pl::Transform& baby = babyToCarry->transform();
    if (animal.mouthTreatPosition) baby.SetParent(animal.mouthTreatPosition.get(), true);
    if (auto* body = babyToCarry->GetComponent<pl::Rigidbody>()) {
        // The body is made dynamic for the moment its velocity is cleared, in case it was
        // kinematic before, and then kinematic so that it follows the mouth.
        body->isKinematic = false;
        body->SetVelocity(pl::Vector3::zero());
        body->isKinematic = true;
    }
    // The pup's root sits right on the anchor, without the hanging offset that GrabPrey works out
    // for prey.
    baby.SetLocalPosition(pl::Vector3::zero());
    baby.SetLocalEulerAngles(kBabyLocalEuler);
}

void PlayerController::GrabPhysicsObject(pl::GameObject* carryObj) {
    if (!carryObj) return;
    // Prey and loose objects exclude each other, so the prey goes before the object is attached.
    ReleasePrey();
    // One object at a time: the one held before is put down.
    if (curCarryObject.get() != carryObj) ReleasePhysicsObject();
    // Picks by isGrounded alone. Grabbing the held object again skips its release and attaches it
    // afresh, so one taken on the ground moves from mouth to feet when grabbed again in the air.
    pl::Transform* anchor = isGrounded ? animal.mouthTreatPosition.get() : animal.legTreatPosition.get();
    pl::Transform& object = carryObj->transform();
    if (anchor) object.SetParent(anchor, true);
    if (auto* body = carryObj->GetComponent<pl::Rigidbody>()) body->isKinematic = true;
    object.SetLocalPosition(pl::Vector3::zero());
    object.SetLocalRotation(pl::Quaternion::identity());
    curCarryObject = carryObj;
    isCarryingObject = true;
    curCarryObjectTag = carryObj->tag();
}

// Undoes GrabPrey, DragPrey and GrabBaby alike. With nothing held it returns at once, so callers
// need not check first.
void PlayerController::ReleasePrey() {
    pl::GameObject* prey = curPrey.get();
    if (prey) {
        // Pack members and wild animals have different controllers to notify. The collider is
        // switched back on only for the latter, because GrabBaby leaves a pup's collider alone.
        if (prey->CompareTag("Puppy") || prey->CompareTag("Mate")) {
            if (auto* member = prey->GetComponent<MateBehaviorController>()) member->Released();
        } else {
            if (auto* controller = prey->GetComponent<EnemyBehaviorController>()) controller->Released();
            if (auto* collider = prey->GetComponent<pl::Collider>()) collider->SetEnabled(true);
        }
        if (auto* body = prey->GetComponent<pl::Rigidbody>()) body->isKinematic = false;
        prey->transform().SetParent(nullptr, true);
    } else if (!carryingPrey) {
        return;
    }
    // Prey destroyed while held still frees the mouth: the flags would otherwise block every bite.
    curPrey = nullptr;
    carryingPrey = isDragging = false;
    if (animal.animator) animal.animator->SetBool("isDragging", false);
}

void PlayerController::ReleasePhysicsObject() {
    // Tests the flag and not the handle, so an object destroyed while held still gets its flag and
    // tag cleared below.
    if (!isCarryingObject) return;
    if (pl::GameObject* object = curCarryObject.get()) {
        if (auto* body = object->GetComponent<pl::Rigidbody>()) body->isKinematic = false;
        object->transform().SetParent(nullptr, true);
    }
    curCarryObject = nullptr;
    isCarryingObject = false;
    curCarryObjectTag.clear();
}

void PlayerController::DropPreyToMove() {
    // A held pup is kept while moving; any other prey, even one a plant eater holds without a
    // flag, is put down.
    if (curPrey && !curPrey->CompareTag("Puppy")) ReleasePrey();
}

void PlayerController::SetPupAnchorKinematic(bool on) {
    // Acts on the rigidbody of the mouth anchor, not on the pup's own. It does nothing once the
    // pup is released, so a state set here has to be undone while the pup is still held.
    if (!curPrey || !curPrey->CompareTag("Puppy") || !animal.mouthTreatPosition) return;
    if (auto* body = animal.mouthTreatPosition->gameObject().GetComponent<pl::Rigidbody>())
        body->isKinematic = on;
}

bool PlayerController::CheckForCarryingPrey() const {
    const pl::GameObject* prey = curPrey.get();
    // True only for a wild animal that is carried or dragged. A pup fails the tag test, prey left
    // lying by a plant eater has neither flag set, and destroyed prey gives a null pointer.
    return (carryingPrey || isDragging) && prey && prey->CompareTag("Enemy");
}

void PlayerController::EatFish(pl::GameObject* eatObject) {
    if (!eatObject || !myTransform) return;
    // Taken by value before the fish is switched off, since the lunge, the turn and the manager
    // all use it afterwards.
    const pl::Vector3 fishPos = eatObject->transform().position();
    if (SimManager* sim = SimManager::instance.get()) sim->EatFish(fishPos);
    eatObject->SetActive(false);
    // Measured from the fish back toward the animal: from 2 units away the lunge covers 1.7.
    const pl::Vector3 target = LerpByDistance(fishPos, myTransform->position(), kFishReach);
    // Turned toward the fish, upright.
    myTransform->LookAt({fishPos.x, myTransform->position().y, fishPos.z});
    // Has to follow the LookAt, as it hands the camera the heading that the turn has just
    // produced.
    if (myCamController) myCamController->SetNewRotationY(myTransform->eulerAngles().y);
    world()
        .Service<pl::TweenSystem>()
        .Move(gameObject(), target, kFishLungeSeconds)
        .SetEase(pl::Ease::Linear);
    if (pl::CameraShake* shake = playerCamera ? playerCamera->GetComponent<pl::CameraShake>() : nullptr)
        shake->Shake();
}

// Each string is separate from the C++ identifier, so renaming a member does not rename what is
// looked up by name.
void PlayerController::RegisterCarrying(pl::TypeBuilder<PlayerController>& t) {
    t.Field("curPrey", &PlayerController::curPrey);
    t.Field("carryingPrey", &PlayerController::carryingPrey);
    t.Field("isDragging", &PlayerController::isDragging);
    t.Field("isCarryingObject", &PlayerController::isCarryingObject);
    t.Field("curCarryObject", &PlayerController::curCarryObject);
    t.Field("curCarryObjectTag", &PlayerController::curCarryObjectTag);
    t.Method("GrabPrey", &PlayerController::GrabPrey);
    t.Method("DragPrey", &PlayerController::DragPrey);
    t.Method("GrabBaby", &PlayerController::GrabBaby);
    t.Method("GrabPhysicsObject", &PlayerController::GrabPhysicsObject);
    t.Method("ReleasePrey", &PlayerController::ReleasePrey);
    t.Method("ReleasePhysicsObject", &PlayerController::ReleasePhysicsObject);
    t.Method("EatFish", &PlayerController::EatFish);
    t.Method("SetCanGrab", &PlayerController::SetCanGrab);
    t.Method("LandOnGround", &PlayerController::LandOnGround);
}
