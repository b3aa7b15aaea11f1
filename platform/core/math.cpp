/*
 * Implements the conversions and interpolations that need more than a line of arithmetic.
 * Directions become quaternions by way of an orthonormal basis or a half-angle construction, and
 * eulerAngles reverses the order used by Euler. Inputs with no unique answer, such as parallel or
 * opposite vectors, get their own branch before a division or normalisation could break down.
 */
#include "platform/core/math.h"

namespace pl {

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): q = Ry * Rx * Rz.
    Quaternion q = normalized();
    // Sine of the pitch. A pure 30 degree pitch has x = 0.2588 and w = 0.9659, so 2wx = 0.5 and
    // asin gives 30.
    float sinx = 2.0f * (q.w * q.x - q.y * q.z);
    // Rounding can push the sine just past 1, where asin returns NaN.
    sinx = Mathf::Clamp(sinx, -1.0f, 1.0f);
    float ex, ey, ez;
    // Near 90 degrees of pitch, yaw and roll turn about the same axis, so the general formulas
    // lose their meaning.
    if (std::fabs(sinx) > 0.99999f) {
        // Gimbal lock: fold roll into yaw.
        ex = std::copysign(90.0f, sinx);
        ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) *
             Mathf::Rad2Deg;
        ez = 0.0f;
    } else {
        ex = std::asin(sinx) * Mathf::Rad2Deg;
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) *
             Mathf::Rad2Deg;
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) *
             Mathf::Rad2Deg;
    }
    // A tiny negative angle can round up to exactly 360 in Repeat; mapping that to 0 keeps the
    // results in [0, 360).
    auto wrap = [](float a) { return Mathf::Repeat(a, 360.0f) >= 360.0f ? 0.0f : Mathf::Repeat(a, 360.0f); };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upHint) {
    Vector3 f = forward.normalized();
    // normalized() returns zero for a vector too short to have a direction.
    if (f.sqrMagnitude() < 1e-12f) return identity();
    Vector3 r = Vector3::Cross(upHint, f);
    if (r.sqrMagnitude() < 1e-12f) {
        // Forward parallel to up: any perpendicular right will do.
        r = Vector3::Cross(std::fabs(f.y) < 0.9f ? Vector3::up() : Vector3::forward(), f);
    }
    r = r.normalized();
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix with columns r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by a term kept well away from zero: w when the trace is positive,
    // otherwise the component of the largest diagonal entry.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = from.normalized(), b = to.normalized();
    float d = Vector3::Dot(a, b);
    if (d > 0.999999f) return identity();
    // Opposite vectors have a zero cross product, so a perpendicular axis must be picked, from up
    // if a lies along right.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin and w is 1 + cos, both scaled by 2cos(angle/2), so
    // normalising leaves the half-angle quaternion. At 90 degrees w goes from 1 to 0.7071.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    const float ma = a.magnitude(), mb = b.magnitude();
    // Without a direction on either side there is no arc to follow.
    if (ma < 1e-6f || mb < 1e-6f) return Lerp(a, b, t);
    const Vector3 da = a / ma, db = b / mb;
    const float d = Mathf::Clamp(Dot(da, db), -1.0f, 1.0f);
    const float length = ma + (mb - ma) * t;
    // On a tiny arc the chord is close enough, and across would be mostly rounding error.
    if (d > 0.9995f) return Lerp(da, db, t).normalized() * length;
    // Removes the part of db along da, leaving the direction in which the arc departs.
    Vector3 across = db - da * d;
    if (across.sqrMagnitude() < 1e-10f) {
        // Opposite: any perpendicular is as short a way round as another.
        across = Cross(da, std::fabs(da.x) < 0.9f ? Vector3{1, 0, 0} : Vector3{0, 1, 0});
    }
    across = across.normalized();
    const float theta = std::acos(d) * t;
    return (da * std::cos(theta) + across * std::sin(theta)) * length;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& bIn, float t) {
    t = Mathf::Clamp01(t);
    Quaternion b = bIn;
    float d = Dot(a, b);
    // q and -q are the same rotation; flipping one takes the shorter way round.
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Sine of the angle is close to zero here and is a divisor below.
    if (d > 0.9995f) return Lerp(a, b, t);
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& bIn, float t) {
    t = Mathf::Clamp01(t);
    Quaternion b = Dot(a, bIn) < 0.0f ? Quaternion{-bIn.x, -bIn.y, -bIn.z, -bIn.w} : bIn;
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    // Avoids dividing by zero and lands exactly on the target.
    if (angle == 0.0f) return to;
    // For rotations 90 degrees apart and a limit of 30, t is 1/3.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace pl
