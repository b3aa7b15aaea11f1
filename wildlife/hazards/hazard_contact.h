#pragma once
// What the boss's attack objects and the arena's hazards share: who the player is, the hurt that
// an entering player takes, the hazard's bite on a wild animal (every flag off and no attacker, so
// it counts as the player's hit), and moves by an offset that add up when several run at once.
#include "platform/core/math.h"

namespace pl {
class Collider;
class Component;
class Transform;
}  // namespace pl
class EnemyAggressiveScript;
class PlayerController;

namespace hazard {

// The animal the player controls now, or none.
PlayerController* CurrentPlayer();
bool IsPlayer(const pl::Collider& other);
// An entering player takes `dmgAmount`; true when it was the player.
bool HurtEnteringPlayer(const pl::Collider& other, int dmgAmount, bool isDodgeable);
// The living wild animal an entering collider belongs to (tagged "Enemy"), or none.
EnemyAggressiveScript* LivingAnimal(const pl::Collider& other);
void BiteAnimal(EnemyAggressiveScript& animal, int dmgAmount);
// Moves `what` by `offset` (world) over `seconds`, linearly. Unlike a tween to a target, two moves
// started together add up. Cancelling the owner's tweens stops the move where it is.
void MoveBy(pl::Component& owner, pl::Transform& what, const pl::Vector3& offset, float seconds);

}  // namespace hazard
