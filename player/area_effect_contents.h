#pragma once
// What the area effects share: the wild animals inside the trigger (the fire tornado's and the
// flamethrower's), where who enters is listed once and bitten once, and who leaves, is parked or dies
// drops off the list; and the damage that grows with the pack.
#include <vector>

#include "platform/core/ref.h"
#include "platform/physics/collider.h"

class EnemyAggressiveScript;

namespace area_effect {

using Contents = std::vector<pl::Ref<EnemyAggressiveScript>>;

// A living wild animal entering: listed (once) and bitten with `damage` and no flags.
void Enter(Contents& contents, pl::Collider& other, int damage);
void Exit(Contents& contents, pl::Collider& other);
// The animals still inside that are active and alive; the others leave the list.
std::vector<EnemyAggressiveScript*> Living(Contents& contents);

// An area effect's damage: its base, and its base again for every five levels of the pack's highest
// member, in floating point before truncation.
int DamageAtPackLevel(int baseDamage);

}  // namespace area_effect
