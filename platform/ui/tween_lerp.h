#pragma once
// Unclamped interpolation of the kinds tweens drive (eases such as Shake leave 0..1).
#include "platform/core/math.h"

namespace pl {

inline float TweenLerp(float a, float b, float t) {
    return Mathf::LerpUnclamped(a, b, t);
}
inline Vector3 TweenLerp(const Vector3& a, const Vector3& b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}
inline Color TweenLerp(const Color& a, const Color& b, float t) {
    return a + (b - a) * t;
}

}  // namespace pl
