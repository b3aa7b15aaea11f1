// Swimming and diving, flight, and the web line.
#include "player/player_controller.h"

// Binds name strings to member pointers and sets no values itself. Several of these fields are
// shared state for the motion code: isSwimming and curWaterHeight drive the depth holding in
// StepMoving, isInWater decides whether runs and jumps splash, and PauseMovement clears isFlyingUp
// and isFlyingDown. Renaming a string changes the name a field is found by, even though the C++
// code still compiles.
void PlayerController::RegisterSwimming(pl::TypeBuilder<PlayerController>& t) {
    t.Field("swimCollider", &PlayerController::swimCollider);
    t.Field("submergedCollider", &PlayerController::submergedCollider);
    t.Field("isSwimming", &PlayerController::isSwimming);
    t.Field("isSubmergedInWater", &PlayerController::isSubmergedInWater);
    t.Field("isInWater", &PlayerController::isInWater);
    t.Field("curWaterHeight", &PlayerController::curWaterHeight);
    t.Field("wakeParticles", &PlayerController::wakeParticles);
    t.Field("isFlying", &PlayerController::isFlying);
    t.Field("isFlyingUp", &PlayerController::isFlyingUp);
    t.Field("isFlyingDown", &PlayerController::isFlyingDown);
    t.Field("canGetGrounded", &PlayerController::canGetGrounded);
    t.Field("landButton", &PlayerController::landButton);
    t.Field("takeFlightButton", &PlayerController::takeFlightButton);
    t.Field("flyUpButton", &PlayerController::flyUpButton);
    t.Field("flyDownButton", &PlayerController::flyDownButton);
    t.Field("flyModeIcon", &PlayerController::flyModeIcon);
    t.Field("wooshSoundSource", &PlayerController::wooshSoundSource);
    // TODO(swimming and web): t.Field("myWebManager", ...) once WebManager exists.
    t.Field("webShootMask", &PlayerController::webShootMask);
}
