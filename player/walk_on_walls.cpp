/*
 * Eases the body toward a surface ahead, then probes the ground and aligns to it in the same
 * frame, whether or not the forward ray hit.
 */
#include "player/walk_on_walls.h"

#include "platform/core/world.h"

namespace {
constexpr float kClimbFraction = 0.05f;  // of the way to a surface ahead, each frame
}

void WalkOnWalls::Update() {
    pl::RaycastHit ahead;
    if (SolidRay(RayOrigin(), transform().forward(), jumpRange, ahead)) {
        const pl::Vector3 onSurface = ahead.point + ahead.normal * distGround;
        transform().SetPosition(pl::Vector3::Lerp(transform().position(), onSurface, kClimbFraction));
        const pl::Vector3 forward = pl::Vector3::ProjectOnPlane(transform().forward(), ahead.normal);
        // Facing straight into the surface leaves almost no projected forward, hence no heading to
        // turn to; the rotation is then kept.
        if (forward.sqrMagnitude() > 1e-8f)
            transform().SetRotation(pl::Quaternion::Slerp(
                transform().rotation(), pl::Quaternion::LookRotation(forward, ahead.normal), kClimbFraction));
        myNormal = ahead.normal;
    }
    ProbeGround();
    AlignToSurface(world().time().deltaTime());
}
