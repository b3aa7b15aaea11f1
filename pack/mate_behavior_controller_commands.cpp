// The commands other features give a member, each with the guard under which it is ignored, in the
// order its effects happen. Later steps are delayed calls by name on the controller; a later
// command does not cancel an earlier pending Idle, so an Idle due from a Sit or a pause may end a
// later pause early.
#include "core/sim_manager.h"
#include "pack/mate_aggressive_script.h"
#include "pack/mate_behavior_controller.h"
#include "pack/mate_follow_behavior.h"
#include "pack/mate_idle_behavior.h"
#include "pack/race_script.h"
#include "platform/core/world.h"
#include "player/player_controller.h"

namespace {
// Counted from Sit. A feeding member gets no such timer and stays down until some other command
// raises it.
constexpr float kSitIdleDelay = 10;  // a sitting member gets up again after this
constexpr float kDeactivateDelay = 8;
constexpr float kHatchPause = 10;
constexpr float kSleepDelayMin = 0.8f, kSleepDelayMax = 1.2f;
constexpr float kWakeIdleDelay = 2;
constexpr float kEatObjectDelay = 1;
constexpr float kRoarChallengePause = 12;
// At this rate the 12 s pause plays about 0.6 s of the animation (12 * 0.05), so the pose seems to
// hold.
constexpr float kRoarChallengeAnimSpeed = 0.05f;
constexpr float kHowlDelayMax = 1;
constexpr float kLookAtTargetSeconds = 10;
}  // namespace

// Following begins in the idle behaviour, with its following flag set, while the follow component
// is switched off. Without canAct, or while held or racing, the command does nothing, so a caller
// that revives a member has to set canAct first.
void MateBehaviorController::FollowPlayer() {
    if (!canAct || isGrabbed || isRacing) return;
    SetPhysics(true);
    SetIdleOn(true);
    if (myIdleBehavior) {
        myIdleBehavior->following = true;
        myIdleBehavior->bonded = true;
    }
    SetFollowOn(false);
    isFollowing = true;
}

void MateBehaviorController::ReturnHome() {
    if (!canAct || isGrabbed || isRacing) return;
    // Switched on before the walk home is asked for: the follow component's OnEnable sets its own
    // isFollowing to true, and its ReturnHome has to clear that afterwards. In the other order the
    // member would follow the player instead.
    SetFollowOn(true);
    if (myFollowBehavior) myFollowBehavior->ReturnHome();
    isFollowing = false;
    if (myIdleBehavior) myIdleBehavior->following = false;
    SetIdleOn(false);
}

// Where most pauses end, often as a delayed call. The guards are read when the call falls due, so
// a member that has since been killed, put to sleep or picked up ignores it: each of those clears
// canAct.
void MateBehaviorController::Idle() {
    if (isRacing || !canAct || isChalleging) return;
    SetPhysics(true);
    SetIdleOn(true);
    SetFollowOn(false);
    SetFightOn(false);
    SetLookAtOn(false);
    SetAnimBool("isSitting", false);
    SetAnimBool("isLying", false);
    // Sit turned the grounder off; this is its counterpart.
    SetGrounderOn(true);
}

void MateBehaviorController::Sit() {
    if (!canAct || isRacing || isChalleging) return;
    SetGrounderOn(false);
    // Told to sit while still on; switching it off next runs its OnDisable, which stops its ticks
    // and its speed tween.
    if (myFollowBehavior) myFollowBehavior->Sit();
    SetFollowOn(false);
    SetIdleOn(false);
    SetAnimFloat("moveSpeed", 0);
    SetAnimBool("isSitting", true);
    SetLookAtOn(true);
    SetPhysics(false);
    if (isHanging) SetAnimBool("isHanging", true);
    // Idle clears isSitting again, unless a race, a challenge or a lost canAct blocks it at that
    // moment.
    if (!isFeeding) Invoke("Idle", kSitIdleDelay);
}

// Does not look at canAct itself, but the Idle it queues does. Fighting and physics are left as
// they were for the length of the pause.
void MateBehaviorController::PauseIdle(float pauseTime) {
    if (isRacing) return;
    SetIdleOn(false);
    SetFollowOn(false);
    Invoke("Idle", pauseTime);
}

void MateBehaviorController::Hatch() {
    PauseIdle(kHatchPause);
    // Sit can queue a second Idle, also at 10 s. The pause stands even when Sit is refused.
    if (!isGrabbed) Sit();
}

void MateBehaviorController::HatchEgg(bool showEffects) {
    // Set first because StartFighting and StopFighting ignore a member that has not hatched.
    isHatched = true;
    if (myModel) myModel->gameObject().SetActive(true);
    SetPhysics(true);
    if (showEffects) SetAnimTrigger("howl");
    FollowPlayer();
}

// The member flees for 8 s before it is switched off. With canAct cleared, an Idle, Sit or
// FollowPlayer arriving in that time is ignored and cannot call it back.
void MateBehaviorController::Killed() {
    Invoke("DeactiveMate", kDeactivateDelay);
    canAct = false;
    SetPhysics(true);
    // The idle component carries out the flight, so it goes on before Flee is called below.
    SetIdleOn(true);
    SetFollowOn(false);
    SetFightOn(false);
    SetLookAtOn(false);
    if (myIdleBehavior) myIdleBehavior->Flee();
}

void MateBehaviorController::DeactiveMate() {
    SetIdleOn(false);
    SetFightOn(false);
    SetFollowOn(false);
    gameObject().SetActive(false);
}

void MateBehaviorController::Reactivate() {
    // Has to come before FollowPlayer, which returns at once while canAct is false, as Killed left
    // it.
    canAct = true;
    FollowPlayer();
    // With a renderer its current material is used, otherwise the member's own coat. The tint is
    // kept and just the alpha returns to 1.
    if (pl::Material* body = myRenderer ? myRenderer->material() : myMat.get()) {
        pl::Color c = body->color();
        c.a = 1;
        body->SetColor(c);
    }
}

void MateBehaviorController::SurroundAnimal(const std::vector<pl::Ref<pl::Transform>>& mySurroundTargetPath,
                                            pl::Transform* newTarget) {
    if (isRacing) return;
    // Leaves the follow component off and idle on. SurroundEnemy then reverses both, but ignores a
    // path that is empty or starts with a null spot, and the member stays with the player.
    FollowPlayer();
    // The follow component walks the ring itself, so it goes on again keeping the path.
    if (myFollowBehavior) myFollowBehavior->SurroundEnemy(mySurroundTargetPath, newTarget);
}

void MateBehaviorController::StartFighting(pl::Transform* newTarget, bool forceTargetChange) {
    if (isRacing || !isHatched) return;
    // A member already in a fight keeps its target unless the caller forces a change.
    if (myAggressiveBehavior && myAggressiveBehavior->enabled() && !forceTargetChange) return;
    SetIdleOn(false);
    SetFollowOn(false);
    SetFightOn(true);
    if (myAggressiveBehavior) myAggressiveBehavior->SetTarget(newTarget);
}

void MateBehaviorController::StopFighting() {
    if (!isHatched) return;
    // Idle also turns fighting off, but refuses during a challenge, so a challenger fights on
    // until EndChallenge.
    Idle();
}

void MateBehaviorController::BeginChallenge() {
    // While this is set, Idle and Sit are refused, so a pending Idle from an earlier command
    // cannot break off the fight with the player.
    isChalleging = true;
    SetIdleOn(false);
    SetFollowOn(false);
    SetFightOn(true);
    if (myAggressiveBehavior) myAggressiveBehavior->SetTarget(PlayerTransform());
}

void MateBehaviorController::EndChallenge() {
    isChalleging = false;
    // Done here as well as in Idle, which may refuse. The flag above is cleared first for the same
    // reason: Idle checks it.
    SetFightOn(false);
    Idle();
    Howl();
}

void MateBehaviorController::SetupRace(const std::vector<pl::Ref<pl::Transform>>& raceWaypoints) {
    // Holds from here to FinishedRacing, so the member waits at the start without sitting down or
    // wandering off. The race component itself goes on in BeginRace.
    isRacing = true;
    SetIdleOn(false);
    SetFightOn(false);
    SetFollowOn(false);
    if (myRaceScript) myRaceScript->SetRaceValues(raceWaypoints);
    SetAnimBool("isSitting", false);
    SetAnimBool("isLying", false);
}

void MateBehaviorController::BeginRace() {
    SetLookAtOn(false);
    SetRaceOn(true);
    if (myRaceScript) myRaceScript->StartRace();
    SetPhysics(true);
    // Switched off again although SetupRace did so: Released, for one, turns idle on without
    // asking about a race.
    SetIdleOn(false);
    SetFightOn(false);
    SetFollowOn(false);
    SetAnimBool("isSitting", false);
    SetAnimBool("isLying", false);
}

void MateBehaviorController::FinishedRacing(bool isFromPlayer) {
    // Cleared first, since both Idle and Sit return at once during a race.
    isRacing = false;
    SetRaceOn(false);
    if (isFromPlayer)
        Idle();
    else
        Sit();
}

void MateBehaviorController::PauseFollowing() {
    // Sit queues its own Idle, so the pause ends after 10 s even if ResumeFollowing is not called;
    // a feeding member has no such limit.
    Sit();
    SetAnimTrigger("whimper");
}

void MateBehaviorController::ResumeFollowing() {
    Idle();
}

void MateBehaviorController::GoToSleep() {
    SetIdleOn(false);
    SetFollowOn(false);
    SetFightOn(false);
    SetPhysics(false);
    // The random delay makes members sent to sleep together lie down at slightly different
    // moments.
    Invoke("PlaySleepAnimation", world().random().Range(kSleepDelayMin, kSleepDelayMax));
    SetAnimFloat("moveSpeed", 0);
    // Keeps a pending Idle from getting the sleeper up; WakeUp gives it back.
    canAct = false;
}

void MateBehaviorController::PlaySleepAnimation() {
    SetAnimTrigger("lay");
    SetAnimBool("isLying", true);
    SetAnimBool("isSleeping", true);
}

void MateBehaviorController::WakeUp() {
    // Restored at once so that the Idle due in 2 s passes its guard. That Idle clears isLying,
    // which is left set here.
    canAct = true;
    Invoke("Idle", kWakeIdleDelay);
    SetAnimBool("isSleeping", false);
}

void MateBehaviorController::EatObject(pl::GameObject* /*curObjectToEat*/) {
    SetAnimTrigger("eat");
    SetIdleOn(false);
    SetFollowOn(false);
    // ReturnToIdle rather than Idle: it switches the idle component back on and touches neither
    // physics, fighting nor pose.
    Invoke("ReturnToIdle", kEatObjectDelay);
}

void MateBehaviorController::ReturnToIdle() {
    // A race or challenge begun during the meal keeps the idle component off.
    if (!isRacing && !isChalleging) SetIdleOn(true);
}

void MateBehaviorController::PrepareRoarChallenge() {
    PauseIdle(kRoarChallengePause);
    SetAnimTrigger("roarchallenge");
    // Stays slowed until RoarChallengeFinished; the Idle that ends the pause does not reset it.
    if (myAnimator) myAnimator->speed = kRoarChallengeAnimSpeed;
}

void MateBehaviorController::RoarChallengeFinished() {
    if (myAnimator) myAnimator->speed = 1;
}

void MateBehaviorController::Howl() {
    if (!canAct) return;
    // A delay of up to 1 s spreads a pack's howls. canAct is checked now and not again when
    // PlayHowl runs.
    Invoke("PlayHowl", world().random().Range(0.0f, kHowlDelayMax));
}

void MateBehaviorController::PlayHowl() {
    SetAnimTrigger("roar");
}

void MateBehaviorController::Bark() {
    if (!canAct) return;
    SetAnimTrigger("bark");
    // In the den a bark also sits the member down, under Sit's own guards.
    if (SimManager* sim = SimManager::instance.get(); sim && sim->isInDen) Sit();
}

void MateBehaviorController::GetLoved() {
    SetAnimTrigger("roar");
}

void MateBehaviorController::LookAtTarget(pl::Transform* /*newLookTarget*/) {
    // The hatching sequence aims its own camera; the member only marks the end of the look.
    Invoke("StopLookingAtTarget", kLookAtTargetSeconds);
}

void MateBehaviorController::StopLookingAtTarget() {
    // Nothing was turned by LookAtTarget, so nothing turns back.
}

// Commands that take a transform (StartFighting, LookAtTarget) or a point (the landings) are the
// game's own calls; a timer, button or script cannot pass those.
void MateBehaviorController::RegisterCommands(pl::TypeBuilder<MateBehaviorController>& t) {
    t.Method("FollowPlayer", &MateBehaviorController::FollowPlayer);
    t.Method("ReturnHome", &MateBehaviorController::ReturnHome);
    // Delayed calls find their method by the name given here, so a renamed entry has to be changed
    // in its Invoke calls too. The same goes for DeactiveMate, PlaySleepAnimation, ReturnToIdle,
    // PlayHowl and StopLookingAtTarget.
    t.Method("Idle", &MateBehaviorController::Idle);
    t.Method("Sit", &MateBehaviorController::Sit);
    t.Method("PauseIdle", &MateBehaviorController::PauseIdle);
    t.Method("Killed", &MateBehaviorController::Killed);
    t.Method("DeactiveMate", &MateBehaviorController::DeactiveMate);
    t.Method("Reactivate", &MateBehaviorController::Reactivate);
    t.Method("HatchEgg", &MateBehaviorController::HatchEgg);
    t.Method("Hatch", &MateBehaviorController::Hatch);
    t.Method("StopFighting", &MateBehaviorController::StopFighting);
    t.Method("BeginChallenge", &MateBehaviorController::BeginChallenge);
    t.Method("EndChallenge", &MateBehaviorController::EndChallenge);
    t.Method("BeginRace", &MateBehaviorController::BeginRace);
    t.Method("FinishedRacing", &MateBehaviorController::FinishedRacing);
    t.Method("PauseFollowing", &MateBehaviorController::PauseFollowing);
    t.Method("ResumeFollowing", &MateBehaviorController::ResumeFollowing);
    t.Method("GoToSleep", &MateBehaviorController::GoToSleep);
    t.Method("PlaySleepAnimation", &MateBehaviorController::PlaySleepAnimation);
    t.Method("WakeUp", &MateBehaviorController::WakeUp);
    t.Method("EatObject", &MateBehaviorController::EatObject);
    t.Method("ReturnToIdle", &MateBehaviorController::ReturnToIdle);
    t.Method("PrepareRoarChallenge", &MateBehaviorController::PrepareRoarChallenge);
    t.Method("RoarChallengeFinished", &MateBehaviorController::RoarChallengeFinished);
    t.Method("Howl", &MateBehaviorController::Howl);
    t.Method("PlayHowl", &MateBehaviorController::PlayHowl);
    t.Method("Bark", &MateBehaviorController::Bark);
    t.Method("GetLoved", &MateBehaviorController::GetLoved);
    t.Method("StopLookingAtTarget", &MateBehaviorController::StopLookingAtTarget);
    t.Method("FinalizeLanding", &MateBehaviorController::FinalizeLanding);
    t.Method("EnteredDen", &MateBehaviorController::EnteredDen);
}
