/*
 * Two timers started together run the orb's life: one enables the collider, the other destroys the
 * object, and an entry in between goes to the shared hazard helper.
 */
#include "wildlife/hazards/poison_bomb.h"

#include "platform/core/world.h"
#include "wildlife/hazards/hazard_contact.h"

void PoisonBomb::Start() {
    Invoke("EnableCollider", kArmSeconds);
    // Both delays count from this call, so the live window is 3.3 - 3 = 0.3 s.
    Invoke("DestroySelf", kLifeSeconds);
}

void PoisonBomb::EnableCollider() {
    if (myCollider) myCollider->SetEnabled(true);
}

void PoisonBomb::DestroySelf() {
    world().Destroy(gameObject());
}

void PoisonBomb::OnTriggerEnter(pl::Collider& other) {
    hazard::HurtEnteringPlayer(other, kDamage, false);
}

void PoisonBomb::Register(pl::TypeBuilder<PoisonBomb>& t) {
    t.Field("myCollider", &PoisonBomb::myCollider);
    t.Method("EnableCollider", &PoisonBomb::EnableCollider);
    t.Method("DestroySelf", &PoisonBomb::DestroySelf);
}
