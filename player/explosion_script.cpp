/*
 * Deals a burst of damage through a trigger that is switched on for a moment. Fire sets
 * projectileDamage and then enables the collider; what enters in that time reaches OnTriggerEnter,
 * which reads the damage from the field. A timer switches the collider off again. PlayParticles
 * stands apart: Fire does not call it.
 */
#include "player/explosion_script.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "player/area_effect_contents.h"
#include "player/player_controller.h"
#include "wildlife/enemy_aggressive_script.h"

namespace {
constexpr float kBlastSeconds = 0.01f;
}  // namespace

void ExplosionScript::Fire(bool didSlow) {
    // Set before the collider goes on, since OnTriggerEnter reads it. With initialDamage 5 at
    // level 10 it is (2 + 1) x 5 = 15.
    projectileDamage = area_effect::DamageAtPackLevel(initialDamage);
    slowEnemy = didSlow;
    if (myAudio) myAudio->Play();
    FireCollider();
}

// Called on its own, it blasts with whatever projectileDamage last held.
void ExplosionScript::FireCollider() {
    if (myCollider) myCollider->SetEnabled(true);
    Invoke("TurnOffCollider", kBlastSeconds);
}

void ExplosionScript::TurnOffCollider() {
    if (myCollider) myCollider->SetEnabled(false);
}

void ExplosionScript::PlayParticles() {
    if (myParticles) myParticles->Play();
}

void ExplosionScript::OnTriggerEnter(pl::Collider& other) {
    if (other.CompareTag("Enemy")) {
        // instaKill fills two of the flags; the second of them is one that the fire tornado's
        // ticks also set.
        if (auto* animal = other.gameObject().GetComponentInParent<EnemyAggressiveScript>())
            animal->Bitten(projectileDamage, false, instaKill, false, false, instaKill, false, false, false,
                           true, nullptr);
    } else if (other.CompareTag("Player")) {
        // The player takes the same scaled damage as the animals.
        if (auto* player = other.gameObject().GetComponentInParent<PlayerController>())
            player->HurtPlayer(projectileDamage, false);
    }
}

void ExplosionScript::Register(pl::TypeBuilder<ExplosionScript>& t) {
    t.Field("myAudio", &ExplosionScript::myAudio);
    t.Field("myCollider", &ExplosionScript::myCollider);
    t.Field("myParticles", &ExplosionScript::myParticles);
    t.Field("initialDamage", &ExplosionScript::initialDamage);
    t.Field("projectileDamage", &ExplosionScript::projectileDamage);
    t.Field("instaKill", &ExplosionScript::instaKill);
    t.Field("slowEnemy", &ExplosionScript::slowEnemy);
    t.Field("chainEffect", &ExplosionScript::chainEffect);
    t.Method("Fire", &ExplosionScript::Fire);
    t.Method("FireCollider", &ExplosionScript::FireCollider);
    t.Method("TurnOffCollider", &ExplosionScript::TurnOffCollider);
    t.Method("PlayParticles", &ExplosionScript::PlayParticles);
}
