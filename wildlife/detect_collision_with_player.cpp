/*
 * Forwards the player's touch to the linked animal's ChargeLanded, ignoring other colliders and
 * doing nothing when no animal is linked.
 */
#include "wildlife/detect_collision_with_player.h"

#include "platform/physics/collider.h"
#include "wildlife/enemy_aggressive_script.h"

void DetectCollisionWithPlayer::OnTriggerEnter(pl::Collider& other) {
    if (other.CompareTag("Player") && myBossAggresiveScript) myBossAggresiveScript->ChargeLanded();
}

void DetectCollisionWithPlayer::Register(pl::TypeBuilder<DetectCollisionWithPlayer>& t) {
    t.Field("myBossAggresiveScript", &DetectCollisionWithPlayer::myBossAggresiveScript);
}
