/*
 * Starts a rise of the spike part on every activation and deactivates the whole object when the
 * player touches it.
 */
#include "wildlife/hazards/ice_spike.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/tween_system.h"
#include "wildlife/hazards/hazard_contact.h"

void IceSpike::OnEnable() {
    if (!myTransform) myTransform = &transform();
    // The target is local zero, so the part ends at its parent's origin, wherever the object
    // itself was placed.
    if (mySpike)
        world().Service<pl::TweenSystem>().MoveLocal(mySpike->gameObject(), pl::Vector3::zero(),
                                                     kRiseSeconds);
}

void IceSpike::OnTriggerEnter(pl::Collider& other) {
    if (hazard::HurtEnteringPlayer(other, kDamage, false)) gameObject().SetActive(false);
}

void IceSpike::Register(pl::TypeBuilder<IceSpike>& t) {
    t.Field("myTransform", &IceSpike::myTransform);
    t.Field("mySpike", &IceSpike::mySpike);
}
