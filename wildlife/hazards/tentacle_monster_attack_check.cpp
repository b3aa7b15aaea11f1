/*
 * Takes a share of the player's health at each trigger entry, using the player looked up once at
 * the start.
 */
#include "wildlife/hazards/tentacle_monster_attack_check.h"

#include "player/player_controller.h"
#include "wildlife/hazards/hazard_contact.h"

void TentacleMonsterAttackCheck::Start() {
    myPlayer = hazard::CurrentPlayer();
}

void TentacleMonsterAttackCheck::OnTriggerEnter(pl::Collider& other) {
    // If there was no player at the start, the reference stays empty and touches do nothing.
    if (hazard::IsPlayer(other) && myPlayer) myPlayer->HitForHealthPercentage(kHitShare);
}

void TentacleMonsterAttackCheck::Register(pl::TypeBuilder<TentacleMonsterAttackCheck>& t) {
    t.Field("myPlayer", &TentacleMonsterAttackCheck::myPlayer);
}
