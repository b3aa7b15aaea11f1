#include "player/look_at_followers.h"

#include "platform/core/world.h"

// Not smooth, the arrow and the camera look turn their backs to the target, as they always have:
// the scenes' instant lookers are set up for it.
void SmoothLookAtHorizontal::LateUpdate() {
    if (!target) return;
    if (smooth)
        EaseYawToward(target->position());
    else
        FaceAtOnce(target->position(), true);
}

void NewLookAt::LateUpdate() {
    if (!target) return;
    if (smooth)
        EaseYawToward(target->position());
    else
        FaceAtOnce(target->position(), false);
}

void TweenLookAt::LateUpdate() {
    if (!target) return;
    if (!smooth) {
        FaceAtOnce(target->position(), true);
        return;
    }
    const pl::Vector3 aim = target->position() + pl::Vector3{0, verticalOffset, 0};
    pl::Transform& self = Turned();
    self.SetRotation(
        pl::Quaternion::Slerp(self.rotation(), LookingAt(aim), damping * world().time().deltaTime()));
}
