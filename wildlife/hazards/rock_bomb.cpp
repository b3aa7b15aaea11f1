/*
 * Turns a contact that hurts the player into debris and takes the bomb out of play.
 */
#include "wildlife/hazards/rock_bomb.h"

#include "core/sim_manager.h"
#include "platform/core/game_object.h"
#include "wildlife/hazards/hazard_contact.h"

void RockBomb::OnTriggerEnter(pl::Collider& other) {
    // Unless the helper reports a hurt player, the bomb stays as it was.
    if (!hazard::HurtEnteringPlayer(other, kDamage, false)) return;
    if (SimManager* sim = SimManager::instance.get()) sim->DestroyedRockEffects(transform().position());
    gameObject().SetActive(false);
}
