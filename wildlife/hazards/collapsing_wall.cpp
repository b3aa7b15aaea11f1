/*
 * Hurts the player on contact only while armed; a hit disarms it until SetActiveState arms it
 * again.
 */
#include "wildlife/hazards/collapsing_wall.h"

#include "wildlife/hazards/hazard_contact.h"

void CollapsingWall::OnTriggerEnter(pl::Collider& other) {
    // A contact for which HurtEnteringPlayer returns false leaves the wall armed.
    if (isActivated && hazard::HurtEnteringPlayer(other, kDamage, false)) isActivated = false;
}

void CollapsingWall::Register(pl::TypeBuilder<CollapsingWall>& t) {
    t.Field("isActivated", &CollapsingWall::isActivated);
    t.Method("SetActiveState", &CollapsingWall::SetActiveState);
}
