/*
 * Passes a touch by the player on to the boss as a hit, and lets callers switch the collider on,
 * at once or after a delay, and off.
 */
#include "wildlife/boss_attack_collider_chec.h"

#include "wildlife/boss_controller.h"

void BossAttackColliderChec::OnTriggerEnter(pl::Collider& other) {
    // Goes straight to AttackHitPlayer, so the dodge test in AttackHitCheck does not apply here.
    if (other.CompareTag("Player") && myBoss) myBoss->AttackHitPlayer();
}

void BossAttackColliderChec::EnableColliders(float delay) {
    // The string must match the name given in Register.
    if (delay == 0)
        ColliderOn();
    else
        Invoke("ColliderOn", delay);
}

void BossAttackColliderChec::ColliderOn() {
    if (myCollider) myCollider->SetEnabled(true);
}

void BossAttackColliderChec::DisableColliders() {
    if (myCollider) myCollider->SetEnabled(false);
}

void BossAttackColliderChec::Register(pl::TypeBuilder<BossAttackColliderChec>& t) {
    t.Field("myBoss", &BossAttackColliderChec::myBoss);
    t.Field("myCollider", &BossAttackColliderChec::myCollider);
    t.Method("EnableColliders", &BossAttackColliderChec::EnableColliders);
    t.Method("ColliderOn", &BossAttackColliderChec::ColliderOn);
    t.Method("DisableColliders", &BossAttackColliderChec::DisableColliders);
}
