// Set-up at spawn and the behaviour roll, the ragdoll anchors, the switches between the idle,
// evasive and aggressive components, and the questions the pools and spawners ask.
#include "wildlife/enemy_behavior_controller.h"

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "player/player_controller.h"
#include "ui/hud_follow_elements.h"
#include "wildlife/alert_ui_controller.h"
#include "wildlife/enemy_aggressive_script.h"
#include "wildlife/enemy_evasive_behavior.h"
#include "wildlife/enemy_idle_behavior.h"
#include "wildlife/enemy_race_script.h"
#include "wildlife/proximity_enemy_spawner.h"

namespace {
// A wounded animal flees this much faster or slower than a fresh one.
constexpr float kInjuredMultiplierMin = 0.85f;
// The width of the range above the minimum: a roll of 0 gives 0.85 and the top of the range gives
// 1.05, so an injured animal is slower more often than faster.
constexpr float kInjuredMultiplierSpan = 0.2f;

// Tolerates a missing component, so callers can pass optional ones straight from their refs
// without a check of their own.
void SetOn(pl::Component* c, bool on) {
    if (c) c->SetEnabled(on);
}
}  // namespace

// Caches what the other methods reach for and takes the bones' rest pose. The rest rotations have
// to be read before any bend is applied, or a bent spine would become the pose that later bends
// are added to.
void EnemyBehaviorController::Start() {
    myTransform = &transform();
    if (!myRigidbody) myRigidbody = GetComponent<pl::Rigidbody>();
    if (SimManager* sim = SimManager::instance.get(); sim && sim->curPlayer) {
        playerTransform = &sim->curPlayer->transform();
    }
    // Spawned makes the same check, so whichever of the two runs first does the recording and the
    // other keeps it.
    if (myRagdollJoints.empty()) RecordRagdollAnchors();
    // One entry is pushed per bone, with identity standing in for a missing transform, so an index
    // means the same bone in animalsBendableBones, restBoneRotations_ and boneBends_.
    restBoneRotations_.clear();
    for (const BendableBones& bone : animalsBendableBones)
        restBoneRotations_.push_back(bone.boneTransform ? bone.boneTransform->localRotation()
                                                        : pl::Quaternion::identity());
    boneBends_.assign(restBoneRotations_.size(), pl::Vector3::zero());
}

void EnemyBehaviorController::OnEnable() {
    RollLooks();
}

void EnemyBehaviorController::OnDisable() {
    // Back to the pool: the panel goes back to the HUD's set and the meter stops, so that the next
    // spawn of this object gets a meter again.
    ReleasePanel();
    // Clearing the flag also ends the loop in CheckAlertLevels, and ActivateAlertSystem refuses to
    // start while it is set.
    alertActive = false;
    StopRoutine("CheckAlertLevels");
}

// Fills two lists that run in parallel: joint i belongs to anchor i, and a null joint keeps a zero
// anchor so that the indexes still match. Without an aggressive component the joint list stays
// empty, and the next caller that finds it empty tries again.
void EnemyBehaviorController::RecordRagdollAnchors() {
    if (!myAgressiveBehavior) return;
    myRagdollJoints = myAgressiveBehavior->GetRagdollRigidbodies();
    initialRagdollAmounts.assign(myRagdollJoints.size(), pl::Vector3::zero());
    for (size_t i = 0; i < myRagdollJoints.size(); ++i)
        if (myRagdollJoints[i]) initialRagdollAmounts[i] = myRagdollJoints[i]->connectedAnchor;
}

// Two positions are kept apart here: initSpawnPos is read from the transform, so the animal must
// already stand at its place when this is called, while newPos becomes the idle component's home
// point.
void EnemyBehaviorController::SetInitialParameters(const pl::Vector3& newPos,
                                                   const std::vector<pl::Ref<pl::GameObject>>& newPackDinos,
                                                   int nuetralBehaviorIndex) {
    initSpawnPos = transform().position();
    if (myIdleBehavior) myIdleBehavior->initPosition = newPos;
    myPackDinos.clear();
    myPackDinos = newPackDinos;
    // The bondable species stays Neutral while the family has room; otherwise the spawner's index
    // decides. Fish and critters of index 0 and every other species keep their designed type.
    if (enemyIndex == 0 && myEnemyType == EnemyType::forestAnimal) {
        // Set first on every call, because a reused object may still carry the result of its
        // previous roll.
        myBehavior = BehaveType::Neutral;
        SimManager* sim = SimManager::instance.get();
        // With the family full, index 0 or below gives Aggressive, 1 gives Evasive, and 2 or more
        // leaves Neutral. Without a manager the animal also stays Neutral.
        if (sim && !sim->CheckForOpenSpot()) {
            if (nuetralBehaviorIndex <= 0)
                myBehavior = BehaveType::Aggressive;
            else if (nuetralBehaviorIndex == 1)
                myBehavior = BehaveType::Evasive;
        }
    }
    if (myCameraLooker) {
        if (PlayerController* player = Player()) myCameraLooker->target = &player->transform();
    }
}

void EnemyBehaviorController::Spawned() {
    if (myRagdollJoints.empty()) RecordRagdollAnchors();
    // Stops at the shorter of the two lists, so a joint without a recorded anchor is left as it
    // is.
    for (size_t i = 0; i < myRagdollJoints.size() && i < initialRagdollAmounts.size(); ++i)
        if (myRagdollJoints[i]) myRagdollJoints[i]->connectedAnchor = initialRagdollAmounts[i];
    SetOn(myIdleBehavior.get(), true);
    SetOn(myEvasiveBehavior.get(), false);
}

// The look IK goes off in both directions. The grounder and the limb IK follow the opposite of
// isActive, and the limbs are touched only when there is a grounder. Passing false does not turn
// the animator back on.
void EnemyBehaviorController::ActivateRagdoll(bool isActive) {
    SetOn(myLookIK.get(), false);
    if (myGrounder) {
        myGrounder->SetEnabled(!isActive);
        for (const pl::Ref<pl::LimbIK>& limb : myLimbIKScripts) SetOn(limb.get(), !isActive);
    }
    if (isActive) SetOn(myAnimator.get(), false);
}

// An animal without an aggressive component has no dead flag to read and counts as alive.
bool EnemyBehaviorController::IsDead() const {
    return myAgressiveBehavior && myAgressiveBehavior->dead;
}

// Does nothing when a hunt is already on, so a second call, such as one made for the whole group,
// neither repeats the roar nor changes the target.
void EnemyBehaviorController::ActivateAgressiveBehavior(bool targetIsPlayer, pl::GameObject* newTarget) {
    if (!myAgressiveBehavior || myAgressiveBehavior->enabled() || IsDead()) return;
    // A hunting animal no longer offers the bond that SetAnimalActivated may have put on its
    // panel.
    if (myFollowElements && myFollowElements->interactButton)
        myFollowElements->interactButton->SetActive(false);
    if (myAnimator) myAnimator->SetTrigger("roar");
    // Drops the idle component's pending timed calls before the switch, so that none of them acts
    // on an animal that is already hunting.
    if (myIdleBehavior) myIdleBehavior->CancelAllInvokes();
    SetOn(myIdleBehavior.get(), false);
    SetOn(myEvasiveBehavior.get(), false);
    myAgressiveBehavior->SetEnabled(true);
    // The player's side, or a hit that names no attacker: the nearest of the player and its pack.
    pl::Transform* target = newTarget ? &newTarget->transform() : nullptr;
    // targetIsPlayer wins over newTarget. An alarm raised by the player may therefore end in a
    // hunt for a nearer pack member, while one raised by a mate passes false and hunts that very
    // mate.
    if (targetIsPlayer || !target) {
        SimManager* sim = SimManager::instance.get();
        target = sim ? sim->GetClosestPackMember(transform().position()) : nullptr;
    }
    myAgressiveBehavior->SetNewTarget(target);
}

// Whether there is reason to flee is for the caller to decide; only death is checked here. A
// running hunt is broken off.
void EnemyBehaviorController::Flee(bool isInjured) {
    if (IsDead()) return;
    if (myIdleBehavior) myIdleBehavior->CancelAllInvokes();
    SetOn(myIdleBehavior.get(), false);
    SetOn(myAgressiveBehavior.get(), false);
    SetOn(myEvasiveBehavior.get(), true);
    // A roll of 0.1, for example, gives a multiplier of 0.95.
    if (isInjured && myEvasiveBehavior)
        myEvasiveBehavior->moveMultiplier =
            kInjuredMultiplierMin + world().random().Range(0.0f, kInjuredMultiplierSpan);
    // This component turns the body toward a hunting target, which would work against running
    // away.
    SetOn(myLookAt.get(), false);
}

// Neutral animals fight back just like aggressive ones. The alert meter plays no part in this
// path, and only this animal reacts, not its group.
void EnemyBehaviorController::React() {
    if (!playerScript) playerScript = Player();
    switch (myBehavior) {
        case BehaveType::Aggressive:
        case BehaveType::Neutral:
            ActivateAgressiveBehavior(true, nullptr);
            break;
        case BehaveType::Evasive:
            // An evasive animal that is already hunting keeps at it, and a player that is not a
            // carnivore does not scare it.
            if (!(myAgressiveBehavior && myAgressiveBehavior->enabled()) && PlayerIsCarnivore()) Flee(false);
            break;
    }
}

void EnemyBehaviorController::ReturnToIdle() {
    if (myAgressiveBehavior) myAgressiveBehavior->ReturnToIdle();
}

// Leaves the animal with none of the three running. Spawned turns idle on again, and
// ActivateAgressiveBehavior or Flee starts one of the others.
void EnemyBehaviorController::TurnOffAllBehaviors() {
    SetOn(myAgressiveBehavior.get(), false);
    SetOn(myIdleBehavior.get(), false);
    SetOn(myEvasiveBehavior.get(), false);
    // TODO(world food and ambient wildlife): myFishScript off when present.
}

// Carried or bonding counts at any distance, even with no player present. Otherwise the limit is
// inclusive: 25 away is active, 25.1 is not.
bool EnemyBehaviorController::CheckIsActive() const {
    if (isGrabbed || isBonding) return true;
    const SimManager* sim = SimManager::instance.get();
    if (!sim || !sim->curPlayer) return false;
    return pl::Vector3::Distance(transform().position(), sim->curPlayer->transform().position()) <=
           kActiveDistance;
}

// A hunt after another animal does not count, hence the check of the target type.
bool EnemyBehaviorController::CheckAggressive() const {
    return myAgressiveBehavior && myAgressiveBehavior->enabled() &&
           myAgressiveBehavior->myTargetType == EnemyAggressiveScript::TargetType::player;
}

// Prefers the cached script and falls back to the manager's current player without storing it;
// React and PerimeterBreach fill the cache. Can return null, so callers check the result.
PlayerController* EnemyBehaviorController::Player() {
    if (playerScript) return playerScript.get();
    SimManager* sim = SimManager::instance.get();
    return sim ? sim->curPlayer.get() : nullptr;
}

// No player means false, which keeps evasive animals from fleeing.
bool EnemyBehaviorController::PlayerIsCarnivore() {
    PlayerController* player = Player();
    return player && player->GetIsCarnivore();
}

void EnemyBehaviorController::Register(pl::TypeBuilder<EnemyBehaviorController>& t) {
    t.Field("myBehavior", &EnemyBehaviorController::myBehavior);
    t.Field("enemyIndex", &EnemyBehaviorController::enemyIndex);
    t.Field("myEnemyType", &EnemyBehaviorController::myEnemyType);
    t.Field("collectableMaterialIndex", &EnemyBehaviorController::collectableMaterialIndex);
    t.Field("genderIndex", &EnemyBehaviorController::genderIndex);
    t.Field("ageIndex", &EnemyBehaviorController::ageIndex);
    t.Field("myIdleBehavior", &EnemyBehaviorController::myIdleBehavior);
    t.Field("myAgressiveBehavior", &EnemyBehaviorController::myAgressiveBehavior);
    t.Field("myEvasiveBehavior", &EnemyBehaviorController::myEvasiveBehavior);
    // TODO(world food and ambient wildlife): t.Field("myFishScript", ...) once FishScript exists.
    t.Field("myAnimator", &EnemyBehaviorController::myAnimator);
    t.Field("myRenderer", &EnemyBehaviorController::myRenderer);
    t.Field("myLookIK", &EnemyBehaviorController::myLookIK);
    t.Field("myGrounder", &EnemyBehaviorController::myGrounder);
    t.Field("myLimbIKScripts", &EnemyBehaviorController::myLimbIKScripts);
    t.Field("myCameraLooker", &EnemyBehaviorController::myCameraLooker);
    t.Field("myLookAt", &EnemyBehaviorController::myLookAt);
    t.Field("animationBody", &EnemyBehaviorController::animationBody);
    t.Field("myPackDinos", &EnemyBehaviorController::myPackDinos);
    t.Field("initSpawnPos", &EnemyBehaviorController::initSpawnPos);
    t.Field("mySpawner", &EnemyBehaviorController::mySpawner);
    t.Field("myRagdollJoints", &EnemyBehaviorController::myRagdollJoints);
    t.Field("initialRagdollAmounts", &EnemyBehaviorController::initialRagdollAmounts);
    t.Field("isBonding", &EnemyBehaviorController::isBonding);
    t.Field("isRacing", &EnemyBehaviorController::isRacing);
    t.Field("isChallenging", &EnemyBehaviorController::isChallenging);
    t.Field("isFeeding", &EnemyBehaviorController::isFeeding);
    t.Field("isGrabbed", &EnemyBehaviorController::isGrabbed);
    t.Field("isInDen", &EnemyBehaviorController::isInDen);
    t.Field("curTreat", &EnemyBehaviorController::curTreat);
    t.Field("dirtyMaterial", &EnemyBehaviorController::dirtyMaterial);
    t.Field("myCameraSpot", &EnemyBehaviorController::myCameraSpot);
    t.Field("newRaceSript", &EnemyBehaviorController::newRaceSript);
    t.Field("myCarrier", &EnemyBehaviorController::myCarrier);
    t.Field("isGrounded", &EnemyBehaviorController::isGrounded);
    t.Field("rayLength", &EnemyBehaviorController::rayLength);
    t.Field("rayLayerMask", &EnemyBehaviorController::rayLayerMask);
    t.Field("avoidanceRayTransform", &EnemyBehaviorController::avoidanceRayTransform);
    t.Field("isWallCrawler", &EnemyBehaviorController::isWallCrawler);
    t.Field("isAvoidingObstacle", &EnemyBehaviorController::isAvoidingObstacle);
    t.Field("avoidanceRotateSpeed", &EnemyBehaviorController::avoidanceRotateSpeed);
    t.Field("animalsBendableBones", &EnemyBehaviorController::animalsBendableBones);
    t.Field("perBoneChange", &EnemyBehaviorController::perBoneChange);
    t.Field("prevAngles", &EnemyBehaviorController::prevAngles);
    t.Field("curAngle", &EnemyBehaviorController::curAngle);
    t.Method("Spawned", &EnemyBehaviorController::Spawned);
    t.Method("React", &EnemyBehaviorController::React);
    t.Method("ActivateRagdoll", &EnemyBehaviorController::ActivateRagdoll);
    t.Method("TurnOffAllBehaviors", &EnemyBehaviorController::TurnOffAllBehaviors);
    RegisterLooks(t);
    // Binds the alert fields and the CheckAlertLevels routine, which OnDisable stops by that name.
    RegisterAlert(t);
    RegisterBond(t);
    RegisterBody(t);
}
