/*
 * Slides the funnel to its parent's origin once, spins it every frame, and hands trigger entries
 * and exits to the shared burning-area functions.
 */
#include "wildlife/hazards/fire_tornado.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/tween_system.h"
#include "wildlife/hazards/burning_area.h"

void FireTornado::Start() {
    if (tornadoBody)
        world()
            .Service<pl::TweenSystem>()
            .MoveLocal(tornadoBody->gameObject(), pl::Vector3::zero(), kSettleSeconds)
            .SetDelay(kSettleDelay);
}

void FireTornado::Update() {
    // The constant is in radians and Rotate gets degrees: -0.05 becomes about -2.9 degrees a
    // frame, so the spin rate follows the frame rate.
    if (tornadoBody)
        tornadoBody->Rotate(pl::Vector3::up(), kSpinRadiansPerFrame * pl::Mathf::Rad2Deg, pl::Space::Self);
}

void FireTornado::OnTriggerEnter(pl::Collider& other) {
    hazard::BurnOnEntry(other);
}
void FireTornado::OnTriggerExit(pl::Collider& other) {
    hazard::StopBurningOnExit(other);
}

void FireTornado::Register(pl::TypeBuilder<FireTornado>& t) {
    t.Field("tornadoBody", &FireTornado::tornadoBody);
}
