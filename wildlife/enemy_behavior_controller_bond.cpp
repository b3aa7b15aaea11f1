// A neutral animal's side of the bond missions (its poses, the fight and roar challenges, the race,
// eating a treat, being cleaned), the accessors the close-up camera and panels use, and being
// carried off as prey.
#include <algorithm>

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/ui/tween_system.h"
#include "player/player_controller.h"
#include "ui/hud_follow_elements.h"
#include "wildlife/alert_ui_controller.h"
#include "wildlife/enemy_aggressive_script.h"
#include "wildlife/enemy_behavior_controller.h"
#include "wildlife/enemy_evasive_behavior.h"
#include "wildlife/enemy_idle_behavior.h"
#include "wildlife/enemy_race_script.h"

namespace {
constexpr float kHeldRoarSpeed = 0.05f;  // the animator's speed while the roar is held
constexpr float kTreatStopShort = 1;     // metres short of the treat
constexpr float kTreatWalkSpeed = 5;     // metres per second, within the times below
constexpr float kTreatWalkMinSeconds = 0.5f;
constexpr float kTreatWalkMaxSeconds = 2;
constexpr float kDestroyTreatSeconds = 3;
constexpr float kCleanLevelShare = 5;  // cleaning progress per unit of cutoff
constexpr float kDropSpeed = 1;        // downward velocity change when let go

void SetOn(pl::Component* c, bool on) {
    if (c) c->SetEnabled(on);
}
}  // namespace

// Here x is a distance, not a fraction, and it is not limited to the gap: with points 2 apart and
// x = 3, the result lies 1 past b.
pl::Vector3 EnemyBehaviorController::LerpByDistance(const pl::Vector3& a, const pl::Vector3& b, float x) {
    return a + (b - a).normalized() * x;
}

HUDFollowElements* EnemyBehaviorController::GetMyFollowPanel() const {
    return myFollowElements.get();
}

// The look component and the player are fetched only while unset, and later calls reuse them. Fish
// are left out.
void EnemyBehaviorController::LookAtPlayer() {
    if (myEnemyType == EnemyType::fish) return;
    if (!myLookIK && myAnimator) myLookIK = myAnimator->GetComponent<pl::LookAtIK>();
    if (!playerTransform)
        if (PlayerController* player = Player()) playerTransform = &player->transform();
    if (!myLookIK) return;
    myLookIK->LookAt(playerTransform.get());
    myLookIK->SetEnabled(true);
}

// The common resting pose: the challenge, race, feeding and cleaning steps all pass through it. It
// switches off all three behaviours, and they stay off until something enables them again.
void EnemyBehaviorController::Sit() {
    if (myLookAt) {
        if (PlayerController* player = Player()) myLookAt->target = &player->transform();
        myLookAt->SetEnabled(true);
    }
    PauseBehaviors();
    if (myAnimator) {
        myAnimator->SetTrigger("sit");
        myAnimator->SetBool("isSitting", true);
    }
    SetOn(myLookIK.get(), true);
    LookAtPlayer();
}

// Ends only the pose. The behaviours that Sit paused stay paused, and the look components stay on.
void EnemyBehaviorController::EndSitting() {
    if (myAnimator) myAnimator->SetBool("isSitting", false);
}

void EnemyBehaviorController::Roar() {
    if (myAnimator) myAnimator->SetTrigger("roar");
}

void EnemyBehaviorController::PauseBehaviors() {
    SetOn(myIdleBehavior.get(), false);
    SetOn(myAgressiveBehavior.get(), false);
    SetOn(myEvasiveBehavior.get(), false);
}

void EnemyBehaviorController::BondingCancelled() {
    ActivateAgressiveBehavior(true, nullptr);
}

// alertActive makes a repeated call do nothing. It is cleared before the panel is checked, so an
// animal without a panel also ends its alert.
void EnemyBehaviorController::ResetAlertLevels() {
    if (!alertActive) return;
    alertActive = false;
    if (!myFollowElements) return;
    if (myFollowElements->myAlertSystem) myFollowElements->myAlertSystem->Reset();
    if (myFollowElements->healthPanel) myFollowElements->healthPanel->SetActive(false);
}

// The reverse of a pause: the aggressive behaviour alone runs, aimed at the player. isChallenging
// is set even when the animal has no aggressive behaviour.
void EnemyBehaviorController::BeginChallenge() {
    isChallenging = true;
    SetOn(myIdleBehavior.get(), false);
    SetOn(myEvasiveBehavior.get(), false);
    if (!myAgressiveBehavior) return;
    myAgressiveBehavior->SetEnabled(true);
    PlayerController* player = Player();
    myAgressiveBehavior->SetNewTarget(player ? &player->transform() : nullptr);
}

// The fight is switched off before the animal sits and roars, so it is no longer attacking while
// it poses.
void EnemyBehaviorController::EndChallenge() {
    isChallenging = false;
    SetOn(myAgressiveBehavior.get(), false);
    Sit();
    Roar();
}

void EnemyBehaviorController::PrepareRoarChallenge() {
    if (!myAnimator) return;
    myAnimator->SetTrigger("roarchallenge");
    // This slows every clip the animator plays, not just the roar: one second of animation takes
    // 20. RoarChallengeFinished has to follow to bring the speed back to 1.
    myAnimator->speed = kHeldRoarSpeed;
}

void EnemyBehaviorController::RoarChallengeFinished() {
    if (myAnimator) myAnimator->speed = 1;
}

// First of three steps: this hands over the waypoints and pauses the behaviours, BeginRace starts
// the run and FinishedRacing ends it. From here until the last step isRacing makes EatTreat
// refuse.
void EnemyBehaviorController::SetupRace(const std::vector<pl::Ref<pl::Transform>>& raceWaypoints) {
    isRacing = true;
    PauseBehaviors();
    if (newRaceSript) newRaceSript->SetRaceValues(raceWaypoints);
}

void EnemyBehaviorController::BeginRace() {
    SetOn(myLookAt.get(), false);
    if (newRaceSript) {
        newRaceSript->SetEnabled(true);
        newRaceSript->StartRace();
    }
    // A kinematic body is not moved by forces, so it is released for the run. The second pause
    // catches a behaviour enabled since SetupRace.
    if (myRigidbody) myRigidbody->isKinematic = false;
    PauseBehaviors();
}

// The race script is disabled either way, but with isFromPlayer set the animal does not go into
// its sitting pose.
void EnemyBehaviorController::FinishedRacing(bool isFromPlayer) {
    isRacing = false;
    SetOn(newRaceSript.get(), false);
    if (!isFromPlayer) Sit();
}

// An animal without a race script counts as finished, so a caller waiting for the end is not held
// up.
bool EnemyBehaviorController::GetFinishStatus() const {
    return !newRaceSript || newRaceSript->HasFinished();
}

void EnemyBehaviorController::HideFollowPanel() {
    if (myFollowElements) myFollowElements->gameObject().SetActive(false);
}

// Begins the feeding sequence. FollowTreat turns the gaze to a treat, EatTreat moves the animal to
// it, EatTheTreat runs on arrival, and DestroyTreat removes it three seconds later.
void EnemyBehaviorController::StartFeeding() {
    HideFollowPanel();
    Sit();
    PauseBehaviors();
    isFeeding = true;
    if (myAnimator) myAnimator->SetBool("isFeeding", true);
}

// The treat is stored before the checks, so a null one clears curTreat while the gaze stays as it
// was.
void EnemyBehaviorController::FollowTreat(pl::GameObject* treat) {
    curTreat = treat;
    if (!myLookIK || !treat) return;
    myLookIK->LookAt(&treat->transform());
    myLookIK->SetEnabled(true);
}

void EnemyBehaviorController::EatTreat(pl::GameObject* treat, bool destroyTreat) {
    (void)destroyTreat;  // the treat always goes once eaten
    if (isRacing || !treat) return;
    curTreat = treat;
    PauseBehaviors();
    if (myLookAt) {
        myLookAt->target = &treat->transform();
        myLookAt->SetEnabled(true);
    }
    // While kinematic, the body is not pushed by gravity or contacts, which would otherwise work
    // against the tween.
    if (myRigidbody) myRigidbody->isKinematic = true;
    const pl::Vector3 at = transform().position();
    pl::Vector3 treatAt = treat->transform().position();
    const float distance = pl::Vector3::Distance(at, treatAt);
    // The target takes the animal's own height, so the walk stays level. The distance above was
    // measured before this and still includes the height difference.
    treatAt.y = at.y;
    // The metre is taken off along the animal's present facing. Facing a level treat 6 metres
    // ahead, it stops after 5.
    const pl::Vector3 stop = treatAt - transform().forward() * kTreatStopShort;
    // The pace of 5 metres a second holds from 2.5 to 10 metres, so 6 metres give 1.2 seconds.
    // Nearer treats still take 0.5 seconds, and farther ones take 2 by moving faster.
    const float seconds = std::clamp(distance / kTreatWalkSpeed, kTreatWalkMinSeconds, kTreatWalkMaxSeconds);
    // The tween calls EatTheTreat by name when it completes, so that method must stay registered
    // below.
    world().Service<pl::TweenSystem>().Move(gameObject(), stop, seconds).OnCompleteCall(*this, "EatTheTreat");
    isFeeding = false;
    if (myAnimator) {
        myAnimator->SetBool("isMoving", true);
        myAnimator->SetBool("isFeeding", false);
    }
}

void EnemyBehaviorController::EatTheTreat() {
    SetOn(myLookAt.get(), false);
    if (myAnimator) {
        myAnimator->SetBool("isMoving", false);  // it has arrived
        myAnimator->SetTrigger("eat");
    }
    // The treat stays in the world for three seconds after the eat trigger, so it does not vanish
    // as the animation starts.
    Invoke("DestroyTreat", kDestroyTreatSeconds);
}

// Clearing curTreat afterwards means a second call finds nothing to destroy.
void EnemyBehaviorController::DestroyTreat() {
    SetOn(myLookIK.get(), false);
    if (curTreat) world().Destroy(*curTreat);
    curTreat = nullptr;
}

void EnemyBehaviorController::StartCleaning() {
    HideFollowPanel();
    if (myRenderer && dirtyMaterial) {
        // The coat stays in slot 0 and the dirt goes in slot 1, which lets CleaningEnded remove
        // the dirt by cutting the list to one entry.
        pl::Material* coat = myRenderer->material();
        myRenderer->SetMaterials({pl::Ref<pl::Material>(coat), dirtyMaterial});
        dirtyMaterial->SetFloat("_Cutoff", kCleanCutoffStart);
    }
    Sit();
    PauseBehaviors();
    // Held still while its body parts take touches: their colliders sit inside its own, and a free
    // body would be pushed off them through the ground.
    if (myRigidbody) {
        myRigidbody->SetVelocity(pl::Vector3::zero());
        myRigidbody->isKinematic = true;
    }
    if (myAgressiveBehavior) myAgressiveBehavior->ToggleCollidersForCleaning(true);
}

// Progress 0 gives the same cutoff that StartCleaning sets, and each 5 units of progress add 1, so
// 2.5 adds 0.5.
void EnemyBehaviorController::SetNewCleanLevel(float cleanAmount) {
    if (dirtyMaterial) dirtyMaterial->SetFloat("_Cutoff", cleanAmount / kCleanLevelShare + kCleanCutoffStart);
}

void EnemyBehaviorController::CleaningEnded() {
    // The count check means the resize can only shorten the list, never grow an empty one.
    if (myRenderer && myRenderer->materialCount() > 1) myRenderer->materials.resize(1);
    if (myAgressiveBehavior) myAgressiveBehavior->ToggleCollidersForCleaning(false);
    // Freed only after the body-part colliders are switched back, for the reason given in
    // StartCleaning.
    if (myRigidbody) myRigidbody->isKinematic = false;
}

// Sets isGrabbed, which stops the repeated ground placement from working against the carrier.
// Collider and gravity go off too, and the caller gets the animationBody transform, or null if
// there is none.
pl::Transform* EnemyBehaviorController::Grabbed(pl::GameObject* newCarrier) {
    myCarrier = newCarrier;
    isGrabbed = true;
    if (auto* collider = GetComponent<pl::Collider>()) collider->SetEnabled(false);
    if (myAgressiveBehavior) myAgressiveBehavior->LoseHealthPanel();
    SetOn(myAgressiveBehavior.get(), false);
    SetOn(myEvasiveBehavior.get(), false);
    if (myRigidbody) myRigidbody->useGravity = false;
    SetOn(myLookAt.get(), false);
    return animationBody.get();
}

// Undoes the grab: upright with its yaw kept, then gravity, ground placement and collider return.
// The behaviours that Grabbed switched off stay off.
void EnemyBehaviorController::Released() {
    pl::Transform& body = transform();
    body.SetEulerAngles({0, body.eulerAngles().y, 0});
    if (myRigidbody) {
        myRigidbody->useGravity = true;
        // A velocity change ignores mass, so light and heavy animals alike start down at 1 unit a
        // second.
        myRigidbody->AddForce(pl::Vector3::down() * kDropSpeed, pl::ForceMode::VelocityChange);
    }
    isGrabbed = false;
    if (auto* collider = GetComponent<pl::Collider>()) collider->SetEnabled(true);
    myCarrier = nullptr;
    const SimManager* sim = SimManager::instance.get();
    // With no SimManager the animal counts as outside a den and is set to disappear.
    isInDen = sim && sim->isInDen;
    // A carcass left in a den stays there; anywhere else it goes once the player has moved off.
    if (!isInDen && myAgressiveBehavior) myAgressiveBehavior->DelayedDissapear();
}

// EatTheTreat and DestroyTreat are reached only through these strings within the feeding steps, so
// their names must match those passed to the tween and to Invoke.
void EnemyBehaviorController::RegisterBond(pl::TypeBuilder<EnemyBehaviorController>& t) {
    t.Method("LookAtPlayer", &EnemyBehaviorController::LookAtPlayer);
    t.Method("Sit", &EnemyBehaviorController::Sit);
    t.Method("EndSitting", &EnemyBehaviorController::EndSitting);
    t.Method("Roar", &EnemyBehaviorController::Roar);
    t.Method("PauseBehaviors", &EnemyBehaviorController::PauseBehaviors);
    t.Method("BondingCancelled", &EnemyBehaviorController::BondingCancelled);
    t.Method("ResetAlertLevels", &EnemyBehaviorController::ResetAlertLevels);
    t.Method("BeginChallenge", &EnemyBehaviorController::BeginChallenge);
    t.Method("EndChallenge", &EnemyBehaviorController::EndChallenge);
    t.Method("PrepareRoarChallenge", &EnemyBehaviorController::PrepareRoarChallenge);
    t.Method("RoarChallengeFinished", &EnemyBehaviorController::RoarChallengeFinished);
    t.Method("BeginRace", &EnemyBehaviorController::BeginRace);
    t.Method("FinishedRacing", &EnemyBehaviorController::FinishedRacing);
    t.Method("StartFeeding", &EnemyBehaviorController::StartFeeding);
    t.Method("EatTheTreat", &EnemyBehaviorController::EatTheTreat);
    t.Method("DestroyTreat", &EnemyBehaviorController::DestroyTreat);
    t.Method("StartCleaning", &EnemyBehaviorController::StartCleaning);
    t.Method("SetNewCleanLevel", &EnemyBehaviorController::SetNewCleanLevel);
    t.Method("CleaningEnded", &EnemyBehaviorController::CleaningEnded);
    t.Method("Released", &EnemyBehaviorController::Released);
}
