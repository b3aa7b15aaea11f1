// The player's side of the pack's social scenes: the movement pause cinematic scenes use, the
// contests' poses, fight challenges, sleeping with the pack, and play with a member.
#include "core/sim_manager.h"
#include "platform/ui/tween_system.h"
#include "player/player_controller.h"

namespace {
constexpr float kContestPoseSeconds = 7;  // roar and song contests hold the animal this long
// At a twentieth of normal speed the roar pose almost stands still until RoarChallengeFinished
// sets the speed back to 1.
constexpr float kHeldRoarAnimatorSpeed = 0.05f;
constexpr float kSleepCameraHeight = 0.4f;
constexpr float kSleepGrounderOffset = -0.1f;
constexpr float kYawnDelay = 1;
constexpr float kWrestleSeconds = 1;
constexpr float kBabyWrestleLift = 0.1f;     // a baby player sits this much above an adult member
constexpr float kWrestleLiftPerAge = 0.05f;  // and this much less per age level of the member
constexpr int kBabyAgeIndex = 2;
constexpr float kBossWalkInDistance = 2;
constexpr float kBossWalkInSeconds = 1;
}  // namespace

void PlayerController::PauseMovement(float pauseTime) {
    StopRunning();
    canAct = canMove = false;
    // Clears held climb and dive input along with the velocity, so a flyer does not carry on
    // rising or sinking through the pause.
    isFlyingUp = isFlyingDown = false;
    if (myRigidbody) myRigidbody->SetVelocity(pl::Vector3::zero());
    // The newest pause replaces the old one, even if shorter: a 7 s pause followed after 2 s by a
    // 1 s pause ends at 3 s.
    CancelInvoke("AllowAct");
    Invoke("AllowAct", pauseTime);
}

void PlayerController::AllowAct() {
    // This is also called directly, as FinishedWrestling does, so a call still pending from a
    // pause is dropped to stop it cutting a later pause short.
    CancelInvoke("AllowAct");
    canAct = canMove = true;
    // Regaining control restarts the countdown to lying down.
    CancelInvoke("LayDown");
    Invoke("LayDown", kLayDownDelay);
}

void PlayerController::PrepareRoarChallenge() {
    PauseMovement(kContestPoseSeconds);
    if (myAnimator) {
        myAnimator->SetTrigger("roarchallenge");
        // The end of the pause does not restore this speed; only RoarChallengeFinished does so
        // here.
        myAnimator->speed = kHeldRoarAnimatorSpeed;
    }
}

void PlayerController::RoarChallengeFinished() {
    if (myAnimator) myAnimator->speed = 1;
}

void PlayerController::Sing() {
    PauseMovement(kContestPoseSeconds);
    if (myAnimator) myAnimator->Play("Singing");
}

void PlayerController::SingNote() {
    if (myAnimator) myAnimator->SetTrigger("bark");
}

void PlayerController::BeginChallenge(pl::GameObject* challengeMate) {
    // Set first, so ShowRunButton already refuses while the lock-on and hiding take place.
    isChalleningMate = true;
    LockOnToEnemy(challengeMate);
    HideRunButton();
}

void PlayerController::EndChallenge() {
    isChalleningMate = false;
    UnlockFromEnemy(nullptr, true);
}

void PlayerController::Sleep() {
    StopRunning();
    DropPreyToMove();
    // Animals that can hang skip the lying pose, camera and grounder changes, but still enter the
    // sleeping state below.
    if (!animal.canHang) {
        isLaying = true;
        if (myAnimator) {
            myAnimator->SetTrigger("sleep");
            myAnimator->SetBool("isSleeping", true);
            // StepMoving and Run both require isStanding, so this blocks them on the animator side
            // too.
            myAnimator->SetBool("isStanding", false);
        }
        SetCameraYOffset(kSleepCameraHeight);
        TweenGrounder(kSleepGrounderOffset);
    }
    // Asleep counts as not alive, so movement and actions refuse until WakeUp.
    canAct = false;
    isAlive = false;
    isSleeping = true;
}

void PlayerController::WakeUp() {
    // Done before the isSleeping test, so the pose is cleared even when there is no sleep to end.
    if (myAnimator) myAnimator->SetBool("isSleeping", false);
    // Only the sleep's own "not alive" ends here: a player that died, asleep or not, stays dead.
    if (!isSleeping) return;
    isSleeping = false;
    const SimManager* sim = SimManager::instance.get();
    // A player whose health ran out during sleep stops sleeping but keeps isAlive false. Without a
    // SimManager the health is unknown and the animal wakes.
    if (sim && sim->curHealth <= 0) return;
    canAct = true;
    isAlive = true;
    Invoke("PlayYawnSound", kYawnDelay);
}

void PlayerController::PawMate() {
    if (myAnimator) myAnimator->SetTrigger("paw");
}

void PlayerController::SnuggleMate() {
    if (myAnimator) myAnimator->SetTrigger("snuggle");
}

void PlayerController::WrestleMate(pl::GameObject* mateToWrestle, int mateAgeIndex) {
    canMove = canAct = false;
    // Keeps physics from pushing the two overlapping bodies apart until FinishedWrestling.
    if (myRigidbody) myRigidbody->isKinematic = true;
    if (mateToWrestle) {
        pl::Vector3 at = mateToWrestle->transform().position();
        // The lift is 0.1 - 0.05 * mateAgeIndex: 0.1 for index 0, nothing for index 2, and 0.1
        // downwards for index 4.
        if (curAgeIndex == kBabyAgeIndex) at.y += kBabyWrestleLift - kWrestleLiftPerAge * float(mateAgeIndex);
        transform().SetPosition(at);
    }
    if (myAnimator) myAnimator->SetTrigger("wrestle");
    // A repeated wrestle restarts the one-second timer instead of ending on the earlier one.
    CancelInvoke("FinishedWrestling");
    Invoke("FinishedWrestling", kWrestleSeconds);
}

void PlayerController::FinishedWrestling() {
    if (myRigidbody) myRigidbody->isKinematic = false;
    AllowAct();
}

void PlayerController::BossIntroAnimations(pl::Transform* lookTarget) {
    if (lookTarget) {
        pl::Vector3 toward = lookTarget->position() - transform().position();
        toward.y = 0;
        // A target directly above or below leaves no level direction, so the current facing is
        // kept.
        if (toward.sqrMagnitude() > 0) transform().SetForward(toward.normalized());
    }
    // Worked out after the turn, since the walk follows the new forward direction.
    const pl::Vector3 ahead = transform().position() + transform().forward() * kBossWalkInDistance;
    world().Service<pl::TweenSystem>().Move(gameObject(), ahead, kBossWalkInSeconds);
    if (myAnimator) myAnimator->Play("Walk");
}

void PlayerController::RegisterSocial(pl::TypeBuilder<PlayerController>& t) {
    t.Field("isSleeping", &PlayerController::isSleeping);
    t.Method("PauseMovement", &PlayerController::PauseMovement);
    t.Method("AllowAct", &PlayerController::AllowAct);
    t.Method("PrepareRoarChallenge", &PlayerController::PrepareRoarChallenge);
    t.Method("RoarChallengeFinished", &PlayerController::RoarChallengeFinished);
    t.Method("Sing", &PlayerController::Sing);
    t.Method("SingNote", &PlayerController::SingNote);
    t.Method("EndChallenge", &PlayerController::EndChallenge);
    t.Method("Sleep", &PlayerController::Sleep);
    t.Method("WakeUp", &PlayerController::WakeUp);
    t.Method("PawMate", &PlayerController::PawMate);
    t.Method("SnuggleMate", &PlayerController::SnuggleMate);
    t.Method("FinishedWrestling", &PlayerController::FinishedWrestling);
    t.Method("RippleWater", &PlayerController::RippleWater);
    t.Method("PlayYawnSound", &PlayerController::PlayYawnSound);
}
