/*
 * Enlarges a ring on each physics step until it passes its limit, then deactivates it.
 */
#include "wildlife/hazards/fire_ring_attack.h"

#include "platform/core/game_object.h"

void FireRingAttack::Awake() {
    if (!myTransform) myTransform = &transform();
}

void FireRingAttack::FixedUpdate() {
    if (!myTransform) return;
    const pl::Vector3 grown = myTransform->localScale() + pl::Vector3::one() * kGrowthPerStep;
    myTransform->SetLocalScale(grown);
    // Only x is tested, as every axis grows equally; from scale 1 this takes about 300 steps.
    if (grown.x > kLargestScale) gameObject().SetActive(false);
}

void FireRingAttack::Register(pl::TypeBuilder<FireRingAttack>& t) {
    t.Field("myTransform", &FireRingAttack::myTransform);
}
