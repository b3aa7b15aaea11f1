/*
 * Turns an object toward a point offset vertically from its target, in one step or eased.
 */
#include "platform/media/smooth_look_at.h"

#include "platform/core/world.h"

namespace pl {

void SmoothLookAt::LateUpdate() {
    Transform* t = target.get();
    if (!t) return;
    Transform& self = transform();
    Vector3 aim = t->position() + Vector3{0, verticalOffset, 0} - self.position();
    // Flattened before the length test, so a target straight overhead leaves the rotation alone.
    if (horizontalOnly) aim.y = 0;
    if (aim.sqrMagnitude() < 1e-10f) return;
    const Quaternion want = Quaternion::LookRotation(aim);
    self.SetRotation(smooth ? Quaternion::Slerp(self.rotation(), want, damping * world().time().deltaTime())
                            : want);
}

}  // namespace pl
