// The combat lock-on: the player strafes around one wild animal, the camera and the battle panel
// follow it, until a kill of that animal or a forced release.
#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/ui/tween_system.h"
#include "player/player_controller.h"
#include "player/touch_follow_camera.h"

namespace {
// The smaller value narrows the view during a fight; release widens it again to kUnlockFOV.
constexpr float kLockOnFOV = 30;
constexpr float kUnlockFOV = 35;
constexpr float kFOVSeconds = 1;
// A fraction, not a speed: a body moving at (0, 0, 10) goes on at (0, 0, 1) once locked.
constexpr float kLockOnVelocityKept = 0.1f;
constexpr float kFightIdleFade = 0.3f;
}  // namespace

// Refused for a null enemy, in first person and while a lock is held. A second call therefore
// cannot swap the target; UnlockFromEnemy has to clear lockedOnEnemy first.
void PlayerController::LockOnToEnemy(pl::GameObject* enemy) {
    if (!enemy || isPOV || lockedOnEnemy) return;
    lockedOnEnemy = true;
    curTarget = &enemy->transform();
    if (myRigidbody) myRigidbody->SetVelocity(myRigidbody->velocity() * kLockOnVelocityKept);
    if (myCamController) myCamController->SetIsLockedOn(true);
    if (toggleEnemyButton && enemy->CompareTag("Enemy")) toggleEnemyButton->SetActive(true);
    if (SimManager* sim = SimManager::instance.get()) sim->LockedOnToEnemy(true);
    if (jumpButton) jumpButton->SetActive(false);
    if (myAnimator) {
        myAnimator->SetBool("isFighting", true);
        myAnimator->CrossFade("Fight Idle", kFightIdleFade);
    }
    // The tween starts from the camera's present field of view, so the picture does not jump if an
    // earlier change was only half done. targetCamFOV stands in when there is no camera.
    world()
        .Service<pl::TweenSystem>()
        .Value(*this, playerCamera ? playerCamera->fieldOfView : targetCamFOV, kLockOnFOV, kFOVSeconds,
               [this](float v) { ShrinkCameraFOV(v); })
        .SetEase(pl::Ease::InOutSine);
}

void PlayerController::UnlockFromEnemy(pl::GameObject* killedEnemy, bool forceUnlock) {
    if (SimManager* sim = SimManager::instance.get()) sim->LockedOnToEnemy(false);
    if (lockedOnEnemy) {
        // After a kill the camera takes over the body's yaw while the lock is still on. A forced
        // release without a killed animal leaves the camera's heading alone.
        if (killedEnemy && myCamController && myTransform)
            myCamController->SetNewRotationY(myTransform->eulerAngles().y);
        world()
            .Service<pl::TweenSystem>()
            .Value(*this, playerCamera ? playerCamera->fieldOfView : targetCamFOV, kUnlockFOV, kFOVSeconds,
                   [this](float v) { GrowCameraFOV(v); })
            .SetEase(pl::Ease::InOutSine);
        // Identity is by object address, and curTarget is tested before it is dereferenced. The
        // death of some other animal does not drop the lock unless forceUnlock is set.
        const bool isTarget = killedEnemy && curTarget && &curTarget->gameObject() == killedEnemy;
        if (isTarget || forceUnlock) {
            lockedOnEnemy = false;
            curTarget = nullptr;
            if (myCamController) myCamController->SetIsLockedOn(false);
            if (toggleEnemyButton) toggleEnemyButton->SetActive(false);
            if (jumpButton) jumpButton->SetActive(true);
        }
    }
    if (myAnimator) myAnimator->SetBool("isFighting", false);
}

// With no current target, null is passed to the search. If it returns null, nothing changes.
void PlayerController::ToggleEnemy() {
    SimManager* sim = SimManager::instance.get();
    if (!sim) return;
    // Takes effect once a kill has released the lock: a held lock-on stays where it is.
    if (pl::GameObject* next = sim->GetToggleEnemy(curTarget ? &curTarget->gameObject() : nullptr))
        LockOnToEnemy(next);
}

void PlayerController::RegisterLockOn(pl::TypeBuilder<PlayerController>& t) {
    t.Method("ToggleEnemy", &PlayerController::ToggleEnemy);
    t.Method("ManualUnlockFromEnemy", &PlayerController::ManualUnlockFromEnemy);
}
