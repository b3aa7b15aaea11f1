/*
 * Starts the player's burning on entry and stops it on exit through the shared hazard helpers.
 */
#include "wildlife/hazards/boss_beam_script.h"

#include "player/player_controller.h"
#include "wildlife/hazards/burning_area.h"
#include "wildlife/hazards/hazard_contact.h"

void BossBeamScript::OnTriggerEnter(pl::Collider& other) {
    // Can store null: BurnOnEntry goes by the collider, not by whether a current player exists.
    if (hazard::BurnOnEntry(other)) myPlayer = hazard::CurrentPlayer();
}

void BossBeamScript::OnTriggerExit(pl::Collider& other) {
    hazard::StopBurningOnExit(other);
}

void BossBeamScript::Register(pl::TypeBuilder<BossBeamScript>& t) {
    t.Field("myPlayer", &BossBeamScript::myPlayer);
}
