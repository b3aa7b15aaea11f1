/*
 * Passes each trigger entry to the shared player-hurting check, as undodgeable damage.
 */
#include "wildlife/hazards/geyser_attack_script.h"

#include "wildlife/hazards/hazard_contact.h"

void GeyserAttackScript::OnTriggerEnter(pl::Collider& other) {
    hazard::HurtEnteringPlayer(other, kDamage, false);
}
