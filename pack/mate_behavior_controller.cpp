// Set-up, the bonded and den modes, the accessors and the switches the commands share.
#include "pack/mate_behavior_controller.h"

#include "core/sim_manager.h"
#include "pack/mate_aggressive_script.h"
#include "pack/mate_follow_behavior.h"
#include "pack/mate_idle_behavior.h"
#include "pack/race_script.h"
#include "player/animal_sounds_script.h"
#include "player/player_controller.h"

namespace {
// Takes the base component type, so one helper serves the behaviours, the look-at and the grounder
// alike. A template that lacks one of them passes null here and the call does nothing.
void SetOn(pl::Component* c, bool on) {
    if (c) c->SetEnabled(on);
}
}  // namespace

// Fetches only what the template cannot give for certain. A rigidbody already set on the template
// is kept; the lookup fills an empty reference.
void MateBehaviorController::Start() {
    myTransform = &transform();
    if (!myRigidbody) myRigidbody = GetComponent<pl::Rigidbody>();
    // Records each bone's resting angles, which BendSpine adds its offset to every frame. Because
    // the bend starts from the rest pose and not from the last frame's angles, it cannot build up.
    // Both sizes bound the loop, and an empty bone slot is skipped without shifting the others, so
    // boneRest_[i] keeps belonging to animalsBendableBones[i].
    for (size_t i = 0; i < animalsBendableBones.size() && i < boneRest_.size(); ++i)
        if (pl::Transform* bone = animalsBendableBones[i].boneTransform.get())
            boneRest_[i] = bone->localEulerAngles();
}

// Has no guard, unlike SetDenMode: it applies even during a race or a challenge. The follow
// component goes on whatever followStatus says; that argument sets isFollowing and decides whether
// FollowPlayer is called.
void MateBehaviorController::SetBondedMode(bool isGrown, int newIndex, bool followStatus) {
    isBonded = true;
    isFollowing = followStatus;
    isHatched = isGrown;
    SetFollowOn(true);
    SetIdleOn(false);
    // Set although the idle component has just been switched off, so that it already knows the
    // bond when a later command switches it on again.
    if (myIdleBehavior) myIdleBehavior->bonded = true;
    if (isFollowing) FollowPlayer();
    mateOrderIndex = newIndex;
}

// The argument is ignored. Only the bond flag and the components change: isFollowing, isHatched
// and mateOrderIndex keep the values they had.
void MateBehaviorController::SetDenMode(bool /*shouldFollow*/) {
    // A race or a challenge has its own use of the components, so switching to following in the
    // middle of one would break it off.
    if (isRacing || isChalleging) return;
    isBonded = true;
    // Fighting goes off before following goes on, so the two never run side by side.
    SetFightOn(false);
    SetFollowOn(true);
    SetIdleOn(false);
}

void MateBehaviorController::SetStandStatus(bool isTrue) {
    if (myIdleBehavior) myIdleBehavior->isStanding = isTrue;
}

// A member without a race script reads as not finished, so false does not prove that a race is
// under way.
bool MateBehaviorController::GetFinishStatus() const {
    return myRaceScript && myRaceScript->HasFinished();
}

const MateBehaviorController::AgeLevel* MateBehaviorController::CurrentAgeLevel() const {
    // With three levels, indexes 0 to 2 give a level, while -1 and 3 give null. The result points
    // into myAgeLevels, so it must not be kept across a change to that vector.
    if (curAgeIndex < 0 || size_t(curAgeIndex) >= myAgeLevels.size()) return nullptr;
    return &myAgeLevels[size_t(curAgeIndex)];
}

// The flag is turned round on its way to the body: on = true clears isKinematic. EatTreat and
// Wrestle switch physics off for the time a tween moves the transform, so that forces do not work
// against it.
void MateBehaviorController::SetPhysics(bool on) {
    if (myRigidbody) myRigidbody->isKinematic = !on;
}

// This and the two setters below skip a missing animator, so a command still makes its state
// changes on a member that cannot show the pose.
void MateBehaviorController::SetAnimBool(const std::string& name, bool value) {
    if (myAnimator) myAnimator->SetBool(name, value);
}

void MateBehaviorController::SetAnimTrigger(const std::string& name) {
    if (myAnimator) myAnimator->SetTrigger(name);
}

void MateBehaviorController::SetAnimFloat(const std::string& name, float value) {
    if (myAnimator) myAnimator->SetFloat(name, value);
}

// Each of these switches touches its own component and leaves the others as they are. A caller
// that changes behaviour must also switch off the one that was running, as SetDenMode does.
void MateBehaviorController::SetIdleOn(bool on) {
    SetOn(myIdleBehavior.get(), on);
}

void MateBehaviorController::SetFollowOn(bool on) {
    SetOn(myFollowBehavior.get(), on);
}

void MateBehaviorController::SetFightOn(bool on) {
    SetOn(myAggressiveBehavior.get(), on);
}

void MateBehaviorController::SetRaceOn(bool on) {
    SetOn(myRaceScript.get(), on);
}

// The target is set separately; EatTreat assigns it before switching this on, so the member never
// turns toward an old target.
void MateBehaviorController::SetLookAtOn(bool on) {
    SetOn(myLookAt.get(), on);
}

void MateBehaviorController::SetGrounderOn(bool on) {
    SetOn(myGrounder.get(), on);
}

void MateBehaviorController::Face(const pl::Vector3& point) {
    pl::Vector3 d = point - transform().position();
    // Dropping the height difference keeps the member level. From the origin, a point at (3, 5, 4)
    // gives (3, 0, 4), which normalizes to (0.6, 0, 0.8).
    d.y = 0;
    // A point straight above, below or at the member gives no heading, so the present rotation
    // stays. The limit is on the squared length: 1e-8 means 0.0001 units.
    if (d.sqrMagnitude() < 1e-8f) return;
    transform().SetRotation(pl::Quaternion::LookRotation(d.normalized()));
}

// Null when there is no manager or no current player, so callers must check. It is looked up
// afresh on each call, and a changed player is therefore picked up at once.
pl::Transform* MateBehaviorController::PlayerTransform() const {
    SimManager* sim = SimManager::instance.get();
    return sim && sim->curPlayer ? &sim->curPlayer->transform() : nullptr;
}

// The strings are the names the members go by outside the compiler's sight, so renaming a member
// means checking its string too. boneRest_ is not listed, as Start fills it from the bones.
void MateBehaviorController::Register(pl::TypeBuilder<MateBehaviorController>& t) {
    t.Field("myTransform", &MateBehaviorController::myTransform);
    t.Field("myRigidbody", &MateBehaviorController::myRigidbody);
    t.Field("myAnimator", &MateBehaviorController::myAnimator);
    t.Field("myRenderer", &MateBehaviorController::myRenderer);
    t.Field("myCapsule", &MateBehaviorController::myCapsule);
    t.Field("swimCollider", &MateBehaviorController::swimCollider);
    t.Field("myModel", &MateBehaviorController::myModel);
    t.Field("mouthTreatPosition", &MateBehaviorController::mouthTreatPosition);
    t.Field("povTransform", &MateBehaviorController::povTransform);
    t.Field("panelFollowTarget", &MateBehaviorController::panelFollowTarget);
    t.Field("middleBodyBone", &MateBehaviorController::middleBodyBone);
    t.Field("myCameraSpot", &MateBehaviorController::myCameraSpot);
    t.Field("myIdleBehavior", &MateBehaviorController::myIdleBehavior);
    t.Field("myFollowBehavior", &MateBehaviorController::myFollowBehavior);
    t.Field("myAggressiveBehavior", &MateBehaviorController::myAggressiveBehavior);
    t.Field("myRaceScript", &MateBehaviorController::myRaceScript);
    t.Field("myLookAt", &MateBehaviorController::myLookAt);
    t.Field("mySmoothFollow", &MateBehaviorController::mySmoothFollow);
    t.Field("myCameraLooker", &MateBehaviorController::myCameraLooker);
    t.Field("mySoundScript", &MateBehaviorController::mySoundScript);
    t.Field("animalsSizeBones", &MateBehaviorController::animalsSizeBones);
    t.Field("dirtyMaterial", &MateBehaviorController::dirtyMaterial);
    t.Field("myAgeLevels", &MateBehaviorController::myAgeLevels);
    t.Field("myGrounder", &MateBehaviorController::myGrounder);
    t.Field("genderColorDifference", &MateBehaviorController::genderColorDifference);
    t.Field("isHanging", &MateBehaviorController::isHanging);
    t.Field("canAct", &MateBehaviorController::canAct);
    t.Field("isBonded", &MateBehaviorController::isBonded);
    t.Field("isFollowing", &MateBehaviorController::isFollowing);
    t.Field("isHatched", &MateBehaviorController::isHatched);
    t.Field("isFeeding", &MateBehaviorController::isFeeding);
    t.Field("isRacing", &MateBehaviorController::isRacing);
    t.Field("isChalleging", &MateBehaviorController::isChalleging);
    t.Field("isGrabbed", &MateBehaviorController::isGrabbed);
    t.Field("carryingPrey", &MateBehaviorController::carryingPrey);
    t.Field("isSwimming", &MateBehaviorController::isSwimming);
    t.Field("isGrounded", &MateBehaviorController::isGrounded);
    t.Field("isAvoidingObstacle", &MateBehaviorController::isAvoidingObstacle);
    t.Field("mateOrderIndex", &MateBehaviorController::mateOrderIndex);
    t.Field("genderIndex", &MateBehaviorController::genderIndex);
    t.Field("curAgeIndex", &MateBehaviorController::curAgeIndex);
    t.Field("mateColorIndex", &MateBehaviorController::mateColorIndex);
    t.Field("mateColorManeIndex", &MateBehaviorController::mateColorManeIndex);
    t.Field("myMat", &MateBehaviorController::myMat);
    t.Field("myManeMat", &MateBehaviorController::myManeMat);
    t.Field("curTreat", &MateBehaviorController::curTreat);
    t.Field("interactDistanceMultiplier", &MateBehaviorController::interactDistanceMultiplier);
    t.Field("rayLayerMask", &MateBehaviorController::rayLayerMask);
    t.Field("avoidanceRayTransform", &MateBehaviorController::avoidanceRayTransform);
    t.Field("leftAvoidRayTransform", &MateBehaviorController::leftAvoidRayTransform);
    t.Field("rightAvoidRayTransform", &MateBehaviorController::rightAvoidRayTransform);
    t.Field("avoidanceRotateSpeed", &MateBehaviorController::avoidanceRotateSpeed);
    t.Field("animalsBendableBones", &MateBehaviorController::animalsBendableBones);
    t.Field("perBoneChange", &MateBehaviorController::perBoneChange);
    t.Field("prevAngles", &MateBehaviorController::prevAngles);
    t.Field("curAngle", &MateBehaviorController::curAngle);
    t.Field("myCarrier", &MateBehaviorController::myCarrier);
    t.Field("curPrey", &MateBehaviorController::curPrey);
    t.Field("tempPrey", &MateBehaviorController::tempPrey);
    t.Method("SetBondedMode", &MateBehaviorController::SetBondedMode);
    t.Method("SetDenMode", &MateBehaviorController::SetDenMode);
    // The stand-up clip's event, raised on the model's sounds component.
    t.Method("SetStandStatus", &MateBehaviorController::SetStandStatus);
    // Each feature registers its own methods. RegisterBody also calls RegisterCarrying and
    // RegisterWater, which is why those two do not appear here.
    RegisterLooks(t);
    RegisterCommands(t);
    RegisterCare(t);
    RegisterBody(t);
}
