/*
 * Launches an arrow once in Start, then leaves flight to physics until a trigger contact or the
 * life timer ends it. Both ends go through DestroySelf, which deactivates the object and does not
 * destroy it.
 */
#include "wildlife/hazards/enemy_projectile_script.h"

#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "wildlife/hazards/hazard_contact.h"

void EnemyProjectileScript::Start() {
    myRigidbody = GetComponent<pl::Rigidbody>();
    myTransform = &transform();
    // VelocityChange ignores mass, so the default 20 gives 20 units a second to a light or a heavy
    // body alike.
    if (myRigidbody)
        myRigidbody->AddForce(myTransform->forward() * projectileSpeed, pl::ForceMode::VelocityChange);
    Invoke("DestroySelf", kLifeSeconds);
}

// The speed is read once, in Start, so it must be set before then to matter; the damage is read at
// the hit.
void EnemyProjectileScript::SetStats(float newSpeed, int newDamage) {
    projectileSpeed = newSpeed;
    projectileDamage = newDamage;
}

void EnemyProjectileScript::OnTriggerEnter(pl::Collider& other) {
    // True means the player was met, not that it was hurt, so a dodged arrow still explodes and
    // ends.
    if (hazard::HurtEnteringPlayer(other, projectileDamage, true)) {
        if (explosionPrefab)
            world().Instantiate(*explosionPrefab, transform().position(), pl::Quaternion::identity());
        DestroySelf();
    } else if (other.CompareTag("Walls")) {
        DestroySelf();
    }
}

void EnemyProjectileScript::DestroySelf() {
    gameObject().SetActive(false);
}

void EnemyProjectileScript::Register(pl::TypeBuilder<EnemyProjectileScript>& t) {
    t.Field("myRigidbody", &EnemyProjectileScript::myRigidbody);
    t.Field("myTransform", &EnemyProjectileScript::myTransform);
    t.Field("explosionPrefab", &EnemyProjectileScript::explosionPrefab);
    t.Field("projectileSpeed", &EnemyProjectileScript::projectileSpeed);
    t.Field("projectileDamage", &EnemyProjectileScript::projectileDamage);
    t.Method("SetStats", &EnemyProjectileScript::SetStats);
    t.Method("DestroySelf", &EnemyProjectileScript::DestroySelf);
}
