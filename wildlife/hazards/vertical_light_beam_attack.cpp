/*
 * Glides towards the player each frame and links burning to the trigger: entry starts it, exit
 * stops it. The chase follows a transform found once at the start, while the burning uses a player
 * reference filled at the first contact that needs it.
 */
#include "wildlife/hazards/vertical_light_beam_attack.h"

#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "player/player_controller.h"
#include "wildlife/hazards/hazard_contact.h"

void VerticalLightBeamAttack::Start() {
    if (!myTransform) myTransform = &transform();
    if (PlayerController* player = hazard::CurrentPlayer()) target = &player->transform();
}

void VerticalLightBeamAttack::Update() {
    if (!target || !myTransform) return;
    // The share applies to the distance still left, so the beam slows as it nears: a chaseSpeed of
    // 0.5 and a 0.02 s frame close 1 % of the gap. At the default of 0 it stays put.
    const float f = chaseSpeed * world().time().deltaTime();
    myTransform->SetPosition(pl::Vector3::Lerp(myTransform->position(), target->position(), f));
}

void VerticalLightBeamAttack::OnTriggerEnter(pl::Collider& other) {
    world().log().Debug(std::string(other.gameObject().tag()));
    if (!hazard::IsPlayer(other)) return;
    // Looked up on demand and kept, so a player who appeared after the start is still found.
    if (!myPlayer) myPlayer = hazard::CurrentPlayer();
    if (myPlayer) myPlayer->StartBurning();
}

void VerticalLightBeamAttack::OnTriggerExit(pl::Collider& other) {
    if (!hazard::IsPlayer(other)) return;
    if (!myPlayer) myPlayer = hazard::CurrentPlayer();
    if (myPlayer) myPlayer->StopBurning();
}

void VerticalLightBeamAttack::Register(pl::TypeBuilder<VerticalLightBeamAttack>& t) {
    t.Field("myTransform", &VerticalLightBeamAttack::myTransform);
    t.Field("target", &VerticalLightBeamAttack::target);
    t.Field("chaseSpeed", &VerticalLightBeamAttack::chaseSpeed);
    t.Field("myPlayer", &VerticalLightBeamAttack::myPlayer);
}
