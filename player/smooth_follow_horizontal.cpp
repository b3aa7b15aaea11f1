/*
 * Sets the object's position from the target's position and a yaw blended between the two, and
 * leaves the object's rotation alone.
 */
#include "player/smooth_follow_horizontal.h"

#include "platform/core/world.h"

void SmoothFollowHorizontal::LateUpdate() {
    if (!target) return;
    pl::Transform& self = myTransform ? *myTransform : transform();
    const float dt = world().time().deltaTime();
    const float yaw =
        pl::Mathf::LerpAngle(self.eulerAngles().y, target->eulerAngles().y, rotationDamping * dt);
    const float keptHeight = self.position().y;
    pl::Vector3 place =
        target->position() - pl::Quaternion::Euler(0, yaw, 0) * pl::Vector3::forward() * distance;
    // Without this the object would take the target's height.
    place.y = keptHeight;
    self.SetPosition(place);
}
