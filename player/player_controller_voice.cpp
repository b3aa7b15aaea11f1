// Roaring, growling, barking and scent marking; the pauses they and the camera shots hold the animal in.
#include "platform/physics/rigidbody.h"
#include "player/player_controller.h"

namespace {
constexpr float kLayDownSeconds = 10;  // idle before the animal lies down
}  // namespace

void PlayerController::PauseMovement(float pauseTime) {
    if (isRunning) StopRunning();
    canAct = canMove = false;
    isFlyingUp = isFlyingDown = false;
    if (myRigidbody) myRigidbody->SetVelocity({0, 0, 0});
    Invoke("AllowAct", pauseTime);
}

void PlayerController::AllowAct() {
    CancelInvoke("AllowAct");
    canAct = canMove = true;
    CancelInvoke("LayDown");
    Invoke("LayDown", kLayDownSeconds);
}

void PlayerController::RegisterVoice(pl::TypeBuilder<PlayerController>& t) {
    t.Field("roarCollider", &PlayerController::roarCollider);
    t.Field("peeCollider", &PlayerController::peeCollider);
    t.Field("peeSoundClip", &PlayerController::peeSoundClip);
    t.Field("peeParticleEffect", &PlayerController::peeParticleEffect);
    t.Field("barkCooldownSprite", &PlayerController::barkCooldownSprite);
    t.Field("soundsScaleTween", &PlayerController::soundsScaleTween);
    t.Field("soundPanelActive", &PlayerController::soundPanelActive);
    t.Method("PauseMovement", &PlayerController::PauseMovement);
}
