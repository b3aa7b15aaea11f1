// The player's fighting: the mouth and swipe colliders, lock-on and the current target.
#include "player/player_controller.h"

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
