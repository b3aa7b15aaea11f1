/*
 * Deactivates its whole object once HurtEnteringPlayer returns true, which ends further contacts.
 */
#include "wildlife/hazards/deadly_flower.h"

#include "platform/core/game_object.h"
#include "wildlife/hazards/hazard_contact.h"

void DeadlyFlower::OnTriggerEnter(pl::Collider& other) {
    if (hazard::HurtEnteringPlayer(other, kDamage, false)) gameObject().SetActive(false);
}
