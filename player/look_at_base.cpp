/*
 * Holds the turning code that the look-at components share. Each derived LateUpdate checks the
 * target and picks easing or an instant turn; the methods here take a point and work on Turned().
 * The field registration is inherited too, so a field registered here reaches all of them.
 */
#include "player/look_at_base.h"

#include "platform/core/world.h"

pl::Quaternion LookAtBase::LookingAt(const pl::Vector3& point) {
    pl::Transform& self = Turned();
    const pl::Vector3 aim = point - self.position();
    if (aim.sqrMagnitude() < 1e-10f) return self.rotation();
    return pl::Quaternion::LookRotation(aim);
}

void LookAtBase::FaceAtOnce(const pl::Vector3& point, bool backward) {
    pl::Transform& self = Turned();
    const pl::Vector3 aim = point - self.position();
    // A direction this short (under 0.00001) gives no usable heading, so the rotation stays as it
    // is.
    if (aim.sqrMagnitude() < 1e-10f) return;
    self.SetRotation(pl::Quaternion::LookRotation(backward ? aim * -1.0f : aim));
}

void LookAtBase::EaseYawToward(const pl::Vector3& point) {
    pl::Transform& self = Turned();
    const pl::Quaternion cur = self.rotation();
    // At damping 6 and 60 frames a second, each frame covers a tenth of the way left.
    const pl::Quaternion eased =
        pl::Quaternion::Slerp(cur, LookingAt(point), damping * world().time().deltaTime());
    // Swapping in one component from another rotation breaks the unit length, hence the
    // normalizing.
    self.SetRotation(pl::Quaternion{cur.x, eased.y, cur.z, cur.w}.normalized());
}

void LookAtBase::Register(pl::TypeBuilder<LookAtBase>& t) {
    t.Field("target", &LookAtBase::target);
    t.Field("damping", &LookAtBase::damping);
    t.Field("smooth", &LookAtBase::smooth);
    t.Field("minDistance", &LookAtBase::minDistance);
    t.Field("property", &LookAtBase::property);
    t.Field("color", &LookAtBase::color);
    t.Field("alpha", &LookAtBase::alpha);
    t.Field("_myTransform", &LookAtBase::_myTransform);
}
