/*
 * Eases an object after its target, moving first and turning second so that the aim starts from
 * the position just reached.
 */
#include "platform/media/smooth_follow.h"

#include "platform/core/world.h"

namespace pl {

Vector3 SmoothFollow::wantedPosition() const {
    Transform* t = target.get();
    if (!t) return transform().position();
    Vector3 heading = t->forward();
    // Flattened so that the target's pitch does not raise or lower the wanted position.
    heading.y = 0;
    // A target looking straight up or down has no heading; keep behind it along world forward.
    heading = heading.sqrMagnitude() < 1e-8f ? Vector3::forward() : heading.normalized();
    return t->position() - heading * distance + Vector3{0, height, 0};
}

void SmoothFollow::LateUpdate() {
    Transform* t = target.get();
    if (!t) return;
    Transform& self = transform();
    const float dt = world().time().deltaTime();
    // With damping 3 and a 0.02 s frame, 6% of the remaining gap is closed.
    self.SetPosition(Vector3::Lerp(self.position(), wantedPosition(), damping * dt));
    if (!lookAtTarget) return;
    const Vector3 aim = t->position() - self.position();
    if (aim.sqrMagnitude() < 1e-10f) return;
    self.SetRotation(Quaternion::Slerp(self.rotation(), Quaternion::LookRotation(aim), rotationDamping * dt));
}

}  // namespace pl
