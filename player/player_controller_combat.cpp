// The player's fighting: the mouth and swipe colliders, lock-on and the current target, and the one
// way damage reaches the player's animal.
#include <string>

#include "core/sim_manager.h"
#include "platform/media/camera_shake.h"
#include "player/player_controller.h"

namespace {
constexpr float kHurtNumberSeconds = 0.5f;
}  // namespace

void PlayerController::HurtPlayer(int dmgAmount, bool /*isDodgeable*/) {
    if (!isAlive) return;
    if (canAct && (isGrounded || !GetCanFly()) && myAnimator) myAnimator->SetTrigger("gotHit");
    if (SimManager* sim = SimManager::instance.get()) sim->PlayerHit(dmgAmount);
    // Negated through a wider type, so the lowest int keeps its digits.
    if (floatingTextEmitter)
        floatingTextEmitter->Add(std::to_string(-static_cast<long long>(dmgAmount)), pl::Color::red(),
                                 kHurtNumberSeconds);
    if (pl::CameraShake* shake = playerCamera ? playerCamera->GetComponent<pl::CameraShake>() : nullptr)
        shake->Shake();
    // TODO(detectors and hold actions): CancelEating(), which also re-opens canAct and canMove.
    // TODO(skills and abilities): stealth ends.
}

void PlayerController::RegisterCombat(pl::TypeBuilder<PlayerController>& t) {
    t.Field("mouthCollider", &PlayerController::mouthCollider);
    t.Field("swipeCollider", &PlayerController::swipeCollider);
    t.Field("lockedOnEnemy", &PlayerController::lockedOnEnemy);
    t.Field("enemyIsAttacking", &PlayerController::enemyIsAttacking);
    t.Field("forceCrit", &PlayerController::forceCrit);
    t.Field("isRiding", &PlayerController::isRiding);
    t.Field("isChalleningMate", &PlayerController::isChalleningMate);
    t.Field("curTarget", &PlayerController::curTarget);
    t.Field("toggleEnemyButton", &PlayerController::toggleEnemyButton);
    t.Field("tempPounceObject", &PlayerController::tempPounceObject);
    t.Field("perfectPounceEffect", &PlayerController::perfectPounceEffect);
    t.Field("floatingTextEmitter", &PlayerController::floatingTextEmitter);
}
