/*
 * Spins a boulder every frame and breaks it on its first fitting contact. Contacts lead to Break,
 * which shows the debris and then deactivates the object.
 */
#include "wildlife/hazards/falling_boulder.h"

#include "core/sim_manager.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "wildlife/hazards/hazard_contact.h"

void FallingBoulder::Awake() {
    if (!myTransform) myTransform = &transform();
}

void FallingBoulder::Update() {
    // The turn is per frame, not per second: 2 degrees about each axis, so 60 frames a second give
    // 120 degrees a second.
    if (myTransform) myTransform->Rotate(pl::Vector3::one() * kTumbleDegreesPerFrame, pl::Space::Self);
}

void FallingBoulder::OnTriggerEnter(pl::Collider& other) {
    if (hazard::HurtEnteringPlayer(other, kDamage, false) || other.CompareTag("Wall") ||
        other.CompareTag("Ground"))
        Break();
}

void FallingBoulder::Break() {
    // Without a SimManager the debris is skipped, but the boulder is still put away.
    if (SimManager* sim = SimManager::instance.get()) sim->DestroyedRockEffects(transform().position());
    gameObject().SetActive(false);
}

void FallingBoulder::Register(pl::TypeBuilder<FallingBoulder>& t) {
    t.Field("myTransform", &FallingBoulder::myTransform);
    t.Method("Break", &FallingBoulder::Break);
}
