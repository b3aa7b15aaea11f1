// Roaring, growling, barking and scent marking.
#include "player/player_controller.h"

void PlayerController::RegisterVoice(pl::TypeBuilder<PlayerController>& t) {
    t.Field("roarCollider", &PlayerController::roarCollider);
    t.Field("peeCollider", &PlayerController::peeCollider);
    t.Field("peeSoundClip", &PlayerController::peeSoundClip);
    t.Field("peeParticleEffect", &PlayerController::peeParticleEffect);
    t.Field("barkCooldownSprite", &PlayerController::barkCooldownSprite);
    t.Field("soundsScaleTween", &PlayerController::soundsScaleTween);
    t.Field("soundPanelActive", &PlayerController::soundPanelActive);
}
