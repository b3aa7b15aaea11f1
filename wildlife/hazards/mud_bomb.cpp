/*
 * Steers a bomb at the player every frame until a hit or the fuse calls DisableBomb, which plays
 * the burst and destroys the bomb.
 */
#include "wildlife/hazards/mud_bomb.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "player/player_controller.h"
#include "wildlife/hazards/hazard_contact.h"

void MudBomb::Start() {
    if (!myTransform) myTransform = &transform();
    // Taken once, so the bomb keeps chasing this transform even if another animal becomes the
    // current player.
    if (PlayerController* player = hazard::CurrentPlayer()) playerTransform = &player->transform();
    Invoke("DisableBomb", kFuseSeconds);
}

void MudBomb::Update() {
    if (!myTransform) return;
    // Turning comes before the step, because the step follows the bomb's own forward; without a
    // target it flies straight on.
    if (playerTransform) myTransform->LookAt(playerTransform->position() + pl::Vector3{0, kAimHeight, 0});
    myTransform->Translate(pl::Vector3::forward() * kStepPerFrame, pl::Space::Self);
}

void MudBomb::OnTriggerEnter(pl::Collider& other) {
    if (hazard::HurtEnteringPlayer(other, kDamage, false)) DisableBomb();
}

void MudBomb::DisableBomb() {
    if (explosionParicle) {
        explosionParicle->transform().SetPosition(transform().position());
        // Stopped first so that the shared effect starts afresh even if it is still playing from
        // an earlier burst.
        explosionParicle->Stop();
        explosionParicle->Play();
    }
    world().Destroy(gameObject());
}

void MudBomb::Register(pl::TypeBuilder<MudBomb>& t) {
    t.Field("myTransform", &MudBomb::myTransform);
    t.Field("playerTransform", &MudBomb::playerTransform);
    t.Field("explosionParicle", &MudBomb::explosionParicle);
    t.Method("DisableBomb", &MudBomb::DisableBomb);
}
