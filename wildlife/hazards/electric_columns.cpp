/*
 * Plays the effects at once and opens a short damage window through two delayed calls, during
 * which trigger entries hurt the player.
 */
#include "wildlife/hazards/electric_columns.h"

#include "wildlife/hazards/hazard_contact.h"

// The collider is not switched off here, so it must already be disabled or the column hurts while
// charging.
void ElectricColumns::Fire() {
    if (myParticles) myParticles->Play();
    if (myAudio) myAudio->Play();
    Invoke("TurnOnCollider", kChargeSeconds);
    // Both delays count from this call, hence the sum: 1 + 0.2 = 1.2 s.
    Invoke("TurnOffCollider", kChargeSeconds + kLiveSeconds);
}

void ElectricColumns::TurnOnCollider() {
    if (myCollider) myCollider->SetEnabled(true);
}

void ElectricColumns::TurnOffCollider() {
    if (myCollider) myCollider->SetEnabled(false);
}

void ElectricColumns::OnTriggerEnter(pl::Collider& other) {
    hazard::HurtEnteringPlayer(other, kDamage, false);
}

void ElectricColumns::Register(pl::TypeBuilder<ElectricColumns>& t) {
    t.Field("myParticles", &ElectricColumns::myParticles);
    t.Field("myCollider", &ElectricColumns::myCollider);
    t.Field("myAudio", &ElectricColumns::myAudio);
    t.Method("Fire", &ElectricColumns::Fire);
    t.Method("TurnOnCollider", &ElectricColumns::TurnOnCollider);
    t.Method("TurnOffCollider", &ElectricColumns::TurnOffCollider);
}
